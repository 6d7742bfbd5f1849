/*
 * Draws a queue in two phases: its vertices, indices, instances and pass uniforms are uploaded
 * together, then each batch that its clip leaves visible gets a program, render state and scissor
 * before one GL call. Batches without a mesh read world-space vertices through the stream array,
 * while those with one are drawn instanced from the mesh's own buffers. A depth clear is only
 * noted at first; the flag for it is shared by the clearing, target and state code, which carry it
 * out before depth is written or the target changes.
 */
#include "engine/render/gl/Device.h"

#include <bit>

#include <GLES3/gl3.h>

#include "engine/base/Service.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/Program.h"

namespace engine::gl {
namespace {

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

template <class T>
void Stream(GLenum target, Handle& buffer, std::span<const T> data) {
  Fill(target, buffer, std::as_bytes(data), GL_STREAM_DRAW);
}

// With an element buffer bound, GL takes the pointer argument of a draw as a byte offset, so first
// index 6 becomes 24.
const void* IndexOffset(size_t firstIndex) { return std::bit_cast<const void*>(firstIndex * sizeof(uint32_t)); }

// The alpha channel has its own factors. In Alpha mode, a source alpha of 0.5 over a target alpha
// of 0 stores 0.5; with GL_SRC_ALPHA there too it would store 0.25. Additive and Multiply leave
// the target's alpha as it was.
void ApplyBlend(BlendMode mode) {
  Switch(GL_BLEND, mode != BlendMode::Off);
  if (mode == BlendMode::Alpha)
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (mode == BlendMode::Premultiplied) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (mode == BlendMode::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  if (mode == BlendMode::Multiply) glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
}

/// Binds the maps of one of the scene's lightmaps, and tells which features they call for.
unsigned BindLightmap(int index) {
  const std::vector<Lightmap>& lightmaps = RenderSettings::current().lightmaps;
  // Without a colour map the lightmap counts as absent, even if its other maps are set. The test
  // for a negative index has to come before the list is indexed.
  if (index < 0 || std::cmp_greater_equal(index, lightmaps.size()) || !lightmaps[index].color) return 0;

  const Lightmap& lightmap = lightmaps[index];
  const auto bind = [](Texture* map, Unit unit, Feature feature) -> unsigned {
    if (!map) return 0;
    map->Bind(unit, TextureWrap::Clamp);
    return feature;
  };
  const bool directional = RenderSettings::current().lightmapsMode == LightmapsMode::Directional;
  // A colour map and a shadow mask without a direction map give 4 | 0 | 16 = 20.
  return bind(lightmap.color.get(), kLightmapUnit, kLightmap) |
         bind(directional ? lightmap.direction.get() : nullptr, kLightmapDirectionUnit, kLightmapDirection) |
         bind(lightmap.shadowMask.get(), kShadowMaskUnit, kShadowMask);
}

}  // namespace

// The window is checked first because the constructor makes GL calls at once.
Device* Device::Get() { return Window::Exists() ? &Service<Device>() : nullptr; }

Device::Device() {
  // Rows of uploaded pixels count as tightly packed. With GL's default of 4, a row of three
  // one-byte pixels would be read as four bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

  glBindVertexArray(streamArray_.Get());
  // An attribute pointer remembers the buffer that is bound when it is set, so this bind must come
  // first. Later uploads replace the buffer's content but not its name, and the pointers stay
  // valid.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Get());
  PointAttribute(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  PointAttribute(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  PointAttribute(kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  PointAttribute(kUv2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));

  // Streamed vertices are in world space already, and face the viewer of a flat scene.
  glVertexAttrib3f(kNormal, 0, 0, -1);
  // The stream array enables no arrays for these inputs, so GL feeds every vertex these constants.
  // The three model vectors are those of the identity.
  glVertexAttrib4f(kModelX, 1, 0, 0, 0);
  glVertexAttrib4f(kModelY, 0, 1, 0, 0);
  glVertexAttrib4f(kModelZ, 0, 0, 1, 0);
  glVertexAttrib4f(kLightmapRect, 1, 1, 0, 0);

  glBindBufferBase(GL_UNIFORM_BUFFER, kPassBlock, passBuffer_.Get());
  glBindBufferBase(GL_UNIFORM_BUFFER, kSkinBlock, skinBuffer_.Get());
}

void Device::SetTarget(RenderTexture* target) {
  // An owed clear belongs to the target that is bound still.
  if (const engine::Handle wanted = target ? target->handle() : engine::Handle{}; wanted != target_) {
    // Setting the same target again skips this and leaves its clear owed.
    SettleDepth();
    target_ = wanted;
  }
  const int width = target ? target->width() : Screen::width();
  const int height = target ? target->height() : Screen::height();
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, target ? target->Framebuffer() : 0);
  glViewport(0, 0, width, height);
  // ScissorOf scales by this size, so it has to match the viewport.
  targetSize_ = {static_cast<float>(width), static_cast<float>(height)};
}

void Device::Clear(std::optional<Color> color, bool depth) {
  if (color) ClearBound(color, false);
  // A later clear of colour alone must not cancel a depth clear that is still owed.
  depthOwed_ = depthOwed_ || depth;
}

void Device::ClearBound(std::optional<Color> color, bool depth) {
  if (color) glClearColor(color->r, color->g, color->b, color->a);
  // glClear obeys the depth mask and the scissor, and an earlier draw may have left either one
  // restricting it. Neither is restored, so callers set their own state afterwards.
  glDepthMask(GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
  glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

void Device::SettleDepth() {
  if (std::exchange(depthOwed_, false)) ClearBound(std::nullopt, true);
}

void Device::Draw(DrawQueue& queue, const PassUniforms& uniforms) {
  queue.Sort();
  if (queue.batches().empty()) return;
  Upload(queue, uniforms);

  const bool flat = !queue.camera();
  const unsigned fog = !flat && RenderSettings::current().fog ? unsigned{kFog} : 0;
  for (const DrawQueue::Batch& batch : queue.batches()) {
    const DrawQueue::Look& look = *batch.look;
    const std::span<const Matrix4> bones = queue.Bones(look);
    const Scissor scissor = ScissorOf(look, uniforms.viewProjection);
    // A batch that is clipped away is dropped before its material is applied, so it neither
    // settles owed depth nor counts as a draw call.
    if (scissor.hidesAll()) continue;
    UseMaterial(look, fog | BindLightmap(look.lightmapIndex) | (bones.empty() ? 0 : unsigned{kSkinned}), flat);
    // After the material, as settling owed depth clears with the scissor off.
    Limit(scissor);
    look.mesh ? DrawMesh(batch, bones) : DrawStreamed(batch);
    ++drawCalls;
  }
  glDisable(GL_SCISSOR_TEST);
}

void Device::Upload(const DrawQueue& queue, const PassUniforms& uniforms) {
  // The element buffer binding is part of the vertex array. Were another array still bound,
  // filling the indices would replace that array's index buffer.
  glBindVertexArray(streamArray_.Get());
  Stream(GL_ARRAY_BUFFER, vertexBuffer_, queue.vertices());
  Stream(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, queue.sortedIndices());
  Stream(GL_ARRAY_BUFFER, instanceBuffer_, queue.sortedInstances());
  Stream(GL_UNIFORM_BUFFER, passBuffer_, std::span(&uniforms, 1));
}

void Device::UseMaterial(const DrawQueue::Look& look, unsigned features, bool flat) {
  Shader* shader = look.material->shader();
  Program* program = shader ? shader->Variant(features) : nullptr;
  if (!program) {
    // The error shader keeps only the skinning bit, so features 1 | 2 | 4 = 7 shrink to 1. As
    // `shader` now points to it, its render state is applied below instead of the material's.
    shader = &Shader::BuiltIn(shaders::kError);
    program = shader->Variant(features & kSkinned);
    if (!program) throw Error("The graphics driver cannot run the built-in shaders");
  }
  program->Use(*look.material, look.texture);
  Apply(shader->state(), flat, look.mirrored);
}

void Device::Apply(const RenderState& state, bool flat, bool mirrored) {
  ApplyBlend(state.blend);
  Switch(GL_CULL_FACE, !flat && state.cull != CullMode::Off);
  glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
  // A mirrored transform reverses the winding on screen, so the front side is swapped to keep
  // culling the right faces.
  glFrontFace(mirrored ? GL_CCW : GL_CW);
  const bool writes = !flat && state.depthWrite;
  // The clear turns the depth mask on, so it has to come before the mask is set below.
  if (writes) SettleDepth();
  // Against depth that is still to be cleared every test passes, so it need not be cleared for tests alone.
  // GL writes depth only while it tests it.
  Switch(GL_DEPTH_TEST, writes || (!flat && state.depthTest && !depthOwed_));
  // A state that writes depth without testing it still has the test enabled, and GL_ALWAYS then
  // lets every fragment through.
  glDepthFunc(state.depthTest ? GL_LEQUAL : GL_ALWAYS);
  glDepthMask(writes);
}

void Device::DrawStreamed(const DrawQueue::Batch& batch) {
  glBindVertexArray(streamArray_.Get());
  glDrawElements(batch.look->lines ? GL_LINES : GL_TRIANGLES, static_cast<GLsizei>(batch.count), GL_UNSIGNED_INT,
                 IndexOffset(batch.first));
}

// Here the batch's `first` and `count` measure instances, whereas for a streamed batch they
// measure indices.
void Device::DrawMesh(const DrawQueue::Batch& batch, std::span<const Matrix4> bones) {
  if (!bones.empty()) {
    glBindBuffer(GL_UNIFORM_BUFFER, skinBuffer_.Get());
    // The buffer behind a uniform block must cover the whole block, so room for kMaxBones matrices
    // is taken even for fewer bones. More bones than that would make the upload below fail.
    glBufferData(GL_UNIFORM_BUFFER, Mesh::kMaxBones * sizeof(Matrix4), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(bones.size_bytes()), bones.data());
  }

  Mesh& mesh = *batch.look->mesh;
  mesh.Bind();
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.Get());
  for (const Attribute attribute : {kModelX, kModelY, kModelZ, kLightmapRect}) {
    // The draw call has no argument for a first instance, so the offset carries it. Each instance
    // must begin with these four vectors in enum order: kModelZ lies 2 * 16 = 32 bytes into it.
    const size_t offset = batch.first * sizeof(DrawQueue::Instance) + (attribute - kModelX) * sizeof(Vector4);
    PointAttribute(attribute, 4, GL_FLOAT, sizeof(DrawQueue::Instance), offset);
  }
  const std::span<const int> triangles = mesh.SubMesh(batch.look->subMesh);
  // The subtraction requires SubMesh to return a view into the mesh's own triangle list, not a
  // copy.
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(triangles.size()), GL_UNSIGNED_INT,
                          IndexOffset(triangles.data() - mesh.triangles().data()), static_cast<GLsizei>(batch.count));
}

Device::Scissor Device::ScissorOf(const DrawQueue::Look& look, const Matrix4& viewProjection) const {
  if (!look.clip) return {};
  Vector2 low(kInfinity, kInfinity);
  Vector2 high = -low;
  // A rotated rectangle is limited to its upright bounding box on screen.
  for (const Vector3 corner : *look.clip) {
    const Vector2 fraction = (Vector2(viewProjection.MultiplyPoint(corner)) + Vector2::one()) / 2;
    low = Vector2::Min(low, fraction);
    high = Vector2::Max(high, fraction);
  }
  // Both edges are clamped and rounded before they are subtracted. On a target 800 wide, fractions
  // 0.25 to 1.5 give x = 200 and a width of 600; a rectangle wholly beyond one side gets width 0
  // and hides the batch.
  const auto pixel = [&](Vector2 fraction, int axis) {
    return RoundToInt(Clamp01(fraction[axis]) * targetSize_[axis]);
  };
  return {.limited = true,
          .x = pixel(low, 0),
          .y = pixel(low, 1),
          .width = pixel(high, 0) - pixel(low, 0),
          .height = pixel(high, 1) - pixel(low, 1)};
}

void Device::Limit(const Scissor& scissor) {
  Switch(GL_SCISSOR_TEST, scissor.limited);
  if (scissor.limited) glScissor(scissor.x, scissor.y, scissor.width, scissor.height);
}

void Device::Copy(RenderTexture* source, RenderTexture& destination) {
  const GLuint from = source ? source->Framebuffer() : 0;
  SetTarget(&destination);
  // SetTarget binds the destination for reading as well as drawing, so the source has to be bound
  // after it.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  const int width = destination.width();
  const int height = destination.height();
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

std::vector<uint8_t> Device::ReadPixels(RenderTexture* source, int x, int y, int width, int height) {
  // The source stays the current target afterwards, so a caller that goes on drawing elsewhere
  // must set its target again.
  SetTarget(source);
  std::vector<uint8_t> pixels(sizeof(Color32) * width * height);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

}  // namespace engine::gl
