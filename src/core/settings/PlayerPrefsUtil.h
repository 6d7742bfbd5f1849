#pragma once

#include <string>

namespace game {

/// Truth values and per-player keys on top of the engine's preferences.
class PlayerPrefsUtil {
 public:
  /// What the "Player" operations put, with "_", before their key. To read or assign.
  static std::string& PLAYER_PREFIX();

  static bool GetBool(const std::string& key, bool defaultValue = false);
  static void SetBool(const std::string& key, bool value);

  static std::string GetPlayerString(const std::string& key);
  static int GetPlayerInt(const std::string& key, int defaultValue);
  static bool GetPlayerBool(const std::string& key, bool defaultValue);
  static float GetPlayerFloat(const std::string& key, float defaultValue);

  static void SetPlayerString(const std::string& key, const std::string& value);
  static void SetPlayerInt(const std::string& key, int value);
  static void SetPlayerBool(const std::string& key, bool value);
  static void SetPlayerFloat(const std::string& key, float value);

  static bool HasPlayerKey(const std::string& key);
  static void DeletePlayerKey(const std::string& key);
};

}  // namespace game
