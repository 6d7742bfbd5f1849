/*
 * Describes the sound channels to the meta system and gives their names; NameOf describes them
 * itself first, so it works before any class has done so, and a number without a member, such as
 * 9, gives "9".
 */
#include "framework/audio/AudioType.h"

#include "engine/meta/Enum.h"

namespace game {

void DescribeAudioType() {
  using enum AudioType;
  meta::Enum<UI, BGM, EFFECT, EVENT, NPCTALK, ACTOR>().Open().Publish("ClientFramework.SoundManager");
}

std::string NameOf(AudioType type) {
  DescribeAudioType();
  const std::string_view name = meta::EnumOf<AudioType>()->NameOf(static_cast<int>(type));
  return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

}  // namespace game
