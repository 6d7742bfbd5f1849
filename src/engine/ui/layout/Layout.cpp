#include "engine/ui/layout/Layout.h"

#include <algorithm>
#include <limits>
#include <unordered_set>
#include <vector>

#include "engine/base/Service.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {
namespace {

/// A layout may resize the root of another. Layouts that keep upsetting each other go on in the next frame.
constexpr int kMostRounds = 16;

template <class T>
T* Enabled(const SceneObject* object) {
  T* component = object ? object->FindComponent<T>() : nullptr;
  return component && component->isActiveAndEnabled() ? component : nullptr;
}

void Fit(const SceneObject& object, int axis) {
  if (auto* fitter = Enabled<ContentSizeFitter>(&object)) fitter->Fit(axis);
}

void Measure(const SceneObject& object, int axis) {
  auto* group = Enabled<LayoutGroup>(&object);
  if (!group) return;
  for (const SceneObject* child : object.children()) {
    Measure(*child, axis);
    // A fitted child brings its own size, which the group needs before it can tell its own.
    Fit(*child, axis);
  }
  group->Measure(axis);
}

void Arrange(const SceneObject& object, int axis) {
  auto* group = Enabled<LayoutGroup>(&object);
  if (!group) return;
  group->Arrange(axis);
  for (const SceneObject* child : object.children()) Arrange(*child, axis);
}

class LayoutPass : public Object {
 public:
  LayoutPass() {
    CanvasUpdate::onLayoutDirty().Add(*this, [this](RectTransform& rect) { MarkDirty(rect.gameObject()); });
    CanvasUpdate::onLayout().Add(*this, [this] { Run(); });
  }

  void MarkDirty(SceneObject& object) {
    SceneObject* root = &object;
    while (Enabled<LayoutGroup>(root->parent())) root = root->parent();
    if (root == current_ || (!dirty_.empty() && dirty_.back().get() == root)) return;
    if (Enabled<LayoutGroup>(root) || Enabled<ContentSizeFitter>(root)) dirty_.emplace_back(root);
  }

  void Run() {
    for (int round = 0; round < kMostRounds && !dirty_.empty() && !current_; ++round) {
      for (SceneObject* root : TakeRoots()) {
        current_ = root;
        Guarded([root] { Rebuild(*root); });
      }
      current_ = nullptr;
    }
  }

 private:
  static void Rebuild(const SceneObject& root) {
    for (const int axis : {0, 1}) {
      Measure(root, axis);
      Fit(root, axis);
      Arrange(root, axis);
    }
  }

  /// Each once, in the order of their first mark.
  std::vector<SceneObject*> TakeRoots() {
    std::vector<SceneObject*> roots;
    std::unordered_set<SceneObject*> seen;
    for (SceneObject* root : dirty_) {
      if (root && seen.insert(root).second) roots.push_back(root);
    }
    dirty_.clear();
    return roots;
  }

  std::vector<Ref<SceneObject>> dirty_;
  /// The root that is being laid out; the changes that this makes dirty nothing.
  SceneObject* current_ = nullptr;
};

/// The largest answer among the sources of the highest priority that answers; 0 when none does.
float Ask(const SceneObject& object, float (LayoutSource::*question)(int), int axis) {
  std::pair<int, float> best{std::numeric_limits<int>::min(), 0};
  for (const auto& component : object.components()) {
    auto* source = dynamic_cast<LayoutSource*>(component.get());
    if (!source || !component->isActiveAndEnabled()) continue;
    const float answer = (source->*question)(axis);
    if (answer >= 0) best = std::max(best, {source->layoutPriority(), answer});
  }
  return best.second;
}

}  // namespace

void Layout::MarkDirty(RectTransform& rect) { Service<LayoutPass>().MarkDirty(rect.gameObject()); }

void Layout::Flush() { Service<LayoutPass>().Run(); }

Demand Layout::DemandOf(const SceneObject& object, int axis) {
  const float min = Ask(object, &LayoutSource::MinSize, axis);
  return {min, std::max(min, Ask(object, &LayoutSource::PreferredSize, axis)),
          Ask(object, &LayoutSource::FlexibleSize, axis)};
}

void Layout::Describe(meta::Class<Layout>& c) {
  c.Publish("Engine");
  c.Static<&Flush>("Flush");
}

}  // namespace engine
