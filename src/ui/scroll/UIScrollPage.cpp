/*
 * Keeps a scroll rect gliding towards the position of one chosen page. Drag ends, timed turns and
 * Go, Pre and Next all choose through Set, which stores the target that Update then approaches
 * frame by frame, and tells the listeners. The number of pages is derived from listItem and
 * pageCount, so a change to the list has to be followed by CountPages.
 */
#include "ui/scroll/UIScrollPage.h"

#include "framework/util/Util.h"

namespace game {
namespace {

constexpr double kFirstTurnSeconds = 2;

}  // namespace

void UIScrollPage::OnCreate() {
  srect = GetComponent<UIScrollRect>();
  if (!srect) engine::Log::Error("The pages of \"{}\" need a UIScrollRect on their object", name());
  CountPages();
}

void UIScrollPage::OnEnable() {
  if (srect) srect->setNormalizedPosition({});
  targetPos = 0;
  nowindex = 0;
  if (isplay) Play();
}

void UIScrollPage::OnDisable() {
  isDrag = false;
  Stop();
}

void UIScrollPage::Update() {
  if (srect && !isDrag) GlideTowards(*srect, 0, targetPos, smooting);
}

void UIScrollPage::OnBeginDrag(engine::PointerEventData&) {
  // While this is set, Update leaves the position alone; otherwise the glide would pull against
  // the finger.
  isDrag = true;
  Stop();
}

void UIScrollPage::OnEndDrag(engine::PointerEventData&) {
  isDrag = false;
  if (srect) Set(listPageValue.NearestTo(srect->horizontalNormalizedPosition()));
}

void UIScrollPage::Set(int index) {
  if (!listPageValue.Has(index)) return;
  nowindex = index;
  targetPos = listPageValue.PositionOf(index);
  // The page and target are already updated, so a handler that asks for the next page starts from
  // the new one. The copy keeps the running function alive if the handler replaces OnPageChanged.
  if (const auto callback = OnPageChanged) callback(index);
  Report(UIEVENT::SCROLLPAGE, index);
}

void UIScrollPage::Play() {
  // Stop also clears isplay, so it has to come before the flag is set. It ends an earlier timer
  // too, or two would turn the pages.
  Stop();
  isplay = true;
  turning_ = InvokeRepeating([this] { OnAuto(); }, kFirstTurnSeconds, autoInterval);
}

void UIScrollPage::Stop() {
  isplay = false;
  StopRoutine(turning_);
}

void UIScrollPage::OnAuto() {
  if (isDrag || listPageValue.count == 0) return;
  // Finishes a glide that is still under way, so that the turn starts exactly at its page. With
  // three pages the turns go 0, 1, 2 and back to 0.
  JumpTo(listPageValue.PositionOf(nowindex));
  Set(listPageValue.Has(nowindex + 1) ? nowindex + 1 : 0);
}

void UIScrollPage::AddPage(engine::SceneObject& obj) {
  if (!srect || !srect->content) return;
  // The parent comes first, since the local position and scale set below are relative to it.
  obj.transform().SetParent(srect->content);
  obj.transform().setLocalPosition({});
  obj.transform().setLocalScale(engine::Vector3::one());
  listItem.emplace_back(obj);
  CountPages();
}

void UIScrollPage::AppendPage(engine::SceneObject& obj) {
  AddPage(obj);
  PageCountChanged();
  Go(0);
}

void UIScrollPage::DelPage(engine::SceneObject& obj) {
  obj.Destroy();
  std::erase_if(listItem, [&](const engine::SceneObject* item) { return item == &obj; });
  CountPages();
  PageCountChanged();
  Go(0);
}

void UIScrollPage::ClearPage() {
  if (srect && srect->content) Util::ClearChild(&srect->content->gameObject());
  listItem.clear();
  CountPages();
}

void UIScrollPage::PageCountChanged() const {
  if (const auto callback = OnCountChanged) callback(static_cast<int>(listItem.size()));
}

void UIScrollPage::CountPages() {
  // Rounds down: seven items at three a page make two pages. A pageCount of 0 or less gives no
  // pages instead of a division by zero.
  listPageValue.count = pageCount > 0 ? static_cast<int>(listItem.size()) / pageCount : 0;
  JumpTo(0);
}

void UIScrollPage::JumpTo(float position) const {
  if (srect) srect->setHorizontalNormalizedPosition(position);
}

void UIScrollPage::Describe(meta::Class<UIScrollPage, Component>& c) {
  DescribeReporting(c, Saved);
  c.Field<&UIScrollPage::smooting>("smooting", Saved);
  c.Field<&UIScrollPage::pageCount>("pageCount", Saved);
  c.Field<&UIScrollPage::autoInterval>("autoInterval", Saved);
  c.Field<&UIScrollPage::listItem>("listItem", Saved);
  c.Field<&UIScrollPage::isplay>("isplay", Saved);
  c.Method<&UIScrollPage::AddPage>("AddPage", ByName);
  c.Method<&UIScrollPage::AppendPage>("AppendPage", ByName);
  c.Method<&UIScrollPage::DelPage>("DelPage", ByName);
  c.Method<&UIScrollPage::ClearPage>("ClearPage", ByName);
  c.Method<&UIScrollPage::PageCountChanged>("PageCountChanged", ByName);
  c.Method<&UIScrollPage::Pre>("Pre", ByName);
  c.Method<&UIScrollPage::Next>("Next", ByName);
  c.Method<&UIScrollPage::Go>("Go", ByName);
  c.Method<&UIScrollPage::Set>("Set", ByName);
  c.Method<&UIScrollPage::Play>("Play", ByName);
  c.Method<&UIScrollPage::Stop>("Stop", ByName);
}

}  // namespace game
