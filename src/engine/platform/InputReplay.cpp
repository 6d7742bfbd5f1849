#include "engine/platform/InputReplay.h"

#include <algorithm>
#include <sstream>

#include "engine/base/Error.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"

namespace engine {
namespace {

template <class T>
T Next(std::istream& words, std::string_view what) {
  T value{};
  if (!(words >> value)) throw Error("expected {}", what);
  return value;
}

std::string RestOf(std::istream& words, std::string_view what) {
  std::string rest;
  if (!std::getline(words.ignore(), rest)) throw Error("expected {}", what);
  return rest;
}

std::function<void()> ReadFingerEvent(std::istream& words, void (*feed)(int, Vector2)) {
  const int finger = Next<int>(words, "a finger");
  if (finger < 0) throw Error("fingers count from 0");
  const Vector2 position{Next<float>(words, "an x position"), Next<float>(words, "a y position")};
  return [=] { feed(finger, position); };
}

std::function<void()> ReadEvent(const std::string& kind, std::istream& words) {
  if (kind == "down") return ReadFingerEvent(words, InputFeed::FingerDown);
  if (kind == "move") return ReadFingerEvent(words, InputFeed::FingerMove);
  if (kind == "up") return ReadFingerEvent(words, InputFeed::FingerUp);
  if (kind == "pause" || kind == "resume") return [paused = kind == "pause"] { Application::SetPaused(paused); };
  if (kind == "key") {
    const auto name = Next<std::string>(words, "a key");
    const std::optional<Key> key = KeyNamed(name);
    if (!key) throw Error("unknown key \"{}\"", name);
    return [key = *key] {
      InputFeed::KeyDown(key);
      InputFeed::KeyUp(key);
    };
  }
  if (kind == "text") return [text = RestOf(words, "a text")] { InputFeed::Text(text); };
  throw Error("unknown event \"{}\"", kind);
}

}  // namespace

InputReplay::InputReplay(std::string_view text, std::string_view fileName) {
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (line.ends_with('\r')) line.pop_back();
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    try {
      AddLine(line);
    } catch (const Error& error) {
      throw Error("{}:{}: {}", fileName, number, error.what());
    }
  }
}

void InputReplay::AddLine(const std::string& line) {
  std::istringstream words(line);
  Passage& passage = passages_.back();
  if (Next<std::string>(words, "an event") == "await") {
    passage.awaited = RestOf(words, "a text");
    passages_.emplace_back();
    return;
  }

  words.seekg(0);
  const auto frame = Next<std::int64_t>(words, "a frame number");
  if (frame < 0) throw Error("expected a frame number");
  const auto kind = Next<std::string>(words, "an event");
  if (kind == "screenshot") {
    passage.screenshots.emplace(frame, RestOf(words, "a file"));
  } else {
    passage.events.emplace(frame, ReadEvent(kind, words));
  }
  if (std::string rest; words >> rest) throw Error("unexpected \"{}\"", rest);
}

std::vector<std::string> InputReplay::FeedUpTo(std::int64_t frame) {
  const Passage& last = passages_.front();
  if (passages_.size() > 1 && last.awaited.empty() && last.events.empty() && last.screenshots.empty()) {
    passages_.pop_front();
    origin_ = frame - 1;
  }

  Passage& passage = passages_.front();
  const auto isDue = [&](const auto& lines) { return !lines.empty() && lines.begin()->first <= frame - origin_; };
  while (isDue(passage.events)) passage.events.extract(passage.events.begin()).mapped()();
  std::vector<std::string> files;
  while (isDue(passage.screenshots)) files.push_back(passage.screenshots.extract(passage.screenshots.begin()).mapped());
  return files;
}

void InputReplay::Hear(std::string_view message) {
  std::string& awaited = passages_.front().awaited;
  if (message.find(awaited) != std::string_view::npos) awaited.clear();
}

bool InputReplay::takesScreenshots() const {
  return std::ranges::any_of(passages_, [](const Passage& passage) { return !passage.screenshots.empty(); });
}

}  // namespace engine
