#pragma once

namespace lua {
class State;
}

namespace game {

/// Opens LPeg, BitOp, LuaSocket and cjson, and before them whichever of the message encoders "pb", "sproto.core" and
/// "protobuf.c" has a shared library on the state's C module path.
void OpenNativeModules(lua::State& state);

}  // namespace game
