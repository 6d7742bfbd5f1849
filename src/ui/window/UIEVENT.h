#pragma once

namespace game {

/// The codes that head a window event. Scripts use the same numbers; those without a comment are theirs to send.
enum class UIEVENT {
  CLICK = 0,  ///< id, paramID, the button, paramID2 (left out by a guide's click)
  PRESS = 1,  ///< id, paramID, phase: 0 down, 1 up, 2 long press
  INPUTSUBMIT = 2,
  TWEENFINISH = 3,        ///< id, direction: 0 forward, 1 backward
  SCROLLDRAG = 4,         ///< id, phase: 0 begin, 1 step, 2 end
  SLIDERVALUECHANGE = 5,  ///< id, value
  CENTERCHILD = 6,        ///< id, index of the child
  TIMECOUNTEND = 7,
  DRAGSENSOR = 8,
  RICHTEXTSETEND = 9,
  RICHTEXTMASKCLICK = 10,
  INPUTVALUECHANGED = 11,
  TIMECOUNTCHANGED = 12,
  VOICE = 13,
  UIDRAG = 14,  ///< id, phase: 0 begin, 1 end, 2 step with the screen position
  UIDROP = 15,  ///< id of the target, id of what was dropped
  INPUTSUBMITEX = 16,
  TOGGLEVALUECHANGE = 17,  ///< id, whether it is on
  CLICKPOS = 18,
  SCROLLINDEXCALLBACK = 19,
  SCROLLPAGE = 20,   ///< id, index of the page
  UIDRAGDIR = 21,    ///< id, direction, the widget
  PUSHEVENT = 1000,  ///< id, 0
};

}  // namespace game
