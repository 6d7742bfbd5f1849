/*
 * Checks overlap tests between shapes, ray casts, point queries on flat colliders and trigger
 * events. The shape test calls the geometry directly, while the others place colliders in a
 * running scene and query them or step frames. Positions are chosen close to the limit on both
 * sides, so a small error in the geometry changes an answer.
 */
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace engine {
namespace {

using support::Near;
using testing::ElementsAre;

TEST(PhysicsShapes, OverlapWhereTheyTouchAndNotWhereOnlyTheirBoundsDo) {
  // Static storage lets the lambda below use the arrays without capturing them. The triangle's
  // long side lies on x + y = 2.
  static constexpr Vector3 kCorners[] = {{0, 0, 0}, {0, 2, 0}, {2, 0, 0}};
  static constexpr int kTriangle[] = {0, 1, 2};
  const auto triangle = [](Vector3 at, Vector3 angles = {}) {
    return MeshShape{kCorners, kTriangle, Bounds({1, 1, 0}, {2, 2, 0}),
                     Matrix4::TRS(at, Quaternion::Euler(angles), Vector3::one())};
  };
  const auto cube = [](Vector3 at, Vector3 angles = {}) {
    return BoxShape{at, Vector3::one(), Quaternion::Euler(angles)};
  };
  const auto ball = [](Vector3 at) { return SphereShape{at, 1}; };
  struct Case {
    const char* name;
    Shape fixed, touching, apart;
  };
  // Distances lie just inside and just outside contact. Spheres of radius 1 touch at 1.4 * sqrt(2)
  // = 1.98 and part at 2.12. A cube's corner reaches 1.41 along the diagonal and the turned cube's
  // face 1, so 2.26 touches and 2.55 does not. Two crossed edges reach 1.41 each, 2.83 together,
  // between 2.8 and 2.9.
  const Case cases[] = {
      {"spheres", ball({}), ball({1.4F, 1.4F, 0}), ball({1.5F, 1.5F, 0})},
      {"box and sphere", cube({}), ball({1.7F, 1.7F, 0}), ball({1.8F, 1.8F, 0})},
      {"boxes by face", cube({}), cube({1.6F, 1.6F, 0}, {0, 0, 45}), cube({1.8F, 1.8F, 0}, {0, 0, 45})},
      {"boxes by edge", cube({}, {0, 0, 45}), cube({0, 2.8F, 0}, {45, 0, 0}), cube({0, 2.9F, 0}, {45, 0, 0})},
      {"mesh face and sphere", triangle({}), ball({0.5F, 0.5F, 0.99F}), ball({1.5F, 1.5F, 0.9F})},
      {"mesh rim and sphere", triangle({}), ball({1.7F, 1.7F, 0}), ball({1.8F, 1.8F, 0})},
      {"mesh and box", triangle({}), cube({1.9F, 1.9F, 0}), cube({2.1F, 2.1F, 0})},
      {"meshes in a plane", triangle({}), triangle({0.9F, 0.9F, 0}), triangle({1.1F, 1.1F, 0})},
      {"crossing meshes", triangle({}), triangle({1, 0.5F, 1}, {0, 90, 0}), triangle({1, 1.5F, 1}, {0, 90, 0})},
  };
  for (const Case& c : cases) {
    // Both orders are asked, since the answer must not depend on which shape comes first.
    EXPECT_TRUE(Overlap(c.fixed, c.touching) && Overlap(c.touching, c.fixed)) << c.name;
    EXPECT_FALSE(Overlap(c.fixed, c.apart) || Overlap(c.apart, c.fixed)) << c.name;
  }
}

// Records trigger events in the order they arrive, "+" for an entry and "-" for an exit, with the
// name of the other collider.
struct Watcher : Component, TriggerListener {
  std::vector<std::string> seen;

  void OnTriggerEnter(Collider& other) override { seen.push_back("+" + other.name()); }
  void OnTriggerExit(Collider& other) override { seen.push_back("-" + other.name()); }
  static void Describe(meta::Class<Watcher, Component>&) {}
};

class PhysicsScene : public support::EngineTest {
 protected:
  template <class T>
  static T& Place(std::string_view name, Vector3 position) {
    SceneObject& object = SceneObject::New(name);
    // The object is moved before the component is added, so the collider never exists at the
    // origin first.
    object.transform().setPosition(position);
    return object.AddComponent<T>();
  }

  // Keeps the order in which the hits are returned, and the tests rely on it being nearest first.
  static std::vector<std::string> NamesAlong(const Ray& ray, float distance = kInfinity,
                                             int layers = Physics::kDefaultLayers) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : Physics::RaycastAll(ray, distance, layers)) names.push_back(hit.collider->name());
    return names;
  }
};

