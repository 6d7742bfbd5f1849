-- Every widget, on one panel for each of the screen's actions.
local Hud, Panel = require "game.Hud", require "game.Panel"

local SHEETS = { "Controls", "Scrollers", "Tweens", "Text", "Effects" }
for _, name in ipairs(SHEETS) do require("widgets." .. name) end

local Widgets = {}
local backdrop, sheet

local function show(index)
  if sheet then Engine.SceneObject.DestroyImmediate(sheet) end
  sheet = Panel.Open("ui/widgets", SHEETS[index] .. "Panel", "PopUp")
  Hud:Highlight("Actions", index)
end

function Widgets.Enter()
  backdrop = Panel.Open("ui/common", "Backdrop", "Home")
  Hud.Say("Everything here can be tapped, dragged or typed in.")
  for index, name in ipairs(SHEETS) do
    Hud.AddAction(name, function() show(index) end)
  end
  show(1)
end

function Widgets.Leave()
  Engine.SceneObject.Destroy(backdrop)
  Engine.SceneObject.Destroy(sheet)
  sheet = nil
end

return Widgets
