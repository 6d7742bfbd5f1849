/*
 * Tests the helpers that scripts use on object trees, rectangles, transforms, materials, texts,
 * the display notch and tweens, and the overlays for frame rate and memory. SetUp binds Util and
 * the joining function List as Lua globals; a test then builds its objects with Spawn or in a
 * script, and ExpectAll compares expressions with their printed results. The notch test installs a
 * host of its own to control the answers, and the tests that depend on time advance it with
 * StepSeconds.
 */
#include "engine/platform/HostActivity.h"
#include "engine/platform/Time.h"
#include "engine/ui/Text.h"
#include "framework/util/Overlays.h"
#include "framework/util/Util.h"
#include "support/GameTest.h"

namespace game {
namespace {

using engine::SceneObject;

class SceneUtilTest : public support::GameTest {
 protected:
  void SetUp() override { Lua("Util = ClientFramework.Util; function List(...) return table.concat({...}, ' ') end"); }

  // The expressions run in order in one Lua state, so a later one sees what an earlier one
  // changed. Since tostring prints only its first argument, several results go through List or
  // Rounded. A setter returns nothing, so "setter or getter" runs both and prints the getter's
  // result.
  void ExpectAll(std::initializer_list<std::pair<std::string, const char*>> cases) {
    for (const auto& [expression, expected] : cases) {
      EXPECT_EQ(Lua<std::string>("return tostring(" + expression + ")"), expected) << expression;
    }
  }
};

TEST_F(SceneUtilTest, TreesAreSearchedAndChangedThroughTheirActiveObjects) {
  SceneObject& root = Spawn(R"({"name": "root", "children": [
    {"name": "off", "active": false, "children": [{"name": "hand", "components": [{"type": "SpriteRenderer"}]}]},
    {"name": "arm", "children": [{"name": "hand", "components": [{"type": "SpriteRenderer"}]}]}]})");
  SetGlobal("root", root);
  // The sorting order is added, not set: 5 twice gives 10. The calls with nil must pass without an
  // error.
  Lua(R"(Util.SetLayer(root, 9); Util.SetRendererSortingOrder(root, 5); Util.SetRendererSortingOrder(root.transform, 5)
         Util.SetGameObjectVisible(root, false); Util.SetGameObjectVisible(nil, false); Util.ClearChild(nil)
         function State(path)
           local renderer = Util.Child(root, path):GetComponent(Engine.SpriteRenderer)
           return List(renderer.gameObject.layer, renderer.sortingOrder, tostring(renderer.enabled))
         end)");
  // The hand under the inactive object keeps layer 0, order 0 and its enabled renderer. The search
  // by name passes it over too, although it comes first in the tree. Peer looks among siblings, so
  // root, which has no parent, finds none.
  ExpectAll({{"State('arm/hand')", "9 10 false"},
             {"State('off/hand')", "0 0 true"},
             {"Util.Child(root, 'arm').layer", "0"},
             {"Util.FindChildRecursive(root.transform, 'hand').parent.name", "arm"},
             {"Util.Peer(Util.Child(root, 'arm'), 'off').name", "off"},
             {"Util.Peer(root, 'off')", "nil"},
             {"Util.GetSceneRootGameObject('root') == root", "true"},
             {"Util.UnloadSceneByName('nowhere')", "false"},
             {"Util.GetTouchPos().x", "0"}});

  root.AddComponent<ShowFPS>();
  root.AddComponent<ShowFPS>();
  // Two components are there already; Add must leave exactly one, the one it returns.
  const auto added = Util::Add<ShowFPS>(&root);
  EXPECT_EQ(root.GetComponent<ShowFPS>(), added);
  EXPECT_EQ(root.GetComponents<ShowFPS>().size(), 1U);
  Util::ClearChild(&root);
  Step();
  EXPECT_TRUE(root.children().empty());
}

