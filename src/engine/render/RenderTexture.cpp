/*
 * Implements textures that can be drawn into, along with a pool of temporary ones lent out by
 * exact size. A temporary leaves the idle list in `GetTemporary`, returns through
 * `ReleaseTemporary` and is dropped by `TrimTemporaries` once it goes unused. The GL framebuffer
 * is made when it is first asked for.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/meta/Class.h"
#include "engine/render/gl/Device.h"

namespace engine {
namespace {

struct Temporaries {
  // Holds only textures that are not lent at the moment.
  std::vector<AssetRef<RenderTexture>> idle;
};

}  // namespace

RenderTexture::RenderTexture(int width, int height, bool withDepth) : Texture(width, height), withDepth_(withDepth) {}

AssetRef<RenderTexture> RenderTexture::GetTemporary(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  auto& idle = Service<Temporaries>().idle;
  const auto fits = [&](RenderTexture* texture) {
    return texture && texture->width() == width && texture->height() == height;
  };
  const auto found = std::find_if(idle.begin(), idle.end(), fits);
  AssetRef<RenderTexture> texture = found != idle.end() ? *found : Make<RenderTexture>(width, height, false);
  if (found != idle.end()) idle.erase(found);
  // `lent_` permits one release, and `wanted_` carries the texture through the next trim.
  texture->lent_ = texture->wanted_ = true;
  return texture;
}

void RenderTexture::ReleaseTemporary(RenderTexture& texture) {
  // The flag is cleared as it is tested, so a second release throws instead of listing the texture
  // twice and lending it to two borrowers.
  if (!std::exchange(texture.lent_, false)) throw Error("Only a lent temporary render texture can be released");
  // A borrower may have changed the sampling, which must not carry over to the next one.
  texture.filterMode = FilterMode::Bilinear;
  texture.wrapMode = TextureWrap::Clamp;
  Service<Temporaries>().idle.emplace_back(texture);
}

void RenderTexture::TrimTemporaries() {
  auto& idle = Service<Temporaries>().idle;
  // A texture used and released in frame 1 survives that frame's trim, which clears its mark. If
  // frame 2 does not borrow it, the trim there drops it.
  std::erase_if(idle, [](RenderTexture* texture) { return !texture || !texture->wanted_; });
  for (RenderTexture* texture : idle) texture->wanted_ = false;
}

std::vector<uint8_t> RenderTexture::GetPixels(int x, int y, int width, int height) {
  CheckRectangle(x, y, width, height);
  gl::Device* device = gl::Device::Get();
  return device ? device->ReadPixels(this, x, y, width, height)
                : std::vector<uint8_t>(sizeof(Color32) * width * height);
}

unsigned RenderTexture::Framebuffer() {
  if (framebuffer_.exists()) return framebuffer_.Get();

  Bind(0, wrapMode);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Get());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, deviceName(), 0);
  if (withDepth_) {
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_.Get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width(), height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_.Get());
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    // Without the reset, the next call would find a framebuffer and return the incomplete one.
    framebuffer_.Reset();
    throw Error("Render texture {}: the driver cannot draw into {} by {} pixels", name, width(), height());
  }
  // New GL storage has undefined content, so it is cleared while the framebuffer is still bound.
  gl::Device::ClearBound(Color::clear(), withDepth_);
  return framebuffer_.Get();
}

void RenderTexture::Describe(meta::Class<RenderTexture, Texture>& c) {
  c.Publish("Engine");
  c.Static("New", [](int width, int height, std::optional<bool> withDepth) {
    return Make<RenderTexture>(width, height, withDepth.value_or(true));
  });
  c.Static<&GetTemporary>("GetTemporary");
  c.Static<&ReleaseTemporary>("ReleaseTemporary");
}

}  // namespace engine
