-- A campaign map under the orthographic camera, which follows the hero from stage to stage and shakes at each.
local Hud, Island, Panel = require "game.Hud", require "game.Island", require "game.Panel"

local Color, Vector3 = Engine.Color, Engine.Vector3

local STAGES = { Vector3.New(-9, 0, -1), Vector3.New(-3, 0, 1), Vector3.New(3, 0, -3), Vector3.New(9, 0, 1) }

local Gve = { scene = "gve" }
GveMapMgr = {}

local controller, hero, stage

local function isByTheRoad(offset)
  for index = 2, #STAGES do
    local from, to = STAGES[index - 1], STAGES[index]
    local nearest = Vector3.Lerp(from, to, (offset.x - from.x) / (to.x - from.x))
    if Vector3.Distance(offset, nearest) < 2.1 then return true end
  end
end

local function advance()
  if hero.stat == 1 then return end
  stage = stage % #STAGES + 1
  hero.toPosition, hero.stat = STAGES[stage], 1
  Island.Pose(hero, "run", STAGES[stage] - hero.transform.localPosition)
  controller:TweenPosToInBoundAtSpeed(hero.transform.parent:TransformPoint(STAGES[stage]), 8)
end

function Gve.Enter()
  local map = GveMapMgr.m_behaviour
  local terrain = map.m_nMapTerrainRoot
  Island.Build(terrain, Vector3.zero, 9, Color.New(0.86, 0.68, 0.42, 1), isByTheRoad)
  local road = terrain.gameObject:AddComponent(Engine.LineRenderer)
  road.useWorldSpace, road.startWidth, road.endWidth, road.sortingOrder, road.positions = false, 0.1, 0.1, -1, STAGES
  for index, place in ipairs(STAGES) do
    Island.Lay(terrain, "ring", place, Color.white, -1)
    Island.Stand(terrain, index == 1 and "keep" or "fort", place + Vector3.forward * 1.4, 0.9 + index * 0.1)
  end

  controller, stage = map.m_nWorldMapCamera, 1
  hero = Panel.Spawn("map", "Unit", map.m_nMapUnitRoot):GetComponent(Game.March.MapUnitMove)
  hero.transform.localPosition = STAGES[1]
  Island.AddFigure(hero.transform, "knight", "idle", 0.9)
  Island.Pose(hero, "idle", Vector3.back)

  Hud.Say("Drag and pinch the map.")
  Hud.AddAction("Advance", advance)
  Hud.AddAction("Overview", function() controller:TweenSizeTo(controller.zoomOutLimit, 0.5) end)
end

function Gve.Update()
  if hero.stat == 0 or Vector3.Distance(hero.transform.localPosition, hero.toPosition) > 0 then return end
  hero.stat = 0
  Island.Pose(hero, "idle", Vector3.back)
  controller:Shake(0.12, 0.03, 0.4)
  print("Gve: stage " .. stage)
  Hud.Notify(("Stage %d of %d"):format(stage, #STAGES))
end

return Gve
