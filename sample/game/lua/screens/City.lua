-- The city: buildings to tap, a guard whom two triggers turn round, and the weather.
local Hud, Island, Panel = require "game.Hud", require "game.Island", require "game.Panel"

local Vector3 = Engine.Vector3

local WEATHERS, NIGHT, SNOW = { "Day", "Night", "Snow" }, 2, 3
local BUILDINGS = {
  Keep = "The seat of your house. Its walls have never fallen.",
  Inn = "Heroes rest here between their marches.",
  Smithy = "The forge has not gone cold in forty years.",
  Tower = "The mage asks not to be disturbed.",
}
local CLOSE = 1

local City = { scene = "city" }
MainCityMgr = {}

local Building = Panel.Define("BuildingPanel")
local controller, guard, sun, weather, isBuildingOpen

local function patrol(heading)
  guard.toPosition, guard.speed, guard.stat = guard.transform.localPosition + heading * 100, 2, 1
  Island.Pose(guard, "run", heading)
end

local function changeWeather(code)
  local city = MainCityMgr.m_go
  local snow = city:GetComponentInChildren(Engine.ParticleSystem)
  weather = code
  city:GetComponent(Game.City.LightmapMgr):SetWeatherChanging(code)
  if code == SNOW then snow:Play() else snow:Stop() end
end

local function closeBuilding()
  if isBuildingOpen then Building:Close() end
  isBuildingOpen = false
  controller:Blur(false)
end

Building:On(Panel.CLICK, CLOSE, closeBuilding)

function City.Enter()
  controller, weather = MainCityMgr.m_behaviour.mMainCityCamera, 1
  sun = Engine.SceneObject.Find("Sun"):GetComponent(Engine.Light)
  -- A cloud begins at the far right, and would take long to come into view.
  Engine.SceneObject.Find("Cloud1").transform:Translate(Vector3.left * 34)
  Engine.SceneObject.Find("Cloud2").transform:Translate(Vector3.left * 17)

  guard = Panel.Spawn("map", "Unit", MainCityMgr.m_go.transform):GetComponent(Game.March.MapUnitMove)
  guard.transform.localPosition = Vector3.New(-3, -4.3, 0)
  Island.AddFigure(guard.transform, "knight", "run", 0.8)
  patrol(Vector3.right)

  Hud.Say("Tap a building, or drag to look around.")
  for code, name in ipairs(WEATHERS) do Hud.AddAction(name, function() changeWeather(code) end) end
end

City.Leave = closeBuilding

-- The guard has no lightmap, so the sun sets for him.
function City.Update(deltaTime)
  local goal = weather == NIGHT and 0 or 0.7
  sun.intensity = sun.intensity + (goal - sun.intensity) * math.min(deltaTime * 2, 1)
end

function MainCityMgr.OnNpcTrigger(gate)
  patrol(gate.name == "WestGate" and Vector3.right or Vector3.left)
end

function MainCityMgr.OnCityClick(building)
  print("City: " .. building.name)
  controller:TweenPosTo(building.position, 0.4)
  controller:Blur(true)
  if not isBuildingOpen then Panel.Open("city", "BuildingPanel", "PopUp") end
  isBuildingOpen = true
  Building:Find("Frame/Title", Engine.Text).text = building.name
  Building:Find("Frame/Story", Engine.Text).text = BUILDINGS[building.name]
end

return City
