#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/meta/Type.h"
#include "support/Mutator.h"

namespace game {

/// Makes up templates and action files from the class descriptions, so that a new class or field is covered as soon as
/// it is registered. The data is well-formed, but its values are anything from ordinary to extreme.
/// It refers to the assets of the bundle "stock".
class Inventor {
 public:
  explicit Inventor(support::Mutator& chance) : chance_(chance) {}

  /// The registered classes below `base` that can be made.
  static std::vector<const meta::Type*> KindsOf(const meta::Type& base);

  /// A template with a component of that class, and with what that needs beside it and refers to.
  /// A `stranger` is one more class to put on the same object.
  std::string Template(const meta::Type& component, const meta::Type* stranger);
  /// Whether the last template has an empty value for a class that is not described until such a value has been read.
  bool leftBlank() const { return leftBlank_; }

  /// The ways in which events of scene data can raise one another so that their calls would multiply.
  enum class Nest { RaisesItself, ItselfTwiceAndTheNext, AllOthers, Ring, Levels };
  static constexpr Nest kNests[] = {Nest::RaisesItself, Nest::ItselfTwiceAndTheNext, Nest::AllOthers, Nest::Ring,
                                    Nest::Levels};
  /// A template of scroll rects and typewriters "Subject/N0", "Subject/N1" and on, whose events' calls raise one
  /// another's events in that shape, and of a button over the whole screen that raises the event of "N0".
  std::string Nested(Nest shape);
  /// The number of events in the last such template.
  int nestedEvents() const { return nestedEvents_; }

  /// A track of a few events of that class.
  std::string Track(const meta::Type& event);
  std::string Action(const std::string& tracks);

 private:
  std::string Component(const meta::Type& type);
  std::vector<std::string> Fields(const meta::Type& type);
  /// `typeName` is as C++ spells it.
  std::string Value(std::string_view typeName);
  std::string Reference(const meta::Type& type, bool mayBeAsset);
  std::string Member(const meta::EnumType& type);
  std::string Integer();
  std::string Number();
  std::string Text();
  std::string Bool() { return chance_.OneIn(2) ? "true" : "false"; }

  std::string EventField(const meta::Field& field);
  /// The calls that an engine event of scene data makes.
  std::string Calls();
  std::string Call();
  std::string CallOf(const std::string& target, const meta::Type& type,
                     const std::vector<const meta::Method*>& methods);

  support::Mutator& chance_;
  /// One value in so many is extreme. A file of nothing but extremes would seldom get far.
  std::size_t extremeOneIn_ = 1;
  /// The classes of the components that the template in the making refers to.
  std::set<std::string> referredTo_;
  /// The classes on the subject of the template in the making whose methods calls may name, so that its events can
  /// call back into the object itself, and into its twin "Subject/Twin" of the same classes when it has one.
  std::vector<const meta::Type*> selves_;
  bool twinned_ = false;
  bool leftBlank_ = false;
  int nestedEvents_ = 0;
};

}  // namespace game
