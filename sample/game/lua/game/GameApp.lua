-- The callbacks of the application itself. The client looks each one up by name.
local Server = require "game.Server"

GameApp = {}

-- Once a second.
function GameApp.Logic()
  Server.KeepAlive()
end

-- The back key.
function GameApp.AskQuit()
  Engine.Application.Quit()
end

function GameApp.OnApplicationPause(paused)
  print(paused and "Paused" or "Resumed")
end

function GameApp.OnDestroy()
  print("Goodbye")
end
