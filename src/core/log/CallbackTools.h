#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "core/text/Format.h"
#include "core/text/TypeName.h"

namespace game {

/// Runs a callback at most once and logs its failure. The variable is emptied before the call, so the callback may
/// destroy whatever holds it.
class CallbackTools {
 public:
  template <class Handler>
  static void Handle(Handler& handler, std::string_view title) {
    try {
      if (handler) std::exchange(handler, Handler())();
    } catch (const std::exception& error) {
      Report(error, title);
    }
  }

  /// Passes `self` to the callback; `text` goes into the failure line.
  template <class Handler, class T>
  static void Handle(Handler& handler, T&& self, std::string_view title, const FormatArg& text = "") {
    try {
      if (handler) std::exchange(handler, Handler())(self);
    } catch (const std::exception& error) {
      Report(error, title, text, Show(self));
    }
  }

 private:
  static void Report(const std::exception& error, std::string_view title);
  static void Report(const std::exception& error, std::string_view title, const FormatArg& text, const FormatArg& self);
};

}  // namespace game