TEST_F(PhysicsScene, RaysHitShapesAsTheyArePlacedTurnedAndScaled) {
  Spawn(R"({"name": "box", "components": [
    {"type": "Transform", "localPosition": [0, 0, 10], "localEulerAngles": [0, 90, 0], "localScale": [-2, 1, 1]},
    {"type": "BoxCollider", "center": [0, 5, 0], "size": [3, 1, 1]}]})");
  // The length of 3 is scaled by 2, the sign of the scale not mattering, and the turn lays these 6
  // units along z. The front face is therefore at 10 - 3 = 7. Across the ray the box is only 1
  // wide, so a ray at x = 0.6 misses it.
  RaycastHit hit = Physics::Raycast({{0, 5, 0}, Vector3::forward()}).value();
  EXPECT_TRUE(Near(hit.point, {0, 5, 7}));
  EXPECT_TRUE(Near(hit.normal, Vector3::back()));
  EXPECT_FALSE(Physics::Raycast({{0.6F, 5, 0}, Vector3::forward()}));

  // A sphere stays round and takes the largest scale, which makes its radius 5. The ray passes 3
  // beside the centre and enters 4 before it, at z = -4, which is 5 from its start at -9. The
  // normal is (3, 0, -4) / 5.
  Place<SphereCollider>("ball", {20, 0, 0}).transform().setLocalScale({1, 10, 1});
  hit = Physics::Raycast({{23, 0, -9}, Vector3::forward()}).value();
  EXPECT_FLOAT_EQ(hit.distance, 5);
  EXPECT_TRUE(Near(hit.normal, {0.6F, 0, -0.8F}));
}

TEST_F(PhysicsScene, RaysHitTheFrontOfAMeshAndNeverSlipThroughItsSeams) {
  auto& ground = Place<MeshCollider>("ground", {0, -1, 0});
  // Without a mesh the collider cannot be hit. It takes the mesh from the filter added next.
  EXPECT_FALSE(Physics::Raycast({{}, Vector3::down()}));
  ground.gameObject().AddComponent<MeshFilter>().setSharedMesh(&Mesh::Of(Primitive::Quad));
  ground.transform().setLocalEulerAngles({90, 0, 0});
  ground.transform().setLocalScale({300, 300, 1});

  // The ray falls 3 units while it moves 4 sideways, so the hit is 5 away. The distance is in
  // world units although the given direction has length 5.
  const RaycastHit hit = Physics::Raycast({{0, 2, 0}, {4, -3, 0}}).value();
  EXPECT_NEAR(hit.distance, 5, 1e-3);
  EXPECT_TRUE(Near(hit.normal, Vector3::up()));
  // From below, the ray meets the back of the quad and passes through.
  EXPECT_FALSE(Physics::Raycast({{0, -2, 0}, Vector3::up()}));
  // These rays land on both diagonals of the quad, whichever of them its two triangles share. A
  // hit test that leaves out points exactly on an edge would let some of them through.
  for (int i = -500; i < 500; ++i) {
    const float along = static_cast<float>(i) * 0.037F;
    ASSERT_TRUE(Physics::Raycast({{0.3F, 7, 0.3F}, {along, -8, along}})) << along;
    ASSERT_TRUE(Physics::Raycast({{0.3F, 7, -0.3F}, {along, -8, -along}})) << along;
  }
}

TEST_F(PhysicsScene, RaysChooseByDistanceLayerAndState) {
  Place<BoxCollider>("far", {0, 0, 9}).gameObject().setLayer(31);
  // A collider that holds the start of the ray is not reported.
  Place<BoxCollider>("around the start", {});
  Place<SphereCollider>("behind", {0, 0, -5});
  Place<BoxCollider>("ignored", {0, 0, 2}).gameObject().setLayer(Layers::kIgnoreRaycast);
  // A size that is not a number must make the collider unhittable and must not disturb the others.
  Place<BoxCollider>("broken", {0, 0, 3}).size.x = NAN;
  auto& nearer = Place<SphereCollider>("near", {0, 0, 5});
  const Ray ahead;
  EXPECT_THAT(NamesAlong(ahead), ElementsAre("near", "far"));
  // The near sphere begins at 4.5 and the far box at 8.5, so a limit of 8 cuts off the box.
  EXPECT_THAT(NamesAlong(ahead, 8), ElementsAre("near"));
  // The mask ~1 leaves out layer 0, and with it the near sphere. It includes the ignored layer,
  // which the default mask skips, and layer 31, which is the sign bit of the mask.
  EXPECT_THAT(NamesAlong(ahead, kInfinity, ~1), ElementsAre("ignored", "far"));
  EXPECT_THAT(NamesAlong({{NAN, 0, 0}, Vector3::forward()}), ElementsAre());
  // A ray without a direction hits nothing.
  EXPECT_THAT(NamesAlong({{}, {}}), ElementsAre());
  nearer.gameObject().SetActive(false);
  EXPECT_EQ(Lua<std::string>(R"(
    local hit = Engine.Physics.Raycast(Engine.Ray.New(Engine.Vector3.zero, Engine.Vector3.forward))
    return hit.collider.gameObject.name .. " " .. hit.distance)"),
            "far 8.5");
}

