#pragma once

#include <optional>
#include <string>

#include "engine/meta/Fwd.h"

namespace engine {

/// Numbers and texts by key that survive a restart and a kill: they lie in one file of the persistent folder, which is
/// replaced at the end of every frame that changed them. A key holds one value; read as another kind it gives the
/// fallback, which is zero or empty unless given. A damaged line of the file is left out with a warning, and the
/// damaged file is kept beside it, as "preferences.txt.damaged", when it is first replaced.
class Preferences {
 public:
  static int GetInt(const std::string& key, std::optional<int> fallback = {});
  static float GetFloat(const std::string& key, std::optional<float> fallback = {});
  static std::string GetString(const std::string& key, const std::optional<std::string>& fallback = {});

  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  /// Writes the changes now. A failure keeps them: while they are unsaved the frames try again about once a second of
  /// real time, changed or not, and the end of the engine once more. Only the first failure after a save that came
  /// through is logged.
  static void Save();

  static void Describe(meta::Class<Preferences>& c);
};

}  // namespace engine
