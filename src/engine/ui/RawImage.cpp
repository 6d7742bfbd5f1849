/*
 * Publishes the texture as a property that is read through mainTexture and written through
 * setTexture.
 */
#include "engine/ui/RawImage.h"

#include "engine/meta/Class.h"

namespace engine {

void RawImage::Describe(meta::Class<RawImage, Graphic>& c) {
  c.Publish("Engine");
  c.Property<&RawImage::mainTexture, &RawImage::setTexture>("texture", Saved | Script);
}

}  // namespace engine
