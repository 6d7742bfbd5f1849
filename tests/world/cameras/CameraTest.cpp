/*
 * Drives the map cameras with fed-in touches, mouse moves and wheel turns, then compares where the
 * eye ends up and what the Lua manager heard. CameraTest opens a scene from JSON, and its gesture
 * helpers feed an event and run frames, so a test reads as a gesture followed by expectations. The
 * scene has to be open before a gesture or a controller call. At the starting zoom of the shared
 * views, 100 pixels are one world unit on a 1600 by 900 screen, and the expected pan positions
 * follow from that.
 */
#include "world/MapTest.h"
#include "world/cameras/Camera2D.h"
#include "world/cameras/Camera3D.h"

namespace game {
namespace {

using engine::InputFeed;
using support::Near;
using support::TakeLogged;

// Starts with a comma because it is spliced into a JSON list behind an earlier child. The ground
// reaches far past the map limits used here, so a press beside the unit still hits something.
constexpr std::string_view kGroundAndUnit = R"(,
  {"name": "Ground", "tag": "MapDrager", "components": [{"type": "BoxCollider", "size": [200, 0, 200]}]},
  {"name": "Unit", "components": [{"type": "Transform", "localPosition": [-4, 0, 0]},
                                  {"type": "BoxCollider"}, {"type": "Camera3dDragable"}]})";
// Where the unit shows on screen: its x of -4 is 400 pixels left of the middle, 800 - 400.
constexpr Vector2 kUnit{400, 450};

/// Runs with a finger, and with the mouse of an editor.
class CameraTest : public MapTest, public testing::WithParamInterface<bool> {
 protected:
  CameraTest() {
    if (GetParam()) UseMouse();
  }

  // The limits read left, top, right, bottom. The view covers 8 units to either side and 4.5 up
  // and down, so the eye itself may range over x from -12 to 12 and z from -5.5 to 5.5.
  void OpenAssign(std::string_view view = kFromAbove) {
    Open("AssignMapMgr", "AssignMapMgr", "MapCamera", view,
         R"({"type": "AssignMapCamera", "mapLimit": [-20, 10, 20, -10]})", kGroundAndUnit);
  }
  void OpenGve() {
    Open("GveMapMgr", "GveMapMgr", "MapCamera", kFromTheFront,
         R"({"type": "GveMapCamera", "mapSize": [4000, 2000], "mapExpand": [1, 2, 3, 4]})");
  }
  /// A UI rectangle over the middle of the screen.
  void Cover(int layer) {
    // The doubled braces are literal JSON braces to fmt; the single pair takes the layer.
    Spawn(fmt::format(R"({{"name": "Canvas", "components": [{{"type": "RectTransform"}}, {{"type": "Canvas"}}],
        "children": [{{"name": "Cover", "layer": {}, "components": [{{"type": "RectTransform"}}, {{"type": "Image"}}]}}]}})",
                      layer));
    Step();
  }
  /// Presses, and moves a pixel: a finger's first move only marks where it is.
  void Grab(Vector2 at) {
    // The finger lands a pixel to the left, so the move to the spot is a real one and uses up the
    // marking. Later moves then measure from the same point in both runs.
    InputFeed::FingerDown(0, GetParam() ? at : at - Vector2(1, 0));
    Step();
    MoveTo(at);
  }
  // Runs a frame per call, so two calls in a row reach the camera as two moves and not as one
  // jump.
  void MoveTo(Vector2 at) {
    InputFeed::FingerMove(0, at);
    Step();
  }
  void Lift(Vector2 at) {
    InputFeed::FingerUp(0, at);
    Step();
  }
  void Wheel(float notches, Vector2 at) {
    // The pointer has to be in place before the wheel turns, since the flat camera zooms about it.
    MoveTo(at);
    InputFeed::Wheel(notches);
    Step(4);
  }
};

INSTANTIATE_TEST_SUITE_P(FingerAndMouse, CameraTest, testing::Bool());