TEST_F(SceneUtilTest, RectanglesArePlacedAgainstEachOtherAndKeptInside) {
  SetGlobal("canvas", Spawn(R"({"components": [{"type": "RectTransform", "sizeDelta": [400, 200]}], "children": [
    {"name": "tip", "components": [{"type": "RectTransform", "sizeDelta": [20, 10]}]},
    {"name": "item", "components": [{"type": "RectTransform", "anchoredPosition": [150, 50], "sizeDelta": [80, 40]}]},
    {"name": "eye", "components": [{"type": "Transform", "localPosition": [0, 0, -9]},
                                   {"type": "Camera", "orthographic": true, "orthographicSize": 5}]}]})")
                          .transform());
  // The item is 80 wide around 150, so it ends at 190. The tip is 20 wide and lands at 204, which
  // makes it start at 194, a gap of 4.
  Lua("tip, item = canvas:Find('tip'), canvas:Find('item'); area = Engine.Rect.New(-200, -100, 400, 200)"
      "eye = canvas:Find('eye'):GetComponent(Engine.Camera); Util.AnchorTo(tip, 5, item, 6, canvas, 2)");
  // The item spans 110 to 190 and fits the area, so SetUIArea changes nothing and gives false. The
  // tip reaches 214, 14 past the edge at 200, so it is moved from 204 to 190. Height 5 is the top
  // of the camera's view and maps to the top of the canvas, half of 200.
  ExpectAll({{"List(tip:GetAnchoredPositionEx())", "204 50"},
             {"Util.SetUIArea(item, area, canvas)", "false"},
             {"Util.SetUIArea(tip, area, canvas)", "true"},
             {"List(Util.CalculateRelativeRectTransformBoundsEx(canvas, tip))", "190 50 0"},
             {"List(Util.GetBoundsOffsetEx(Util.CalculateRelativeRectTransformBounds(canvas, tip), 8, 2))", "12 -7"},
             {"List(Util.GetBoundsOffsetEx(Util.CalculateRelativeRectTransformBounds(canvas, tip), 10, 2))", "0 0"},
             {"List(Util.WorldToCanvasPositionEx(canvas, eye, 0, 5, 0))", "0 100"},
             {"List(item:GetRectEx())", "-40 40 -20 20"},
             {"item:SetAnchoredPosition3DEx(10, 20, 5) or List(item:GetLocalPositionEx())", "10 20 5"},
             {"List(item:GetRotationEx())", "0 0 0 1"}});
}

TEST_F(SceneUtilTest, TransformsAndMaterialsTakeTheirVectorsAsPlainNumbers) {
  // Rounding to thousandths hides the small errors that rotations leave, and it also turns a tiny
  // negative number into a plain 0, which matters because results are compared as text.
  Lua(R"(
    function Rounded(...)
      local numbers = {...}
      for i, n in ipairs(numbers) do numbers[i] = math.floor(n * 1000 + 0.5) / 1000 end
      return table.concat(numbers, ' ')
    end
    parent, child = Engine.SceneObject.New('parent').transform, Engine.SceneObject.New('child').transform
    child:SetParent(parent)
    parent:SetLocalScaleEx(2, 2, 2) parent:SetPositionEx(1, 0, 0) child:SetPositionEx(3, 4, 0)
    material = Engine.Material.New(Engine.Shader.Find('Unlit'))
    material:SetVectorEx('_Shift', 1, 2, 3, 4)
    material:SetTextureOffsetEx(Engine.Shader.PropertyToID('_MainTex'), 0.5, 0.25)
    material:SetTextureScaleEx('_MainTex', 2, 3))");
  // The parent sits at x = 1 with scale 2, so the world position 3 4 0 becomes (3 - 1) / 2 = 1 and
  // 4 / 2 = 2 locally. The point 3 4 9 lies straight ahead of the child along z, hence the forward
  // 0 0 1.
  ExpectAll({{"Rounded(child:GetLocalPositionEx())", "1 2 0"},
             {"Rounded(child:GetPositionEx())", "3 4 0"},
             {"Rounded(parent:GetLocalScaleEx())", "2 2 2"},
             {"child:RotateEx(0, 90, 0) or Rounded(child:GetLocalEulerAnglesEx())", "0 90 0"},
             {"Rounded(child:GetRightEx())", "0 0 -1"},
             {"child:SetForwardEx(0, 1, 0) or Rounded(child:GetUpEx())", "0 0 -1"},
             {"child:LookAtEx(3, 4, 9) or Rounded(child:GetForwardEx())", "0 0 1"},
             {"child:SetLocalRotationEx(0, 0, 0, 1) or Rounded(child:GetEulerAnglesEx())", "0 0 0"},
             {"Rounded(material:GetVector('_Shift').x, material:GetVector('_Shift').w)", "1 4"},
             {"Rounded(material:GetTextureOffset('_MainTex').x, material:GetTextureOffset('_MainTex').y)", "0.5 0.25"},
             {"Rounded(material:GetTextureScale('_MainTex').x, material:GetTextureScale('_MainTex').y)", "2 3"}});
}

