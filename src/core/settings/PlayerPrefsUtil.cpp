/*
 * Stores truth values as integers and gives each player separate keys by prefixing them. The
 * "Player" operations build their key with `Own` and then use the plain preference calls, so the
 * prefix has to be set before any of them runs.
 */
#include "core/settings/PlayerPrefsUtil.h"

#include "engine/base/Service.h"
#include "engine/platform/Preferences.h"

namespace game {
namespace {

using engine::Preferences;

struct Player {
  std::string prefix;
};

// With the prefix "p1", "gold" becomes "p1_gold". The prefix is read on each call, so after it
// changes, values saved under the old one are no longer found.
std::string Own(const std::string& key) { return PlayerPrefsUtil::PLAYER_PREFIX() + '_' + key; }

}  // namespace

std::string& PlayerPrefsUtil::PLAYER_PREFIX() { return engine::Service<Player>().prefix; }

bool PlayerPrefsUtil::GetBool(const std::string& key, bool defaultValue) {
  // Only a stored 1 counts as true; a 2 written as a plain integer reads as false.
  return Preferences::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefsUtil::SetBool(const std::string& key, bool value) { Preferences::SetInt(key, value ? 1 : 0); }

std::string PlayerPrefsUtil::GetPlayerString(const std::string& key) { return Preferences::GetString(Own(key)); }

int PlayerPrefsUtil::GetPlayerInt(const std::string& key, int defaultValue) {
  return Preferences::GetInt(Own(key), defaultValue);
}

bool PlayerPrefsUtil::GetPlayerBool(const std::string& key, bool defaultValue) {
  // `GetBool` adds no prefix of its own, so the key is prefixed just once.
  return GetBool(Own(key), defaultValue);
}

float PlayerPrefsUtil::GetPlayerFloat(const std::string& key, float defaultValue) {
  return Preferences::GetFloat(Own(key), defaultValue);
}

void PlayerPrefsUtil::SetPlayerString(const std::string& key, const std::string& value) {
  Preferences::SetString(Own(key), value);
}

void PlayerPrefsUtil::SetPlayerInt(const std::string& key, int value) { Preferences::SetInt(Own(key), value); }
void PlayerPrefsUtil::SetPlayerBool(const std::string& key, bool value) { SetBool(Own(key), value); }
void PlayerPrefsUtil::SetPlayerFloat(const std::string& key, float value) { Preferences::SetFloat(Own(key), value); }

bool PlayerPrefsUtil::HasPlayerKey(const std::string& key) { return Preferences::HasKey(Own(key)); }
void PlayerPrefsUtil::DeletePlayerKey(const std::string& key) { Preferences::DeleteKey(Own(key)); }

}  // namespace game
