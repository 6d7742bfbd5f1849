#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/meta/Fwd.h"

namespace game {

/// The texts shown to players, by id, and the catalogues of regions and languages. Main thread only.
/// What a catalogue lacks reads as "" or 0. A record whose id is no integer is logged and left out.
class Localization {
 public:
  /// Rows of four cells: the other key, the name's text id, and two attributes. Absent before `init`.
  template <class Key>
  using Catalogue = std::optional<std::map<Key, std::vector<std::string>>>;

  static constexpr const char* DEFAULT_REGION = "cn";
  static constexpr const char* DEFAULT_LANGUAGE = "zh";

  /// Loads everything afresh. Gives 0, or what is missing: -1 the region table, -2 the language table,
  /// -3 a folder for the language, -4 the text table.
  static int init();
  static void destroy();

  /// Loads the tables if need be. An unknown id is logged and gives "".
  static std::string text(int id);

  static int regionID(const std::string& code);
  static std::string regionCode(int id);
  static std::string regionName(const std::string& code);
  static std::string regionName(int id);
  static std::string regionFlag(const std::string& code);
  static std::string regionFlag(int id);
  static std::string regionMoney(const std::string& code);

  static int languageCustomID(const std::string& code);
  static std::string languageCode(int customID);
  static std::string languageName(const std::string& code);
  static std::string languageName(int customID);
  static std::string languageDirectory(const std::string& code);
  /// "en" for an unknown language.
  static std::string translationCode(const std::string& code);

  /// These are to read or assign. `init` fills the region and the language from "app.zqt" while they are empty.
  static std::string& currentRegion();
  static std::string& currentLanguage();
  static bool& bInited();
  static Catalogue<std::string>& regionCodeTable();
  static Catalogue<int>& regionIdTable();
  static Catalogue<std::string>& languageCodeTable();
  static Catalogue<int>& languageIdTable();

  static void Describe(meta::Class<Localization>& c);
};

}  // namespace game
