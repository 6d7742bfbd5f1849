-- The world map: drag and pinch it, and tap a tile to send the column there.
--
-- The map's limits hold the camera's own position, so the scene shifts its roots to where the tilted camera looks.
-- Drags are measured through the orthographic "DragLens".
local Hud, Island = require "game.Hud", require "game.Island"

local Vector3 = Engine.Vector3

local TILES, TILE_PIXELS, HOME = 16, 200, 8
local CAMERA_DISTANCE = 23.5

local March = { scene = "march" }
MarchMapMgr = {}

local map, column, isMarching

local function tile(x, y)
  local place = map:ConvertGameToCamera(x, y)
  return Vector3.New(place.x, 0, place.y)
end

local function marchTo(goal)
  local from = column.transform.localPosition
  if Vector3.Distance(from, goal) < 0.1 then return end
  column.fromPosition, column.toPosition, column.stat, isMarching = from, goal, 1, true
  Island.Pose(column, "run", goal - from)
  map.m_nMapLineRoot:Find("Route"):GetComponent(Engine.LineRenderer).positions = { from, goal }
  map.m_nMapLineRoot:Find("Border").localPosition = goal
end

function March.Enter()
  map = MarchMapMgr.m_behaviour
  map:Init(TILES, TILES, TILE_PIXELS, TILE_PIXELS)
  local terrain, home = map.m_nMapTerrainRoot, tile(HOME, HOME)
  Island.Build(terrain, home, TILES / 2, Engine.Color.New(0.56, 0.8, 0.4, 1),
    function(offset) return math.abs(offset.x) < 7 and math.abs(offset.z) < 2.5 end)
  Island.Stand(terrain, "keep", tile(5, 10), 1.4)
  Island.Stand(terrain, "house", tile(7, 7), 0.7)
  Island.Stand(terrain, "fort", tile(10, 4), 1.2)

  column = map.m_nMapArmyRoot:Find("Column"):GetComponent(Game.March.ArmyMove)
  column.transform.localPosition = tile(6, 10)
  local heroes = {}
  for rank, shape in ipairs { "knight", "archer", "mage" } do
    local figure = Island.AddFigure(column.transform, shape, "run", 0.7)
    figure.localPosition = Vector3.back * (rank - 1) * 0.8
    figure.gameObject:SetActive(rank == 1)
    heroes[rank] = figure.gameObject
  end
  column.heroGameObject, column.invokeShow = heroes, 1
  marchTo(tile(10, 7))

  Hud.Say("Drag and pinch the map. Tap a tile to march there.")
  Hud.AddAction("Home", function() map.m_nWorldMapCamera:TweenPosTo(home, 0.5) end)
end

function March.Leave()
  map = nil
end

function MarchMapMgr.UpdateTick()
  if not map then return end
  -- At any zoom, the ground keeps up with the finger.
  Engine.Camera.main.orthographicSize = CAMERA_DISTANCE * math.tan(math.rad(map.m_nWorldMapCamera.camera.fieldOfView / 2))
  if isMarching and Vector3.Distance(column.transform.localPosition, column.toPosition) == 0 then
    isMarching = false
    Island.Pose(column, "idle")
  end
end

function MarchMapMgr.OnMapClick(_, screenPoint)
  local ground = map.m_nMapTerrainRoot:InverseTransformPoint(Island.GroundAt(map.m_nWorldMapCamera.camera, screenPoint))
  local across, down = ground.x - TILES, -ground.z
  local x, y = math.floor((down + across) / 2 + 0.5), math.floor((down - across) / 2 + 0.5)
  if (x - HOME) ^ 2 + (y - HOME) ^ 2 > (TILES / 2) ^ 2 then return Hud.Notify("The column cannot swim.") end
  print(("March: to %d, %d"):format(x, y))
  marchTo(tile(x, y))
end

return March
