"""How the reference's writer reads names out of C++: declarations, the compiler's spellings and describing calls;
and what the written reference says of the members that it has to get right."""

import os
import re
import sys
import tempfile
import textwrap
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tools", "reference"))
import reference  # noqa: E402


class ReadingCpp(unittest.TestCase):
    def test_a_parameter_declaration_gives_its_name_or_none(self):
        for declaration, name in [
            ("const std::string& assetBundleName", "assetBundleName"),
            ("std::map<int, float> counts", "counts"),
            ("float z = 0", "z"),
            ("[[maybe_unused]] std::optional<bool> isThorough", "isThorough"),
            ("Self self", "self"),
            ("const lua::Rest& rest", "rest"),
            ("engine::PointerEventData&", None),
            ("std::string_view", None),
            ("unsigned int", None),
            ("Self", None),
        ]:
            self.assertEqual(reference.parameter_name(declaration), name, declaration)

    def test_a_spelling_gives_the_declaration_its_parameters_and_what_it_forwards_to(self):
        method = reference.Spelling(
            "&game::View<int>::Find; Pointer = engine::Ref<engine::Transform> (game::View<int>::*)"
            "(std::basic_string_view<char>, std::function<void(int, int)>) const"
        )
        self.assertEqual((method.name, method.arity, method.member), ("game::View::Find", 2, True))
        helper = reference.Spelling(
            "game::{anonymous}::Forwarded<&game::ActorRoot::AnimaControl, &game::AnimaComponent::Play, float>::Call; "
            "Pointer = void (*)(const game::ActorBehaviour&, float)"
        )
        self.assertEqual((helper.arity, helper.member), (2, False))
        self.assertIn("game::AnimaComponent::Play", helper.targets)
        self.assertTrue(reference.Spelling("<lambda>").lambda_)
        self.assertEqual(reference.Spelling("").name, "")

    def test_overloads_are_told_apart_by_their_types(self):
        self.assertTrue(reference.same_type("const std::__cxx11::basic_string<char>&", "const std::basic_string<char> &"))
        self.assertFalse(reference.same_type("int", "const std::basic_string<char> &"))
        index = reference.Index()
        index.functions["game::L::regionName"] = [
            {"params": [("code", "const std::basic_string<char> &")], "doc": ["By code."]},
            {"params": [("id", "int")], "doc": ["By id."]},
        ]
        self.assertEqual(index.function("game::L::regionName", 1, ["int"])["params"], [("id", "int")])
        self.assertEqual(index.function("game::L::regionName", 1, ["std::__cxx11::basic_string<char>"])["doc"], ["By code."])

    def test_an_override_takes_the_names_and_lines_it_leaves_out_from_its_base(self):
        index = reference.Index()
        index.classes["engine::Trigger"] = {"doc": [], "fields": [], "bases": ["engine::DragHandler"]}
        index.functions["engine::Trigger::OnDrag"] = [{"params": [("", "engine::PointerEventData &")], "doc": []}]
        index.functions["engine::DragHandler::OnDrag"] = [
            {"params": [("event", "engine::PointerEventData &")], "doc": ["While a finger moves."]}
        ]
        found = index.function("engine::Trigger::OnDrag", 1)
        self.assertEqual((found["params"][0][0], found["doc"]), ("event", ["While a finger moves."]))


class ReadingHeaders(unittest.TestCase):
    def test_a_comment_for_a_group_reaches_each_declaration_under_it(self):
        header = textwrap.dedent(
            """\
            class Pool {
             public:
              /// These log an unknown name.
              Ref<Object> Get(std::string_view name);
              template <class T>
              void Release(std::string_view name,
                           T* object);
              void ReleasePool(std::string_view name);

              /// Both count from 0.
              int First() const;
              /// Its own line.
              int Second() const;
              int Third() const;
              /// Whether it is empty; both of its sizes are 0 then.
              bool IsEmpty() const;
              int size() const;
              // Native code only.
              int capacity() const;
             private:
              int size_;
            };
            """
        )
        groups = reference.group_comments(header)
        covered = {line: doc for (line, column), doc in groups.items() if column == 3}
        these, both = ["These log an unknown name."], ["Both count from 0."]
        self.assertEqual([covered.get(line) for line in (4, 5, 8)], [these] * 3)
        self.assertNotIn(7, covered)  # a continuation is no declaration of its own
        self.assertEqual(covered.get(11), both)
        self.assertNotIn(13, covered)  # a declaration with its own line ends the group
        self.assertNotIn(17, covered)  # a comment that only mentions a group is no group's
        self.assertNotIn(20, covered)

    def test_a_cpp_keyword_as_a_parameter_loses_its_underscore_and_a_lua_keyword_gets_one(self):
        for cpp, lua in [("template_", "template"), ("class_", "class"), ("end", "end_"), ("self", "self_"),
                         ("count_", "count_"), ("original", "original")]:
            self.assertEqual(reference.lua_parameter(cpp), lua, cpp)