TEST_P(CameraTest, ADragPansTheGroundAndGlidesOnUntilTheMomentumIsSpent) {
  OpenAssign();
  Grab(kMiddle);
  MoveTo(kMiddle + Vector2(50, -20));
  // The eye moves against the pointer so that the ground stays under it: 50 pixels right is -0.5
  // in x, 20 down is +0.2 in z.
  EXPECT_TRUE(Near(eye().position(), {-0.5F, 10, 0.2F}));
  Lift(kMiddle + Vector2(50, -20));
  // Each frame of the glide keeps 0.925 of the step before it, so the first one adds 0.5 * 0.925.
  EXPECT_NEAR(eye().position().x, -0.5F - 0.5F * 0.925F, 1e-3);

  Step(120);
  const Vector3 rest = eye().position();
  // The steps form a geometric series: 0.5 / (1 - 0.925) is about 6.67 in total, still inside the
  // limit of 12. The tolerance covers the tail that is cut off when the glide stops.
  EXPECT_NEAR(rest.x, -0.5F / 0.075F, 0.02);
  Step();
  EXPECT_EQ(eye().position(), rest);
  EXPECT_EQ(Heard(), "");
}

TEST_P(CameraTest, TheCornersOfTheViewStayInsideTheLimitsAndTheLocksHold) {
  OpenAssign();
  Drag({100, 100}, {1500, 800});
  Step(60);
  // The drag alone asks for -14 and -7, so both axes end on their limits.
  EXPECT_TRUE(Near(eye().position(), {-12, 10, -5.5F}));

  Lua("controller.horizontalLock = true");
  Drag({1500, 800}, {100, 100});
  Step(120);
  // The locked x keeps its -12. The drag is worth 7 units of z, from -5.5 to 1.5, and the glide
  // carries it on to the limit.
  EXPECT_TRUE(Near(eye().position(), {-12, 10, 5.5F}));

  Lua("controller.IsCanMoved = false");
  Drag({100, 100}, {1500, 800});
  EXPECT_TRUE(Near(eye().position(), {-12, 10, 5.5F}));
}

TEST_P(CameraTest, ATapClicksAndAUnitOnTheGroundIsDragged) {
  OpenAssign();
  Lua("Note(GameApp, 'SetButtonTouchEffect')");
  Tap(kMiddle);
  // Heard also empties the record, so each check sees just what happened since the one before.
  EXPECT_EQ(Heard(), "SetButtonTouchEffect 800/450 201; OnMapClick Ground 800/450");

  Lua("controller.enableTouchEffect = false");
  Tap(kUnit);
  // A tap on a draggable unit reports a drag end after the click, although no drag started.
  EXPECT_EQ(Heard(), "OnMapClick Unit 400/450; OnMapDragEnd Unit -4/0");

  Grab(kUnit);
  MoveTo({500, 550});
  MoveTo({600, 550});
  Lift({600, 550});
  // The first move after the grab is reported as the start and the next one as a handle. 100
  // pixels right and up take the unit from -4/0 to -3/1.
  EXPECT_EQ(Heard(), "OnMapDragStart Unit -3/1; OnMapDragHandle Unit -2/1; OnMapDragEnd Unit -2/1");
  EXPECT_LT(eye().position().x, -1) << "the view pans under the unit";
}

TEST_P(CameraTest, TheUiKeepsItsGesturesUnlessTheLockIsOff) {
  OpenAssign();
  Cover(10);
  Tap(kMiddle);
  Cover(5);
  Drag(kMiddle, {100, 100});
  Step();
  EXPECT_EQ(Heard(), "");
  EXPECT_TRUE(Near(eye().position(), {0, 10, 0}));

  // This spot is 200 pixels right of the middle and clear of the covers, which shows that the
  // silence above came from them. They are still there for the next tap, which gets through once
  // taglock is off.
  Tap({1000, 450});
  Lua("controller.taglock = false");
  Tap(kMiddle);
  EXPECT_EQ(Heard(), "OnMapClick Ground 1000/450; OnMapClick Ground 800/450");
}

