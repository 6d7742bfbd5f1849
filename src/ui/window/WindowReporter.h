#pragma once

#include <initializer_list>

#include "ui/window/UIWindowBase.h"

namespace game {

/// The second base of every widget that reports to a window.
class WindowReporter {
 public:
  /// The number by which the window tells its widgets apart.
  int controlID = 0;
  /// The window that hears it; without one nothing is sent.
  engine::Ref<UIWindowBase> uiMod;

 protected:
  /// Unless it has a window, takes the nearest one on or above the widget's object.
  void FindWindow(const engine::Component& widget);

  /// Sends {code, controlID, values...}. The window may do anything in answer; its failure is logged.
  template <class... Values>
  void Report(UIEVENT code, Values&&... values) const {
    Send({code, controlID, lua::Value(std::forward<Values>(values))...});
  }
  /// Sends a whole event.
  void Send(std::initializer_list<lua::Value> event) const;

  /// A widget that scripts do not see passes `Saved` alone.
  template <class Widget, class Base, class Uses = decltype(Saved | Script)>
  static void DescribeReporting(meta::Class<Widget, Base>& c, Uses uses = {}) {
    c.template Field<&WindowReporter::controlID>("controlID", uses);
    c.template Field<&WindowReporter::uiMod>("uiMod", uses);
  }
};

}  // namespace game
