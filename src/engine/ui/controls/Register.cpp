/*
 * Hands the event, layout and control types of the UI to `meta::Register` in one call, grouped by
 * subject.
 */
#include "engine/Register.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/RecyclingList.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LineLayoutGroup.h"

namespace engine {

// The lists are written by hand, so a new type joins them here together with its header.
void RegisterControls() {
  meta::Register<EventSystem, EventTrigger, BaseEventData, AxisEventData, PointerEventData>();
  meta::Register<Layout, Padding, LayoutElement, ContentSizeFitter>();
  meta::Register<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup>();
  // `ColorBlock` goes with the controls because `Selectable` publishes a property of that type.
  meta::Register<ColorBlock, Button, Toggle, ToggleGroup, Slider, InputField, ScrollRect, RecyclingList,
                 RecyclingRow>();
}

}  // namespace engine
