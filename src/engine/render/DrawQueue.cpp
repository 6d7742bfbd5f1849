/*
 * Gathers draws and turns them into batches that share a look. `Begin` empties the queue and comes
 * first; each kind of draw then adds its data to shared arrays and records an item; `Sort` orders
 * the items and joins neighbours into batches. Quads, triangles and lines are streamed, with their
 * vertices copied into world space, while a mesh draw adds just an instance with its matrix.
 * Batches hold the addresses of looks, so they are good only until the next draw is added or
 * `Begin` is called.
 */
#include "engine/render/DrawQueue.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Two triangles that share the edge from corner 0 to corner 2, so a quad's corners must be given
// in order around it.
constexpr std::array<uint32_t, 6> kQuadCorners = {0, 1, 2, 2, 3, 0};

constexpr DrawQueue::Look kStreamed;
constexpr DrawQueue::Look kLines{.lines = true};

// The sign of the determinant of the first three columns. A scale of (-1, 1, 1) gives a cross
// product of (0, 0, -1) and a dot product of -1, so it mirrors; two negative axes cancel out.
bool Mirrors(const Matrix4& matrix) {
  const Vector3 across = Vector3::Cross(Vector3(matrix.GetColumn(0)), Vector3(matrix.GetColumn(1)));
  return Vector3::Dot(across, Vector3(matrix.GetColumn(2))) < 0;
}

std::array<Vector3, 4> WorldCorners(Rect rect, const Matrix4& localToWorld) {
  const auto corner = [&](float x, float y) { return localToWorld.MultiplyPoint3x4({x, y, 0}); };
  return {corner(rect.xMin(), rect.yMin()), corner(rect.xMin(), rect.yMax()), corner(rect.xMax(), rect.yMax()),
          corner(rect.xMax(), rect.yMin())};
}

/// Whether it moves points without turning or scaling them: whether its first three columns are the identity's.
bool OnlyMoves(const Matrix4& matrix) {
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 3; ++row) {
      if (matrix(row, column) != (row == column ? 1.0F : 0.0F)) return false;
    }
  }
  return true;
}

/// Equal for looks that are, and made of slots instead of addresses so that every run draws in the same order.
uint64_t Grouping(const DrawQueue::Look& look) {
  const auto id = [](const Object* object) -> int64_t { return object ? object->handle().slot : 0; };
  uint64_t key = 0;
  for (const int64_t part :
       {id(look.material), id(look.mesh), id(look.texture), int64_t{look.subMesh}, int64_t{look.lightmapIndex}}) {
    // Overflow just wraps. Different looks may share a key, and clip, mirroring and bones are not
    // in it, but that is harmless: the key only brings likely matches together, and `Sort`
    // compares the looks themselves before it joins them.
    key = key * 8191 + static_cast<uint64_t>(part);
  }
  return key;
}

}  // namespace

void DrawQueue::Begin(Camera* camera) {
  camera_ = camera;
  // Without a camera the direction is zero, so finite sorting points all get the same depth.
  forward_ = camera ? camera->transform().forward() : Vector3();
  defaultMaterial_ = &Material::Default(shaders::kSprite);
  items_.clear();
  looks_.clear();
  vertices_.clear();
  indices_.clear();
  instances_.clear();
  bones_.clear();
}

void DrawQueue::AddQuads(const Draw& draw, std::span<const Vertex> vertices) {
  if (!Shows(draw)) return;
  const size_t first = indices_.size();
  // Vertices beyond the last full four get no indices: 10 vertices make 2 quads and 12 indices.
  const size_t quads = vertices.size() / 4;
  uint32_t vertex = AddVertices(draw, vertices);
  indices_.resize(first + quads * kQuadCorners.size());
  // The quad that starts at vertex 4 gets 4, 5, 6, 6, 7, 4.
  for (uint32_t* index = indices_.data() + first; index != indices_.data() + indices_.size(); vertex += 4) {
    for (const uint32_t corner : kQuadCorners) *index++ = vertex + corner;
  }
  AddItem(draw, kStreamed, first, indices_.size() - first);
}

void DrawQueue::AddTriangles(const Draw& draw, std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
  // Drops the one or two indices left over after the last whole triangle.
  indices = indices.first(indices.size() - indices.size() % 3);
  if (indices.empty() || !Shows(draw)) return;
  // Checked before anything is added, so a throw leaves the queue as it was. The indices count
  // from this draw's own first vertex.
  if (const uint32_t highest = *std::max_element(indices.begin(), indices.end()); highest >= vertices.size()) {
    throw Error("The triangle index {} lies outside the {} vertices drawn", highest, vertices.size());
  }
  const size_t first = indices_.size();
  const uint32_t base = AddVertices(draw, vertices);
  AppendIndices(indices_, indices, base);
  AddItem(draw, kStreamed, first, indices.size());
}

void DrawQueue::AddLines(const Draw& draw, std::span<const Vertex> vertices) {
  if (!Shows(draw)) return;
  const size_t first = indices_.size();
  // A last vertex without a partner draws nothing.
  const size_t count = vertices.size() / 2 * 2;
  const uint32_t base = AddVertices(draw, vertices);
  for (uint32_t index = 0; index < count; ++index) indices_.push_back(base + index);
  AddItem(draw, kLines, first, count);
}

