#pragma once

#include <span>
#include <string_view>

#include "engine/lua/Convert.h"

namespace game {

/// The script functions that native code calls: `LuaFun::GameUpdate().Call(deltaTime)`.
///
/// Reading an entry looks its function up once, and again for as long as it is missing. A missing function is empty,
/// and calling that does nothing. An error in the script throws.
class LuaFun {
 public:
  /// Whether a failed look-up writes a line to the log.
  enum Miss { kLogged, kSilent };

  struct Entry {
    std::string_view name;
    Miss miss;

    lua::Function operator()() const;
  };

  static constexpr Entry NetWorkStart{"NetWork.Start", kLogged};
  static constexpr Entry NetWorkUnload{"NetWork.Unload", kLogged};
  /// (code, text)
  static constexpr Entry NetWorkOnSocket{"NetWork.OnSocket", kLogged};

  static constexpr Entry GameStart{"GameApp.Start", kLogged};
  static constexpr Entry GameLogic{"GameApp.Logic", kLogged};
  /// (deltaTime)
  static constexpr Entry GameUpdate{"GameApp.Update", kSilent};
  /// (paused)
  static constexpr Entry GamePause{"GameApp.OnApplicationPause", kLogged};
  static constexpr Entry GameAskQuit{"GameApp.AskQuit", kLogged};
  /// (code text, payload)
  static constexpr Entry GameSdkResult{"GameApp.SdkResult", kLogged};
  /// (message)
  static constexpr Entry GamePopNotify{"GameApp.PopNotify", kLogged};
  /// (itemId) gives the icon's id.
  static constexpr Entry GetIconByItemId{"GameApp.GetIconByItemId", kLogged};
  /// (progress from 0 to 1)
  static constexpr Entry GameLoadingProgress{"GameApp.SetLoadingProgress", kLogged};
  /// (Vector2 position, touchType)
  static constexpr Entry GameButtonTouchEffect{"GameApp.SetButtonTouchEffect", kLogged};
  static constexpr Entry GameResNeedUpdate{"GameApp.ResNeedUpdate", kLogged};

  /// (deltaTime)
  static constexpr Entry WorldMapUpdate{"MarchMapMgr.UpdateTick", kSilent};
  static constexpr Entry WorldMapViewChangeFrame{"MarchMapMgr.ViewChangeFrame", kSilent};
  static constexpr Entry WorldMapViewChangeSec{"MarchMapMgr.ViewChangeSec", kSilent};
  /// (transform, Vector3 screen position, -1)
  static constexpr Entry MarchMapClick{"MarchMapMgr.OnMapClick", kLogged};

  /// Both take (Vector3 position).
  static constexpr Entry MainCityDragStart{"MainCityMgr.OnDragStart", kLogged};
  static constexpr Entry MainCityDragEnd{"MainCityMgr.OnDragEnd", kLogged};
  /// (transform)
  static constexpr Entry MainCityClick{"MainCityMgr.OnCityClick", kLogged};
  /// (the trigger's object, the entering object)
  static constexpr Entry NpcTrigger{"MainCityMgr.OnNpcTrigger", kLogged};
  /// (deltaTime)
  static constexpr Entry MainCityUpdate{"MainCityMgr.UpdateTick", kSilent};

  /// (transform, Vector3 screen position)
  static constexpr Entry AssignMapClick{"AssignMapMgr.OnMapClick", kLogged};
  /// All three take (the dragged component, Vector3 position).
  static constexpr Entry AssignMapDragStart{"AssignMapMgr.OnMapDragStart", kLogged};
  static constexpr Entry AssignMapDragEnd{"AssignMapMgr.OnMapDragEnd", kLogged};
  static constexpr Entry AssignMapDragHandle{"AssignMapMgr.OnMapDragHandle", kLogged};

  /// (deltaTime)
  static constexpr Entry BattleUpdate{"TurnBattleMgr.UpdateTick", kSilent};
  /// (sourceId, targetId, skillId text, skill sequence, impact sequence)
  static constexpr Entry SkillImpact{"TurnBattleMgr.SkillImpact", kSilent};
  /// (sourceId, skillId text, skill sequence, impact sequence)
  static constexpr Entry SkillImpactAll{"TurnBattleMgr.SkillImpactAll", kSilent};
  /// (transform)
  static constexpr Entry ActorClick{"TurnBattleMgr.ActorClick", kSilent};

  /// Lets go of every function; until `Reset`, every entry reads as missing without a look-up.
  static void Destroy();
  static void Reset();
  /// Either lets go of every function, so that each is looked up again.
  static void Dispose() { Clear(); }
  static void Clear();

  /// Calls any function with `args` as one sequence; a missing one is skipped silently.
  static void Call(std::string_view funname, std::span<const lua::Value> args);
};

}  // namespace game
