#pragma once

#include "engine/meta/Event.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
 public:
  /// Raised by a click, and by the return key while it is selected.
  Event<> onClick;

  void OnPointerClick(PointerEventData& event) override;
  void OnSubmit(BaseEventData& event) override;

  static void Describe(meta::Class<Button, Selectable>& c);
};

}  // namespace engine
