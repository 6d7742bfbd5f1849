/*
 * Checks that the engine's math values can be read from JSON and used from Lua. The first test
 * turns JSON text into typed values and compares them with ones built in C++; the second runs Lua
 * expressions that must come out true.
 */
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/Rect.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace engine {
namespace {

using MathValues = support::EngineTest;

template <class T>
T Load(std::string_view json) {
  // These values refer to no assets, so a resolver that finds nothing is enough.
  struct NoAssets : meta::Resolver {
    AssetRef<Object> FindAsset(std::string_view, const meta::Type&) override { return nullptr; }
  } resolver;
  return meta::Source(*meta::ParseJson(json), resolver).As<T>();
}

TEST_F(MathValues, LoadFromData) {
  EXPECT_EQ(Load<Color>("[1, 0, 0]"), Color::red());
  EXPECT_EQ(Load<Color32>("[1, 2, 3, 4]"), Color32(1, 2, 3, 4));
  // Members left out stay zero, here x and height.
  EXPECT_EQ(Load<Rect>(R"({"y": 2, "width": 3})"), Rect(0, 2, 3, 0));
  // The numbers run column by column, so the translation stands in the last four.
  EXPECT_EQ(Load<Matrix4>("[1,0,0,0, 0,1,0,0, 0,0,1,0, 4,5,6,1]"), Matrix4::Translate({4, 5, 6}));
  EXPECT_THROW(Load<Color32>("[256, 0, 0]"), Error);
}

TEST_F(MathValues, ScriptsComputeWithThem) {
  Lua("V2, V3, Color = Engine.Vector2, Engine.Vector3, Engine.Color");
  // The globals set above serve all the claims, and a failing claim is printed with its text.
  for (const std::string claim : {
           "2 * V3.New(1, 2, 3) - V3.one / 2 == V3.New(1.5, 3.5, 5.5)",
           "-V2.up == V2.down and V2.New(3, 4).magnitude == 5",
           "tostring(V3.Cross(V3.right, V3.up)) == '(0, 0, 1)'",
           "V3.Distance(Engine.Quaternion.Euler(0, 90, 0) * V3.forward, V3.right) < 1e-5",
           "Engine.Matrix4.TRS(V3.New(4, 5), Engine.Quaternion.identity, V3.one).m13 == 5",
           "Color.New(Engine.Color32.New(255, 0, 0)) == Color.Parse('red') and Color.Parse('?') == nil",
           "Engine.Rect.New(1, 1, 2, 2):Contains(V2.New(2, 2))",
           "Engine.Plane.New(V3.up, V3.zero):Raycast(Engine.Ray.New(V3.up * 3, V3.down * 9)) == 3",
           "(function() local v = V3.zero; v.x = 1; return V3.zero.x == 0 end)()",
       }) {
    EXPECT_TRUE(Lua<bool>("return " + claim)) << claim;
  }
}

}  // namespace
}  // namespace engine