class WritingFunctions(unittest.TestCase):
    def test_a_function_that_takes_a_class_gives_components_of_that_class(self):
        for params, results, written in [
            ([("type", "table|string")], ["Engine.Component?"], ([("type", "T")], ["T?"])),
            ([("type", "table|string"), ("inactive", "boolean?")], ["(Engine.Component?)[]"],
             ([("type", "T"), ("inactive", "boolean?")], ["T[]"])),
            ([("type", "table|string")], ["Engine.Component"], ([("type", "T")], ["T"])),
            # Anything else is written as it is.
            ([("type", "table|string")], ["Engine.Object?"], None),
            ([("name", "string")], ["Engine.Component?"], None),
            ([("type", "table|string")], [], None),
        ]:
            self.assertEqual(reference.of_class_given(params, results), written or (params, results), params)


class ReadingDescriptions(unittest.TestCase):
    def setUp(self):
        source = textwrap.dedent(
            """\
            namespace {
            /// Plays the clip that `name` names.
            void PlayNamed(Actor& self, std::string_view name) { if (a < b) self.Play(name); }
            }  // namespace
            void Actor::Describe(Description& c) {
              c.Method("Size", [](const Actor& self) { return self.size; });
              /// The actor's label, "(none)" when it has none.
              c.Method(
                  "Label",  // a comment with a [bracket](
                  [](Actor& self, int count, std::map<int, int> marks) { return count < 2 ? "(" : "]"; });
              c.Static("Of", Helper);
            }
            """
        )
        self.folder = tempfile.TemporaryDirectory()
        os.mkdir(os.path.join(self.folder.name, "src"))
        self.path = os.path.join("src", "Actor.cpp")
        with open(os.path.join(self.folder.name, self.path), "w") as file:
            file.write(source)
        self.sources = reference.Sources(self.folder.name)

    def tearDown(self):
        self.folder.cleanup()

    def test_describing_calls_must_be_recorded_relative_to_the_source_folder(self):
        def described(*files):
            overloads = [{"file": name} for name in files]
            return {"classes": [{"fields": [], "methods": [{"overloads": overloads}]}]}

        self.assertEqual(reference.misplaced(described(self.path), self.folder.name), [])
        elsewhere = os.path.join(tempfile.gettempdir(), "other", "src", "Actor.cpp")
        problems = reference.misplaced(described(self.path, elsewhere, "../other/src/Actor.cpp", "src/Gone.cpp"),
                                       self.folder.name)
        self.assertEqual([problem.partition(":")[0] for problem in problems],
                         sorted([elsewhere, "../other/src/Actor.cpp", "src/Gone.cpp"]))

    def test_a_lambda_is_found_in_the_call_that_starts_on_the_line(self):
        self.assertEqual(self.sources.lambda_parameters(self.path, 6), ["const Actor& self"])
        self.assertEqual(
            self.sources.lambda_parameters(self.path, 8), ["Actor& self", "int count", "std::map<int, int> marks"]
        )
        self.assertIsNone(self.sources.lambda_parameters(self.path, 11))

    def test_the_lines_above_a_call_or_a_local_function_describe_it(self):
        self.assertEqual(self.sources.doc_above(self.path, 8), ['The actor\'s label, "(none)" when it has none.'])
        self.assertEqual(self.sources.doc_above(self.path, 6), [])
        declarations, doc = self.sources.function_parameters(self.path, "PlayNamed")
        self.assertEqual((declarations, doc), (["Actor& self", "std::string_view name"], ["Plays the clip that `name` names."]))


