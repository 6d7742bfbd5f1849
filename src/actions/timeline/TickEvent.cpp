/*
 * Reports a condition event's answer through the action when the event fires, and describes both
 * event classes to the meta system.
 */
#include "actions/timeline/TickEvent.h"

#include "actions/timeline/Action.h"
#include "engine/meta/Class.h"

namespace game {

void TickCondition::Process(Action& action, Track& track) { action.SetCondition(track, Check(action, track)); }

void TickEvent::Describe(meta::Class<TickEvent, BaseEvent>& c) { DescribeEvent(c); }
void TickCondition::Describe(meta::Class<TickCondition, TickEvent>& c) { DescribeEvent(c); }

}  // namespace game
