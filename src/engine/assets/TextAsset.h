#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace engine {

/// A file of no other kind, as it is.
class TextAsset : public Asset {
 public:
  explicit TextAsset(std::string bytes) : bytes_(std::move(bytes)) {}

  const std::string& bytes() const { return bytes_; }
  /// The bytes without a leading byte-order mark.
  std::string_view text() const;

  static void Describe(meta::Class<TextAsset, Asset>& c);

 private:
  std::string bytes_;
};

}  // namespace engine
