#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/ui/text/FontFace.h"

namespace engine {

/// A font file as an asset. The default font supplies the characters that it lacks.
class Font : public Asset {
 public:
  /// Throws, with the name, when the file holds no scalable font.
  Font(std::string_view fontName, std::string file);

  const std::shared_ptr<const FontFace>& face() const { return face_; }

  static void Describe(meta::Class<Font, Asset>& c);

 private:
  std::shared_ptr<const FontFace> face_;
};

}  // namespace engine
