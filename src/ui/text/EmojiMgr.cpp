/*
 * Hands out scene objects for inline tags and takes them back, making a new one from the tag's
 * template only when the pool has none to give. A text pushes its items, takes again what it needs
 * and then calls the HideUnuse methods, so an item reused at once is not switched off in between.
 * Images, buttons and link areas have one pool per kind, while faces have one per face id. Scene
 * hooks can run in the middle of this, so the hiding methods detach a container before they walk
 * it.
 */
#include "ui/text/EmojiMgr.h"

#include "core/log/DebugLog.h"
#include "framework/lua/LuaFun.h"
#include "framework/resources/ResourceManager.h"

namespace game {
namespace {

template <class T>
std::unique_ptr<T> GetFromPool(EmojiMgr::Items<T>* pool, const TagData& tagData, Transform& rootTrans) {
  while (pool && !pool->empty()) {
    // The item is out of the pool before InitFromPool can run its hooks.
    std::unique_ptr<T> item = std::move(pool->back());
    pool->pop_back();
    if (!item->Go) continue;  // A script destroyed it.
    item->Used = true;
    item->InitFromPool(rootTrans);
    return item;
  }

  ResourceManager* resources = ResourceManager::Ins();
  const auto original =
      resources ? resources->LoadPrefab(tagData.GetPrefabAbName(), tagData.GetPrefabAssetName()) : nullptr;
  if (!original) return nullptr;
  auto item = std::make_unique<T>();
  item->Init(SceneObject::Instantiate(*original, &rootTrans), rootTrans);
  item->Used = true;
  item->SetActive(true);
  return item;
}

template <class T>
void Push(EmojiMgr::Items<T>& pool, std::unique_ptr<T> item) {
  item->Used = false;
  pool.push_back(std::move(item));
}

template <class T>
void PushListToPool(EmojiMgr::Items<T>& pool, EmojiMgr::Items<T>& list) {
  // The list must hold no null items. An item whose object is gone may be pushed; GetFromPool
  // drops it later.
  for (auto& item : list) Push(pool, std::move(item));
  list.clear();
}

// Backwards, because a parent lets go of its last child fastest. The items are held apart meanwhile, since their
// hooks may empty the pool.
template <class T>
void HideUnuse(EmojiMgr::Items<T>& pool) {
  EmojiMgr::Items<T> items = std::move(pool);
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    // Items hidden earlier are skipped, so only those pushed since then are moved.
    if ((*item)->Go && (*item)->Go->activeSelf()) (*item)->SetActive(false);
  }
  pool = std::move(items);
}

}  // namespace

void EmojiMgr::Init() {
  MonoSingleton::Init();
  // These names must match the children of the manager's own object.
  ImageTransform = transform().Find("Image");
  ButtonTransform = transform().Find("Button");
  DummyImageTransform = transform().Find("DummyImage");
  EmojiTransform = transform().Find("Emoji");
}

void EmojiMgr::UnInit() {
  MonoSingleton::UnInit();
  _imagePoolList.clear();
  _buttonPoolList.clear();
  _dummyImagePoolList.clear();
  for (auto& faces : std::exchange(_emojiDict, {})) FacePools::Release(faces.second);
  _iconDict.clear();
}

void EmojiMgr::OnDestroy() {
  UnInit();
  DebugLog::Log("~EmojiMgr was destroyed");
  MonoSingleton::OnDestroy();
}

int EmojiMgr::GetIconByItemId(int itemId) {
  if (const auto known = _iconDict.find(itemId); known != _iconDict.end()) return known->second;
  const lua::Function ask = LuaFun::GetIconByItemId();
  int iconId = 0;
  // Only a real answer is remembered, even if it is 0. After a failed call the result is 0 and the
  // next call asks again.
  if (ask && engine::Guarded([&] { iconId = ask.Call<int>(itemId); })) _iconDict[itemId] = iconId;
  return iconId;
}

std::unique_ptr<CacheImage> EmojiMgr::GetCacheImage(const TagData& tagData, Transform& rootTrans) {
  // A pooled item comes back whatever tag it last served, so the caller must set its sprite, id
  // and place anew.
  return GetFromPool(&_imagePoolList, tagData, rootTrans);
}

std::unique_ptr<CacheButton> EmojiMgr::GetCacheButton(const TagData& tagData, Transform& rootTrans) {
  return GetFromPool(&_buttonPoolList, tagData, rootTrans);
}

std::unique_ptr<CacheDummyImage> EmojiMgr::GetCacheDummyImage(const TagData& tagData, Transform& rootTrans) {
  return GetFromPool(&_dummyImagePoolList, tagData, rootTrans);
}

std::unique_ptr<CacheEmoji> EmojiMgr::GetCacheEmoji(const TagData& tagData, Transform& rootTrans) {
  // A face id without a list gets none here; its item is made from the template.
  const auto faces = _emojiDict.find(tagData.Id);
  return GetFromPool(faces == _emojiDict.end() ? nullptr : faces->second.get(), tagData, rootTrans);
}

void EmojiMgr::PushImageToPool(Items<CacheImage>& list) { PushListToPool(_imagePoolList, list); }
void EmojiMgr::PushButtonToPool(Items<CacheButton>& list) { PushListToPool(_buttonPoolList, list); }
void EmojiMgr::PushDummyImageToPool(Items<CacheDummyImage>& list) { PushListToPool(_dummyImagePoolList, list); }

void EmojiMgr::PushEmojiToPool(Items<CacheEmoji>& list) {
  for (auto& item : list) {
    // Key must be set by now, since it decides for which face the item can be found again.
    FacePools::List& faces = _emojiDict[item->Key];
    if (!faces) faces = FacePools::Get();
    Push(*faces, std::move(item));
  }
  list.clear();
}

void EmojiMgr::HideUnuseImage() { HideUnuse(_imagePoolList); }
void EmojiMgr::HideUnuseButton() { HideUnuse(_buttonPoolList); }
void EmojiMgr::HideUnuseDummyImage() { HideUnuse(_dummyImagePoolList); }

void EmojiMgr::HideUnuseEmoji() {
  auto pools = std::exchange(_emojiDict, {});
  for (const auto& faces : pools) HideUnuse(*faces.second);
  _emojiDict = std::move(pools);
}

void EmojiMgr::Describe(meta::Class<EmojiMgr, MonoSingleton<EmojiMgr>>& c) {
  c.InNamespace("Game.UI.Emoji");
  c.With(AutoSingletonAttribute{.autoCreate = true, .resPath = "EmojiMgr"});
}

}  // namespace game
