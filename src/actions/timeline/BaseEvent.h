#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "actions/timeline/Attributes.h"
#include "core/math/Rounding.h"
#include "core/pools/ClassObjPool.h"
#include "engine/meta/Object.h"

namespace game {

class Action;
class Track;

/// The condition flag that each listed track must have. Null for none; templates share them with their copies.
using Conditions = std::shared_ptr<const std::map<int, bool>>;

/// The names of actions or assets, each with the value true.
using AssociatedNames = std::map<std::string, bool>;

/// Something that happens on a track. A concrete class derives from one of the four in TickEvent.h and
/// DurationEvent.h, is registered, and lists its fields once:
///
///     void Shake::Describe(meta::Class<Shake, TickEvent>& c) {
///       DescribeEvent(c, "Camera");
///       c.Field<&Shake::targetId>("targetId", Saved).With(ObjectTemplate{});
///     }
///
/// Action files and reference parameters write the saved fields, and a copy takes them all from its template, so
/// nothing of an earlier use survives in them. State that is not described is the class's own to clear in `OnUse`.
///
/// While a hook runs, its event, track and action stay valid whatever the hook stops. A hook that throws is logged.
class BaseEvent : public PooledClassObject, public engine::Object {
 public:
  void OnUse() override;

  /// Runs once on a template's event, after its fields were read.
  virtual void OnLoaded() {}
  virtual bool SupportEditMode() const { return false; }

  /// What the fields marked `AssetReference` name: the texts, and for resources the arrays of texts too.
  virtual AssociatedNames GetAssociatedActions() const;
  virtual AssociatedNames GetAssociatedResources() const;

  /// A copy from the pool of the event's own class.
  BaseEvent* Clone() const;
  /// An override copies only what is not described, such as what `OnLoaded` worked out.
  virtual void CopyData(const BaseEvent& src);

  float timeSec() const { return FromThousandths(time); }
  bool CheckConditions(const Action& action) const;

  static void Describe(meta::Class<BaseEvent, engine::Object>& c);

  /// The trait of a class that overrides a hook which runs in every step; others cost nothing between their times.
  static constexpr unsigned kCalledEveryStep = 1;

  int time = 0;  ///< milliseconds on the track's clock
  Conditions waitForConditions;
  Track* track = nullptr;

 protected:
  /// Makes the class known to action files by its bare name, and gives it its category if it has one.
  template <class T, class Base>
  static void DescribeEvent(meta::Class<T, Base>& c, std::string_view category = {}) {
    c.InNamespace("ZUB");
    if (!category.empty()) c.With(EventCategory{std::string(category)});
  }
};

}  // namespace game
