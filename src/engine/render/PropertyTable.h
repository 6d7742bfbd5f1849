#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/render/PropertyId.h"

namespace engine {

/// Values by shader property. There are only ever a few, so it is a plain list.
template <class T>
class PropertyTable {
 public:
  const T* Find(PropertyId property) const {
    const size_t index = IndexOf(property);
    return index < entries_.size() ? &entries_[index].second : nullptr;
  }

  void Set(PropertyId property, T value) {
    const size_t index = IndexOf(property);
    if (index == entries_.size()) entries_.emplace_back(property, T{});
    entries_[index].second = std::move(value);
  }

 private:
  size_t IndexOf(PropertyId property) const {
    const auto isIt = [&](const auto& entry) { return entry.first == property; };
    return std::find_if(entries_.begin(), entries_.end(), isIt) - entries_.begin();
  }

  std::vector<std::pair<PropertyId, T>> entries_;
};

}  // namespace engine
