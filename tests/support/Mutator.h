#pragma once

#include <cstddef>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

namespace support {

/// Damages valid data. The same seed gives the same choices on every machine.
class Mutator {
 public:
  explicit Mutator(unsigned seed) : random_(seed) {}

  std::size_t Below(std::size_t limit) { return random_() % limit; }
  bool OneIn(std::size_t times) { return Below(times) == 0; }

  template <class T>
  T AnyOf(std::initializer_list<T> choices) {
    return choices.begin()[Below(choices.size())];
  }
  template <class T>
  T AnyOf(const std::vector<T>& choices) {
    return choices[Below(choices.size())];
  }

  /// Numbers at the edges of what an `int` and a `float` hold, written out.
  std::string ExtremeInteger();
  std::string ExtremeNumber();

  /// Changes, cuts out or repeats a few bytes, or cuts the end off.
  std::string DamageBytes(std::string bytes);
  /// Mostly changes numbers and quoted words, which leaves a text readable and so gets past its parser.
  std::string DamageText(std::string text);
  /// Removes keys and entries of JSON, and sets whole numbers beyond the lists that they may count in; the JSON stays
  /// well-formed.
  std::string DamageJson(const std::string& text);

 private:
  void HitBytes(std::string& bytes);
  void HitNumber(std::string& text);
  void HitWord(std::string& text);

  std::mt19937 random_;
};

}  // namespace support
