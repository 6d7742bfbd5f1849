/*
 * Prefetches the memory of a coming step in passes: actions, their due tracks, the tracks' event
 * lists, then first events. The two member lists carry what passed the quiet-time tests from one
 * pass to the next. Both are cleared on each call but keep their room.
 */
#include "actions/timeline/Lookahead.h"

#include "actions/timeline/Milliseconds.h"

namespace game {

void Lookahead::Fetch(std::span<const ActionHandle> actions, int nDelta) {
  dueActions_.clear();
  for (const ActionHandle handle : actions) {
    // One that an event stopped in the meantime is not stepped.
    if (!handle) continue;
    const Action* action = handle.handle();
    // With time 100, a delta of 33 and a quiet time of 133, nothing can be due yet.
    if (Later(action->time, nDelta) <= action->quietUntil_) continue;
    dueActions_.push_back(action);
    __builtin_prefetch(action->trackStates_.data());
    __builtin_prefetch(action->tracks.data());
  }

  dueTracks_.clear();
  for (const Action* action : dueActions_) {
    const int newTime = Later(action->time, nDelta);
    for (std::size_t i = 0; i < action->tracks.size(); ++i) {
      if (newTime <= action->trackStates_[i].quietUntil) continue;
      const Track* track = dueTracks_.emplace_back(action->tracks[i]);
      __builtin_prefetch(&track->action);
      __builtin_prefetch(&track->trackEvents);
      __builtin_prefetch(&track->startCount);
    }
  }

  for (const Track* track : dueTracks_) {
    __builtin_prefetch(track->trackEvents.data());
    __builtin_prefetch(track->activeEvents.data());
  }

  for (const Track* track : dueTracks_) {
    if (track->trackEvents.empty()) continue;
    // Track::BeginStep reads this event's time to tell whether the clock has reached the track.
    __builtin_prefetch(track->trackEvents.front());
    __builtin_prefetch(&track->trackEvents.front()->waitForConditions);
  }
}

}  // namespace game
