local Panel = require "game.Panel"

local UITween = Game.UI.Tween.UITween

local FLIP, TURN = 1, 2
local FORWARD = 0

local Tweens = Panel.Define("TweensPanel")
local goesForward

function Tweens.OnStart(panel)
  goesForward = true
  Engine.Layout.Flush()  -- Some kinds start from where their star stands.
  for _, tween in ipairs(panel:GetComponentsInChildren(UITween)) do
    if tween.name == "Star" then
      local card = tween.transform.parent
      card:GetComponentInChildren(Engine.Text).text = card.name
      if tween.duration == 0 then tween.duration = 1.2 end
      tween.loop, tween.loopType = -1, Engine.LoopType.Yoyo
      tween:Play(true)
    end
  end
end

Tweens:On(Panel.CLICK, FLIP, function()
  local turn = Tweens:Find("Finish/Flip", UITween)
  if not turn.isPlaying then turn:Play(goesForward) end
end)

Tweens:On(Panel.TWEENFINISH, TURN, function(direction)
  goesForward = direction ~= FORWARD
  Tweens:Find("Finish/Flip/Label", Engine.Text).text = goesForward and "Forward" or "Backward"
end)
