#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// Who plays a skill's action, and for which attack. The battle events find it among the action's parameters.
struct SkillUseContext {
  static constexpr std::string_view kParamName = "SkillContext";

  void Reset() { *this = {}; }

  std::uint32_t CasterId = 0;  ///< the actor id
  std::string SkillId;
  int SkillSeq = 0;  ///< the number that the script gave the attack
};

}  // namespace game
