#pragma once

#include <string>

namespace game {

/// The channels of the `SoundManager`. Scripts may pass other numbers; no channel answers to them.
enum class AudioType { UI = 1, BGM = 2, EFFECT = 3, EVENT = 4, NPCTALK = 5, ACTOR = 6 };

/// Describes the enumeration to data and scripts; the classes that use it call this first.
void DescribeAudioType();

/// The member's name, or the number of what is no member.
std::string NameOf(AudioType type);

}  // namespace game
