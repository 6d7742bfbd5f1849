#pragma once

#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "framework/lua/LuaFun.h"
#include "support/GameTest.h"
#include "support/Near.h"
#include "world/Register.h"

namespace game {

/// A running game on a screen of 1600 by 900, whose scene managers note what they are told.
class MapTest : public support::GameTest {
 protected:
  static constexpr Vector2 kMiddle{800, 450};
  /// Looks down on the origin from 10 above, at 100 pixels to a unit.
  static constexpr std::string_view kFromAbove = R"(
      {"type": "Transform", "localPosition": [0, 10, 0], "localEulerAngles": [90, 0, 0]},
      {"type": "Camera", "orthographic": true, "orthographicSize": 4.5})";
  /// The same from the front.
  static constexpr std::string_view kFromTheFront = R"(
      {"type": "Transform", "localPosition": [0, 0, -10]},
      {"type": "Camera", "orthographic": true, "orthographicSize": 4.5})";

  explicit MapTest(const SourceFiles& files = {}) {
    RegisterWorld();
    engine::Screen::Resize(1600, 900);
    Boot(files);
    Lua(R"(
      heard = {}
      local function Text(value)
        if type(value) == 'number' then return string.format('%g', value) end
        local isVector, text = pcall(function() return string.format('%.4g/%.4g', value.x + 0, value.y + 0) end)
        return isVector and text or value.name
      end
      function Note(owner, ...)
        for _, name in ipairs {...} do
          owner[name] = function(...)
            local words = {name}
            for _, value in ipairs {...} do words[#words + 1] = Text(value) end
            heard[#heard + 1] = table.concat(words, ' ')
          end
        end
        return owner
      end
      function GameApp.SetButtonTouchEffect() end
      MarchMapMgr = Note({}, 'OnMapClick')
      AssignMapMgr = Note({}, 'OnMapClick', 'OnMapDragStart', 'OnMapDragHandle', 'OnMapDragEnd')
      MainCityMgr = Note({}, 'OnCityClick', 'OnDragStart', 'OnDragEnd', 'OnNpcTrigger')
      GveMapMgr, TurnBattleMgr = {}, Note({}, 'ActorClick'))");
    // The perspective controllers measure drags through this one.
    Spawn(R"({"name": "Main", "tag": "MainCamera", "components": [)" + std::string(kFromTheFront) + "]}");
  }

  /// Opens a scene: a root with `manager`, a child with the camera's components, and further `children`. Lua finds
  /// the manager as `root`, and the child's last component as `controller`.
  void Open(std::string_view rootName, std::string_view manager, std::string_view cameraName, std::string_view view,
            std::string_view controller, std::string_view children = "") {
    root_ = Spawn(fmt::format(R"({{"name": "{}", "components": [{{"type": "{}"}}],
                                   "children": [{{"name": "{}", "components": [{}, {}]}} {}]}})",
                              rootName, manager, cameraName, view, controller, children));
    eye_ = root_->FindChild(cameraName);
    SetGlobal("root", root_->components().back().get());
    SetGlobal("controller", eye_->components().back().get());
    Step();
  }

  static void UseMouse() {
    Application::Configure({.platform = engine::Platform::WindowsEditor,
                            .package = Application::dataPath(),
                            .data = Application::persistentDataPath()});
  }

  /// Two fingers, level about `centre`, go from one distance to another and lift together.
  void Pinch(Vector2 centre, float from, float to) {
    const auto both = [&](void (*event)(int, Vector2), float distance) {
      event(0, centre - Vector2(distance / 2, 0));
      event(1, centre + Vector2(distance / 2, 0));
      Step();
    };
    both(engine::InputFeed::FingerDown, from);
    both(engine::InputFeed::FingerMove, to);
    both(engine::InputFeed::FingerUp, to);
  }

  /// The calls since the last time, such as "OnMapClick Unit 800/450; …".
  std::string Heard() { return Lua<std::string>("local text = table.concat(heard, '; '); heard = {}; return text"); }
  Transform& eye() const { return eye_->transform(); }
  Camera& view() const { return *eye_->GetComponent<Camera>(); }

  Ref<SceneObject> root_;
  Ref<SceneObject> eye_;
};

}  // namespace game
