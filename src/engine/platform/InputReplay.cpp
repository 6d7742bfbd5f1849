#include "engine/platform/InputReplay.h"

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

std::function<void()> ReadFingerEvent(std::istream& words, void (*feed)(int, Vector2)) {
  const int finger = Next<int>(words, "a finger");
  if (finger < 0) throw Error("fingers count from 0");
  const Vector2 position{Next<float>(words, "an x position"), Next<float>(words, "a y position")};
  return [=] { feed(finger, position); };
}

std::function<void()> ReadEvent(std::istream& words) {
  const auto kind = Next<std::string>(words, "an event");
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
  if (kind == "text") {
    std::string text;
    if (!std::getline(words.ignore(), text)) throw Error("expected a text");
    return [text] { InputFeed::Text(text); };
  }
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
  const auto frame = Next<std::int64_t>(words, "a frame number");
  if (frame < 0) throw Error("expected a frame number");
  events_.emplace(frame, ReadEvent(words));
  if (std::string rest; words >> rest) throw Error("unexpected \"{}\"", rest);
}

void InputReplay::FeedUpTo(std::int64_t frame) {
  while (!events_.empty() && events_.begin()->first <= frame) events_.extract(events_.begin()).mapped()();
}

}  // namespace engine
