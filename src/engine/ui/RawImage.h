#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// Shows any texture, such as the one that a camera draws into.
class RawImage : public Graphic {
 public:
  Texture* mainTexture() const override { return texture_.get(); }
  void setTexture(Texture* texture) { Restyle(texture_, texture); }

  static void Describe(meta::Class<RawImage, Graphic>& c);

 private:
  AssetRef<Texture> texture_;
};

}  // namespace engine
