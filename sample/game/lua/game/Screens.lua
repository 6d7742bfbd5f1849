-- Changes between the screens of the navigation bar. The sample's README says what a screen is.
local Hud, Panel, Server = require "game.Hud", require "game.Panel", require "game.Server"

local Screens = { NAMES = { "City", "March", "Assign", "Gve", "Battle", "Widgets" } }

local Loading = Panel.Define("LoadingPanel")
local screens = {}
local current, isLoading

for _, name in ipairs(Screens.NAMES) do screens[name] = require("screens." .. name) end

local function call(screen, hook, ...)
  if screen and screen[hook] then screen[hook](...) end
end

function Screens.Leave()
  local screen = current
  current = nil
  call(screen, "Leave")
  Server.ForgetListeners()
  Hud.Clear()
end

-- `index` is a place in `Screens.NAMES`.
function Screens.Go(index)
  if isLoading then return end
  local name = Screens.NAMES[index]
  local screen = screens[name]
  Screens.Leave()
  isLoading = true
  Hud:Highlight("Navigation", index)
  Panel.Open("ui/shell", "LoadingPanel", "Load")
  Loading:Find("Title", Engine.Text).text = name
  Screens.ShowProgress(0)
  call(screen, "Prepare")
  ClientFramework.ResourceManager.Ins:LoadSceneAsyn(screen.scene or "empty", function()
    Loading:Close()
    current, isLoading = screen, false
    print("Screen: " .. name)
    call(screen, "Enter")
  end, Engine.SceneMode.Single)
end

function Screens.ShowProgress(fraction)
  if isLoading then Loading:Find("Bar", Game.UI.UIProgress):SetValue(fraction) end
end

function Screens.Update(deltaTime)
  call(current, "Update", deltaTime)
end

return Screens
