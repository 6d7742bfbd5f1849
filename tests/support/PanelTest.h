#pragma once

#include <string>

#include "engine/ui/RectTransform.h"
#include "support/GameTest.h"
#include "support/Pointing.h"
#include "ui/Register.h"

namespace support {

/// A running game with a Lua panel that notes the window events of its widgets.
class PanelTest : public Pointing<GameTest> {
 protected:
  /// The middle of the screen, where a rectangle lies unless it says otherwise.
  static constexpr engine::Vector2 kMiddle{667, 375};

  PanelTest() { game::RegisterUi(); }

  /// Shows a canvas "Panel" with these comma-separated children, and runs its first frame. In Lua, `Get(path, Class)`
  /// finds a component in it, and a global `Answer` is called with each event.
  void Show(const std::string& children, const SourceFiles& files = {}) {
    if (!game::LuaManager::HasInstance()) Boot(files);
    Lua(R"(
      events = {}
      function Get(path, class) return Panel.m_go.transform:Find(path):GetComponent(class) end
      local function Text(value)
        if type(value) == 'number' then return string.format('%g', value) end
        if type(value) ~= 'userdata' then return tostring(value) end
        local isVector, text = pcall(function() return value.x .. '/' .. value.y end)
        return isVector and text or value.name
      end
      Panel = { OnEvent = function(event)
        assert(event[event.n] == Panel.m_go)
        local words = {}
        for i = 1, event.n - 1 do words[i] = Text(event[i]) end
        events[#events + 1] = '{' .. table.concat(words, ' ') .. '}'
        if Answer then Answer(event) end
      end })");
    panel_ = Spawn(R"({"name": "Panel", "children": [)" + children +
                   R"(], "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "LuaBehaviour"}]})");
    Step();
  }

  /// What the panel has heard since the last call, such as "{1 7 0 0}{1 7 0 1}". Components show as their names.
  std::string Events() { return Lua<std::string>("local text = table.concat(events); events = {}; return text"); }

  template <class T = engine::RectTransform>
  T& Get(std::string_view path) const {
    return *panel_->FindChild(path)->GetComponent<T>();
  }
  bool PanelExists() const { return static_cast<bool>(panel_); }

 private:
  engine::Ref<engine::SceneObject> panel_;
};

}  // namespace support