TEST_P(CameraTest, AnInterruptedDragEndsAndLeavesTheNextTapAlone) {
  OpenAssign();
  // Holds the view still, so the unit's position depends on the finger alone. Units can be dragged
  // and clicks arrive all the same.
  Lua("controller.IsCanMoved = false");
  Grab(kUnit);
  MoveTo({500, 450});
  InputFeed::CancelAll();
  Step(2);
  Tap(kMiddle);
  EXPECT_EQ(Heard(), "OnMapDragStart Unit -3/0; OnMapDragEnd Unit -3/0; OnMapClick Ground 800/450");
}

TEST_P(CameraTest, AClickMayFailOrUnloadItsScene) {
  OpenAssign();
  Lua("function AssignMapMgr.OnMapClick() error('no such post') end");
  Tap(kUnit);
  EXPECT_EQ(TakeLogged("no such post"), 1);

  LuaFun::Clear();
  // The handler destroys the scene, camera included, while the camera is still delivering the
  // click, so the code after the callback must cope with that.
  Lua("function AssignMapMgr.OnMapClick() Engine.SceneObject.DestroyImmediate(root.gameObject) end");
  Tap(kUnit);
  Step();
  EXPECT_FALSE(root_);
}

TEST_P(CameraTest, TheWheelZoomsTheFieldOfViewOnlyWhenUnlocked) {
  OpenAssign(R"({"type": "Camera", "fieldOfView": 8})");
  Wheel(1, kMiddle);
  EXPECT_EQ(view().fieldOfView, 8);
  Lua("controller.zoomLock = false; controller.uiCamera = Engine.Camera.main");
  Wheel(2, kMiddle);
  // Two notches take 0.8 off the field of view, and the UI camera is kept equal to it.
  EXPECT_NEAR(view().fieldOfView, 7.2F, 1e-4);
  EXPECT_EQ(Camera::main()->fieldOfView, view().fieldOfView);
}

TEST_P(CameraTest, TheFlatMapZoomsAboutThePointerAndPansWithinItsExpandedSize) {
  OpenGve();
  for (const Vector2 pointer : {Vector2(1200, 600), Vector2(300, 200)}) {
    const Vector3 before = view().ScreenToWorldPoint(Vector3(pointer));
    Wheel(-1, pointer);
    EXPECT_TRUE(Near(view().ScreenToWorldPoint(Vector3(pointer)), before));
  }
  // One notch back in each round adds 0.4 to the starting size: 4.5 + 2 * 0.4.
  EXPECT_NEAR(view().orthographicSize, 5.3F, 1e-4);

  Lua("controller:RecoverDefalutSize()");
  Drag({100, 100}, {1500, 800});
  Step(120);
  // The 4000 by 2000 pixel map is 40 by 20 units, and mapExpand widens it by top, right, bottom
  // and left. The left stop is -20 - 4 + 8 = -16 and the bottom one -10 - 3 + 4.5 = -8.5.
  EXPECT_TRUE(Near(eye().position(), {-16, -8.5F, -10}));
  Lua("controller:MoveTo(Engine.Vector3.New(99, 99, 0))");
  // The opposite stops are 20 + 2 - 8 = 14 and 10 + 1 - 4.5 = 6.5.
  EXPECT_TRUE(Near(eye().position(), {14, 6.5F, -10}));

  Lua("controller.mapSize = Engine.Vector2.New(100, 100); controller.mapExpand = Engine.Vector4.New(0, 0, 0, 0)");
  Drag({100, 100}, {1500, 800});
  EXPECT_TRUE(Near(eye().position(), {0, 0, -10})) << "a small map is centred";
}

using PanLimits = MapTest;

// Crossed limits leave no valid range. These cameras settle on the lower limit, whereas the flat
// one centres the map. In the city case the limits bound the eye itself, so the size of the view
// plays no part.
TEST_F(PanLimits, WhereTheyCrossThePerspectiveCamerasStopAtTheLowerOne) {
  const struct {
    std::string_view root, manager, camera, view, controller, children;
    Vector3 stop;
  } cases[] = {
      // Seen from above, the view is wider than a map of no size: its corners ask for at least 8 and at most -8.
      {"AssignMapMgr",
       "AssignMapMgr",
       "MapCamera",
       kFromAbove,
       R"({"type": "AssignMapCamera"})",
       kGroundAndUnit,
       {8, 10, 4.5F}},
      {"MainCityMgr",
       "MainCity",
       "CityCamera",
       kFromTheFront,
       R"({"type": "MainCityCamera", "mapLimit": [1, -1, -1, 1]})",
       "",
       {1, 1, -10}},
  };
  for (const auto& scene : cases) {
    Open(scene.root, scene.manager, scene.camera, scene.view, scene.controller, scene.children);
    // A move by nothing is enough to apply the limits.
    eye_->GetComponent<Camera3D>()->Move(0, 0);
    EXPECT_TRUE(Near(eye().position(), scene.stop)) << scene.manager;
  }
}

