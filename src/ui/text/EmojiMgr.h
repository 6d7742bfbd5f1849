#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/singletons/MonoSingleton.h"
#include "ui/text/CacheItem.h"
#include "ui/text/ObjectPool.h"
#include "ui/text/TagData.h"

namespace game {

/// Owns the pools of the items that texts lay over their inline tags. Items are reused last in, first out.
class EmojiMgr : public MonoSingleton<EmojiMgr> {
 public:
  template <class T>
  using Items = std::vector<std::unique_ptr<T>>;

  /// The nodes that hold the pooled items.
  Ref<Transform> ImageTransform;
  Ref<Transform> ButtonTransform;
  Ref<Transform> DummyImageTransform;
  Ref<Transform> EmojiTransform;

  void Init() override;
  /// Forgets the pooled items, whose objects stay under their nodes, and the icon ids.
  void UnInit() override;
  void OnDestroy() override;

  /// Asks the scripts once for each item; 0 while they cannot answer.
  int GetIconByItemId(int itemId);

  /// A pooled or a new item under `rootTrans`; null when its template is missing.
  std::unique_ptr<CacheImage> GetCacheImage(const TagData& tagData, Transform& rootTrans);
  std::unique_ptr<CacheButton> GetCacheButton(const TagData& tagData, Transform& rootTrans);
  std::unique_ptr<CacheDummyImage> GetCacheDummyImage(const TagData& tagData, Transform& rootTrans);
  std::unique_ptr<CacheEmoji> GetCacheEmoji(const TagData& tagData, Transform& rootTrans);

  /// These empty the list. Its items go on showing until they are taken again or hidden.
  void PushImageToPool(Items<CacheImage>& list);
  void PushButtonToPool(Items<CacheButton>& list);
  void PushDummyImageToPool(Items<CacheDummyImage>& list);
  void PushEmojiToPool(Items<CacheEmoji>& list);

  void HideUnuseImage();
  void HideUnuseButton();
  void HideUnuseDummyImage();
  void HideUnuseEmoji();

  static void Describe(meta::Class<EmojiMgr, MonoSingleton<EmojiMgr>>& c);

 private:
  using FacePools = emoji::ListPool<std::unique_ptr<CacheEmoji>>;

  Items<CacheImage> _imagePoolList;
  Items<CacheButton> _buttonPoolList;
  Items<CacheDummyImage> _dummyImagePoolList;
  std::unordered_map<int, FacePools::List> _emojiDict;  ///< By face id.
  std::unordered_map<int, int> _iconDict;               ///< By item id.
};

}  // namespace game
