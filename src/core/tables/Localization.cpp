/*
 * Loads the region, language and text tables into one shared Tables object and answers lookups
 * from it. init fills the catalogues first, because the language's folder is a cell of the
 * language catalogue, then settles the current region and language, and last reads the texts from
 * that folder. Catalogue lookups go through Find, which turns whatever is absent into nothing;
 * names take a second step through text, which alone calls init on demand.
 */
#include "core/tables/Localization.h"

#include <unordered_map>

#include "core/files/PathUtil.h"
#include "core/log/DebugLog.h"
#include "core/tables/IniUtil.h"
#include "core/tables/TableUtil.h"
#include "core/text/Parse.h"
#include "core/text/StringUtil.h"
#include "core/text/Text.h"
#include "engine/base/Service.h"
#include "engine/meta/Class.h"

namespace game {
namespace {

template <class Key>
using Catalogue = Localization::Catalogue<Key>;

constexpr const char* kFallbackLanguage = "tw";
constexpr const char* kTextFile = "localize.zqt";

enum Result { kLoaded = 0, kNoRegions = -1, kNoLanguages = -2, kNoFolder = -3, kNoTexts = -4 };
// Positions within a catalogue row, not table columns. Regions and languages share the layout, so
// the third cell is a region's flag or a language's folder. The first holds the id in a catalogue
// keyed by code, and the code in one keyed by id.
enum Cell : std::size_t { kOtherKey = 0, kName = 1, kFlag = 2, kFolder = 2, kMoney = 3, kTranslation = 3 };

struct Tables {
  bool inited = false;
  Catalogue<std::string> regionsByCode;
  Catalogue<int> regionsById;
  Catalogue<std::string> languagesByCode;
  Catalogue<int> languagesById;
  // Absent means not loaded and makes text call init; an empty map counts as loaded.
  std::optional<std::unordered_map<int, std::string>> localize;
};

// Held apart from Tables, so destroy, which init runs first, does not wipe a region or language
// already chosen.
struct Choice {
  std::string region;
  std::string language;
};

Tables& Loaded() { return engine::Service<Tables>(); }

/// Scripts may have replaced a catalogue, so its rows can be of any length.
template <class Key>
std::optional<std::string> Find(const Catalogue<Key>& catalogue, const Key& key, Cell cell) {
  if (!catalogue) return std::nullopt;
  const auto row = catalogue->find(key);
  if (row == catalogue->end() || cell >= row->second.size()) return std::nullopt;
  return row->second[cell];
}

template <class Key>
std::string Read(const Catalogue<Key>& catalogue, const Key& key, Cell cell) {
  return Find(catalogue, key, cell).value_or("");
}

template <class Key>
std::string NameOf(const Catalogue<Key>& catalogue, const Key& key) {
  // The row holds the id of a text, not the name itself; a cell that is no integer gives ""
  // without a search.
  const auto id = ParseInt(Read(catalogue, key, kName));
  return id ? Localization::text(*id) : "";
}

std::optional<int> IdAt(const TableUtil& table, int record, int column, const std::string& fileName) {
  const std::string cell = table.Cell(record, column);
  const auto id = ParseInt(cell);
  if (!id) DebugLog::Error("[Localization] {0}: the id \"{1}\" is no integer", fileName, cell);
  return id;
}

// Files each record under both keys. A record "cn", "1", "100", "f", "m" becomes {"1", "100", "f",
// "m"} under "cn" and {"cn", "100", "f", "m"} under 1. The first row of a key stays, and each map
// decides this for itself.
bool LoadCatalogue(const std::string& fileName, Catalogue<std::string>& byCode, Catalogue<int>& byId) {
  TableUtil table;
  if (!table.OpenFromData(fileName)) return false;
  for (int record = 0; record < table.GetRecordsNum(); ++record) {
    const auto id = IdAt(table, record, 1, fileName);
    if (!id) continue;
    const auto cell = [&](int column) { return table.Cell(record, column); };
    // Logging runs scripts, which may have dropped the tables.
    if (!byCode || !byId) return false;
    byCode->try_emplace(cell(0), std::vector{cell(1), cell(2), cell(3), cell(4)});
    byId->try_emplace(*id, std::vector{cell(0), cell(2), cell(3), cell(4)});
  }
  return true;
}

bool LoadTexts(const std::string& folder) {
  const std::string prefix = folder + '/';
  TableUtil table;
  if (!table.OpenFromData(prefix + kTextFile)) return false;
  std::unordered_map<int, std::string> texts;
  for (int record = 0; record < table.GetRecordsNum(); ++record) {
    const auto id = IdAt(table, record, 0, prefix + kTextFile);
    // The table writes a line break as a backslash and an n. The first text of an id stays, and a
    // repeat is only logged.
    if (id && !texts.try_emplace(*id, ReplaceAll(table.Cell(record, 1), "\\n", "\n")).second) {
      DebugLog::Error("{0}localize.zqt存在重复的语言包，Id:{1}", prefix, *id);
    }
  }
  // The texts gather in a local map until here, since the logging above can run scripts that drop
  // the tables.
  Loaded().localize = std::move(texts);
  return true;
}

void ChooseDefaults() {
  IniUtil app;
  // The result is ignored: without the file each key reads as "" and the constants apply. An empty
  // value in the file has the same effect.
  app.OpenFromData(PathUtil::appFileName());
  const auto choose = [&](std::string& current, const char* key, const char* fallback) {
    if (current.empty()) current = app.ReadValue(key, "");
    if (current.empty()) current = fallback;
  };
  choose(Localization::currentRegion(), "DEFAULT_REGION", Localization::DEFAULT_REGION);
  choose(Localization::currentLanguage(), "DEFAULT_LANGUAGE", Localization::DEFAULT_LANGUAGE);
}

/// Picks one of two overloads.
template <class Key>
using Lookup = std::string (*)(Key);

}  // namespace

int Localization::init() {
  destroy();
  // LoadCatalogue takes an absent catalogue for one dropped by a script and gives up, so its two
  // must exist before it runs.
  regionCodeTable().emplace();
  regionIdTable().emplace();
  languageCodeTable().emplace();
  languageIdTable().emplace();
  if (!LoadCatalogue("localization_region.zqt", regionCodeTable(), regionIdTable())) return kNoRegions;
  if (!LoadCatalogue("localization_language.zqt", languageCodeTable(), languageIdTable())) return kNoLanguages;

  ChooseDefaults();
  // With language "zh" and region "cn" this tries "zh-cn", then "zh", then the fallback "tw". A
  // code listed without a folder is passed over like an unknown one.
  std::string folder = languageDirectory(currentLanguage() + '-' + currentRegion());
  if (folder.empty()) folder = languageDirectory(currentLanguage());
  if (folder.empty()) folder = languageDirectory(kFallbackLanguage);
  if (folder.empty()) return kNoFolder;

  // Must precede LoadTexts: a script run by its logging may call text, which would start init
  // again if the map were absent. After a failed load the empty map stays, so later calls to text
  // log the id instead of reloading.
  Loaded().localize.emplace();
  if (!LoadTexts(folder) && !LoadTexts(languageDirectory(kFallbackLanguage))) return kNoTexts;
  bInited() = true;
  return kLoaded;
}

void Localization::destroy() { Loaded() = {}; }

std::string Localization::text(int id) {
  // The reference stays good across init, because destroy assigns a fresh value to the same Tables
  // object.
  const auto& texts = Loaded().localize;
  if (!texts) init();
  if (texts && texts->contains(id)) return texts->at(id);
  DebugLog::Error("找不到语言包Id:{0}", id);
  return {};
}

int Localization::regionID(const std::string& code) {
  return StringUtil::ToInt(Read(regionCodeTable(), code, kOtherKey));
}
std::string Localization::regionCode(int id) { return Read(regionIdTable(), id, kOtherKey); }
std::string Localization::regionName(const std::string& code) { return NameOf(regionCodeTable(), code); }
std::string Localization::regionName(int id) { return NameOf(regionIdTable(), id); }
std::string Localization::regionFlag(const std::string& code) { return Read(regionCodeTable(), code, kFlag); }
std::string Localization::regionFlag(int id) { return Read(regionIdTable(), id, kFlag); }
std::string Localization::regionMoney(const std::string& code) { return Read(regionCodeTable(), code, kMoney); }

int Localization::languageCustomID(const std::string& code) {
  return StringUtil::ToInt(Read(languageCodeTable(), code, kOtherKey));
}
std::string Localization::languageCode(int customID) { return Read(languageIdTable(), customID, kOtherKey); }
std::string Localization::languageName(const std::string& code) { return NameOf(languageCodeTable(), code); }
std::string Localization::languageName(int customID) { return NameOf(languageIdTable(), customID); }
std::string Localization::languageDirectory(const std::string& code) {
  return Read(languageCodeTable(), code, kFolder);
}
std::string Localization::translationCode(const std::string& code) {
  // The default covers an unknown code or a short row; a cell that is present but empty is
  // returned as "".
  return Find(languageCodeTable(), code, kTranslation).value_or("en");
}

std::string& Localization::currentRegion() { return engine::Service<Choice>().region; }
std::string& Localization::currentLanguage() { return engine::Service<Choice>().language; }
bool& Localization::bInited() { return Loaded().inited; }
Catalogue<std::string>& Localization::regionCodeTable() { return Loaded().regionsByCode; }
Catalogue<int>& Localization::regionIdTable() { return Loaded().regionsById; }
Catalogue<std::string>& Localization::languageCodeTable() { return Loaded().languagesByCode; }
Catalogue<int>& Localization::languageIdTable() { return Loaded().languagesById; }

void Localization::Describe(meta::Class<Localization>& c) {
  using ByCode = Lookup<const std::string&>;
  using ById = Lookup<int>;
  c.Publish("Game.Common");
  c.Constant("DEFAULT_REGION", DEFAULT_REGION);
  c.Constant("DEFAULT_LANGUAGE", DEFAULT_LANGUAGE);
  c.StaticField<&bInited>("bInited");
  c.StaticField<&currentRegion>("currentRegion");
  c.StaticField<&currentLanguage>("currentLanguage");
  c.StaticField<&regionCodeTable>("regionCodeTable");
  c.StaticField<&regionIdTable>("regionIdTable");
  c.StaticField<&languageCodeTable>("languageCodeTable");
  c.StaticField<&languageIdTable>("languageIdTable");
  c.Static<&init>("init");
  c.Static<&destroy>("destroy");
  c.Static<&text>("text");
  c.Static<&regionID>("regionID");
  c.Static<&regionCode>("regionCode");
  // The cast selects the overload, since the bare name stands for two functions.
  c.Static<static_cast<ByCode>(regionName)>("regionName");
  c.Static<static_cast<ById>(regionName)>("regionName");
  c.Static<static_cast<ByCode>(regionFlag)>("regionFlag");
  c.Static<static_cast<ById>(regionFlag)>("regionFlag");
  c.Static<&regionMoney>("regionMoney");
  c.Static<&languageCustomID>("languageCustomID");
  c.Static<&languageCode>("languageCode");
  c.Static<static_cast<ByCode>(languageName)>("languageName");
  c.Static<static_cast<ById>(languageName)>("languageName");
  c.Static<&languageDirectory>("languageDirectory");
  c.Static<&translationCode>("translationCode");
}

}  // namespace game