// Records the hooks in the order Camera2D calls them. Positions are cut to a rounded x, which
// keeps the expected text short.
class NotingCamera : public Camera2D {
 public:
  std::string notes;

  static void Describe(meta::Class<NotingCamera, Camera2D>&) {}

 private:
  void OnPress(Transform&) override { notes += "press "; }
  void OnClick(Transform&) override { notes += "click "; }
  void OnDragStart(Vector2 pos) override { notes += fmt::format("start {:.0f} ", pos.x); }
  void OnDrag(Vector2 pos) override { notes += fmt::format("drag {:.0f} ", pos.x); }
  void OnDragEnd() override { notes += "end "; }
};

TEST_P(CameraTest, TheFlatCameraStandsStillUnderADraggedObjectAndPressesNothingThroughTheUi) {
  auto& camera =
      Spawn(R"({"name": "Eye", "components": [)" + std::string(kFromTheFront) + "]}").AddComponent<NotingCamera>();
  camera.mapSize = {4000, 2000};
  Spawn(R"({"name": "Flag", "components": [{"type": "BoxCollider2D"}, {"type": "Camera2dDragable"}]})");
  Step();
  Tap(kMiddle);
  Grab(kMiddle);
  MoveTo({900, 450});
  MoveTo({1000, 450});
  Lift({1000, 450});
  Cover(5);
  Tap(kMiddle);
  // The tap gives "press click end", the drag gives the rest, with 900 and 1000 pixels read as x 1
  // and 2. The covered tap adds nothing.
  EXPECT_EQ(camera.notes, "press click end press start 1 drag 2 end ");
  EXPECT_TRUE(Near(camera.position(), {0, 0, -10}));
}

// Reuses the fixture for tests that run with a finger only; a pinch needs two of them. The tests
// of CameraTest are not repeated for it.
class TouchCameraTest : public CameraTest {};
INSTANTIATE_TEST_SUITE_P(Finger, TouchCameraTest, testing::Values(false));

TEST_P(TouchCameraTest, APerspectivePinchOvershootsSpringsBackAndLeavesTheNextTapAlone) {
  OpenAssign(R"({"type": "Transform", "localPosition": [0, 10, 0], "localEulerAngles": [90, 0, 0]},
                {"type": "Camera", "fieldOfView": 8})");
  Lua("controller.zoomLock = false");
  Pinch(kMiddle, 100, 900);
  EXPECT_EQ(view().fieldOfView, 3);
  Step(10);
  // The spring is slow: ten frames give back just 0.02, so the tap below comes while the view is
  // still almost fully zoomed in.
  EXPECT_NEAR(view().fieldOfView, 3.02F, 1e-4);
  Tap(kMiddle);
  EXPECT_EQ(Heard(), "OnMapClick Ground 800/450");
}

TEST_P(TouchCameraTest, AUnitWhosePressWasCancelledIsNotDraggedByTheFingerThatOutlastsAPinch) {
  OpenAssign();
  InputFeed::FingerDown(0, kUnit);
  Step();
  // The cancel must also forget the pressed unit. Otherwise the finger left over from the pinch,
  // which never touched the unit, would start dragging it.
  InputFeed::CancelAll();
  Step(2);

  InputFeed::FingerDown(0, kMiddle);
  InputFeed::FingerDown(1, {900, 450});
  Step();
  InputFeed::FingerUp(1, {900, 450});
  Step();
  MoveTo({700, 450});
  Lift({700, 450});
  EXPECT_EQ(Heard(), "");
}

