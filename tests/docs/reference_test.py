"""How the reference's writer reads names out of C++: declarations, the compiler's spellings and describing calls."""

import os
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "reference"))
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


if __name__ == "__main__":
    unittest.main()
