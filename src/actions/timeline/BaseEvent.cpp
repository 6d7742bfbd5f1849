/*
 * Copies events through a pool for each class and gathers the names that their asset reference
 * fields hold. Clone takes an event from the pool, then CopyData writes the template's saved
 * fields and conditions into it. Both tasks need the class's description, so an unregistered class
 * raises an error.
 */
#include "actions/timeline/BaseEvent.h"

#include <unordered_map>

#include "actions/timeline/Action.h"
#include "actions/timeline/ActionMetaRepository.h"
#include "engine/meta/Class.h"

namespace game {
namespace {

/// One pool for each event class, made from its description.
class EventPools {
 public:
  ClassObjPoolBase& Of(const meta::Type& type) {
    // The cast relies on the description being that of an event class, which Clone ensures by
    // passing the event's own.
    const auto make = [&type] { return std::unique_ptr<BaseEvent>(static_cast<BaseEvent*>(type.create().release())); };
    return pools_.try_emplace(&type, make).first->second;
  }

 private:
  std::unordered_map<const meta::Type*, ClassObjPoolBase> pools_;
};

const meta::Type& Description(const BaseEvent& event) {
  if (event.type() == nullptr) throw engine::Error("{} is not registered", meta::SimpleName(typeid(event)));
  return *event.type();
}

AssociatedNames Named(const BaseEvent& event, bool withArrays) {
  using Texts = std::vector<std::string>;
  AssociatedNames names;
  // The list is not null here, since the description belongs to a class derived from BaseEvent.
  for (const AssetReferenceMeta& entry : *ActionMetaRepository::Ins()->GetAssociatedResourcesMeta(Description(event))) {
    const meta::Field& field = *entry.MetaFieldInfo;
    if (field.Holds<std::string>()) names[field.Get<std::string>(event)] = true;
    if (!withArrays || !field.Holds<Texts>()) continue;
    for (const std::string& name : field.Get<Texts>(event)) names[name] = true;
  }
  return names;
}

}  // namespace

void BaseEvent::OnUse() {
  time = 0;
  waitForConditions = nullptr;
  // A copy belongs to no track until one is assigned, as CopyData does not take over the
  // template's.
  track = nullptr;
}

AssociatedNames BaseEvent::GetAssociatedActions() const { return Named(*this, false); }
AssociatedNames BaseEvent::GetAssociatedResources() const { return Named(*this, true); }

BaseEvent* BaseEvent::Clone() const {
  auto& copy = static_cast<BaseEvent&>(engine::Service<EventPools>().Of(Description(*this)).Take());
  copy.CopyData(*this);
  return &copy;
}

void BaseEvent::CopyData(const BaseEvent& src) {
  meta::CopySaved(*this, src);
  // The conditions are not a described field, so CopySaved passes them over; the copy shares the
  // same map.
  waitForConditions = src.waitForConditions;
}

bool BaseEvent::CheckConditions(const Action& action) const {
  // An event without conditions counts as having them met.
  return !waitForConditions || action.Meets(*waitForConditions);
}

void BaseEvent::Describe(meta::Class<BaseEvent, engine::Object>& c) {
  DescribeEvent(c);
  c.Field<&BaseEvent::time>("time", Saved);
}

}  // namespace game