TEST_P(TouchCameraTest, AFlatPinchOvershootsAndTheSubCameraFollowsItBack) {
  OpenGve();
  Lua("controller.subCamera = Engine.Camera.main; controller.subCamera.orthographic = false");
  Pinch(kMiddle, 100, 900);
  EXPECT_NEAR(view().orthographicSize, 3.4F, 1e-4);
  Step(2);
  // The size returns by 0.05 a frame. The remaining 0.5 takes ten frames, and it then lands on 4
  // exactly.
  EXPECT_NEAR(view().orthographicSize, 3.5F, 1e-4);
  Step(20);
  EXPECT_EQ(view().orthographicSize, 4);
  EXPECT_NEAR(Camera::main()->fieldOfView, 29.6F, 1e-4);
}

TEST_P(TouchCameraTest, PerspectiveTweensLandAndEnd) {
  OpenAssign();
  Lua("controller.moveSpeed = 3; controller:TweenPosTo(Engine.Vector3.New(6, 0, 3), 1); controller:TweenSizeTo(7, "
      ".95)");
  Step(14);
  // The target's y of 0 is ignored and the eye keeps its height of 10.
  EXPECT_TRUE(Near(eye().position(), {3, 10, 1.5F}));
  Step(30);
  EXPECT_TRUE(Near(eye().position(), {6, 10, 3}));
  EXPECT_EQ(view().orthographicSize, 7);

  Lua("controller:TweenPosTo(Engine.Vector3.New(500, 0, 0), 0.5)");
  Step(20);
  EXPECT_TRUE(Near(eye().position(), {12, 10, 0}));
  // Moves the eye away by hand: a tween still running would pull it back towards the limit at 12
  // in the next frame.
  eye().setPosition({0, 10, 0});
  Step();
  EXPECT_TRUE(Near(eye().position(), {0, 10, 0})) << "held back by the limit, it still ended";

  // A duration of zero or less applies at once, so no frame is run before the checks.
  Lua("controller:TweenPosTo(Engine.Vector3.New(1, 0, 2), 0); controller:TweenSizeTo(3, -1)");
  EXPECT_TRUE(Near(eye().position(), {1, 10, 2}));
  EXPECT_EQ(view().orthographicSize, 3);
}

TEST_P(TouchCameraTest, FlatTweensRunOneAtATimeAndGoBack) {
  OpenGve();
  EXPECT_EQ(Lua<float>("return controller:TweenPosToInBoundAtSpeed(Engine.Vector3.New(3, 0, 0), 6)"), 0.5F);
  // The first call returned its duration, 3 units at speed 6. This one is refused with 0 because
  // that tween is still running, and the eye ends at the first target.
  EXPECT_EQ(Lua<float>("return controller:TweenPosToInBoundAtSpeed(Engine.Vector3.New(9, 9, 0), 6)"), 0);
  Step(20);
  EXPECT_TRUE(Near(eye().position(), {3, 0, -10}));

  Lua("controller:TweenPosTo(Engine.Vector3.New(50, 0, 0), 0.5); controller:TweenSizeTo(6, 0.5)");
  Step(20);
  EXPECT_TRUE(Near(eye().position(), {50, 0, -10})) << "past the limit";
  EXPECT_EQ(view().orthographicSize, 6);
  Lua("controller:TweenAllBack()");
  Step(20);
  // Back means the place and size held before the tweens above, here x 3, and not the middle of
  // the map.
  EXPECT_TRUE(Near(eye().position(), {3, 0, -10}));
  EXPECT_EQ(view().orthographicSize, 4.5F);

  Lua("controller:TweenPosBy(Engine.Vector3.New(9, 0, 0), 100); controller:TweenStop()");
  Lua("controller:TweenPosBy(Engine.Vector3.New(0, 2, 0), 0)");
  EXPECT_TRUE(Near(eye().position(), {3, 2, -10}, 0.01F));
}

