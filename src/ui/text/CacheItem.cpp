/*
 * Moves pooled scene objects between the text that shows them and the node that holds them while
 * they are idle. Init sets an item up once and InitFromPool brings it back later; both hang it in
 * its parent through Attach. SetActive(false) is the way back, and each subclass names its own
 * node for that.
 */
#include "ui/text/CacheItem.h"

#include "ui/text/EmojiMgr.h"

namespace game {
namespace {

Transform* PoolNode(Ref<Transform> EmojiMgr::*node) {
  const EmojiMgr* manager = EmojiMgr::Existing();
  return manager ? (manager->*node).get() : nullptr;
}

}  // namespace

void CacheItemMark::Describe(meta::Class<CacheItemMark, Component>& c) { c.InNamespace("Game.UI.Emoji"); }

void CacheItem::Init(SceneObject& go, Transform& parent) {
  go.GetOrAddComponent<CacheItemMark>();
  Go = go;
  RectTrans = go.GetOrAddComponent<RectTransform>();
  Attach(parent);
}

void CacheItem::SetActive(bool active) {
  if (!active && Go) {
    // A null node is not kept, so the next switching off asks again.
    if (!_poolTransform) _poolTransform = GetPoolTransform();
    RectTrans->SetParent(_poolTransform, false);
    RectTrans->setAnchoredPosition3D(HIDE_POSITION);
  }
  if (Go) Go->SetActive(active);
}

void CacheItem::InitFromPool(Transform& parent) {
  // An item that was pooled but not yet hidden is still active under its former parent, so it is
  // moved whatever its state.
  Attach(parent);
  SetActive(true);
}

void CacheItem::Place(Vector2 anchor, Vector3 corner, Vector2 size) const {
  // Attach has put the pivot at the lower left, so that is the corner which lands on `corner`.
  RectTrans->setAnchorMin(anchor);
  RectTrans->setAnchorMax(anchor);
  RectTrans->setSizeDelta(size);
  RectTrans->setAnchoredPosition3D(corner);
}

void CacheItem::Attach(Transform& parent) const {
  RectTrans->SetParent(&parent, false);
  RectTrans->setLocalScale(Vector3::one());
  RectTrans->setLocalRotation({});
  RectTrans->setPivot({});
  RectTrans->setAnchorMin({});
  RectTrans->setAnchorMax({});
}

void CacheClickable::Init(SceneObject& go, Transform& parent) {
  CacheItem::Init(go, parent);
  Image = go.GetComponent<engine::Image>();
  Button = go.GetComponent<UIButton>();
  if (Button) Button->ResetUiMod();
}

void CacheClickable::InitFromPool(Transform& parent) {
  CacheItem::InitFromPool(parent);
  if (Button) Button->ResetUiMod();
}

Transform* CacheImage::GetPoolTransform() const { return PoolNode(&EmojiMgr::ImageTransform); }
Transform* CacheButton::GetPoolTransform() const { return PoolNode(&EmojiMgr::ButtonTransform); }
Transform* CacheDummyImage::GetPoolTransform() const { return PoolNode(&EmojiMgr::DummyImageTransform); }
Transform* CacheEmoji::GetPoolTransform() const { return PoolNode(&EmojiMgr::EmojiTransform); }

}  // namespace game
