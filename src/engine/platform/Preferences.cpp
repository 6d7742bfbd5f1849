#include "engine/platform/Preferences.h"

#include <charconv>
#include <iomanip>
#include <map>
#include <sstream>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/meta/Class.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/scene/FrameStep.h"

namespace engine {
namespace {

enum class Kind : char { Int = 'i', Float = 'f', Text = 's' };

/// The file has one entry a line, `kind "key" "value"`. Unlike JSON that keeps any bytes and any float.
class PreferenceStore {
 public:
  PreferenceStore() : path_(Application::persistentDataPath() + "/preferences.txt") {
    Guarded([this] { Load(); });
  }
  ~PreferenceStore() { Save(); }

  bool Has(const std::string& key) const { return entries_.contains(key); }

  const std::string* Find(const std::string& key, Kind kind) const {
    const auto found = entries_.find(key);
    return found != entries_.end() && found->second.first == kind ? &found->second.second : nullptr;
  }

  void Set(const std::string& key, Kind kind, std::string value) {
    if (const std::string* old = Find(key, kind); old && *old == value) return;
    entries_[key] = {kind, std::move(value)};
    changed_ = true;
  }

  void Delete(const std::string& key) { changed_ |= entries_.erase(key) > 0; }

  void DeleteAll() {
    entries_.clear();
    changed_ = true;
  }

  void Save() {
    if (!std::exchange(changed_, false)) return;
    std::ostringstream text;
    for (const auto& [key, entry] : entries_) {
      text << static_cast<char>(entry.first) << ' ' << std::quoted(key) << ' ' << std::quoted(entry.second) << '\n';
    }
    Guarded([&] { files::Replace(path_, text.str(), path_ + ".tmp"); });
  }

 private:
  void Load() {
    std::istringstream text(files::Read(path_).value_or(""));
    std::string key;
    std::string value;
    for (char kind = 0; text >> kind;) {
      const bool known = kind == static_cast<char>(Kind::Int) || kind == static_cast<char>(Kind::Float) ||
                         kind == static_cast<char>(Kind::Text);
      if (!known || !(text >> std::quoted(key) >> std::quoted(value)) || text.get() != '\n') {
        Log::Warning("The preferences in {} are damaged; keeping the first {}", path_, entries_.size());
        return;
      }
      entries_[key] = {Kind{kind}, value};
    }
  }

  std::string path_;
  std::map<std::string, std::pair<Kind, std::string>> entries_;
  bool changed_ = false;
  FrameStep step_{Phase::Present, [this] { Save(); }};
};

PreferenceStore& Store() { return Service<PreferenceStore>(); }

template <class Number>
Number GetNumber(const std::string& key, Kind kind, std::optional<Number> fallback) {
  Number value = fallback.value_or(0);
  if (const std::string* text = Store().Find(key, kind)) {
    std::from_chars(text->data(), text->data() + text->size(), value);
  }
  return value;
}

}  // namespace

int Preferences::GetInt(const std::string& key, std::optional<int> fallback) {
  return GetNumber(key, Kind::Int, fallback);
}

float Preferences::GetFloat(const std::string& key, std::optional<float> fallback) {
  return GetNumber(key, Kind::Float, fallback);
}

std::string Preferences::GetString(const std::string& key, const std::optional<std::string>& fallback) {
  const std::string* text = Store().Find(key, Kind::Text);
  return text ? *text : fallback.value_or("");
}

void Preferences::SetInt(const std::string& key, int value) { Store().Set(key, Kind::Int, std::to_string(value)); }

void Preferences::SetFloat(const std::string& key, float value) {
  Store().Set(key, Kind::Float, fmt::format("{}", value));
}

void Preferences::SetString(const std::string& key, const std::string& value) { Store().Set(key, Kind::Text, value); }

bool Preferences::HasKey(const std::string& key) { return Store().Has(key); }
void Preferences::DeleteKey(const std::string& key) { Store().Delete(key); }
void Preferences::DeleteAll() { Store().DeleteAll(); }

void Preferences::Save() {
  if (auto* store = FindService<PreferenceStore>()) store->Save();
}

void Preferences::Describe(meta::Class<Preferences>& c) {
  c.Publish("Engine");
  c.Static<&Preferences::GetInt>("GetInt");
  c.Static<&Preferences::GetFloat>("GetFloat");
  c.Static<&Preferences::GetString>("GetString");
  c.Static<&Preferences::SetInt>("SetInt");
  c.Static<&Preferences::SetFloat>("SetFloat");
  c.Static<&Preferences::SetString>("SetString");
  c.Static<&Preferences::HasKey>("HasKey");
  c.Static<&Preferences::DeleteKey>("DeleteKey");
  c.Static<&Preferences::DeleteAll>("DeleteAll");
  c.Static<&Preferences::Save>("Save");
}

}  // namespace engine
