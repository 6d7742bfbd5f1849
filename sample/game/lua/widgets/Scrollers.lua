local Items, Panel = require "widgets.Items", require "game.Panel"

local Text = Engine.Text

local LINE, RING, PAGES = 1, 2, 3
-- The fourth page waits beside the view until its button adds it.
local PAGE_COUNT, ROW_COUNT = 4, 10000

local Scrollers = Panel.Define("ScrollersPanel")

local function fillRow(row)
  local index = tonumber(row.name)
  local id = index % #Items + 1
  Items.Show(id, row.transform)
  row:GetComponentInChildren(Text).text = ("%s  <color=#a8b8dc>No. %d</color>"):format(Items[id].name, index + 1)
end

function Scrollers.OnAwake()
  for id in ipairs(Items) do
    Items.Show(id, Panel.Spawn("ui/widgets", "Tile", Scrollers:Find("Line/View/Content")).transform)
    Items.Show(id, Panel.Spawn("ui/widgets", "Tile", Scrollers:Find("Ring/View/Content")).transform)
  end
  for id = 1, PAGE_COUNT do
    local page = Scrollers:Find(id < PAGE_COUNT and "Pages/View/Content/" .. id or "Pages/" .. id)
    Items.Show(id, page)
    page:GetComponentInChildren(Text).text = ("<size=34>%s</size>\n%s"):format(Items[id].name, Items[id].story)
  end

  local list = Scrollers:Find("List/View", Game.UI.RecyclingListView)
  list.OnGetCellView = fillRow
  list:SetCellCount(ROW_COUNT, false)

  -- The dots listen to the pages from their first frame on.
  local pages = Scrollers:Find("Pages/View").gameObject
  coroutine.start(function()
    coroutine.step(2)
    if pages:Equals(nil) then return end
    pages:SendMessage("PageCountChanged")
    pages:SendMessage("Play")
  end)
end

Scrollers:On(Panel.CENTERCHILD, LINE, function(index)
  Scrollers:Find("Line/Note", Text).text = Items[index + 1].name
end)

Scrollers:On(Panel.CENTERCHILD, RING, function(index)
  Scrollers:Find("Ring/Note", Text).text = Items[index + 1].name
end)

Scrollers:On(Panel.SCROLLPAGE, PAGES, function(index)
  local pages = Scrollers:Find("Pages/View/Content").childCount
  Scrollers:Find("Pages/Note", Text).text = ("%d of %d"):format(index + 1, pages)
end)
