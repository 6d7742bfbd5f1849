#pragma once

#include <string>
#include <vector>

#include "core/EngineNames.h"

namespace engine {
class MeshFilter;
class Texture;
}  // namespace engine

namespace game {

/// One node of a path, placed in the world.
struct TransNode {
  Vector3 pos;
  Quaternion rot;
  Vector3 scl = Vector3::one();
  /// Whether the segment that ends here is curved.
  bool isCubic = true;
};

/// One path of the authoring tool: its nodes, the scene objects by which an author moves them, and the line through
/// them. A pointer to a node is good until the nodes are next edited; a bad index gives null or does nothing.
class CurvlData {
 public:
  static constexpr int kMostSteps = 10'000;

  explicit CurvlData(int id) : curvlID(id) { InitData(); }

  /// Finds or makes the path's root object.
  void InitData();
  int GetCurvlID() const { return curvlID; }
  void SetCurvlID(int id);
  /// Takes the path out of use. Without `destroy` it keeps its nodes, and its objects are only switched off.
  void Remove(bool destroy);

  TransNode* GetNode(int index);
  TransNode* AddNode(bool needRefreshGfxData);
  /// The new node takes the position and curvature of the one at that index, or of the last.
  TransNode* InsertNode(int index, bool needRefreshGfxData);
  void RemoveNode(int index, bool needRefreshGfxData);
  void RemoveAllNodes(bool needRefreshGfxData);
  void ReverseNodes();
  void UnifyCubicPropertyToAllNodes(bool cubic);

  Ref<SceneObject> GetCurvlRootObject() const { return curvlRootObj; }
  Ref<SceneObject> GetNodeObject(int index) const;
  /// Makes the objects follow the nodes. Throws when one has to be made and there is no template.
  void RefreshDataToGfx();
  /// Makes the nodes follow the objects.
  void SyncTransformDataToTransNode();
  void ReplaceNodeObjectPrefab(AssetRef<SceneObject> obj);
  void SetUseCameraComp(bool bEnable);
  void UpdateNodeShowState(bool show);

  /// Rebuilds the line. With `useUnifyInterp` the path's `isCubic` holds in place of each node's.
  void CreateCurvlPoints(bool useUnifyInterp);
  static void CalculateCtrlPoint(Vector3 formPoint, Vector3 prevPoint, Vector3 curnPoint, Vector3 lattPoint,
                                 Vector3& ctrlPoint1, Vector3& ctrlPoint2);
  /// Adds the samples of one curved segment to the line, both ends included.
  void CalculateCurvlPoints(Vector3 prevPoint, Vector3 curnPoint, Vector3 ctrlPoint1, Vector3 ctrlPoint2,
                            float stepLen);
  void DrawCurvel(bool useUnifyInterp);

  /// Appends for each point of the line the angle between its two arms, its direction, and the normal of its bend.
  void CalValidForward(std::vector<float>& angleLst, std::vector<Vector3>& tangentLst,
                       std::vector<Vector3>& forwardLst) const;
  static bool IsTwoVectorParallel(float degree) { return degree < 0.1F || degree > 179.9F; }
  static bool IsTwoVectorParallel(Vector3 vl, Vector3 vr) { return IsTwoVectorParallel(Vector3::Angle(vl, vr)); }
  /// Gives the filter a closed tube around the line, with `segOfCircle` sides.
  void GenerateMeshFilters(engine::MeshFilter& meshfilter, int segOfCircle, float radius);

  AssetRef<SceneObject> transObjPrefb;
  bool isHide = false;
  bool isInUse = true;
  bool isCubic = true;
  /// A segment also joins the last node to the first.
  bool closeCurvl = false;
  int stepsOfEachSegment = 10;
  std::vector<TransNode> nodeLst;
  bool useCamera = false;
  Color lineColor = Color::red();
  /// The line is the first `curvePointCount` of these; the rest is left from earlier ones.
  std::vector<Vector3> curvePoints;
  int curvePointCount = 0;

  /// Kept for authoring tools; they have no effect here.
  std::string prefabFile = "assets/tools/cube.prefab";
  std::string displayName;
  bool drawCurvlCylinder = false;
  float cylinderRadius = 2;
  int circleSubDivision = 8;
  AssetRef<engine::Texture> cylinderTexture;
  Ref<engine::MeshFilter> cylinderMF;

 private:
  std::string RootName() const;
  Ref<SceneObject> FindNodeObject(int index) const;
  SceneObject& MakeNodeObject(int index) const;
  void FitCamera(SceneObject& object) const;
  void DestroyNodeObjects();
  void AddCurvePoint(Vector3 point);

  int curvlID;
  /// One for each node, and then the spare ones.
  std::vector<Ref<SceneObject>> transNodeObjs;
  Ref<SceneObject> curvlRootObj;
};

}  // namespace game
