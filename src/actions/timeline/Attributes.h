#pragma once

#include <string>
#include <vector>

#include "core/EngineNames.h"

/// What an event class says about itself and its fields, for tools and for finding what an action needs.
/// The player reads none of it.
namespace game {

/// Class attribute: the event's family, such as "Battle".
struct EventCategory {
  std::string category;
};

/// Field attribute of an int that holds an object slot.
struct ObjectTemplate {
  /// The event fills the slot itself.
  bool dynamicObject = false;
  /// The component classes that the slot's object should have.
  std::vector<const meta::Type*> dependencies;

  bool CheckForDependencies(const SceneObject& object) const;
};

enum class AssetRefType { Action = 0, SkillID = 1, SkillCombine = 2, Prefab = 3, Particle = 4, Sound = 5 };

/// Field attribute of a text, or an array of texts, that names assets.
struct AssetReference {
  AssetRefType RefType;
};

/// Field attribute of a text that names an action.
struct ActionReference {};

}  // namespace game
