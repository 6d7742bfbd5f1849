-- Shows a battle that the server has fought. Each turn of its report plays an action file of assets/action_datas/,
-- whose hit events come back to TurnBattleMgr.SkillImpact.
local Hud, Panel, Server = require "game.Hud", require "game.Panel", require "game.Server"

local PlayMode, Tween, Vector2, Vector3 = Engine.PlayMode, Engine.Tween, Engine.Vector2, Engine.Vector3
local Logic, Util = Game.Logic, ClientFramework.Util
local battle = Game.Battle.Mgr.BattleMgr.Ins

local ACTIONS = { "slash", "finisher", "arrow", "fireball", "beam" }
local EFFECTS = { "spark", "shock", "charge", "arrow", "fireball", "blast", "beam" }
local PAUSE = 1.2 -- seconds of battle time between a turn's last hit and the next turn

-- Each camp's anchor, and the places around it.
local SIDES = { [Logic.ActorCampType.Attack] = "Attack/Side", [Logic.ActorCampType.Defense] = "Defense/Side" }
local PLACES = { Vector3.New(0, 0, 1.4), Vector3.New(-2, 0, -0.9), Vector3.New(2, 0, -0.9) }
local BAR_COLORS = { Engine.Color.New(0.4, 0.85, 0.45, 1), Engine.Color.New(0.95, 0.35, 0.3, 1) }

local Battle = { scene = "battle" }
TurnBattleMgr = {}

local overlay, wantsReport, report, turnNumber, pause
local heroes, round = {}, 0

local function spawn(entry)
  local root = Panel.Spawn("battle", "Hero", TurnBattleMgr.m_go.transform:Find(SIDES[entry.camp]))
  root.transform.localPosition = PLACES[entry.pos]
  Panel.Spawn("models", entry.shape, root.transform).name = "Actor"
  local actor = root:AddComponent(Logic.ActorBehaviour)
  actor:SpawnHero(root, entry.id, entry.shape, entry.camp, entry.pos, Logic.ActorBodyType.Hero)
  actor:SetAnimSpeed(battle.TimeScale)
  actor:PlayShow()

  local bar = Panel.Spawn("battle", "HealthBar", overlay.transform):GetComponent(Game.UI.UIProgress)
  bar.progress.color = BAR_COLORS[entry.camp]
  heroes[entry.id] = { actor = actor, bar = bar, health = entry.health, fullHealth = entry.health }
end

local function clear()
  for _, hero in pairs(heroes) do Engine.SceneObject.Destroy(hero.actor.gameObject) end
  Logic.GameObjMgr.Ins:ClearBattleActors()
  Util.ClearChild(overlay)
  heroes, report, pause = {}, nil, nil
end

local function begin(reply)
  clear()
  wantsReport, report, turnNumber, pause = false, reply, 0, 2
  for _, entry in ipairs(report.heroes) do spawn(entry) end
  Hud.Say("The raiders attack!")
end

local function overhead(hero)
  return Util.WorldToCanvasPosition(overlay, Engine.Camera.main, hero.actor:GetAttachPoint("Overhead").position)
end

local function showDamage(hero, damage)
  local number = Panel.Spawn("battle", "Damage", overlay.transform)
  number:GetComponent(Engine.Text).text = ("-%d"):format(damage)
  number.transform.anchoredPosition = overhead(hero) + Vector2.New(0, 35)
  Tween.AnchoredMove(number.transform, overhead(hero) + Vector2.New(0, 120), 0.9)
  Tween.Fade(number:GetComponent(Engine.CanvasGroup), 0, 0.4):SetDelay(0.5)
      :OnComplete(function() Engine.SceneObject.Destroy(number) end)
end

local function finish()
  local won = report.winner == Logic.ActorCampType.Attack
  Hud.Say(won and "Victory!" or "Defeat.")
  print("Battle: " .. (won and "victory" or "defeat"))
  for _, hero in pairs(heroes) do
    if hero.health > 0 then hero.actor:PlayWin() end
  end
end

local function playTurn()
  turnNumber = turnNumber + 1
  local turn = report.turns[turnNumber]
  if not turn then return finish() end
  local caster, target = heroes[turn.caster].actor, heroes[turn.target].actor
  Hud.Say(("Turn %d: the %s's %s"):format(turnNumber, caster.mShape, turn.skill))
  caster.transform:LookAt(target.transform.position)
  assert(caster:AttackBySkillID(turn.skill, turn.skill, turnNumber, { caster = turn.caster, target = turn.target }))
end

function TurnBattleMgr.SkillImpact(casterId, targetId, skill, sequence, hitNumber)
  local hero, hits = heroes[targetId], report.turns[sequence].hits
  print(("Hit: %s %d of hero %d on hero %d"):format(skill, hitNumber, casterId, targetId))
  hero.health = hero.health - hits[hitNumber]
  hero.bar:SetValue(hero.health / hero.fullHealth)
  showDamage(hero, hits[hitNumber])

  local isLast = hitNumber == #hits
  if isLast and hero.health <= 0 then
    hero.bar.gameObject:SetActive(false)
    hero.actor:CrossFadeAnim("death", 0.05, PlayMode.StopAll, battle.TimeScale)
    hero.actor:DoDead()
  else
    hero.actor:CrossFadeAnim("hit", 0.05, PlayMode.StopSameLayer, battle.TimeScale)
  end
  if isLast then pause = PAUSE end
end

-- Battle time, which slow motion and the speed button scale.
function TurnBattleMgr.UpdateTick(deltaTime)
  for _, hero in pairs(heroes) do hero.bar.transform.anchoredPosition = overhead(hero) end
  pause = pause and pause - deltaTime
  if pause and pause <= 0 then
    pause = nil
    playTurn()
  end
end

function TurnBattleMgr.ActorClick(transform)
  local actor = transform:GetComponent(Logic.ActorBehaviour)
  local hero = actor and heroes[actor.mActorId]
  if not hero or hero.health <= 0 then return end
  Hud.Notify(("The %s: %d of %d"):format(actor.mShape, hero.health, hero.fullHealth))
end

function Battle.Prepare()
  battle:Init()
  battle:PreloadLoadActionResources(ACTIONS)
  battle:PrepareGameEffects(EFFECTS)
end

function Battle.Enter()
  overlay, wantsReport = Panel.Open("ui/common", "Stretch", "Hud"), true
  local speed
  speed = Hud.AddAction("Speed ×1", function()
    battle:SetTimeScale(battle.LastTimeScale % 3 + 1)
    speed.text = ("Speed ×%d"):format(battle.LastTimeScale)
  end)
  Hud.AddAction("Again", function() round, wantsReport = round + 1, true end)
end

-- A request that was lost with its connection goes out again.
function Battle.Update()
  if wantsReport and not Server.Awaits(Server.BATTLE) then Server.Request(Server.BATTLE, { round = round }, begin) end
end

function Battle.Leave()
  clear()
  Engine.SceneObject.Destroy(overlay)
  battle:SetTimeScale(1)
  battle:UnInit()
end

return Battle