TEST_F(PhysicsScene, PointsFindTheFrontmostFlatCollider) {
  // The box is 10 by 4 after scaling and stands upright after the turn, so it covers x from -2 to
  // 2 and y from -5 to 5. Its zero depth scale must not matter. The circle overlaps its upper end
  // at a smaller z and therefore wins there.
  Spawn(R"({"name": "map", "children": [
    {"name": "box", "components": [
      {"type": "Transform", "localPosition": [0, 0, 3], "localEulerAngles": [0, 0, 90], "localScale": [10, 1, 0]},
      {"type": "BoxCollider2D", "size": [1, 4]}]},
    {"name": "circle", "layer": 4, "components": [{"type": "CircleCollider2D", "offset": [0, 4], "radius": 1}]},
    {"name": "arrow", "components": [{"type": "PolygonCollider2D", "points": [[10, 0], [12, 2], [10, 4], [14, 2]]}]}]})");
  // The point (0.7, 4.7) is 0.99 from the circle's centre and (0.8, 4.8) is 1.13, so the second
  // falls to the box behind. The arrow is concave, and (11, 2) lies in its notch.
  const std::pair<Vector2, std::string> cases[] = {{{1.9F, -4.9F}, "box"}, {{2.1F, 0}, ""},    {{0.7F, 4.7F}, "circle"},
                                                   {{0.8F, 4.8F}, "box"},  {{13, 2}, "arrow"}, {{11, 2}, ""},
                                                   {{NAN, 2}, ""}};
  for (const auto& [point, name] : cases) {
    const Collider2D* found = Physics::OverlapPoint(point);
    EXPECT_EQ(found ? found->name() : "", name) << point.x << ' ' << point.y;
  }
  // Mask 1 admits only layer 0, so the circle on layer 4 is passed over.
  EXPECT_EQ(Physics::OverlapPoint({0, 4}, 1)->name(), "box");
}

TEST_F(PhysicsScene, TriggersTellBothSidesOfEachEntryAndExitOnce) {
  auto& gate = Place<BoxCollider>("gate", {});
  gate.isTrigger = true;
  auto& walker = Place<SphereCollider>("walker", {5, 0, 0});
  // The walker starts inside the wall, but neither is a trigger, so no event may come from it.
  Place<BoxCollider>("wall", {5, 0, 0});
  const auto& atGate = gate.gameObject().AddComponent<Watcher>();
  const auto& atWalker = walker.gameObject().AddComponent<Watcher>();
  // Box and sphere reach 0.5 each and meet within 1 of each other. The walker enters at 0.9, is
  // still inside at -0.9, leaves at -1.1 and enters again at 0. Extra frames at each place must
  // not repeat an event.
  for (const float x : {5.0F, 0.9F, -0.9F, -1.1F, 0.0F}) {
    walker.transform().setPosition({x, 0, 0});
    Step(2);
  }
  // Disabling a collider inside a trigger counts as leaving it.
  walker.setEnabled(false);
  Step(2);
  EXPECT_THAT(atGate.seen, ElementsAre("+walker", "-walker", "+walker", "-walker"));
  EXPECT_THAT(atWalker.seen, ElementsAre("+gate", "-gate", "+gate", "-gate"));
}

TEST_F(PhysicsScene, AScriptMayDestroyWhatATriggerMeets) {
  auto& trap = Place<SphereCollider>("trap", {});
  trap.isTrigger = true;
  SetGlobal("trap", &trap);
  Lua(R"(
    caught = {}
    trap.onTriggerExit:Add(error)
    trap.onTriggerEnter:Add(function(other)
      caught[#caught + 1] = other.gameObject.name
      Engine.SceneObject.DestroyImmediate(#caught < 2 and other.gameObject or trap.gameObject)
    end))");
  for (const char* name : {"a", "b", "c"}) Place<BoxCollider>(name, {});
  Step(3);
  EXPECT_EQ(Lua<int>("return #caught"), 2);
}

}  // namespace
}  // namespace engine
