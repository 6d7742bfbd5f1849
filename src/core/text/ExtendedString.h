#pragma once

#include <string>
#include <string_view>

#include "core/text/Format.h"

namespace game {

class ExtendedString {
 public:
  /// The text forms of the items, between separators. Pointers and optionals are followed; empty ones are left out.
  template <class Collection>
  static std::string JoinEx(std::string_view separator, const Collection& collection) {
    std::string text;
    bool first = true;
    const auto append = [&](const FormatArg& item) {
      if (item.isNull()) return;
      text.append(first ? "" : separator).append(item.Text());
      first = false;
    };
    for (const auto& item : collection) {
      if constexpr (std::is_constructible_v<FormatArg, decltype(item)>) {
        append(item);
      } else if (item) {
        append(*item);
      }
    }
    return text;
  }
};

}  // namespace game
