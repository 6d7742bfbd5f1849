/*
 * Notes where each enabled trail has been, once a frame after the late updates, and hands these
 * places to the ribbon as points.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/base/Service.h"
#include "engine/platform/Time.h"
#include "engine/scene/FrameStep.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr size_t kMaxMarks = 4096;

}  // namespace

struct TrailRenderer::Trails {
  Roster<TrailRenderer> roster;
  // Captures `this`, so the struct must stay where it is. The roster is declared first and so
  // outlives the step that walks it.
  FrameStep step{Phase::AfterLateUpdate, [this] { roster.ForEach([](TrailRenderer& trail) { trail.Follow(); }); }};
};

void TrailRenderer::OnEnable() {
  Ribbon::OnEnable();
  seat_.Join(Service<Trails>().roster, *this);
}

void TrailRenderer::OnDisable() {
  Ribbon::OnDisable();
  seat_.Leave();
  // Otherwise the band would leap from the old places to wherever the object is enabled again.
  Clear();
}

void TrailRenderer::Follow() {
  const double now = Time::time();
  // Written as a negation so that a NaN `time` also removes marks. With `time` 1, a mark from 2.0
  // goes at 3.0.
  std::erase_if(marks_, [&](const Mark& mark) { return !(now - mark.time < time); });
  const Vector3 position = transform().position();
  if (!marks_.empty() && Vector3::Distance(marks_.back().position, position) <= minVertexDistance) return;
  // Drops the oldest place to keep the list bounded.
  if (marks_.size() == kMaxMarks) marks_.erase(marks_.begin());
  marks_.push_back({position, now});
}

void TrailRenderer::Trace(std::vector<Vector3>& points) const {
  // The object's present place comes first, so the band reaches it even between marks.
  points.push_back(transform().position());
  for (auto mark = marks_.rbegin(); mark != marks_.rend(); ++mark) points.push_back(mark->position);
}

void TrailRenderer::Describe(meta::Class<TrailRenderer, Ribbon>& c) {
  c.Publish("Engine");
  c.Field<&TrailRenderer::time>("time", Saved | Script);
  c.Field<&TrailRenderer::minVertexDistance>("minVertexDistance", Saved | Script);
  c.Property<&TrailRenderer::positionCount>("positionCount");
  c.Method<&TrailRenderer::Clear>("Clear");
}

}  // namespace engine
