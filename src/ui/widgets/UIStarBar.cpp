/*
 * Builds a row of star images at Start and lights the first few by their material: none for a lit
 * star, the grey one for the rest. ShowStar and SetStarSprite may come before Start; they then
 * find an empty list and only leave the count or sprite for Start to pick up.
 */
#include "ui/widgets/UIStarBar.h"

#include "engine/render/Material.h"
#include "engine/scene/Layers.h"
#include "engine/ui/RectTransform.h"
#include "framework/resources/ResourceManager.h"
#include "framework/util/Util.h"

namespace game {
namespace {

constexpr int kMostStars = 1000;
constexpr float kCopyDepth = 1000;

}  // namespace

void UIStarBar::Start() {
  // The object must carry an Image of its own, as the result is used unchecked.
  engine::Image& first = *GetComponent<engine::Image>();
  _gray = ResourceManager::Ins()->LoadMaterial("_Shader/", "CustomGray");
  // A sprite given before Start wins over the one on the image.
  if (!_defaultSp) _defaultSp = first.sprite();
  AddStar(first);
  // Star 0 is the object's own image. With 5 stars and an offset of 15, this makes copy1 to copy4
  // at x 15, 30, 45 and 60.
  for (int i = 1; i < std::min(MaxStarCount, kMostStars); ++i) {
    engine::SceneObject& copy = gameObject().NewChild("copy" + std::to_string(i));
    copy.setLayer(engine::Layers::kUi);
    auto& rect = copy.AddComponent<engine::RectTransform>();
    rect.setAnchoredPosition3D({static_cast<float>(i) * StarOffset, 0, kCopyDepth});
    rect.setSizeDelta(first.rectTransform().sizeDelta());
    AddStar(copy.AddComponent<engine::Image>());
  }
  _showCount = InitStarCount;
  ResetStar();
  _isInited = true;
}

void UIStarBar::AddStar(engine::Image& star) {
  star.setSprite(_defaultSp);
  // The sprite has to be set first, since the size is taken from it.
  if (IsNativeSize) star.SetNativeSize();
  star.raycastTarget = false;
  imgList.emplace_back(star);
}

void UIStarBar::ResetStar() {
  for (int i = 0; i < std::ssize(imgList) && i < std::max(MaxStarCount, _showCount); ++i) {
    // With a count of 2, stars 0 and 1 lose their material and the others turn grey.
    if (imgList[i]) imgList[i]->setMaterial(i < _showCount ? nullptr : _gray.get());
  }
}

void UIStarBar::ShowStar(int count, std::uint32_t activeColor) {
  if (count < 0 || count > MaxStarCount) return;
  ActiveStarColor = Util::HexColor(activeColor);
  (_isInited ? _showCount : InitStarCount) = count;
  ResetStar();
}

void UIStarBar::SetStarSprite(engine::Sprite* sp2) {
  if (sp2 == nullptr) return;
  _defaultSp = sp2;
  for (int i = 0; i < std::ssize(imgList) && i < MaxStarCount; ++i) {
    if (imgList[i]) imgList[i]->setSprite(sp2);
  }
}

void UIStarBar::Describe(meta::Class<UIStarBar, Component>& c) {
  c.Publish("Game.UI");
  c.Field<&UIStarBar::MaxStarCount>("MaxStarCount", Saved | Script);
  c.Field<&UIStarBar::InitStarCount>("InitStarCount", Saved | Script);
  c.Field<&UIStarBar::StarOffset>("StarOffset", Saved | Script);
  c.Field<&UIStarBar::ActiveStarColor>("ActiveStarColor", Saved | Script);
  c.Field<&UIStarBar::IsNativeSize>("IsNativeSize", Saved | Script);
  c.Property<&UIStarBar::IsInited>("IsInited");
  c.Method<&UIStarBar::ShowStar>("ShowStar");
  c.Method<&UIStarBar::ResetStar>("ResetStar");
  c.Method<&UIStarBar::SetStarSprite>("SetStarSprite");
}

}  // namespace game