void DrawQueue::AddMesh(const Draw& draw, Mesh& mesh, int subMesh, std::span<const Matrix4> bones) {
  if (mesh.SubMesh(subMesh).empty() || !Shows(draw)) return;
  Look look{.mesh = &mesh, .subMesh = subMesh};
  // Bones matter only to a mesh with weights, and those beyond `kMaxBones` are ignored.
  if (!bones.empty() && !mesh.boneWeights().empty()) {
    look.firstBone = bones_.size();
    look.boneCount = std::min(bones.size(), Mesh::kMaxBones);
    bones_.insert(bones_.end(), bones.data(), bones.data() + look.boneCount);
  }
  const Matrix4& matrix = *draw.localToWorld;
  // The fourth row is left out, since it is 0, 0, 0, 1 for a matrix that only moves, turns and
  // scales.
  instances_.push_back({{matrix.GetRow(0), matrix.GetRow(1), matrix.GetRow(2)}, draw.lightmapScaleOffset});
  AddItem(draw, look, instances_.size() - 1, 1);
}

// Returns where the vertices begin in the shared array; callers add that to the draw's own
// indices.
uint32_t DrawQueue::AddVertices(const Draw& draw, std::span<const Vertex> vertices) {
  const size_t first = vertices_.size();
  // Copied whole in one go, then placed where they lie.
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  const std::span placed = std::span(vertices_).subspan(first);
  const Matrix4& matrix = *draw.localToWorld;
  const Vector3 offset(matrix(0, 3), matrix(1, 3), matrix(2, 3));
  if (!OnlyMoves(matrix)) {
    for (Vertex& vertex : placed) vertex.position = matrix.MultiplyPoint3x4(vertex.position);
  } else if (offset != Vector3()) {
    // The sums of the whole product, without its terms that are 0 whatever the vertex.
    for (Vertex& vertex : placed) vertex.position += offset;
  }
  return static_cast<uint32_t>(first);
}

// `first` and `count` refer to instances when the look has a mesh, and to indices otherwise.
void DrawQueue::AddItem(const Draw& draw, const Look& shape, size_t first, size_t count) {
  if (count == 0) return;
  Look look = shape;
  look.material = draw.material ? draw.material : defaultMaterial_;
  look.texture = draw.texture;
  look.lightmapIndex = draw.lightmapIndex;
  // Two-sided things, such as sprites that face left and right, need no call of their own for being mirrored.
  const Shader* shader = look.material->shader();
  look.mirrored = (!shader || shader->state().cull != CullMode::Off) && Mirrors(*draw.localToWorld);
  if (draw.clip) look.clip = WorldCorners(*draw.clip, *draw.localToWorld);
  // Most draws look like the one before.
  const bool lookRepeats = !looks_.empty() && looks_.back() == look;
  if (!lookRepeats) looks_.push_back(look);

  const int queue = draw.asTransparent || !camera_ ? kTransparentQueue : look.material->renderQueue();
  const bool transparent = queue > kLastOpaqueQueue;
  // Grows as the point comes nearer: 10 ahead gives -10 and 2 ahead gives -2. The camera's
  // position is left out, as it would shift every depth equally.
  const float depth = -Vector3::Dot(draw.sortingPoint, forward_);
  // NaN becomes 0, because a value that compares false with everything would break the sort.
  const float nearness = transparent && !std::isnan(depth) ? depth : 0;
  // Transparent draws are ordered by depth, opaque ones by look, so each kind leaves the other's
  // key at 0.
  const uint64_t grouping = transparent ? 0 : Grouping(look);
  // A draw that sorts as the one before it and looks like it stays next to it whatever else is added: it joins it.
  if (lookRepeats && !items_.empty()) {
    Item& last = items_.back();
    // The ranges must also touch. Two like quads at indices 0 to 5 and 6 to 11 become one item
    // with a count of 12.
    if (last.look == looks_.size() - 1 && last.first + last.count == first && last.transparent == transparent &&
        last.sortingOrder == draw.sortingOrder && last.queue == queue && last.nearness == nearness &&
        last.grouping == grouping) {
      last.count += count;
      return;
    }
  }
  items_.push_back({.transparent = transparent,
                    .sortingOrder = draw.sortingOrder,
                    .queue = queue,
                    .nearness = nearness,
                    .grouping = grouping,
                    .sequence = items_.size(),
                    .look = looks_.size() - 1,
                    .first = first,
                    .count = count});
}

void DrawQueue::Sort() {
  // Draws that come in the order added, as sprites and canvases mostly do, leave their indices where they are: each
  // streamed draw's follow the one's before it.
  indicesInOrder_ = std::is_sorted(items_.begin(), items_.end());
  if (!indicesInOrder_) std::sort(items_.begin(), items_.end());
  batches_.clear();
  sortedIndices_.clear();
  sortedInstances_.clear();
  for (const Item& item : items_) {
    const Look& look = looks_[item.look];
    // Comparing addresses first spares the full comparison when both items use the same stored
    // look.
    if (batches_.empty() || (batches_.back().look != &look && *batches_.back().look != look)) {
      const size_t first = indicesInOrder_ ? item.first : sortedIndices_.size();
      // Starts at 0; the item that opens the batch is counted just below, like those that join it.
      batches_.push_back({&look, look.mesh ? sortedInstances_.size() : first, 0});
    }
    batches_.back().count += item.count;
    // Instances are copied even when the order already holds, so a mesh batch always points into
    // the sorted array.
    if (look.mesh) {
      sortedInstances_.insert(sortedInstances_.end(), &instances_[item.first], &instances_[item.first] + item.count);
    } else if (!indicesInOrder_) {
      sortedIndices_.insert(sortedIndices_.end(), &indices_[item.first], &indices_[item.first] + item.count);
    }
  }
}

}  // namespace engine
