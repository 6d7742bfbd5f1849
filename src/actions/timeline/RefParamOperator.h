#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "core/math/VInt3.h"
#include "engine/math/Quaternion.h"
#include "engine/meta/Type.h"

namespace game {

class Action;

/// A shared object of any class as a parameter's value; a text is one too.
class RefObject {
 public:
  RefObject() = default;
  template <class T>
  RefObject(std::shared_ptr<T> object) : object_(std::move(object)), type_(&typeid(T)) {}

  /// Null unless it was given as a `T`.
  template <class T>
  std::shared_ptr<const T> As() const {
    return object_ && *type_ == typeid(T) ? std::static_pointer_cast<const T>(object_) : nullptr;
  }

 private:
  std::shared_ptr<const void> object_;
  const std::type_info* type_ = nullptr;
};

/// The value of a reference parameter. Its kind is the alternative it holds.
using SRefParam = std::variant<bool, int, unsigned, float, VInt3, engine::Vector3, engine::Quaternion, RefObject>;

/// Writes a value into a saved field; throws unless the field has the value's type.
void WriteField(engine::Object& target, const meta::Field& field, const SRefParam& value);

/// Binds a parameter to a field of a template's track or event, and so to the same field in every copy.
struct RefData {
  const meta::Field* fieldInfo;
  const engine::Object* dataObject;

  /// Worked out when asked, since an event moves when an earlier one is added after it.
  int trackIndex() const;
  /// -1 for a binding to the track itself.
  int eventIdx() const;
};

/// The named, typed values of one action. The room of a cleared table is reused.
class RefParamOperator {
 public:
  struct Entry {
    std::string name;
    SRefParam value;
  };

  /// A name that is present keeps its value.
  void AddRefParam(std::string_view name, SRefParam value);

  /// False, and `value` untouched, when the name is missing or of another kind.
  template <class T>
  bool GetRefParam(std::string_view name, T& value) const {
    const T* held = std::get_if<T>(Find(name));
    if (held != nullptr) value = *held;
    return held != nullptr;
  }

  template <class T>
  std::shared_ptr<const T> GetRefParamObject(std::string_view name) const {
    const auto* held = std::get_if<RefObject>(Find(name));
    return held != nullptr ? held->As<T>() : nullptr;
  }

  /// Changes a parameter and the fields bound to it. A missing name or another kind changes nothing.
  void SetRefParam(std::string_view name, const SRefParam& value);
  /// Leaves the bound fields alone, and a parameter of another kind too.
  void SetOrAddRefParam(std::string_view name, const SRefParam& param);

  /// Null when missing; valid until the next change.
  const SRefParam* Find(std::string_view name) const;
  std::span<const Entry> refParamList() const { return {entries_.data(), count_}; }

  /// For templates.
  RefData AddRefData(const std::string& name, const meta::Field& field, const engine::Object& data);
  /// The bindings of a name in the owner's template.
  std::span<const RefData> GetSrcRefDataList(std::string_view name) const;
  /// Writes the owner's own fields; one of another type is passed over.
  void SetRefData(const SRefParam& value, std::span<const RefData> srcRefDataList);

  /// The bindings stay.
  void ClearParams();
  void Reset();

  /// The running copy that has this table; null in a template.
  Action* owner = nullptr;

 private:
  /// Tells whether there was a parameter of that name and kind.
  bool Replace(std::string_view name, const SRefParam& value);

  std::vector<Entry> entries_;
  std::size_t count_ = 0;
  std::map<std::string, std::vector<RefData>, std::less<>> refDataList;
};

}  // namespace game
