-- The client runs this chunk once its content is ready, and again after every restart.
require "game.GameApp"
local Hud, Panel = require "game.Hud", require "game.Panel"
local Screens, Server = require "game.Screens", require "game.Server"

local Localization, Util = Game.Common.Localization, ClientFramework.Util

local WELCOME_TEXT = 2001
local THEME_MUSIC = 1

local startScene = Engine.Scene.active.name

-- Entering the start scene again takes the client's managers down and up, with a new Lua state.
local function restart()
  UpdateBeat:Remove(restart)
  Screens.Leave()
  Server.Disconnect()
  Panel.DestroyRoot()
  Engine.SceneLoad.Now(startScene)
end

local function logIn()
  Server.Request(Server.LOGIN, { name = "Traveller" }, function(player)
    local welcome = Util.StringFormat(Localization.text(WELCOME_TEXT), player.name, player.gold)
    print(welcome)
    Hud.Notify(welcome)
    Hud.ShowPlayer(player)
  end)
end

-- The launch path leaves its window up for as long as the game has nothing to show.
local updateWindow = Engine.SceneObject.Find("UpdateWindow")
if updateWindow then updateWindow:SetActive(false) end

print(require "news.Latest")

Panel.CreateRoot()
Hud.Show()
local buttons = { unpack(Screens.NAMES) }
table.insert(buttons, "Restart")
table.insert(buttons, "Quit")
Hud.SetNavigation(buttons, function(index)
  if buttons[index] == "Restart" then
    UpdateBeat:Add(restart)  -- Not from within the click, whose sound is still to be loaded.
  elseif buttons[index] == "Quit" then
    Engine.Application.Quit()
  else
    Screens.Go(index)
  end
end)

Server.Connect(function(isOnline)
  Hud.ShowConnection(isOnline)
  if isOnline then logIn() end
end)

ClientFramework.GameManager.Ins:StartGameLogic()
ClientFramework.SoundManager.Ins:Play(THEME_MUSIC)
Screens.Go(1)
