#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Error.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/meta/Source.h"

namespace engine {

/// A value at a moment. Two keys of the same time make a jump.
template <class T>
struct Key {
  float time = 0;
  T value{};
};

/// The value a share `t` (0..1) of the way from one to the other.
template <class T>
T Blend(const T& from, const T& to, float t) {
  return T::Lerp(from, to, t);
}
inline float Blend(float from, float to, float t) { return Lerp(from, to, t); }

/// How two neighbouring keys are joined: by a straight line, and rotations along the arc between them.
template <class T>
T Join(const T& from, const T& to, float t) {
  return Blend(from, to, t);
}
inline Quaternion Join(Quaternion from, Quaternion to, float t) { return Quaternion::Slerp(from, to, t); }

/// The first of the keys, which are in order of time, that lies after `time`.
template <class Keys>
auto KeyAfter(const Keys& keys, float time) {
  return std::upper_bound(keys.begin(), keys.end(), time, [](float at, const auto& key) { return at < key.time; });
}

/// The value at `time`: joined between keys, constant outside them, and `otherwise` without any.
template <class T>
T Sample(const std::vector<Key<T>>& keys, float time, const T& otherwise = {}) {
  if (keys.empty()) return otherwise;
  const auto next = KeyAfter(keys, time);
  if (next == keys.begin()) return next->value;
  const auto& last = *(next - 1);
  if (next == keys.end()) return last.value;
  return Join(last.value, next->value, InverseLerp(last.time, next->time, time));
}

template <class Keys>
void SortByTime(Keys& keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

/// The time of the last key; 0 without any.
template <class Keys>
float EndTime(const Keys& keys) {
  return keys.empty() ? 0 : keys.back().time;
}

}  // namespace engine

/// Keys are saved as `[[time, value], ...]`, in any order.
template <class T>
struct meta::Codec<std::vector<engine::Key<T>>> {
  static void Read(std::vector<engine::Key<T>>& keys, const Source& source) {
    keys.clear();
    source.EachItem([&](const Source& pair) {
      engine::Key<T>& key = keys.emplace_back();
      int count = 0;
      pair.EachItem([&](const Source& item) {
        count++ == 0 ? Codec<float>::Read(key.time, item) : Codec<T>::Read(key.value, item);
      });
      if (count != 2) throw engine::Error("expected [time, value]");
    });
    engine::SortByTime(keys);
  }
  static void Redirect(std::vector<engine::Key<T>>&, const Remap&) {}
};
