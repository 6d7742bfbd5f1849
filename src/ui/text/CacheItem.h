#pragma once

#include "core/EngineNames.h"
#include "engine/ui/Image.h"
#include "ui/widgets/UIButton.h"

namespace game {

/// Marks the object of a `CacheItem`, so that a copy of the text that shows it leaves it out.
class CacheItemMark : public engine::Component {
 public:
  static void Describe(meta::Class<CacheItemMark, Component>& c);
};

/// A pooled scene object that lies over the placeholder of an inline tag.
class CacheItem {
 public:
  static constexpr Vector3 HIDE_POSITION{};

  bool Used = false;  ///< It is placed in a text.
  Ref<SceneObject> Go;
  Ref<RectTransform> RectTrans;

  virtual ~CacheItem() = default;

  /// Takes over a new object and hangs it by the lower left corner in `parent`.
  virtual void Init(SceneObject& go, Transform& parent);
  /// The node that holds it while it is pooled.
  virtual Transform* GetPoolTransform() const { return nullptr; }
  /// An item that is switched off moves under its pool node.
  virtual void SetActive(bool active);
  virtual void InitFromPool(Transform& parent);

  /// `corner` is measured from `anchor`.
  void Place(Vector2 anchor, Vector3 corner, Vector2 size) const;

 private:
  void Attach(Transform& parent) const;

  Ref<Transform> _poolTransform;
};

/// An item whose clicks reach the window of its text. Its template may lack either part.
class CacheClickable : public CacheItem {
 public:
  Ref<engine::Image> Image;
  Ref<UIButton> Button;

  void Init(SceneObject& go, Transform& parent) override;
  void InitFromPool(Transform& parent) override;
};

class CacheImage : public CacheClickable {
 public:
  Transform* GetPoolTransform() const override;
};

class CacheButton : public CacheClickable {
 public:
  Transform* GetPoolTransform() const override;
};

/// The click area of one row of a link.
class CacheDummyImage : public CacheClickable {
 public:
  Transform* GetPoolTransform() const override;
};

class CacheEmoji : public CacheItem {
 public:
  int Key = 0;  ///< The face id.

  Transform* GetPoolTransform() const override;
};

}  // namespace game
