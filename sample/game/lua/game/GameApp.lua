-- The callbacks of the application itself. The client looks each one up by name.
local Hud, Panel = require "game.Hud", require "game.Panel"
local Screens, Server = require "game.Screens", require "game.Server"

GameApp = {
  SetLoadingProgress = Screens.ShowProgress,
  SetButtonTouchEffect = Hud.MarkTouch,
  PopNotify = Hud.Notify,
  -- The back key.
  AskQuit = Engine.Application.Quit,
}

function GameApp.Update(deltaTime)
  Panel.FitScreen()
  Screens.Update(deltaTime)
end

-- Once a second.
function GameApp.Logic()
  Server.KeepAlive()
end

-- Names the sprite of an item in a chat line.
function GameApp.GetIconByItemId(itemId)
  return itemId
end

function GameApp.OnApplicationPause(paused)
  print(paused and "Paused" or "Resumed")
end

function GameApp.OnDestroy()
  print("Goodbye")
end
