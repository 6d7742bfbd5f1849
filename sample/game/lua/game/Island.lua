-- What the three maps are built from: an island of diamond tiles on the x-z ground, and the things that stand on it.
local Panel = require "game.Panel"

local Color, Vector3 = Engine.Color, Engine.Vector3
local resources = ClientFramework.ResourceManager.Ins

local FLAT, FACING_THE_CAMERA = Vector3.New(90, 0, 0), Vector3.New(50, 0, 0)
local SAND = Color.New(0.93, 0.85, 0.62, 1)

local Island = {}

local function sprite(parent, name, position, angles, scale)
  local object = Engine.SceneObject.New(name)
  local transform = object.transform
  transform:SetParent(parent)
  transform.localPosition, transform.localEulerAngles, transform.localScale = position, angles, Vector3.one * scale
  local renderer = object:AddComponent(Engine.SpriteRenderer)
  renderer.sprite = resources:LoadSprite("map", name)
  return renderer
end

-- Lays a picture on the ground; a higher `order`, up to -1, lies on top.
function Island.Lay(parent, name, position, color, order)
  local renderer = sprite(parent, name, position, FLAT, 1)
  renderer.color, renderer.sortingOrder = color, order
  return renderer
end

function Island.Stand(parent, name, position, scale)
  return sprite(parent, name, position, FACING_THE_CAMERA, scale)
end

-- `reach` counts the tiles from `centre` to the shore. Nothing grows where `isClear(offset from the centre)` holds.
function Island.Build(parent, centre, reach, color, isClear)
  for x = -reach, reach do
    for y = -reach, reach do
      local offset = Vector3.New(x - y, 0, -(x + y))
      local position = centre + offset
      local height = math.sin(x * 0.9 + 1) + math.sin(y * 1.1 + x * 0.4) + math.sin(x * y * 2.3) * 0.5
      local inland = reach + 0.6 + height * 0.3 - math.sqrt(x * x + y * y)
      local shade = 0.95 + 0.04 * height
      if inland > 0 then
        Island.Lay(parent, "tile", position, inland < 1 and SAND or color * Color.New(shade, shade, shade, 1), -2)
      end
      if inland >= 1 and not isClear(offset) then
        if height > 1.2 then Island.Stand(parent, "peak", position, 0.7 + height * 0.25) end
        if height < -0.2 then Island.Stand(parent, "tree", position, 0.6 - height * 0.12) end
      end
    end
  end
end

-- Adds a hero's figure that plays a clip, and gives its transform.
function Island.AddFigure(parent, shape, clip, scale)
  local figure = Panel.Spawn("models", shape, parent)
  figure:GetComponent(Engine.Animation):Play(clip)
  figure.transform.localScale = Vector3.one * scale
  return figure.transform
end

-- Plays a clip on all the figures under a mover, and turns the mover along `heading`.
function Island.Pose(mover, clip, heading)
  for _, animation in ipairs(mover:GetComponentsInChildren(Engine.Animation, true)) do animation:CrossFade(clip) end
  if heading then mover.transform.localRotation = Engine.Quaternion.LookRotation(heading) end
end

-- Where the ray through a screen point meets the ground.
function Island.GroundAt(camera, screenPoint)
  local ray = camera:ScreenPointToRay(screenPoint)
  return ray:GetPoint(-ray.origin.y / ray.direction.y)
end

return Island
