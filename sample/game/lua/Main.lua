-- The client runs this chunk once its content is ready, and again after every restart.
require "game.GameApp"
local Server = require "game.Server"

local Localization, Util = Game.Common.Localization, ClientFramework.Util

local WELCOME_TEXT = 2001

ClientFramework.GameManager.Ins:StartGameLogic()

-- The launch path leaves its window up for as long as the game has nothing to show.
local updateWindow = Engine.SceneObject.Find("UpdateWindow")
if updateWindow then updateWindow:SetActive(false) end

print(require "news.Latest")

Server.Connect(function()
  Server.Request(Server.LOGIN, { name = "Traveller" }, function(player)
    print(Util.StringFormat(Localization.text(WELCOME_TEXT), player.name, player.gold))
  end)
end)
