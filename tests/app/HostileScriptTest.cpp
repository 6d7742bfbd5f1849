// A script that calls every published member with whatever comes to hand. It checks one thing, with the sanitizers'
// help: that the process survives. To see the calls that lead to a crash, set GAME_TEST_LOG=1.
#include <filesystem>

#include "app/Client.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Rendering.h"
#include "support/DrawingTest.h"
#include "support/GameTest.h"
#include "support/Seeds.h"

namespace game {
namespace {

// Returns a coroutine that goes through the members twice, class by class in random order, and
// yields nothing after each twelfth call and after each class, so that the host can run a frame.
// At the end it returns the share of members that succeeded at least once. Values that turn up are
// kept by class, at most 8 per name, and come back as targets and arguments, destroyed or not.
// Callbacks may call members too, up to three calls deep. The draws repeat for a given seed: from
// seed 1 the next is 16818, and random(10) gives 2402 % 10 + 1 = 3.
constexpr const char* kHostileScript = R"lua(
local seed, classes, members = ...
local function random(n)  -- its own generator, since members may reseed Lua's
  seed = (seed * 16807 + 11) % 2147483647
  return math.floor(seed / 7) % n + 1
end
local function any(list) return list[random(#list)] end

-- These would look up a made-up host name.
local spared = { SocketAddress = true, AddEvent = true, CheckResUpdate = true }

local tame = { 0, 1, 1, 2, 3, 5, 0.5, -1, 10, 100 }
local wild = { 0/0, 1/0, -1/0, 1e38, -1e38, 1e-38, 1e300, 2^31 - 1, -2^31, 2^32, 2^53, 1e6, -0.5 }
local texts = { '', 'a', 'Thing', 'Child', 'Child/Leaf', '/', 'ui/things', 'idle', '1', '_Color', '{0}{9}{', '<t=1,1>',
                '<color=#f00>中文</color>', '\255\0\192', ('<quad><b>长'):rep(300), 'Engine.Camera', 'Transform' }
local known, depth, calls, reached = {}, 0, 0, {}

local function remember(value)
  local class = type(value) == 'userdata' and classes[getmetatable(value)]
  for _, name in ipairs(class and class.lineage or {}) do
    local list = known[name] or {}
    known[name], list[#list < 8 and #list + 1 or random(8)] = list, value
  end
  return value
end

local function tableOf(name)
  local found = _G
  for part in name:gmatch('[^.]+') do found = found and rawget(found, part) end
  return found
end

local function number() return any(random(4) == 1 and wild or tame) end
local root, call, make

local function newObject()
  local object = Engine.SceneObject.New(any{ 'Thing', 'Child', 'Leaf' })
  if random(3) > 1 then object:AddComponent(Engine.RectTransform) end
  pcall(object.transform.SetParent, object.transform, random(2) == 1 and root or any(known['Engine.Transform'] or { root }))
  remember(object.transform)
  return remember(object)
end

-- An instance of the class: mostly a known one, which may well have been destroyed since.
local function instance(name)
  local class, list = classes[name], known[name]
  local old = list and random(5) > 1 and any(list)
  -- Copies of copies of large trees are endless work, which is a script's right.
  local large = old and name == 'Engine.SceneObject' and not old:Equals(nil) and #old:GetComponentsInChildren('Transform', true) > 8
  if old and not large then return old end
  local ok, made = pcall(function()
    if class.isComponent and not (tableOf(name) or {}).HasInstance then
      return newObject():AddComponent(any(class.kinds))
    end
    if name == 'Engine.SceneObject' then return newObject() end
    local own = tableOf(name)
    if own.ClearDestroy and not own.HasInstance() then own.ClearDestroy() end
    if own.HasInstance then return own.Ins end
    local arguments = {}
    for i, kind in ipairs(any(class.constructors)) do arguments[i] = make(kind) end
    return own.New(unpack(arguments, 1, table.maxn(arguments)))
  end)
  return ok and remember(made) or list and any(list)
end

local function callback(...)
  for i = 1, select('#', ...) do remember((select(i, ...))) end
  local deed = random(8)
  if deed == 1 then error('a failing callback') end
  if deed == 2 then pcall(Engine.SceneObject.DestroyImmediate, any(known['Engine.SceneObject'] or { root })) end
  if deed > 4 then call(any(members)) end
  return make('any')
end

function make(kind)
  if random(12) == 1 then kind = 'any' end
  if kind == 'any' or kind == '...' then
    kind = any{ 'nil', 'number', 'string', 'boolean', 'function', 'table', 'Engine.Object', 'Engine.Vector3' }
  end
  local item = kind:match('^%(?(.-)%)?%[%]%??$')
  if item then return random(4) == 1 and {} or { make(item), make(item), make(item) } end
  if kind == 'table|string' or kind == 'table|string?' then return any(members).class end
  kind = kind:match('^[^|?<]*')
  if kind == 'nil' then return nil end
  if kind == 'string' then return any(texts) end
  if kind == 'boolean' then return random(2) == 1 end
  if kind == 'function' then return callback end
  if kind == 'table' then local t = { a = number(), 'b' }; t.self = random(2) == 1 and t or nil; return t end
  if classes[kind] then return instance(kind) end
  return number()
end

function call(member)
  if depth > 2 or spared[member.name] then return end
  depth, calls = depth + 1, calls + 1
  local target = tableOf(member.class)
  if not member.isStatic then target = instance(member.class) end
  local values, count = {}, #member.parameters
  for i = 1, count do values[i] = make(member.parameters[i]) end
  print(member.class, member.name, unpack(values, 1, count))
  local ok, result = pcall(function()
    if member.isField and count == 0 then return target[member.name] end
    if member.isField then target[member.name] = values[1]; return end
    if member.isStatic then return target[member.name](unpack(values, 1, count)) end
    return target[member.name](target, unpack(values, 1, count))
  end)
  if ok then reached[member] = true; remember(result) end
  depth = depth - 1
end

-- A class's members come together, in any order and twice over, so that they meet each other's leavings.
local order, byClass = {}, {}
for _, member in ipairs(members) do
  if not byClass[member.class] then byClass[member.class] = {}; table.insert(order, random(#order + 1), byClass[member.class]) end
  local list = byClass[member.class]
  for _ = 1, 2 do table.insert(list, random(#list + 1), member) end
end

return coroutine.wrap(function()
  for _, list in ipairs(order) do
    pcall(function()
      for _, object in ipairs(Engine.Scene.active.roots) do Engine.SceneObject.DestroyImmediate(object) end
      for name, class in pairs(classes) do if class.isComponent or name == 'Engine.SceneObject' then known[name] = nil end end
      Engine.Time.timeScale, Engine.Time.fixedDeltaTime = 1, 0.02
      Engine.SceneObject.New('Eye'):AddComponent(Engine.Camera).gameObject.tag = 'MainCamera'
      root = Engine.SceneObject.New('Canvas'):AddComponent(Engine.Canvas).transform
      remember(newObject():AddComponent(Engine.MeshRenderer).material)
      remember(ClientFramework.ResourceManager.Ins:LoadAssetBundle('ui/things', 1))
      remember(ClientFramework.ResourceManager.Ins:LoadPrefab('ui/things', 'Thing'))
    end)
    for i, member in ipairs(list) do
      call(member)
      if i % 12 == 0 then coroutine.yield() end
    end
    coroutine.yield()
  end
  local count = 0
  for _ in pairs(reached) do count = count + 1 end
  return count / #members
end)
)lua";

// Describes the published classes and members to the script and runs frames between its calls. The
// window is the first base, so it exists before the game is set up and goes after it. The
// parameter picks the script's seed.
class HostileScriptTest : private support::OffscreenWindow,
                          public support::GameTest,
                          public testing::WithParamInterface<int> {
 protected:
  static constexpr int kSide = 32;

  // The screen takes the size of the window, and rendering is started here so that it is ready
  // before the test calls Boot().
  HostileScriptTest() : OffscreenWindow{{engine::Window::Mode::Offscreen, kSide, kSide}} {
    RegisterLayers();
    engine::Screen::Resize(kSide, kSide);
    engine::Rendering::Start();
  }
  // The test moves into the game's data folder. The way back belongs here because the destructor
  // also runs when an assertion ends the test early.
  ~HostileScriptTest() override { std::filesystem::current_path(startFolder_); }

  /// A state beside the game's own, which the script is going to close.
  lua::State& luaState() override { return EngineTest::luaState(); }

  lua::Table Row(std::initializer_list<std::pair<const char*, lua::Value>> entries) {
    const lua::Table row = luaState().NewTable();
    for (const auto& [key, value] : entries) row.Set(key, value);
    return row;
  }

  // Names the kinds of value that the script has to make up. A method's first parameter is the
  // object itself, which the script passes separately: (self, number, string) gives number and
  // string. An overload that is not static must therefore have at least one parameter, or
  // subspan() would reach past the end.
  static std::vector<std::string> TypeNames(const meta::Overload& overload) {
    std::vector<std::string> names;
    for (const meta::Parameter& parameter : overload.parameters.subspan(overload.isStatic ? 0 : 1))
      names.push_back(parameter.typeName());
    return names;
  }

  // The script files a value under each name in `lineage`, so that a derived object can serve
  // where a base is asked for. `kinds` are the classes it can add when it needs a component of
  // this type, which helps where the type itself cannot be created. `constructors` holds one list
  // of parameter kinds for each overload of New.
  lua::Table DescribeClass(const meta::Type& type) {
    const lua::Table row = Row({{"isComponent", type.IsA(meta::TypeOf<engine::Component>())}});
    std::vector<std::string> lineage;
    std::vector<std::string> kinds;
    std::vector<std::vector<std::string>> constructors;
    for (const meta::Type* level : type.lineage) lineage.push_back(level->fullName());
    for (const meta::Type& other : meta::AllTypes()) {
      // The start components would replace the game, not be called by it.
      if (other.create && other.IsA(type) && !kStartComponents.contains(other.name)) kinds.push_back(other.fullName());
    }
    // Without New the list stays empty. The script's attempt to construct one then fails inside
    // its pcall, and it falls back on an instance that it already knows, if there is one.
    if (const meta::Method* make = type.FindMethod("New")) {
      for (const meta::Overload& overload : make->overloads) constructors.push_back(TypeNames(overload));
    }
    row.Set("lineage", lineage);
    row.Set("kinds", kinds);
    row.Set("constructors", constructors);
    return row;
  }

  // Gives one row for each thing that can be done: read a field, write a field, or call one
  // overload. The size is asked for again in each turn of the loop, so classes registered on the
  // way are described too.
  std::vector<lua::Table> DescribeMembers() {
    std::vector<lua::Table> members;
    // By index: naming a parameter's class may register it.
    for (std::size_t i = 0; i < meta::AllTypes().size(); ++i) {
      const meta::Type& type = meta::AllTypes()[i];
      const auto add = [&](const std::string& name, bool isField, bool isStatic,
                           const std::vector<std::string>& parameters) {
        members.push_back(
            Row({{"class", type.fullName()}, {"name", name}, {"isField", isField}, {"isStatic", isStatic}}));
        members.back().Set("parameters", parameters);
      };
      for (const meta::Field& field : type.fields) {
        // A field that can be read and written gives two rows, the first without parameters and
        // the second with one. The script tells reading from writing by that count.
        if (field.get) add(field.name, true, field.isStatic, {});
        if (field.set) add(field.name, true, field.isStatic, {field.typeName()});
      }
      for (const meta::Method& method : type.methods) {
        // Names with two underscores are Lua's metamethods, which are not called by name.
        if (method.name.starts_with("__")) continue;
        for (const meta::Overload& overload : method.overloads)
          add(method.name, false, overload.isStatic, TypeNames(overload));
      }
    }
    return members;
  }

 private:
  const std::set<std::string> kStartComponents = {"GameFramework", "LauncherStep", "Main", "Setup", "UpdateManager"};
  // Set while the fixture is constructed, before the test changes the current folder.
  const std::filesystem::path startFolder_ = std::filesystem::current_path();
};

TEST_P(HostileScriptTest, NoUseOfAPublishedMemberBringsTheClientDown) {
  // The names Thing, Child and Leaf also occur among the script's texts, so that some of its
  // searches by name or path find something.
  Boot({{"assets/ui/things/Thing.prefab", R"({"name": "Thing", "components": [{"type": "Image"}],
                                              "children": [{"name": "Child", "children": [{"name": "Leaf"}]}]})"}});
  // Members that write files get relative names.
  std::filesystem::current_path(engine::Application::persistentDataPath());
  // Has to come before the loop over the classes: it may register more of them, which that loop
  // would otherwise miss or be disturbed by.
  const std::vector<lua::Table> members = DescribeMembers();
  const lua::Table classes = luaState().NewTable();
  for (const meta::Type& type : meta::AllTypes()) classes.Set(type.fullName(), DescribeClass(type));

  // Passed as a global, so the script needs no quoting inside the line of Lua below. The "=" makes
  // Lua use "hostile" as it stands in error messages, and assert() turns a syntax error into a
  // failure with its text.
  SetGlobal("source", kHostileScript);
  const auto next = Lua<lua::Function>("return assert(loadstring(source, '=hostile'))")
                        .Call<lua::Function>(GetParam() + 1, classes, members);
  std::optional<double> reached;
  // A yield without values gives an empty optional, and the loop goes on. The final number ends it
  // even if it is 0, since what counts is that the optional holds something.
  while (!(reached = next.Call<std::optional<double>>())) {
    // Runs a frame on what the calls left behind, including objects they destroyed, before the
    // script goes on.
    Step();
    support::TakeLog();
  }
  // Guards against a run that survives because nearly every call was refused. A member counts once
  // however often it succeeds: 900 of 1500 give 0.6 and pass.
  EXPECT_GT(*reached, 0.5) << "most members should get past the check of their arguments";
  // Shutting down after all those calls is part of the test, and its log is dropped too.
  EndEngine();
  support::TakeLog();
}

INSTANTIATE_TEST_SUITE_P(Seed, HostileScriptTest, testing::Range(0, support::FuzzSeeds(3)));

}  // namespace
}  // namespace game