class WrittenReference(unittest.TestCase):
    """docs/reference.lua as `./dev reference` last wrote it."""

    @classmethod
    def setUpClass(cls):
        with open(os.path.join(ROOT, "docs", "reference.lua"), encoding="utf-8") as file:
            cls.lines = file.read().splitlines()
        cls.functions, cls.fields, above = {}, {}, []
        for line in cls.lines:
            if line.startswith("---@class "):
                owner = line.split()[1]
            elif line.startswith("---@field "):
                cls.fields[f"{owner}.{line.split()[1]}"] = line
            function = re.match(r"function ([\w.:]+)\((.*)\) end$", line)
            if function:
                names = [name.strip() for name in function.group(2).split(",") if name.strip()]
                cls.functions.setdefault(function.group(1), []).append({"lines": above, "names": names})
            above = above + [line] if line.startswith("---") else []

    def doc(self, name, overload=0):
        return [line for line in self.functions[name][overload]["lines"] if not line.startswith("---@")]

    def test_a_comment_for_a_group_reaches_each_member_that_it_covers(self):
        for group in [
            ["Engine.Tween.PlayAll", "Engine.Tween.PauseAll", "Engine.Tween.KillAll"],
            ["Game.Mgr.BaseLuaMgr:Dispose", "Game.Mgr.BaseLuaMgr:Clear"],
            ["Game.Battle.Mgr.BattleMgr:SetTimeScale", "Game.Battle.Mgr.BattleMgr:SetTimeScaleNoLast"],
            ["ClientFramework.ObjectPoolManager:Get", "ClientFramework.ObjectPoolManager:Release",
             "ClientFramework.ObjectPoolManager:ReleasePool"],
            ["Engine.LineRenderer:GetPosition", "Engine.LineRenderer:SetPosition"],
        ]:
            first = self.doc(group[0])
            self.assertTrue(first, group[0])
            for name in group[1:]:
                self.assertEqual(self.doc(name), first, name)

    def test_what_is_never_null_is_not_typed_as_optional(self):
        never = {name: line for name, line in self.fields.items() if "Never null." in line}
        self.assertIn("Game.Helper.Singleton_Game_Logic_GameObjMgr.Ins", never)
        self.assertIn("Game.Helper.Singleton_Game_Battle_Mgr_BattleMgr.Ins", never)
        for name, line in never.items():
            self.assertFalse(line.split()[2].endswith("?"), line)

    def test_lines_tell_the_defaults_and_time_zones_that_scripts_depend_on(self):
        get_function = self.functions["ClientFramework.LuaManager:GetFunction"][0]["lines"]
        self.assertIn("---@param beLogMiss boolean? `beLogMiss`, true when left out, has a missing function logged.",
                      get_function)
        for name in ["ToUtcTime2Local", "ToUtcSeconds", "GetZeroBaseSecond", "GetNewDayDeltaSec", "IsSameDay"]:
            self.assertIn("UTC+8", " ".join(self.doc(f"ClientFramework.Util.{name}")), name)

    def test_no_line_names_what_scripts_cannot_reach(self):
        native = re.compile(r"\w::\w|\b\w+\.h\b|`T`|FindComponent|\bAssetRef\b|\bRef<|`Describe`")
        described = [line for line in self.lines if re.match(r"--- |---@field ", line)]
        self.assertGreater(len(described), 1000)
        self.assertEqual([line for line in described if native.search(line)], [])

    def test_a_component_search_gives_the_class_that_it_is_passed(self):
        for name, result in [
            ("Engine.SceneObject:GetComponent", "T?"),
            ("Engine.SceneObject:GetComponents", "T[]"),
            ("Engine.SceneObject:GetComponentInChildren", "T?"),
            ("Engine.SceneObject:AddComponent", "T"),
            ("Engine.Component:GetComponent", "T?"),
            ("Engine.Component:GetComponentInChildren", "T?"),
        ]:
            lines = self.functions[name][0]["lines"]
            for annotation in ["---@generic T", "---@param type T", f"---@return {result}"]:
                self.assertIn(annotation, lines, name)

    def test_parameters_have_the_names_that_scripts_know_them_by(self):
        for name, overload, names in [
            ("ClientFramework.ObjectPoolManager:CreatePool", 0, ["poolName", "initSize", "maxSize", "template"]),
            ("ClientFramework.ObjectPoolManager:CreatePool", 1,
             ["poolName", "initSize", "everySize", "maxSize", "template"]),
            ("ClientFramework.ObjectPoolManager:CreatePoolWithRoot", 0,
             ["poolName", "initSize", "everySize", "maxSize", "template", "poolRoot"]),
            ("ClientFramework.Util.WorldToCanvasPositionEx", 0, ["canvas", "camera", "posX", "posY", "posZ"]),
        ]:
            self.assertEqual(self.functions[name][overload]["names"], names, name)


if __name__ == "__main__":
    unittest.main()
