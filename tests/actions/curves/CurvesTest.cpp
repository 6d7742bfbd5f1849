/*
 * Checks the sampled curves and the path tool that turns node objects into lines and tubes. The
 * path tests share a fixture with one path of three nodes that make a right angle. The expected
 * counts follow from the number of nodes and steps, so a change to either changes them too.
 */
#include "actions/ActionTest.h"
#include "actions/curves/CurveContainer.h"
#include "actions/curves/CurvlHelper.h"
#include "engine/render/MeshRenderer.h"
#include "support/Near.h"

namespace game {
namespace {

TEST(CurveContainerTest, KeepsItsPointsSortedAndBlendsBetweenThem) {
  CurveContainer::Curve curve("x");
  EXPECT_EQ(curve.Sample(0.5F), 0);
  // AddPoint returns the place where the point went in: 0.2 comes last but lands at 0 and pushes
  // 0.6 and 1 up by one.
  EXPECT_EQ(curve.AddPoint(0.6F, 1, 0), 0);
  EXPECT_EQ(curve.AddPoint(1, 5, CurveContainer::maxSlope), 1);
  EXPECT_EQ(curve.AddPoint(0.2F, 0, 3.3F), 0);
  EXPECT_FLOAT_EQ(curve.LocatePoint(0.1F), -0.5F);
  // Halves stand for places between points: 0.8 lies between 0.6 at index 1 and 1 at index 2.
  EXPECT_FLOAT_EQ(curve.LocatePoint(0.8F), 1.5F);
  // Outside the points the nearest end value holds. The last point has maxSlope, which makes a
  // step of the stretch before it: 0.9 still gives 1, and not a blend towards 5.
  for (const Vector2 sample : {Vector2(0.1F, 0), Vector2(0.4F, 0.68F), Vector2(0.9F, 1), Vector2(7, 5)}) {
    EXPECT_NEAR(curve.Sample(sample.x), sample.y, 1e-5) << sample.x;
  }
  EXPECT_FLOAT_EQ(CurveContainer(3).SampleFloat(0.3F), 3);
  EXPECT_THROW(CurveContainer(3).SampleVector2(0), engine::Error);
}

class PathToolTest : public ActionTest {
 protected:
  PathToolTest() {
    for (const Vector3 point : {Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(4, 4, 0)}) path.AddNode(false)->pos = point;
    path.ReplaceNodeObjectPrefab(SceneObject::New("Node"));
  }

  // Has to stand before path, whose initializer calls it.
  CurvlHelper& tool = SceneObject::New("Tool").AddComponent<CurvlHelper>();
  CurvlData& path = *tool.CreateCurvl();
};

TEST_F(PathToolTest, TheLineFollowsTheNodeObjects) {
  tool.lineStep = 10;
  tool.Draw();
  EXPECT_EQ(path.curvePointCount, 22);
  SceneObject::Find("CurvlHelper/CurvlRootObject_0/CurvlTransNode_2")->transform().setPosition({9, 9, 9});
  path.DrawCurvel(false);
  EXPECT_EQ(path.curvePointCount, 21);
  // Index 20 is the last of the 21 points, so the line ends at the moved object and not at the
  // stored (4, 4, 0).
  EXPECT_TRUE(support::Near(path.curvePoints[20], {9, 9, 9}));

  path.GetNodeObject(1)->DestroyImmediate();
  path.ReverseNodes();
  path.closeCurvl = true;
  path.UnifyCubicPropertyToAllNodes(false);
  tool.Draw();
  // Six points are two for each of the three straight sides of the closed path. After the reversal
  // the moved node comes first, and the middle node keeps its place at (4, 0, 0) although its
  // object is gone.
  EXPECT_EQ(path.curvePointCount, 6);
  EXPECT_TRUE(support::Near(path.curvePoints[1], {9, 9, 9}));
  EXPECT_TRUE(support::Near(path.curvePoints[3], {4, 0, 0}));
}

TEST_F(PathToolTest, IdsFollowThePlacesOfThePaths) {
  const CurvlData* inserted = tool.InsertCurvl(0);
  // The insertion at 0 moves the first path to place 1, and its root object is renamed to match.
  EXPECT_EQ(path.GetCurvlRootObject()->name, "CurvlRootObject_1");
  EXPECT_NE(inserted->GetCurvlRootObject().get(), path.GetCurvlRootObject().get());
  tool.RemoveCurvl(1, false);
  // A path removed with false is kept and handed out again by the next CreateCurvl.
  EXPECT_EQ(tool.CreateCurvl(), &path);
  tool.RemoveCurvl(0, true);
  EXPECT_EQ(path.GetCurvlID(), 0);
  tool.RemoveAllCurvl(true);
  EXPECT_TRUE(SceneObject::Find("CurvlHelper")->children().empty());
}

TEST_F(PathToolTest, TheTubeIsRoundAtEveryPointOfTheLine) {
  auto& filter = SceneObject::New("Tube").AddComponent<engine::MeshFilter>();
  path.GenerateMeshFilters(filter, 8, 0.5F);
  const engine::Mesh& mesh = *filter.sharedMesh();
  // A ring of 8 sides has 9 vertices, as the seam is doubled. 22 rings and 2 cap centres make 200.
  ASSERT_EQ(mesh.vertexCount(), 9 * 22 + 2);
  // The 21 gaps between rings hold 8 quads of two triangles each, and the two caps 8 triangles
  // each.
  EXPECT_EQ(mesh.triangles().size(), 3U * (8 * 21 * 2 + 8 * 2));
  for (std::size_t ring = 0; ring < 22; ++ring) {
    // Vertices 0 and 4 of a ring lie half a turn apart, so their distance is the diameter, twice
    // the radius of 0.5.
    EXPECT_NEAR(Vector3::Distance(mesh.vertices()[ring * 9], mesh.vertices()[ring * 9 + 4]), 1, 1e-2) << ring;
  }
}

}  // namespace
}  // namespace game
