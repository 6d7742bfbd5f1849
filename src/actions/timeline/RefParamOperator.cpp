/*
 * Keeps named values and pushes a changed one into the fields bound to its name. Bindings are
 * recorded against a template's tracks and events; a running copy looks them up through its owner
 * and finds its own counterpart by track and event index. That works while the copy keeps the
 * template's order. Lookups are linear, over the entries in use.
 */
#include "actions/timeline/RefParamOperator.h"

#include "actions/timeline/Action.h"
#include "actions/timeline/Track.h"

namespace game {
namespace {

template <class T>
bool Fits(const meta::Field& field, const T& /*value*/) {
  return field.Holds<T>();
}

// Of the shared objects, just a std::string can go into a field, and that field has to be a
// string.
bool Fits(const meta::Field& field, const RefObject& value) {
  return field.Holds<std::string>() && value.As<std::string>();
}

}  // namespace

void WriteField(engine::Object& target, const meta::Field& field, const SRefParam& value) {
  std::visit(
      [&]<class T>(const T& held) {
        if constexpr (!std::is_same_v<T, RefObject>) {
          field.Set(target, held);
        } else if (const auto text = held.template As<std::string>()) {
          field.Set(target, *text);
        }
      },
      value);
}

// dataObject must be an event or a track: whatever is not an event is cast to Track unchecked.
int RefData::trackIndex() const {
  const auto* event = dynamic_cast<const BaseEvent*>(dataObject);
  return (event != nullptr ? event->track : static_cast<const Track*>(dataObject))->trackIndex;
}

int RefData::eventIdx() const {
  const auto* event = dynamic_cast<const BaseEvent*>(dataObject);
  return event != nullptr ? event->track->GetIndexOfEvent(event) : -1;
}

const SRefParam* RefParamOperator::Find(std::string_view name) const {
  for (const Entry& entry : refParamList()) {
    if (entry.name == name) return &entry.value;
  }
  return nullptr;
}

void RefParamOperator::AddRefParam(std::string_view name, SRefParam value) {
  if (Find(name) != nullptr) return;
  // Entries past count_ are left over from a cleared table, so the list grows when none of them
  // remains.
  if (count_ == entries_.size()) entries_.emplace_back();
  Entry& entry = entries_[count_++];
  entry.name = name;
  entry.value = std::move(value);
}

bool RefParamOperator::Replace(std::string_view name, const SRefParam& value) {
  for (Entry& entry : std::span(entries_).first(count_)) {
    // The kind has to match as well: an int does not replace an unsigned of the same name.
    if (entry.name != name || entry.value.index() != value.index()) continue;
    entry.value = value;
    return true;
  }
  return false;
}

void RefParamOperator::SetRefParam(std::string_view name, const SRefParam& value) {
  if (Replace(name, value)) SetRefData(value, GetSrcRefDataList(name));
}

void RefParamOperator::SetOrAddRefParam(std::string_view name, const SRefParam& param) {
  if (!Replace(name, param)) AddRefParam(name, param);
}

RefData RefParamOperator::AddRefData(const std::string& name, const meta::Field& field, const engine::Object& data) {
  return refDataList[name].emplace_back(RefData{&field, &data});
}

std::span<const RefData> RefParamOperator::GetSrcRefDataList(std::string_view name) const {
  if (owner == nullptr || !owner->refParamsSrc) return {};
  const auto& bindings = owner->refParamsSrc->refDataList;
  const auto found = bindings.find(name);
  return found == bindings.end() ? std::span<const RefData>() : found->second;
}

void RefParamOperator::SetRefData(const SRefParam& value, std::span<const RefData> srcRefDataList) {
  for (const RefData& binding : srcRefDataList) {
    Track* track = owner != nullptr ? owner->GetTrack(binding.trackIndex()) : nullptr;
    if (track == nullptr) continue;
    // The write may change times from which the track's quiet time was worked out.
    owner->Wake();
    const int index = binding.eventIdx();
    engine::Object* target = index < 0 ? static_cast<engine::Object*>(track) : track->GetEvent(index);
    // Tested beforehand because Set throws on a field of another type.
    const bool fits = std::visit([&](const auto& held) { return Fits(*binding.fieldInfo, held); }, value);
    if (target != nullptr && fits) WriteField(*target, *binding.fieldInfo, value);
  }
}

void RefParamOperator::ClearParams() {
  while (count_ > 0) entries_[--count_].value = false;
}

void RefParamOperator::Reset() {
  owner = nullptr;
  ClearParams();
}

}  // namespace game
