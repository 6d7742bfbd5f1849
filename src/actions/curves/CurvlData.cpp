/*
 * Keeps a path's nodes, its scene objects and its sampled line in step. Nodes and objects are
 * matched by index: `RefreshDataToGfx` writes the nodes out to the objects, and
 * `SyncTransformDataToTransNode` reads the objects back. Objects beyond the last node are switched
 * off and kept for reuse. Drawing shows the objects, reads them back, rebuilds the line from the
 * nodes and hands it over as debug lines.
 */
#include "actions/curves/CurvlData.h"

#include <algorithm>
#include <charconv>

#include "actions/curves/BezierSegment.h"
#include "actions/curves/CurvlHelper.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/SceneObject.h"

namespace game {
namespace {

/// Whether the name's second part, between underscores, is that number.
bool NamesNode(std::string_view name, int index) {
  // "CurvlTransNode_12" and "CurvlTransNode_12_old" both name node 12. "CurvlTransNode_1a" names
  // none, because the number has to fill the whole part.
  const std::size_t underscore = name.find('_');
  if (underscore == std::string_view::npos) return false;
  name.remove_prefix(underscore + 1);
  name = name.substr(0, name.find('_'));
  int number = 0;
  const auto parsed = std::from_chars(name.data(), name.data() + name.size(), number);
  return parsed.ec == std::errc() && parsed.ptr == name.data() + name.size() && number == index;
}

}  // namespace

// A root that is already in the scene under this path's name is taken over, with the node objects
// below it. Otherwise one is made under the tool's root, which is made as well if need be.
void CurvlData::InitData() {
  if (!curvlRootObj) curvlRootObj = SceneObject::Find(RootName());
  if (curvlRootObj) return;
  Ref<SceneObject> toolRoot = SceneObject::Find(CurvlHelper::sCurvlHelperObjName);
  if (!toolRoot) toolRoot = SceneObject::New(CurvlHelper::sCurvlHelperObjName);
  curvlRootObj = toolRoot->NewChild(RootName());
}

// The root is found by its name, so the name has to change along with the id.
void CurvlData::SetCurvlID(int id) {
  curvlID = id;
  if (curvlRootObj) curvlRootObj->name = RootName();
}

std::string CurvlData::RootName() const { return "CurvlRootObject_" + std::to_string(curvlID); }

void CurvlData::Remove(bool destroy) {
  isHide = true;
  isInUse = false;
  if (!destroy) {
    UpdateNodeShowState(false);
    if (curvlRootObj) curvlRootObj->SetActive(false);
    return;
  }
  DestroyNodeObjects();
  CurvlHelper::ForceDestroyObject(curvlRootObj);
  nodeLst.clear();
  curvePoints.clear();
  curvePointCount = 0;
}

TransNode* CurvlData::GetNode(int index) {
  return index >= 0 && index < std::ssize(nodeLst) ? &nodeLst[index] : nullptr;
}

// The refresh leaves the node list alone, so the pointer to the new node still holds after it.
TransNode* CurvlData::AddNode(bool needRefreshGfxData) {
  nodeLst.emplace_back();
  if (needRefreshGfxData) RefreshDataToGfx();
  return &nodeLst.back();
}

// An index past the end appends. With three nodes, index 7 becomes 3 and node 2 is the model; an
// empty path has no model, and the node keeps its defaults. Rotation and scale are not taken over.
TransNode* CurvlData::InsertNode(int index, bool needRefreshGfxData) {
  if (index < 0) return nullptr;
  const int count = static_cast<int>(nodeLst.size());
  index = std::min(index, count);
  TransNode node;
  if (const TransNode* model = GetNode(std::min(index, count - 1))) {
    node.pos = model->pos;
    node.isCubic = model->isCubic;
  }
  nodeLst.insert(nodeLst.begin() + index, node);
  if (needRefreshGfxData) RefreshDataToGfx();
  return GetNode(index);
}

// The refresh moves the objects behind the gap to their new nodes and switches off the one left
// over. Until then the objects stand in their old places, and a sync would read those into the
// shifted nodes.
void CurvlData::RemoveNode(int index, bool needRefreshGfxData) {
  if (GetNode(index) != nullptr) nodeLst.erase(nodeLst.begin() + index);
  if (needRefreshGfxData) RefreshDataToGfx();
}

void CurvlData::RemoveAllNodes(bool needRefreshGfxData) {
  nodeLst.clear();
  if (needRefreshGfxData) RefreshDataToGfx();
}

void CurvlData::ReverseNodes() {
  if (nodeLst.size() < 2) return;
  std::reverse(nodeLst.begin(), nodeLst.end());
  // Spare objects are inactive. They are destroyed before the list is cut to the nodes, or they
  // would stay in the scene with nothing to refer to them. If the whole path is switched off, the
  // nodes' own objects go too, and the next refresh makes new ones.
  for (SceneObject* object : transNodeObjs) {
    if (object != nullptr && !object->activeInHierarchy()) CurvlHelper::ForceDestroyObject(object);
  }
  // A node whose object is gone keeps its gap, so that the others stay with their nodes.
  transNodeObjs.resize(nodeLst.size());
  // With three nodes and just one object A, the list A, none, none becomes none, none, A, and A is
  // still with its node, now the last.
  std::reverse(transNodeObjs.begin(), transNodeObjs.end());
}

// Sets the path's own flag as well, so that `CreateCurvlPoints` gives the same line in both of its
// modes.
void CurvlData::UnifyCubicPropertyToAllNodes(bool cubic) {
  isCubic = cubic;
  for (TransNode& node : nodeLst) node.isCubic = cubic;
}

Ref<SceneObject> CurvlData::GetNodeObject(int index) const {
  return index >= 0 && index < std::ssize(transNodeObjs) ? transNodeObjs[index] : Ref<SceneObject>();
}

void CurvlData::RefreshDataToGfx() {
  // The search for node objects and their making both need the root.
  InitData();
  for (int index = 0; index < std::ssize(nodeLst); ++index) {
    // The list grows by one entry at a time, first with an object that the root already has for
    // this index. If there is none, the entry is null and the next line fills it.
    if (index == std::ssize(transNodeObjs)) transNodeObjs.push_back(FindNodeObject(index));
    if (!transNodeObjs[index]) transNodeObjs[index] = MakeNodeObject(index);
    Transform& transform = transNodeObjs[index]->transform();
    transform.setPosition(nodeLst[index].pos);
    transform.setRotation(nodeLst[index].rot);
  }
  UpdateNodeShowState(true);
}

void CurvlData::SyncTransformDataToTransNode() {
  // One refresh gives all nodes their objects, so the second loop can use each of them unchecked.
  for (int index = 0; index < std::ssize(nodeLst); ++index) {
    if (!GetNodeObject(index)) RefreshDataToGfx();
  }
  for (int index = 0; index < std::ssize(nodeLst); ++index) {
    const Transform& transform = GetNodeObject(index)->transform();
    TransNode& node = nodeLst[index];
    node.pos = transform.position();
    node.rot = transform.rotation();
    node.scl = transform.localScale();
  }
}

void CurvlData::ReplaceNodeObjectPrefab(AssetRef<SceneObject> obj) {
  transObjPrefb = std::move(obj);
  // The old objects must be gone before the refresh, which would otherwise find them by name and
  // keep them.
  DestroyNodeObjects();
  RefreshDataToGfx();
}

void CurvlData::SetUseCameraComp(bool bEnable) {
  useCamera = bEnable;
  for (SceneObject* object : transNodeObjs) {
    if (object != nullptr) FitCamera(*object);
  }
}

void CurvlData::UpdateNodeShowState(bool show) {
  for (int index = 0; index < std::ssize(transNodeObjs); ++index) {
    // Spare objects stay off even when the path is shown: of five objects for three nodes, the
    // last two are off.
    if (SceneObject* object = transNodeObjs[index]) object->SetActive(show && index < std::ssize(nodeLst));
  }
}

Ref<SceneObject> CurvlData::FindNodeObject(int index) const {
  for (SceneObject* child : curvlRootObj->children()) {
    if (NamesNode(child->name, index)) return child;
  }
  return nullptr;
}

SceneObject& CurvlData::MakeNodeObject(int index) const {
  if (!transObjPrefb) throw engine::Error("The path {} has no template for its nodes", curvlID);
  SceneObject& object = SceneObject::Instantiate(*transObjPrefb, &curvlRootObj->transform());
  // `NamesNode` reads the index back out of this name.
  object.name = "CurvlTransNode_" + std::to_string(index);
  FitCamera(object);
  return object;
}

void CurvlData::FitCamera(SceneObject& object) const {
  if (useCamera) {
    object.GetOrAddComponent<Camera>();
  } else if (Camera* camera = object.GetComponent<Camera>()) {
    camera->DestroyImmediate();
  }
}

void CurvlData::DestroyNodeObjects() {
  // The list is emptied before the first object is destroyed.
  for (SceneObject* object : std::exchange(transNodeObjs, {})) CurvlHelper::ForceDestroyObject(object);
}

// The segment that ends at a node takes its curvature from that node. A closed path starts with
// the segment from the last node to the first; an open one starts at node 1, so a single node
// gives no line. Without nodes the loop never runs, and `at` is not called.
void CurvlData::CreateCurvlPoints(bool useUnifyInterp) {
  curvePointCount = 0;
  const int last = static_cast<int>(nodeLst.size()) - 1;
  const auto at = [&](int index) {
    // Past an end, an open path repeats its end node and a closed one goes on at the other end.
    if (index < 0) return nodeLst[closeCurvl ? last : 0].pos;
    if (index > last) return nodeLst[closeCurvl ? 0 : last].pos;
    return nodeLst[index].pos;
  };
  const float step = 1 / static_cast<float>(std::max(1, stepsOfEachSegment));
  for (int end = closeCurvl ? 0 : 1; end <= last; ++end) {
    if (useUnifyInterp ? isCubic : nodeLst[end].isCubic) {
      const BezierSegment segment = BezierSegment::Through(at(end - 2), at(end - 1), at(end), at(end + 1));
      CalculateCurvlPoints(segment.start, segment.end, segment.control1, segment.control2, step);
    } else {
      AddCurvePoint(at(end - 1));
      AddCurvePoint(at(end));
    }
  }
}

void CurvlData::CalculateCtrlPoint(Vector3 formPoint, Vector3 prevPoint, Vector3 curnPoint, Vector3 lattPoint,
                                   Vector3& ctrlPoint1, Vector3& ctrlPoint2) {
  const BezierSegment segment = BezierSegment::Through(formPoint, prevPoint, curnPoint, lattPoint);
  ctrlPoint1 = segment.control1;
  ctrlPoint2 = segment.control2;
}

void CurvlData::CalculateCurvlPoints(Vector3 prevPoint, Vector3 curnPoint, Vector3 ctrlPoint1, Vector3 ctrlPoint2,
                                     float stepLen) {
  constexpr float kSamePoint = 1e-6F;
  const BezierSegment segment{prevPoint, ctrlPoint1, ctrlPoint2, curnPoint};
  // The lower bound makes the loop end for a step of zero or less, after about `kMostSteps`
  // samples.
  const float step = std::max(1.0F / kMostSteps, stepLen);
  float t = 0;
  while (true) {
    const Vector3 point = segment.At(t);
    const bool overwrites = curvePointCount > 0 && curvePointCount < std::ssize(curvePoints);
    if (!overwrites || Vector3::Distance(point, curvePoints[curvePointCount - 1]) > kSamePoint) AddCurvePoint(point);
    if (t == 1) return;
    // The cap sets `t` to exactly 1, which the test above relies on. A step of 0.3 samples at 0,
    // 0.3, 0.6, 0.9 and 1.
    t = std::min(t + step, 1.0F);
  }
}

void CurvlData::AddCurvePoint(Vector3 point) {
  // Room from earlier lines is used again, so a redraw of the same length does not grow the
  // vector.
  if (curvePointCount == std::ssize(curvePoints)) curvePoints.emplace_back();
  curvePoints[curvePointCount++] = point;
}

void CurvlData::DrawCurvel(bool useUnifyInterp) {
  // `Remove` and `CurvlHelper::HideUnactiveCurvls` may have switched the root off.
  if (isInUse && curvlRootObj) curvlRootObj->SetActive(true);
  const bool show = isInUse && !isHide;
  UpdateNodeShowState(show);
  if (!show) return;
  // The objects are read before the line is built, so that a node the author has just moved takes
  // its line along.
  SyncTransformDataToTransNode();
  CreateCurvlPoints(useUnifyInterp);
  for (int index = 1; index < curvePointCount; ++index) {
    engine::DebugLines::Add(curvePoints[index - 1], curvePoints[index], lineColor);
  }
}

}  // namespace game
