-- What lies over every screen: the two bars, the screen's actions, notices and the mark of a touch.
local Panel = require "game.Panel"

local Text = Engine.Text

local NAVIGATION, ACTION = 1, 2

local Hud = Panel.Define("HudPanel")
local Notices = Panel.Define("NoticePanel")
local actions = {}
local ripple

function Hud.Show()
  Panel.Open("ui/shell", "HudPanel", "Fixed")
  Panel.Open("ui/shell", "NoticePanel", "Rolling")
end

-- `onChosen` gets the place of the button in `names`.
function Hud.SetNavigation(names, onChosen)
  for index, name in ipairs(names) do Hud:AddButton("Navigation", name, NAVIGATION, index) end
  Hud:On(Panel.CLICK, NAVIGATION, onChosen)
end

function Hud.ShowPlayer(player)
  Hud:Find("Top/Player", Text).text = ("<color=#f2c96b>%d</color>   %s"):format(player.gold, player.name)
end

function Hud.ShowConnection(isOnline)
  Hud:Find("Top/Status", Text).text = isOnline and "<color=#7ddc8a>● Online</color>" or "<color=#f07c6c>● Offline</color>"
end

function Hud.Say(line)
  Hud:Find("Top/Line", Text).text = line
end

function Hud.AddAction(text, callback)
  table.insert(actions, callback)
  return Hud:AddButton("Actions", text, ACTION, #actions)
end

Hud:On(Panel.CLICK, ACTION, function(index) actions[index]() end)

-- Takes away what a screen has added.
function Hud.Clear()
  Hud.Say("")
  ClientFramework.Util.ClearChild(Hud:Find("Actions"))
  actions = {}
end

-- A notice is dropped while the stack is full.
function Hud.Notify(text)
  local content = Notices.m_go:GetComponent(Game.UI.UIPopWindow):Pop()
  if content then content:GetComponentInChildren(Text).text = text end
end

function Hud.MarkTouch(position)
  ripple = ripple or Panel.Open("ui/shell", "Ripple", "Rolling")
  ripple.transform.position = ripple.transform:ScreenPointToWorld(position, Panel.camera)
  for _, tween in ipairs(ripple:GetComponents(Game.UI.Tween.UITween)) do
    tween:ToInit()
    tween:Play(true)
  end
end

return Hud
