local Hud, Items, Panel = require "game.Hud", require "widgets.Items", require "game.Panel"

-- The last three are the controlIDs of the templates in emoji/emojiprefab.
local SEND, AGAIN, ITEM, BUTTON, LINK = 1, 2, 101, 102, 103

local PLACES = { "the northern pass", "青石关" }
local FACES = { [":)"] = "<t=1,1>", [":o"] = "<t=1,2>", ["B)"] = "<t=1,3>" }
local HISTORY = {
  { "Aldric", "Good morning, everyone <t=1,1>" },
  { "小梅", "早上好！我刚得到了 <t=2,5> 和 <t=2,4> <t=1,3>" },
  { "Brenna", "Raiders were seen at <t=4,1,the northern pass,6FC8FF> <t=1,2> Bring a <t=2,2> and a <t=2,3> each." },
  { "老周", "大家到 <t=4,2,青石关,6FC8FF> 集合，天黑之前出发，不要迟到！" },
  { "Aldric", "The rally is open: <t=3,1>" },
}

local Texts = Panel.Define("TextPanel")

local function addLine(speaker, words)
  local line = Panel.Spawn("ui/widgets", "ChatLine", Texts:Find("Chat/View/Lines"))
  line:GetComponent(Game.UI.Emoji.EmojiText).text = ("<color=#f2c96b>%s</color>  %s"):format(speaker, words)
end

function Texts.OnAwake()
  for _, line in ipairs(HISTORY) do addLine(unpack(line)) end
end

Texts:On(Panel.CLICK, SEND, function()
  local input = Texts:Find("Chat/Input", Engine.InputField)
  if input.text == "" then return end
  addLine("You", (input.text:gsub("[:B][)o]", FACES)))
  input.text = ""
  Texts:Find("Chat/View").gameObject:SendMessage("ScrollToBottom")
end)

-- A typed tag may carry any id.
Texts:On(Panel.CLICK, ITEM, function(id) Hud.Notify(Items[id] and Items[id].story or "An unknown item") end)
Texts:On(Panel.CLICK, LINK, function(id) Hud.Notify("Scouts ride to " .. (PLACES[id] or "nowhere")) end)
Texts:On(Panel.CLICK, BUTTON, function() Hud.Notify("You have joined the rally") end)

Texts:On(Panel.CLICK, AGAIN, function()
  Texts:Find("Effects/Glyphs", Game.Effect.TypeWriter):Play()
  Texts:Find("Effects/Story", Game.Effect.FXTypeWriter):Play()
end)