TEST_F(SceneUtilTest, ATextThatDoesNotFitEndsInAnEllipsis) {
  const auto text = Spawn(R"({"components": [{"type": "RectTransform", "sizeDelta": [105, 22]},
                                             {"type": "Text", "fontSize": 20}]})")
                        .GetComponent<engine::Text>();
  // At size 20 five full-width characters take about 100 of the 105 units and stay as they are.
  // Seven would need about 140, so the text is cut to four, which leaves room for the ellipsis.
  Util::SetTextWithEllipsis(text, "一二三四五");
  EXPECT_EQ(text->text(), "一二三四五");
  Util::SetTextWithEllipsis(text, "一二三四五六七");
  EXPECT_EQ(text->text(), "一二三四…");
}

struct NotchedHost : engine::HostActivity {
  // Answers are taken from the back: the first call gets the empty one, the second the notch, and
  // a further call throws.
  std::vector<std::string> answers{"true#0#80#0#0", ""};

  engine::HostCall::Result Invoke(const engine::HostCall&) override {
    if (answers.empty()) throw engine::Error("gone");
    std::string answer = std::move(answers.back());
    answers.pop_back();
    return answer;
  }
};

TEST_F(SceneUtilTest, TheNotchIsAskedForUntilItIsKnown) {
  engine::HostActivity::Install(std::make_unique<NotchedHost>());
  // The empty answer gives 0 and is not kept, so the next call asks again and gets 80. The third
  // call for the same argument still gives 80 although the host has nothing left, so that answer
  // was remembered.
  ExpectAll({{"Util.FindNotchHight(Util.GetAndroidSafeArea(3))", "0"},
             {"Util.FindNotchHight(Util.GetAndroidSafeArea(3))", "80"},
             {"Util.GetAndroidSafeArea(3).yMax", "80"},
             {"Util.mIsNotchAble", "true"},
             {"Util.FindNotchHight(Util.GetAndroidSafeArea(4))", "0"}});
  EXPECT_EQ(support::TakeLogged("GetAndroidSafeArea Exception:"), 1);
}

TEST_F(SceneUtilTest, AScriptsTweenPausesAndPlaysByItsId) {
  // The tween is paused as soon as it is made, so two seconds must pass without finishing it.
  Lua("Util.TweenTo(function(v) value = v end, function() done = true end, 2, 4, 1):SetId(7); Util.TweenPause(7)");
  StepSeconds(2);
  // The id may also come as a string of digits; a word such as 'seven' raises an error.
  Lua("assert(not done); Util.TweenPlay('7')");
  StepSeconds(1.1);
  EXPECT_TRUE(Lua<bool>("return done and value == 4"));
  EXPECT_THAT(LuaError("Util.TweenPlay('seven')"), testing::HasSubstr("not a tween id"));
}

TEST_F(SceneUtilTest, TheOverlaysShowRateAndMemory) {
  SceneObject& overlay = Spawn(R"({"components": [{"type": "ShowFPS", "m_uiText": {"ref": "a"}},
      {"type": "ShowMemorySize", "m_uiText": {"ref": "b"}}], "children": [
    {"name": "a", "components": [{"type": "Text"}]}, {"name": "b", "components": [{"type": "Text"}]}]})");
  // At 0.05 seconds a frame the rate is 1 / 0.05 = 20.
  engine::Time::setManualStep(0.05);
  StepSeconds(2);
  EXPECT_EQ(Util::Get<engine::Text>(&overlay, "a")->text(), "FPS:20.00");
  EXPECT_EQ(Util::Get<engine::Text>(&overlay, "a")->color(), engine::Color(1, 1, 0, 1));
  // The memory figure varies from run to run, so only the end of the text is compared.
  EXPECT_THAT(Util::Get<engine::Text>(&overlay, "b")->text(),
              testing::EndsWith(".00M\nNetSend:0.00KB\nNetRecv:0.00KB\n"));
}

}  // namespace
}  // namespace game
