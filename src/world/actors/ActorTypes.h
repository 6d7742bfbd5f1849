#pragma once

namespace game {

enum class ActorTypeDef { Actor_Type_None = 0, Actor_Type_Npc = 1, Actor_Type_Hero = 2, Actor_Type_UiModel = 3 };
enum class ActorCampType { None = 0, Attack = 1, Defense = 2 };
enum class ActorBodyType { None = 0, Hero = 1, Fairy = 2 };

/// What advances by whole milliseconds of the game's scaled time.
class IUpdateLogic {
 public:
  virtual ~IUpdateLogic() = default;
  virtual void UpdateLogic(int delta) = 0;
};

}  // namespace game