TEST_P(TouchCameraTest, ScriptsSetEveryFieldAndStopTweensThemselves) {
  for (const bool flat : {false, true}) {
    flat ? OpenGve() : OpenAssign();
    const std::string_view own =
        flat ? "subCamera pixelsPerUnit mapSize mapExpand defaultSize defaultPos position" : "uiCamera mapLimit";
    // Assigns each field its own value, which exercises getter and setter without changing the
    // scene. An empty error text means that no name was rejected.
    EXPECT_EQ(LuaError(fmt::format(R"(for name in ([[{} mBlur enableTouchEffect moveDecay moveSpeed horizontalLock
        verticalLock taglock zoomLock zoomInLimit zoomOutLimit zoomSpeed zoomRestrict zoomOffsetSpeed IsCanMoved
        m_pWorldMap]]):gmatch('%S+') do controller[name] = controller[name] end)",
                                   own)),
              "");
    EXPECT_TRUE(
        Lua<bool>("return controller.camera == controller.gameObject:GetComponent(Engine.Camera) and "
                  "controller.m_pWorldMap == root and root.m_nWorldMapCamera == controller and "
                  "root.m_nMapTerrainRoot == nil and root.m_nMapUnitRoot == nil"));
    EXPECT_THAT(LuaError("controller.camera = nil"), testing::HasSubstr("read-only"));

    Lua(R"(controller:TweenPosTo(Engine.Vector3.New(2, 0, 1), 1) controller:TweenSizeTo(7, 1)
           controller.mBlur = controller.gameObject:AddComponent(Game.Effect.ScreenBlur) controller:Blur(false))");
    Lua(flat ? "controller:TweenStop()" : "controller:StopTweenPosTo() controller:StopTweenSizeTo()");
    const Vector3 stopped = eye().position();
    const float size = view().orthographicSize;
    Step(20);
    EXPECT_EQ(eye().position(), stopped);
    EXPECT_EQ(view().orthographicSize, size);
    EXPECT_FALSE(Lua<bool>("return controller.mBlur.enabled"));
    // The flat scene comes last and is kept, because the calls after the loop still use it.
    if (!flat) root_->DestroyImmediate();
  }
  Lua("controller:TweenSizeBack() controller:Shake(0.5, 0.1, 1)");
  Step(20);
  EXPECT_EQ(view().orthographicSize, 4.5F);
  EXPECT_EQ(Lua<float>("return controller.gameObject:GetComponent(Game.Effect.Shake).shakeStrength"), 0.5F);
  Lua("controller.position = Engine.Vector3.New(50, 60, -10)");
  EXPECT_EQ(eye().position(), Vector3(50, 60, -10)) << "past every limit";
}

TEST_P(TouchCameraTest, NonsenseAndAMissingCameraMoveNothingOutOfTheWorld) {
  const auto abuse = [&] {
    // Tries zero, NaN and infinity as speed, decay, target and duration. The pcall lets a tween
    // raise an error without skipping the remaining values.
    Lua(R"(for _, n in ipairs {0, 0/0, math.huge} do
             controller.moveSpeed, controller.moveDecay = n, n
             pcall(controller.TweenPosTo, controller, Engine.Vector3.New(n, 1, 1), n)
             pcall(controller.TweenSizeTo, controller, n, n)
           end)");
    Drag({100, 100}, {1500, 800});
    Pinch(kMiddle, 100, 900);
    Tap(kMiddle);
    EXPECT_TRUE(eye().position().IsFinite());
    root_->DestroyImmediate();
  };
  OpenGve();
  // Both zeros are divisors: pixels per unit scales the map size, and speed turns a distance into
  // a duration.
  Lua("controller.pixelsPerUnit = 0; controller:TweenPosToInBoundAtSpeed(Engine.Vector3.New(3, 0, 0), 0)");
  abuse();
  OpenAssign();
  abuse();
  Open("GveMapMgr", "GveMapMgr", "MapCamera", R"({"type": "Transform"})", R"({"type": "GveMapCamera"})");
  abuse();
  OpenAssign(R"({"type": "Transform"})");
  abuse();
  // A drag, a pinch and a tap without a camera leave one message between them, not one per frame.
  EXPECT_EQ(TakeLogged("Camera3D is not binding to a Camera!"), 1);
}

}  // namespace
}  // namespace game
