/*
 * Links a row of toggles to a carousel through the two callbacks of pageView: a new count rebuilds
 * the row, and a chosen page switches its dot on. Start takes over both callbacks, replacing
 * earlier handlers, and makes no dots itself; these come with the next announced count.
 */
#include "ui/scroll/UIScrollPageDot.h"

#include "framework/util/Util.h"

namespace game {

void UIScrollPageDot::Start() {
  if (!pageView || !toggleGroup || !togglePrefab) {
    return engine::Log::Error("The dots of \"{}\" need a pageView, a toggleGroup and a togglePrefab", name());
  }
  // The callbacks live in pageView and can outlast this object, so they hold a Ref and test it
  // before each call.
  const engine::Ref<UIScrollPageDot> self = this;
  pageView->OnPageChanged = [self](int page) {
    if (self) self->OnScrollPageChanged(page);
  };
  pageView->OnCountChanged = [self](int count) {
    if (self) self->OnScrollPageCountChanged(count);
  };
}

void UIScrollPageDot::OnScrollPageChanged(int currentPageIndex) const {
  if (currentPageIndex < 0 || currentPageIndex >= std::ssize(toggleList)) return;
  if (engine::Toggle* dot = toggleList[currentPageIndex]) dot->setIsOn(true);
}

void UIScrollPageDot::CreateToggleList(int count) {
  if (!toggleGroup || !togglePrefab) return;
  Util::ClearChild(&toggleGroup->gameObject());
  toggleList.clear();
  for (int index = 0; index < count; ++index) toggleList.push_back(CreateToggle());
  // The first dot starts lit; with a count of 0 the range check in there drops the call.
  OnScrollPageChanged(0);
}

engine::Ref<engine::Toggle> UIScrollPageDot::CreateToggle() const {
  engine::SceneObject& dot = engine::SceneObject::Instantiate(togglePrefab->gameObject(), &toggleGroup->transform());
  dot.transform().setLocalScale(engine::Vector3::one());
  dot.transform().setLocalPosition({});
  dot.SetActive(true);
  return dot.GetComponent<engine::Toggle>();
}

void UIScrollPageDot::Describe(meta::Class<UIScrollPageDot, Component>& c) {
  c.Field<&UIScrollPageDot::toggleGroup>("toggleGroup", Saved);
  c.Field<&UIScrollPageDot::togglePrefab>("togglePrefab", Saved);
  c.Field<&UIScrollPageDot::pageView>("pageView", Saved);
}

}  // namespace game
