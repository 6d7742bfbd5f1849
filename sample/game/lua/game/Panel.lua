-- The "GameUI" root, and the panels under its layer nodes.
local SceneObject = Engine.SceneObject
local resources = ClientFramework.ResourceManager.Ins

local DESIGN_RATIO = 1334 / 750
local UI_LAYER = 5

-- The codes that head a window's events.
local Panel = {
  CLICK = 0, PRESS = 1, TWEENFINISH = 3, SCROLLDRAG = 4, SLIDERVALUECHANGE = 5, CENTERCHILD = 6,
  UIDRAG = 14, UIDROP = 15, TOGGLEVALUECHANGE = 17, SCROLLPAGE = 20, UIDRAGDIR = 21,
}
Panel.__index = Panel

local root, scalers

-- Copies a template under `parent`, a transform.
function Panel.Spawn(bundle, name, parent)
  local object = SceneObject.Instantiate(resources:LoadPrefab(bundle, name), parent)
  object.name = name
  -- The map cameras leave a gesture alone when it begins on this layer.
  for _, graphic in ipairs(object:GetComponentsInChildren(Engine.Graphic, true)) do graphic.gameObject.layer = UI_LAYER end
  return object
end

function Panel.CreateRoot()
  root = Panel.Spawn("Prefabs/", "GameUI")
  root:KeepAcrossScenes()
  scalers = root:GetComponentsInChildren(Engine.CanvasScaler)
  Panel.camera = root.transform:Find("GuiCamera"):GetComponent(Engine.Camera)
  Panel.hudCamera = root.transform:Find("HudCamera"):GetComponent(Engine.Camera)
  Panel.FitScreen()
end

function Panel.DestroyRoot()
  SceneObject.DestroyImmediate(root)
  scalers = {}
end

-- Keeps all of the design size in view, whatever the window's shape.
function Panel.FitScreen()
  local isWide = Engine.Screen.width / Engine.Screen.height >= DESIGN_RATIO
  for _, scaler in ipairs(scalers) do scaler.matchWidthOrHeight = isWide and 1 or 0 end
end

function Panel.Layer(name)
  return root.transform:Find(name == "Hud" and "HudCanvas/Hud" or "Canvas/" .. name)
end

function Panel.Open(bundle, name, layer)
  return Panel.Spawn(bundle, name, Panel.Layer(layer))
end

-- Makes the global table that the `LuaBehaviour` of that name binds. The client gives it its object as `m_go`.
function Panel.Define(name)
  local panel = setmetatable({ handlers = {} }, Panel)
  function panel.OnEvent(event)
    local handler = (panel.handlers[event[1]] or {})[event[2]]
    if handler then handler(unpack(event, 3)) end
  end
  _G[name] = panel
  return panel
end

-- `handler` gets the values of each event with this code from the widgets with this `controlID`.
function Panel:On(code, controlID, handler)
  self.handlers[code] = self.handlers[code] or {}
  self.handlers[code][controlID] = handler
end

-- The transform at a path, or its component of a class.
function Panel:Find(path, class)
  local node = assert(self.m_go.transform:Find(path), path)
  return class and assert(node:GetComponent(class), path) or node
end

-- Adds a button to the row or column at `path`, and gives its label.
function Panel:AddButton(path, text, controlID, paramID)
  local button = Panel.Spawn("ui/common", "Button", self:Find(path)):GetComponent(Game.UI.UIButton)
  button.controlID, button.paramID = controlID, paramID or 0
  local label = button:GetComponentInChildren(Engine.Text)
  label.text = text
  return label
end

-- Makes one button of a row stand out, counted from 1.
function Panel:Highlight(path, chosen)
  local row = self:Find(path)
  for index = 1, row.childCount do
    local sprite = resources:LoadSprite("ui/common", index == chosen and "amber" or "blue")
    row:GetChild(index - 1):GetComponent(Engine.Image).sprite = sprite
  end
end

function Panel:Close()
  SceneObject.Destroy(self.m_go)
end

return Panel
