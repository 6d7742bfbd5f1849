#include "pack/SourceChecks.h"

#include <algorithm>
#include <memory>
#include <sstream>

#include <lauxlib.h>
#include <lua.h>
#include <nlohmann/json.hpp>

#include "engine/base/Error.h"

namespace pack {
namespace {

using engine::Error;
using Json = nlohmann::json;

constexpr int kDeepestNesting = 1000;

/// Tells the line that a stream over `text` has been read to.
class LineCounter {
 public:
  LineCounter(const std::string& text, std::streambuf& stream) : text_(text), stream_(stream) {}

  int line() {
    // The last character read belongs to the line that it ends.
    const std::streamoff last = stream_.pubseekoff(0, std::ios::cur, std::ios::in) - std::streampos(1);
    for (; counted_ < last; ++counted_) line_ += text_[counted_] == '\n';
    return line_;
  }

 private:
  const std::string& text_;
  std::streambuf& stream_;
  std::streamoff counted_ = 0;
  int line_ = 1;
};

/// The parser's message without its error number and its own account of the place.
std::string_view ReasonOf(std::string_view message) {
  const size_t end = message.find(message.find("parse error") != std::string_view::npos ? ": " : "] ");
  return end == std::string_view::npos ? message : message.substr(end + 2);
}

}  // namespace

void CheckLua(std::string_view source, const std::string& file) {
  if (source.starts_with(LUA_SIGNATURE[0])) throw Error("{}:1: expected source text, not a compiled chunk", file);
  const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), lua_close);
  // Lua shortens long chunk names, so it gets none and its message begins with ":LINE:".
  if (luaL_loadbuffer(state.get(), source.data(), source.size(), "=") != 0) {
    throw Error("{}{}", file, lua_tostring(state.get(), -1));
  }
}

std::vector<AssetUse> CheckJson(const std::string& text, const std::string& file) {
  std::istringstream stream(text);
  LineCounter lines(text, *stream.rdbuf());
  const auto place = [&] { return fmt::format("{}:{}", file, lines.line()); };

  std::vector<AssetUse> uses;
  bool afterAssetKey = false;
  const auto visit = [&](int depth, Json::parse_event_t event, const Json& value) {
    if (depth > kDeepestNesting) throw Error("nested too deeply");
    if (afterAssetKey && value.is_string() && event == Json::parse_event_t::value) {
      uses.push_back({engine::AssetAddress::Parse(value.get_ref<const std::string&>()), place()});
    }
    afterAssetKey = event == Json::parse_event_t::key && value == "asset";
    return true;
  };

  try {
    if (!Json::parse(stream, visit).is_object()) throw Error("expected one JSON object");
  } catch (const Json::exception& error) {
    throw Error("{}: {}", place(), ReasonOf(error.what()));
  } catch (const Error& error) {
    throw Error("{}: {}", place(), error.what());
  }
  return uses;
}

}  // namespace pack
