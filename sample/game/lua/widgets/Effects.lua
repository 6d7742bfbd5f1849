local Panel = require "game.Panel"

local Util = ClientFramework.Util

local MOVE = 1
local MOVES = { "Idle", "Wave", "Fly" }

local Effects = Panel.Define("EffectsPanel")

local function move(index)
  Effects:Find("Owl/Skeleton", Game.UI.UiSkeletonLoader):PlayAnimation(MOVES[index]:lower(), true)
  Effects:Highlight("Owl/Moves", index)
end

function Effects.OnAwake()
  for index, name in ipairs(MOVES) do Effects:AddButton("Owl/Moves", name, MOVE, index) end
  move(1)

  local notch = Util.FindNotchHight(Util.GetAndroidSafeArea(Engine.Screen.orientation))
  Effects:Find("Safe/View/Area/Label", Engine.Text).text =
    ("This area, like the two bars, keeps clear of a notch.\nOn this screen that takes %d pixels."):format(notch)
end

Effects:On(Panel.CLICK, MOVE, move)
