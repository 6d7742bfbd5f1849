#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/EngineNames.h"
#include "core/singletons/Singleton.h"

namespace game {

/// What a battle shares: its side anchors, its clock and its time scale. Scripts call `Init` and `UnInit` around one.
class BattleMgr : public Singleton<BattleMgr> {
 public:
  using Names = std::optional<std::vector<std::string>>;

  static constexpr std::string_view BattleAudioPath = "Sounds/Aud_Battle/";

  /// The battle scene sets these.
  Ref<Transform> AttackSide;
  Ref<Transform> DefenseSide;
  /// What the materials of a dying hero are copied from; loaded on first use.
  AssetRef<Material> DeathDissolve;

  void Init() override;
  /// Drops the moving effects, the pooled instances and the heroes, and puts the game's time back to normal.
  /// The clock, the scales and the anchors keep their values.
  void UnInit() override;

  /// Advances the clock by seconds of battle time and, while initialised, the moving effects.
  void Tick(float deltaTime);

  float Time() const { return _Time; }
  float TimeScale() const { return _TimeScale; }
  /// What `SetTimeScale` last chose, to return to after a temporary change.
  float LastTimeScale() const { return _LastTimeScale; }

  /// Both reach the timelines, the actors' clocks and clips, and the heroes' effects. A scale is from 0 to 100, as
  /// every time scale.
  void SetTimeScale(float timeScale);
  void SetTimeScaleNoLast(float timeScale);

  void PreloadLoadActionResources(const Names& actionNames);
  /// Sees that an instance of each effect waits in its pool.
  void PrepareGameEffects(const Names& effects);

  static void Describe(meta::Class<BattleMgr, Singleton>& c);

 private:
  friend Singleton;
  BattleMgr();

  /// Sets a time scale that the caller has checked, and logs what its receivers throw under `operation`'s name.
  void Apply(float timeScale, std::string_view operation);

  float _Time = 0;
  float _TimeScale = 1;
  float _LastTimeScale = 1;
};

}  // namespace game
