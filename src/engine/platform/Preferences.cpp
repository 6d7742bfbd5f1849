#include "engine/platform/Preferences.h"

#include <charconv>
#include <iomanip>
#include <map>
#include <sstream>
#include <string_view>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/base/Utf8.h"
#include "engine/meta/Class.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Time.h"
#include "engine/scene/FrameStep.h"

namespace engine {
namespace {

/// How long a failing disk is left alone before the unsaved changes are tried again, in real seconds.
constexpr double kRetryPause = 1;

enum class Kind : char { Int = 'i', Float = 'f', Text = 's' };

constexpr bool IsKind(char kind) {
  return kind == static_cast<char>(Kind::Int) || kind == static_cast<char>(Kind::Float) ||
         kind == static_cast<char>(Kind::Text);
}

/// Reads the entries of the file one after another. A quoted text may hold line breaks, so an entry can span lines.
class EntryReader {
 public:
  struct Parsed {
    Kind kind;
    std::string key;
    std::string value;
  };

  explicit EntryReader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return at_ == text_.size(); }
  /// The number, from 1, of the line where the next entry begins.
  size_t line() const { return line_; }

  /// Passes over a line of nothing but blanks.
  bool SkipBlankLine() {
    const size_t start = at_;
    SkipBlanks();
    if (AtLineEnd()) return true;
    at_ = start;
    return false;
  }

  /// The entry that begins here, and moves past its line end; none, and nothing moved, when it is damaged.
  std::optional<Parsed> Entry() {
    const size_t start = at_;
    const size_t line = line_;
    SkipBlanks();
    if (!AtEnd() && IsKind(text_[at_])) {
      const Kind kind{text_[at_++]};
      auto key = Quoted();
      auto value = key ? Quoted() : std::nullopt;
      SkipBlanks();
      if (value && AtLineEnd()) return Parsed{kind, std::move(*key), std::move(*value)};
    }
    at_ = start;
    line_ = line;
    return std::nullopt;
  }

  void SkipLine() {
    at_ = std::min(text_.find('\n', at_), text_.size());
    AtLineEnd();
  }

 private:
  void SkipBlanks() {
    while (!AtEnd() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
  }

  /// A text as `std::quoted` writes it, after any blanks.
  std::optional<std::string> Quoted() {
    SkipBlanks();
    if (AtEnd() || text_[at_] != '"') return std::nullopt;
    std::string text;
    for (++at_; !AtEnd();) {
      char c = text_[at_++];
      if (c == '"') return text;
      if (c == '\\') {
        if (AtEnd()) break;
        c = text_[at_++];
      }
      line_ += c == '\n';
      text += c;
    }
    return std::nullopt;
  }

  /// Moves past a line end, which may be CRLF, or finds the end of the text.
  bool AtLineEnd() {
    const size_t end = text_.compare(at_, 2, "\r\n") == 0 ? at_ + 2 : at_ + (!AtEnd() && text_[at_] == '\n');
    if (end == at_) return AtEnd();
    at_ = end;
    ++line_;
    return true;
  }

  std::string_view text_;
  size_t at_ = 0;
  size_t line_ = 1;
};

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
    Changed();
  }

  void Delete(const std::string& key) {
    if (entries_.erase(key) > 0) Changed();
  }

  void DeleteAll() {
    entries_.clear();
    Changed();
  }

  void Save() {
    if (!unsaved_) return;
    std::ostringstream text;
    for (const auto& [key, entry] : entries_) {
      text << static_cast<char>(entry.first) << ' ' << std::quoted(key) << ' ' << std::quoted(entry.second) << '\n';
    }
    // The copy of a damaged file is a courtesy: that it cannot be written must not keep the values from the disk.
    const bool keptDamaged = !damaged_ || Attempt([&] {
      files::Replace(path_ + ".damaged", *damaged_, path_ + ".damaged.tmp");
      damaged_.reset();
    });
    unsaved_ = failing_ = !Attempt([&] { files::Replace(path_, text.str(), path_ + ".tmp"); });
    if (keptDamaged && !failing_) failureLogged_ = false;
  }

 private:
  void Load() {
    const std::optional<std::string> bytes = files::Read(path_);
    if (!bytes) return;
    EntryReader reader{WithoutByteOrderMark(*bytes)};
    while (!reader.AtEnd()) {
      const size_t line = reader.line();
      if (reader.SkipBlankLine()) continue;
      if (auto entry = reader.Entry()) {
        entries_[std::move(entry->key)] = {entry->kind, std::move(entry->value)};
        continue;
      }
      Log::Warning("The preferences in {} are damaged at line {}, which is left out", path_, line);
      reader.SkipLine();
      damaged_ = *bytes;
    }
  }

  void Changed() { unsaved_ = true; }

  /// Runs a write and tells whether it came through. Only the first failure after a complete save is logged.
  template <class Write>
  bool Attempt(Write&& write) {
    try {
      write();
      return true;
    } catch (const std::exception& error) {
      if (!std::exchange(failureLogged_, true)) Log::Exception(error);
      return false;
    }
  }

  /// A change is written at the end of its frame; after a failure the store tries again at a steady pace, with or
  /// without further changes, so that a disk that recovers gets them and one that does not is not tried every frame.
  void EndFrame() {
    if (!unsaved_) return;
    const double now = Time::realtimeSinceStartup();
    if (failing_ && now - lastTry_ < kRetryPause) return;
    lastTry_ = now;
    Save();
  }

  std::string path_;
  /// What a damaged file held, kept beside it before it is first replaced.
  std::optional<std::string> damaged_;
  std::map<std::string, std::pair<Kind, std::string>> entries_;
  /// Set from a change until a write of the file comes through.
  bool unsaved_ = false;
  /// Whether the last write of the file failed.
  bool failing_ = false;
  /// Set from a failed write, which was logged, until a save writes everything.
  bool failureLogged_ = false;
  /// When a frame last tried to save, in real seconds since start-up.
  double lastTry_ = 0;
  FrameStep step_{Phase::Present, [this] { EndFrame(); }};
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
