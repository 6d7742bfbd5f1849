local Hud, Items, Panel = require "game.Hud", require "widgets.Items", require "game.Panel"

local sound, MUSIC = ClientFramework.SoundManager.Ins, ClientFramework.SoundManager.AudioType.BGM
local Text, UI = Engine.Text, Game.UI

local TAP, HOLD, SLOW, MUSIC_SWITCH, VOLUME, SLOT, SWIPE, TRAIN, RATING = 11, 12, 13, 14, 15, 16, 17, 18, 19
local LONG_PRESS = 2
local DIRECTIONS = { "Right", "Left", "Down", "Up" }

local Controls = Panel.Define("ControlsPanel")
local volume, level = 1, 1

function Controls.OnAwake()
  level = 1
  Controls:Find("Sound/Music", UI.UIToggle).isOn = sound.AudioSwitches[MUSIC]
  Controls:Find("Sound/Volume", UI.UISlider).value = volume
  Controls:Find("Progress/Bar", UI.UIProgress):SetValue(0.4)
end

Controls:On(Panel.CLICK, TAP, function() Hud.Notify("Tapped") end)
Controls:On(Panel.CLICK, SLOW, function() Hud.Notify("Now wait a second") end)
Controls:On(Panel.PRESS, HOLD, function(_, phase)
  if phase == LONG_PRESS then Hud.Notify("A long press") end
end)

Controls:On(Panel.TOGGLEVALUECHANGE, MUSIC_SWITCH, function(isOn) sound:SetAudioSwitch(MUSIC, isOn) end)
Controls:On(Panel.SLIDERVALUECHANGE, VOLUME, function(value)
  volume = value
  sound:SetChannelVolume(MUSIC, value)
  Controls:Find("Sound/Note", Text).text = ("Volume %d%%"):format(value * 100)
end)

-- Each dragger's controlID is the id of its item.
Controls:On(Panel.UIDROP, SLOT, function(itemId)
  Items.Show(itemId, Controls:Find("Drag/Slot")).material = nil
  Hud.Notify(Items[itemId].name .. " equipped")
end)

Controls:On(Panel.UIDRAGDIR, SWIPE, function(direction)
  if DIRECTIONS[direction] then Controls:Find("Swipe/View/Label", Text).text = DIRECTIONS[direction] end
end)

Controls:On(Panel.CLICK, TRAIN, function()
  local bar = Controls:Find("Progress/Bar", UI.UIProgress)
  bar:Play(bar:GetValue(), math.random(), 0.6, 2, nil, function()
    level = level + 1
    Controls:Find("Progress/Level", Text).text = "Level " .. level
  end)
end)

Controls:On(Panel.SLIDERVALUECHANGE, RATING, function(stars)
  Controls:Find("Stars/Bar", UI.UIStarBar):ShowStar(stars, 0xFFFFFFFF)
end)
