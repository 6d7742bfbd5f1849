-- The things that the widgets show. An item's place in the list is its id and the name of its sprite.
local Items = {
  { name = "Sword", story = "Forged for the first marshal." },
  { name = "Shield", story = "It has never been turned." },
  { name = "Potion", story = "Tastes of cherries and smoke." },
  { name = "Emerald", story = "Worth a small province." },
  { name = "Crown", story = "Heavier than it looks." },
  { name = "Key", story = "Nobody remembers the door." },
}

-- Shows an item in the child "Icon" of a transform.
function Items.Show(id, holder)
  local icon = holder:Find("Icon"):GetComponent(Engine.Image)
  icon.sprite = ClientFramework.ResourceManager.Ins:LoadSprite("UIAtlas/_ItemAtlas", tostring(id))
  return icon
end

return Items
