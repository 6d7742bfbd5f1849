#pragma once

#include <string_view>

#include "core/EngineNames.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Text;
}

/// What both update screens do with their parts. Any part may be missing, or gone with its scene.
namespace game::screen {

inline SceneObject* Find(const SceneObject* parent, std::string_view path) {
  return parent != nullptr ? parent->FindChild(path).get() : nullptr;
}

template <class T>
T* Find(const SceneObject* parent, std::string_view path) {
  const SceneObject* part = Find(parent, path);
  return part != nullptr ? part->FindComponent<T>() : nullptr;
}

void SetText(engine::Text* label, std::string_view text);
void SetActive(SceneObject* part, bool on);
/// The advice to players is for the region "cn" only.
void ShowAdviceByRegion(SceneObject* advice);
/// What the exit buttons do: quits through the publisher's SDK when its bridge exists, and by itself otherwise or
/// when that fails.
void Exit();

}  // namespace game::screen
