#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/Near.h"
#include "support/Pointing.h"

namespace engine {

/// A canvas over the screen, to put boxes on.
class ControlsFixture : public support::Pointing<> {
 protected:
  /// An image that covers `area`, given from its parent's lower left corner, with more components as JSON.
  SceneObject& Box(std::string_view name, Rect area, std::string_view components = {}, SceneObject* parent = nullptr) {
    return Spawn(fmt::format(R"({{"name": "{}", "components": [{{"type": "RectTransform", "anchorMin": [0, 0],
      "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [{}, {}], "sizeDelta": [{}, {}]}},
      {{"type": "Image"}}{}{}]}})",
                             name, area.x, area.y, area.width, area.height, components.empty() ? "" : ",", components),
                 &(parent ? parent : &canvas)->transform());
  }

  static RectTransform& RectOf(const SceneObject& object) { return *object.GetComponent<RectTransform>(); }

  SceneObject& canvas = Spawn(R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]})");
};

}  // namespace engine
