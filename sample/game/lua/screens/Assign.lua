-- Heroes are dragged to their posts; one that is dropped anywhere else goes back.
local Hud, Island, Panel = require "game.Hud", require "game.Island", require "game.Panel"

local Color, Vector3 = Engine.Color, Engine.Vector3

local POSTS = { house = Vector3.New(-4, 0, 0), keep = Vector3.New(0, 0, 0), fort = Vector3.New(4, 0, 0) }
local FREE, TAKEN = Color.New(1, 1, 1, 1), Color.New(1, 0.82, 0.25, 1)
local REACH = 1.6 -- how near to a post a hero must be dropped

local Assign = { scene = "assign" }
AssignMapMgr = {}

local controller, posts, camps

function Assign.Enter()
  local map = AssignMapMgr.m_behaviour
  local terrain = map.m_nMapTerrainRoot
  controller, posts, camps = map.m_nWorldMapCamera, {}, {}
  Island.Build(terrain, Vector3.zero, 6, Color.New(0.72, 0.8, 0.38, 1),
    function(offset) return math.abs(offset.x) < 5.5 and offset.z < 2.5 end)
  for name, place in pairs(POSTS) do
    Island.Stand(terrain, name, place + Vector3.forward * 1.6, 1.3)
    posts[name] = { ring = Island.Lay(terrain, "ring", place, FREE, -1) }
  end
  for index, shape in ipairs { "archer", "knight", "mage" } do
    local unit = Panel.Spawn("map", "Unit", map.m_nMapUnitRoot)
    unit.name, camps[shape] = shape, Vector3.New(index * 2 - 4, 0, -3.6)
    unit.transform.localPosition = camps[shape]
    unit:AddComponent(Game.TzCamera.Camera3dDragable)
    Island.AddFigure(unit.transform, shape, "idle", 1)
    Island.Pose(unit, "idle", Vector3.back)
  end
  Hud.Say("Drag each hero to a ring.")
end

-- The point that comes with a drag is in the orthographic main camera's world; this gives the ground under it.
local function groundUnder(point)
  return Island.GroundAt(controller.camera, Engine.Camera.main:WorldToScreenPoint(point))
end

function AssignMapMgr.OnMapDragStart(unit)
  controller.IsCanMoved = false
  unit:GetComponent(Game.March.MapUnitMove).stat = 0
  for _, post in pairs(posts) do
    if post.holder == unit then post.holder, post.ring.color = nil, FREE end
  end
end

function AssignMapMgr.OnMapDragHandle(unit, point)
  unit.transform.position = groundUnder(point) + Vector3.back * 0.6
end

function AssignMapMgr.OnMapDragEnd(unit)
  if controller.IsCanMoved then return end -- a tap also ends here
  controller.IsCanMoved = true
  local mover = unit:GetComponent(Game.March.MapUnitMove)
  mover.toPosition, mover.speed, mover.stat = camps[unit.name], 14, 1
  for name, post in pairs(posts) do
    if not post.holder and Vector3.Distance(unit.transform.position, POSTS[name]) < REACH then
      post.holder, post.ring.color, mover.toPosition = unit, TAKEN, POSTS[name]
      print(("Assign: %s to the %s"):format(unit.name, name))
      Hud.Notify(("The %s guards the %s."):format(unit.name, name))
    end
  end
end

function AssignMapMgr.OnMapClick(object)
  if camps[object.name] then Hud.Notify(("Drag the %s to a ring."):format(object.name)) end
end

return Assign
