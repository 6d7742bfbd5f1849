#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "actions/curves/BezierSegment.h"
#include "actions/curves/CurvlData.h"
#include "actions/events/RelativeFrame.h"
#include "actions/timeline/Action.h"
#include "engine/render/DebugLines.h"

namespace game {

class ModifyTransform;

/// A placement that an authoring tool took for an event: where node `nodeID` of the path on track `trackID` stands.
struct TempData {
  PoolObjHandle<ModifyTransform> evt;
  Vector3 pos;
  Quaternion rot;
  Vector3 scl = Vector3::one();
  int trackID = -1;
  int nodeID = -1;
};

/// The tool with which an author lays out paths in a scene. It owns the paths and draws them as debug lines.
/// A path's id is its index, and its objects stand under the scene object "CurvlHelper".
class CurvlHelper : public engine::GizmoDrawer {
 public:
  static constexpr std::string_view sCurvlHelperObjName = "CurvlHelper";
  /// The weights of the start-to-end vector in `CalTransform`, as in the placements that it undoes.
  static constexpr Vector3 axisWeight = RelativeFrame::axisWeight;
  static float& sCtrlPtScale() { return BezierSegment::controlScale(); }

  /// Becomes `sCtrlPtScale` in every frame.
  float ctrlPointScale = BezierSegment::kDefaultControlScale;
  /// The steps in which a curved segment is drawn.
  int lineStep = 15;
  /// Draws by each path's `isCubic` instead of its nodes'.
  bool useSameInterpMode = false;
  bool showOnGame = false;
  bool showOnGizmo = true;

  /// Kept for authoring tools; they have no effect here.
  bool closeLine = false;
  std::map<const CurvlData*, PoolObjHandle<Track>> mCurvlTrackMap;
  ActionHandle mPreviewAction;

  void Update() override { Refresh(showOnGame); }
  void OnDrawGizmos() override { Refresh(showOnGizmo); }
  /// Before any path was made, it hides what an earlier run left under the tool's root.
  void Draw();
  static void HideUnactiveCurvls();

  /// Counts the places, also the empty ones.
  int GetCurvlCount() const { return curvlLst ? static_cast<int>(curvlLst->size()) : 0; }
  CurvlData* GetCurvl(int index) const;
  /// Takes the first place that is free. A path out of use that stands there comes back with its nodes.
  CurvlData* CreateCurvl();
  /// The same at a given place; a path in use there moves up.
  CurvlData* InsertCurvl(int index);
  /// With `destroy` the later paths move down; without it the path keeps its place, out of use.
  void RemoveCurvl(int index, bool destroy);
  void RemoveAllCurvl(bool destroy);
  /// Only an authoring tool has a selection.
  static std::vector<int> GetSelectedCurvl() { return {}; }

  /// The values with which `evt` would place an object where `dstobj` stands: between the first two transforms, else in
  /// the space of the third, else in the world. False without `dstobj`.
  static bool CalTransform(const ModifyTransform& evt, const Transform* dstobj, const Transform* fromTransform,
                           const Transform* toTransform, const Transform* coordTransform, Vector3& oPos,
                           Quaternion& oRot, Vector3& oScl);
  static void ForceDestroyObject(SceneObject* obj);

  static void Describe(meta::Class<CurvlHelper, GizmoDrawer>& c);

 private:
  void Refresh(bool show);
  void Renumber();

  std::optional<std::vector<std::unique_ptr<CurvlData>>> curvlLst;
};

}  // namespace game
