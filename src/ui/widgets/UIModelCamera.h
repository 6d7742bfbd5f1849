#pragma once

#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace game {

/// On a camera that shows models in the UI: hands a script the transform of a tapped collider tagged "UIModel".
class UIModelCamera : public engine::Component {
 public:
  static constexpr float maxDistance = 10000;

  /// The layer of the models; read in the first frame.
  std::string MaskLayerName = "UIModel";

  /// Null before the first frame.
  engine::Camera* camera() const { return _Camera; }
  /// Replaces the earlier function.
  void AddLuaFunc(lua::Function function) { m_touchFun = std::move(function); }
  void RemoveLuaFunc() { m_touchFun = {}; }

  static void Describe(meta::Class<UIModelCamera, Component>& c);

 protected:
  void Start() override;
  void Update() override;

 private:
  void OnClick(engine::Transform& obj) const;

  lua::Function m_touchFun;
  engine::Ref<engine::Camera> _Camera;
  int _Mask = 0;
};

}  // namespace game
