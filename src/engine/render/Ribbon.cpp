/*
 * Builds a camera-facing band of quads from the points that a subclass traces. `Path` cleans the
 * points for both `bounds` and `Submit`; the latter widens each point sideways as seen by the
 * queue's camera and joins neighbouring edges into quads.
 */
#include "engine/render/Ribbon.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {

Viewpoint::Viewpoint(const Camera& camera)
    : position_(camera.transform().position()),
      forward_(camera.transform().forward()),
      orthographic_(camera.orthographic) {}

Vector3 Viewpoint::Across(Vector3 point, Vector3 heading) const {
  // In perspective the line of sight differs from point to point, while an orthographic camera
  // looks along its forward axis everywhere.
  return Vector3::Cross(orthographic_ ? forward_ : point - position_, heading).normalized();
}

Material& Ribbon::defaultMaterial() const {
  static Material::Remembered material(shaders::kParticlesBlended);
  return material.get();
}

// The result lives in `path_`, so the next call overwrites it.
const std::vector<Vector3>& Ribbon::Path() const {
  path_.clear();
  Trace(path_);
  std::erase_if(path_, [](Vector3 point) { return !point.IsFinite(); });
  // Points count as equal when their difference is too short to have a direction, as `Submit`
  // needs one between neighbours.
  const auto same = [](Vector3 a, Vector3 b) { return (a - b).normalized() == Vector3::zero(); };
  path_.erase(std::unique(path_.begin(), path_.end(), same), path_.end());
  return path_;
}

Bounds Ribbon::bounds() const {
  BoundsOfBalls box;
  // The absolute values keep the box from turning inside out for negative widths.
  for (const Vector3 point : Path()) box.Add(point, std::max(std::abs(startWidth), std::abs(endWidth)) / 2);
  return box.Or(transform().position());
}

void Ribbon::Submit(DrawQueue& queue) {
  const std::vector<Vector3>& path = Path();
  if (path.size() < 2) return;
  const size_t last = path.size() - 1;
  // A loop needs at least four points, the last repeating the first: A, B, C, A is closed, but A,
  // B, A is not.
  const bool closed = last > 2 && Vector3::Distance(path.front(), path.back()) <= Vector3::kEpsilon;
  float length = 0;
  for (size_t i = 1; i <= last; ++i) length += Vector3::Distance(path[i - 1], path[i]);

  // The queue must have a camera, so a ribbon cannot be submitted to the overlay's queue.
  const Viewpoint eye(*queue.camera());
  vertices_.clear();
  float covered = 0;
  std::array<Vertex, 2> previous;
  for (size_t i = 0; i <= last; ++i) {
    // In a closed path the neighbours wrap past the repeated point. In A, B, C, A both ends get C
    // before and B after, so their edges line up.
    const Vector3 before = path[i > 0 ? i - 1 : (closed ? last - 1 : 0)];
    const Vector3 after = path[i < last ? i + 1 : (closed ? 1 : last)];
    if (i > 0) covered += Vector3::Distance(before, path[i]);
    // `length` is above zero here, because `Path` leaves no equal neighbours.
    const float share = covered / length;
    // Adding the two unit directions gives the heading halfway round the corner. At an open end
    // one of them is zero and the other decides.
    const Vector3 heading = (path[i] - before).normalized() + (after - path[i]).normalized();
    const Vector3 side = eye.Across(path[i], heading) * (Lerp(startWidth, endWidth, share) / 2);
    const Color32 color(Color::Lerp(startColor, endColor, share));
    const std::array<Vertex, 2> edge{{{path[i] - side, color, {share, 0}}, {path[i] + side, color, {share, 1}}}};
    // The corners go around the quad, hence the swapped order of the new edge. Three points give
    // two quads, or eight vertices.
    if (i > 0) vertices_.insert(vertices_.end(), {previous[0], previous[1], edge[1], edge[0]});
    previous = edge;
  }

  Draw draw = MakeDraw();
  // The points are in world space already, and the transform's matrix would move them a second
  // time.
  draw.localToWorld = &Draw::kUnmoved;
  queue.AddQuads(draw, vertices_);
}

void Ribbon::Describe(meta::Class<Ribbon, Renderer>& c) {
  c.Publish("Engine");
  c.Field<&Ribbon::startWidth>("startWidth", Saved | Script);
  c.Field<&Ribbon::endWidth>("endWidth", Saved | Script);
  c.Field<&Ribbon::startColor>("startColor", Saved | Script);
  c.Field<&Ribbon::endColor>("endColor", Saved | Script);
}

}  // namespace engine
