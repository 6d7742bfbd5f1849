#pragma once

#include <algorithm>
#include <limits>

namespace game {

/// Progress toward a total; a negative total stands for one that is never reached.
class Counter {
 public:
  explicit Counter(float total) : _total(total < 0 ? kInfinity : total) {}

  void Redefine(float total) { *this = Counter(total); }
  void Reset() { _current = 0; }
  void Exceed() { _current = _total; }
  void Infinity() { Redefine(kInfinity); }

  /// Adds `delta`, stopping at the total, and tells whether the total is reached.
  bool Increase(float delta) {
    const float sum = _current + delta;
    _current = sum < _total ? sum : _total;
    return sum >= _total;
  }

  bool IsExceed() const { return _current >= _total; }
  bool IsNotExceed() const { return _current < _total; }
  bool IsInfinity() const { return _total == kInfinity; }
  bool IsPositiveFinity() const { return _total > 0 && _total < kInfinity; }
  bool IsZero() const { return _total == 0; }

  float Current() const { return _current; }
  float Total() const { return _total; }
  float CurrentNormalized() const { return IsPositiveFinity() ? std::min(_total, _current) / _total : 1; }
  float Remain() const { return IsPositiveFinity() ? std::max(0.0F, _total - _current) : 0; }
  float RemainNormalized() const { return IsPositiveFinity() ? Remain() / _total : 0; }

 private:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  float _current = 0;
  float _total;
};

}  // namespace game
