/*
 * Holds one table of layer names in a service and translates between names and numbers. Access by
 * number goes through Checked, so a bad number throws before it can index the table.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <array>

#include "engine/base/Service.h"
#include "engine/meta/Class.h"

namespace engine {
namespace {

struct LayerNames : std::array<std::string, Layers::kCount> {
  LayerNames() {
    at(Layers::kDefault) = "Default";
    at(Layers::kIgnoreRaycast) = "Ignore Raycast";
    at(Layers::kUi) = "UI";
    at(Layers::kUiModel) = "UIModel";
  }
};

}  // namespace

int Layers::Checked(int layer) {
  if (layer < 0 || layer >= kCount) throw Error("a layer is a number from 0 to {}, not {}", kCount - 1, layer);
  return layer;
}

int Layers::NameToLayer(std::string_view name) {
  const LayerNames& names = Service<LayerNames>();
  const auto found = std::find(names.begin(), names.end(), name);
  // Unnamed layers hold an empty string, so without the first test an empty name would match layer
  // 1.
  return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

const std::string& Layers::LayerToName(int layer) { return Service<LayerNames>()[Checked(layer)]; }

// Names may repeat; NameToLayer then gives the lowest number. An empty name frees the layer.
void Layers::SetName(int layer, std::string_view name) { Service<LayerNames>()[Checked(layer)] = name; }

void Layers::Describe(meta::Class<Layers>& c) {
  c.Publish("Engine");
  c.Static<&Layers::NameToLayer>("NameToLayer");
  c.Static<&Layers::LayerToName>("LayerToName");
  c.Static<&Layers::SetName>("SetName");
}

}  // namespace engine
