#pragma once

#include "engine/lua/Reference.h"
#include "engine/platform/AnalyticsSink.h"

namespace game {

/// Copies the entries of a script's table that are named by text. Throws, naming the entry, for a value that an
/// analytics report cannot hold, for a cycle, and for an absurd size.
engine::AnalyticsMap ReadEventParameters(const lua::Table& table);

}  // namespace game
