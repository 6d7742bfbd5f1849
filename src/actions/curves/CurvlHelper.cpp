/*
 * Manages the list of authored paths and has them drawn with shared settings. A path's id is its
 * place in the list and also names its root object in the scene, so whatever shifts the list must
 * renumber the paths. A slot may be empty or hold a path that is out of use, and new paths fill
 * such slots first. It also converts a transform into the frame that an event uses.
 */
#include "actions/curves/CurvlHelper.h"

#include <algorithm>

#include "actions/events/ModifyTransform.h"
#include "engine/scene/SceneObject.h"

namespace game {
namespace {

// Returns a copy, since `RemoveAllCurvl` destroys the roots while it goes through them.
std::vector<Ref<SceneObject>> PathRoots() {
  const SceneObject* toolRoot = SceneObject::Find(CurvlHelper::sCurvlHelperObjName);
  if (toolRoot == nullptr) return {};
  return {toolRoot->children().begin(), toolRoot->children().end()};
}

bool InUse(const CurvlData* path) { return path != nullptr && path->isInUse; }

}  // namespace

void CurvlHelper::Refresh(bool show) {
  sCtrlPtScale() = ctrlPointScale;
  if (show) Draw();
}

void CurvlHelper::Draw() {
  // Without a list, roots may still be in the scene from before, and they are switched off.
  if (!curvlLst) return HideUnactiveCurvls();
  for (int index = 0; index < GetCurvlCount(); ++index) {
    CurvlData* path = GetCurvl(index);
    if (path == nullptr) continue;
    path->stepsOfEachSegment = lineStep;
    // Paths out of use are passed on too: `DrawCurvel` hides their nodes and draws no line.
    path->DrawCurvel(useSameInterpMode);
  }
}

void CurvlHelper::HideUnactiveCurvls() {
  for (SceneObject* root : PathRoots()) {
    if (root != nullptr) root->SetActive(false);
  }
}

CurvlData* CurvlHelper::GetCurvl(int index) const {
  return index >= 0 && index < GetCurvlCount() ? (*curvlLst)[index].get() : nullptr;
}

// Takes the first slot that is empty or out of use, or else the end, where `GetCurvl` gives null
// and stops the search. With paths 0 and 2 in use and 1 removed, the result is path 1 with its old
// nodes.
CurvlData* CurvlHelper::CreateCurvl() {
  int index = 0;
  while (InUse(GetCurvl(index))) ++index;
  return InsertCurvl(index);
}

// A path in use is pushed back to make room: inserting at 1 into A, B gives A, new, B, and B's id
// becomes 2. A free slot is filled in place and nothing shifts.
CurvlData* CurvlHelper::InsertCurvl(int index) {
  if (!curvlLst) curvlLst.emplace();
  if (index < 0) return nullptr;
  index = std::min(index, GetCurvlCount());
  if (index == GetCurvlCount() || InUse(GetCurvl(index))) {
    curvlLst->emplace(curvlLst->begin() + index);
    // First, or the new path would find the root of the one that had its id.
    Renumber();
  }
  std::unique_ptr<CurvlData>& path = (*curvlLst)[index];
  if (!path) path = std::make_unique<CurvlData>(index);
  path->isInUse = true;
  return path.get();
}

void CurvlHelper::RemoveCurvl(int index, bool destroy) {
  CurvlData* path = GetCurvl(index);
  if (path == nullptr) return;
  // Without `destroy` the path keeps its slot, so the other ids stay as they are.
  path->Remove(destroy);
  if (!destroy) return;
  curvlLst->erase(curvlLst->begin() + index);
  Renumber();
}

void CurvlHelper::RemoveAllCurvl(bool destroy) {
  for (int index = 0; index < GetCurvlCount(); ++index) {
    // Moving the pointer out leaves an empty slot, and the path's data goes at the end of the
    // step. Without `destroy` the slots remain, and a new path with the same id finds the old root
    // by name.
    if (const std::unique_ptr<CurvlData> path = std::move((*curvlLst)[index])) path->Remove(destroy);
  }
  if (!destroy) return;
  if (curvlLst) curvlLst->clear();
  // This also reaches roots that no path in the list held.
  for (SceneObject* root : PathRoots()) ForceDestroyObject(root);
}

void CurvlHelper::Renumber() {
  for (int index = 0; index < GetCurvlCount(); ++index) {
    if (CurvlData* path = GetCurvl(index)) path->SetCurvlID(index);
  }
}

bool CurvlHelper::CalTransform(const ModifyTransform& evt, const Transform* dstobj, const Transform* fromTransform,
                               const Transform* toTransform, const Transform* coordTransform, Vector3& oPos,
                               Quaternion& oRot, Vector3& oScl) {
  // The outputs are left untouched in this case.
  if (dstobj == nullptr) return false;
  oPos = dstobj->position();
  oRot = dstobj->rotation();
  oScl = dstobj->localScale();
  // The frame between two objects goes before the coordinate object; with neither, the result
  // stays in world space. The scale is local in each case.
  if (fromTransform != nullptr && toTransform != nullptr) {
    const RelativeFrame frame(fromTransform->position(), toTransform->position(), evt.normalizedRelative);
    oPos = frame.FromWorld(oPos);
    // Takes the frame's turn out of the rotation: 120 degrees about an axis, in a frame turned by
    // 90 about the same one, leaves 30.
    oRot = Quaternion::Inverse(frame.rotation()) * oRot;
  } else if (coordTransform != nullptr) {
    oPos = coordTransform->InverseTransformPoint(oPos);
    oRot = Quaternion::Inverse(coordTransform->rotation()) * oRot;
  }
  return true;
}

void CurvlHelper::ForceDestroyObject(SceneObject* obj) {
  if (obj != nullptr) obj->DestroyImmediate();
}

// The settings are marked as saved here; the list of paths is not among them.
void CurvlHelper::Describe(meta::Class<CurvlHelper, GizmoDrawer>& c) {
  c.InNamespace("ZUB");
  c.Field<&CurvlHelper::ctrlPointScale>("ctrlPointScale", Saved);
  c.Field<&CurvlHelper::lineStep>("lineStep", Saved);
  c.Field<&CurvlHelper::useSameInterpMode>("useSameInterpMode", Saved);
  c.Field<&CurvlHelper::closeLine>("closeLine", Saved);
  c.Field<&CurvlHelper::showOnGame>("showOnGame", Saved);
  c.Field<&CurvlHelper::showOnGizmo>("showOnGizmo", Saved);
}

}  // namespace game
