/*
 * Turns class descriptions into random JSON templates and XML actions, drawing its choices from
 * the shared `chance_`. Template builds the components of the subject first; on the way Component,
 * Fields and Value call one another down to single values, while Reference and Call note in
 * `referredTo_` the classes they point at. Only then does Template make a child for each noted
 * class, so that those paths lead to an object. Nested goes another way: it fills fixed text
 * patterns from a graph of which event raises which. Track writes events field by field through
 * EventField, and Action wraps finished tracks in a project.
 */
#include "app/Inventor.h"

#include <algorithm>
#include <functional>

#include <fmt/ranges.h>

#include "actions/timeline/Attributes.h"
#include "core/math/VInt3.h"
#include "engine/base/Error.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"

namespace game {
namespace {

/// "std::vector<engine::Key<float>, …>" is a "vector" of "engine::Key<float>" and more.
struct TypeName {
  // Both members are views into `spelling`, so the text behind it must outlive this object.
  explicit TypeName(std::string_view spelling) {
    // Without a '<' this is the length of the text: the name then runs to the end, the loop below
    // does not start and `arguments` stays empty.
    const std::size_t open = std::min(spelling.find('<'), spelling.size());
    // Only the part before '<' is searched, or the "::" inside an argument would count. When there
    // is no ':', npos + 1 wraps to 0, the start of the text.
    const std::size_t scope = spelling.substr(0, open).find_last_of(':') + 1;
    name = spelling.substr(scope, open - scope);
    while (name.ends_with(' ')) name.remove_suffix(1);
    int depth = 0;
    for (std::size_t at = open, start = open + 1; at < spelling.size(); ++at) {
      if (spelling[at] == '<') ++depth;
      // Commas count at depth 1 only. In "vector<map<int, float>, X>" the comma after "int" is at
      // depth 2, so "map<int, float>" stays one argument.
      if (depth == 1 && (spelling[at] == ',' || spelling[at] == '>')) {
        arguments.push_back(spelling.substr(start, at - start));
        // Skips the comma and the space after it.
        start = at + 2;
      }
      // Comes after the test above, which must still see depth 1 at the closing '>' to store the
      // last argument.
      if (spelling[at] == '>') --depth;
    }
  }

  std::string_view name;
  std::vector<std::string_view> arguments;
};

// Throws rather than returning null, so a misspelled or unregistered companion shows up at once.
const meta::Type& ClassNamed(std::string_view name) {
  const meta::Type* type = meta::FindType(name);
  if (type == nullptr) throw engine::Error("There is no class {}", name);
  return *type;
}

// Compares names along the lineage, so the base needs no C++ type here. A misspelled base raises
// no error; the answer is just false.
bool IsA(const meta::Type& type, std::string_view base) {
  return std::any_of(type.lineage.begin(), type.lineage.end(),
                     [&](const meta::Type* level) { return level->name == base; });
}

std::string Joined(const std::vector<std::string>& items) { return fmt::format("{}", fmt::join(items, ", ")); }

/// What a component needs on its object in order to do anything.
std::vector<const char*> CompanionsOf(const meta::Type& type) {
  // The first match wins. Companions of a companion are not looked up, so a class has to list here
  // everything that goes beside it, as UIScrollPage does with both Image and UIScrollRect.
  if (IsA(type, "MeshModifier")) return {"Text"};
  if (IsA(type, "ParticleSystem")) return {"ParticleRenderer"};
  if (IsA(type, "ParticleRenderer")) return {"ParticleSystem"};
  if (IsA(type, "MeshRenderer")) return {"MeshFilter"};
  if (IsA(type, "MeshFilter")) return {"MeshRenderer"};
  if (IsA(type, "CanvasScaler")) return {"Canvas"};
  if (IsA(type, "ImageEffect") || IsA(type, "UIModelCamera")) return {"Camera"};
  if (IsA(type, "UiSkeletonLoader")) return {"UiSkeleton"};
  if (IsA(type, "UIScrollPage") || IsA(type, "UICenterOnChild")) return {"Image", "UIScrollRect"};
  if (IsA(type, "Graphic") || IsA(type, "Transform")) return {};
  return {"Image"};
}

/// The methods of a class that events of scene data may call.
std::vector<const meta::Method*> BoundMethodsOf(const meta::Type& type) {
  std::vector<const meta::Method*> methods;
  // Walks the whole lineage, so inherited methods count too; a method bound at several levels is
  // listed once for each.
  for (const meta::Type* level : type.lineage) {
    for (const meta::Method& method : level->methods) {
      if (!method.bindings.empty()) methods.push_back(&method);
    }
  }
  return methods;
}

/// The components whose methods calls may name; the managers' would restart or end the game.
const std::vector<const meta::Type*>& Receivers() {
  // Worked out once, at the first call; classes registered later would be missing.
  static const std::vector<const meta::Type*> receivers = [] {
    const std::set<std::string> managers = {"BaseBehaviour", "BaseLuaMgr", "UpdateManager", "LauncherStep"};
    auto kinds = Inventor::KindsOf(meta::TypeOf<engine::Component>());
    std::erase_if(kinds, [&](const meta::Type* type) {
      // Dropping classes without bound methods lets Call and CallOf pick a method without checking
      // for an empty list. The managers are matched through the lineage, so classes derived from
      // them go as well.
      return BoundMethodsOf(*type).empty() || std::ranges::any_of(type->lineage, [&](const meta::Type* level) {
               return managers.contains(level->name);
             });
    });
    return kinds;
  }();
  return receivers;
}

// One binding with two or more parameters is enough, even if the method has shorter bindings
// beside it.
bool TakesSeveral(const meta::Method* method) {
  return std::ranges::any_of(method->bindings, [](const meta::Binding* binding) { return binding->takes.size() > 1; });
}

/// The receivers with a method of several parameters. They are few, and such a method reads a list of arguments.
const std::vector<const meta::Type*>& ReceiversOfSeveral() {
  static const std::vector<const meta::Type*> receivers = [] {
    // A copy, because the list of Receivers itself must stay whole. What is left may be empty,
    // which Call checks before choosing from it.
    auto kinds = Receivers();
    std::erase_if(kinds,
                  [](const meta::Type* type) { return std::ranges::none_of(BoundMethodsOf(*type), TakesSeveral); });
    return kinds;
  }();
  return receivers;
}

}  // namespace

std::vector<const meta::Type*> Inventor::KindsOf(const meta::Type& base) {
  std::vector<const meta::Type*> kinds;
  for (const meta::Type& type : meta::AllTypes()) {
    // Classes without a `create` function are passed over, since no object of them could be made.
    // The pointers lead to the registry's own entries.
    if (type.create && type.IsA(base)) kinds.push_back(&type);
  }
  return kinds;
}

std::string Inventor::Template(const meta::Type& component, const meta::Type* stranger) {
  // Drawn once for the whole template, so some templates are full of extremes (one value in 2) and
  // others nearly ordinary (one in 20).
  extremeOneIn_ = chance_.AnyOf({2, 6, 20});
  referredTo_.clear();
  leftBlank_ = false;
  // The companions come first.
  std::vector<const meta::Type*> kinds;
  for (const char* companion : CompanionsOf(component)) kinds.push_back(&ClassNamed(companion));
  // Entries of `kinds` below this index are companions; the component under test and the stranger
  // follow them.
  const std::size_t companions = kinds.size();
  kinds.push_back(&component);
  if (stranger != nullptr) kinds.push_back(stranger);
  selves_.clear();
  // Call reads `selves_` and `twinned_`, so both must be settled before the first component is
  // written. Kinds are compared by address, so `component` and `stranger` have to be the
  // registered descriptions themselves, not copies.
  std::ranges::copy_if(kinds, std::back_inserter(selves_), [](const meta::Type* kind) {
    return std::ranges::find(Receivers(), kind) != Receivers().end();
  });
  twinned_ = !selves_.empty() && chance_.OneIn(2);

  const auto components = [&] {
    std::vector<std::string> made;
    // A component that is itself a transform takes the place of the RectTransform, so the object
    // does not get two.
    if (!IsA(component, "Transform")) {
      made.push_back(chance_.OneIn(3) ? Component(ClassNamed("RectTransform")) : R"({"type": "RectTransform"})");
    }
    for (std::size_t at = 0; at < kinds.size(); ++at) {
      // An Image that is only a companion mostly stays bare, which leaves the variety to the
      // component under test.
      const bool plain = at < companions && kinds[at]->name == "Image" && !chance_.OneIn(4);
      made.push_back(plain ? R"({"type": "Image"})" : Component(*kinds[at]));
    }
    return Joined(made);
  };
  // Must run before the children are listed, because writing the components is what fills
  // `referredTo_`.
  const std::string subject = components();
  std::vector<std::string> children;
  // A second run of the same lambda: the twin has the same classes but freshly drawn values, and
  // may add to `referredTo_` too.
  if (twinned_) children.push_back(fmt::format(R"({{"name": "Twin", "components": [{}]}})", components()));
  // Reference and Call use "Subject/Image" and "Subject/Text" without noting them, so these two
  // children must be there in any case.
  referredTo_.insert({"Image", "Text"});
  // The set holds each class once, however often it was referred to, so no two of these children
  // share a name.
  for (const std::string& type : referredTo_) {
    children.push_back(
        fmt::format(R"({{"name": "{0}", "components": [{{"type": "RectTransform"}}, {{"type": "{0}"}}]}})", type));
  }
  return fmt::format(R"({{"name": "Root", "components": [{{"type": "RectTransform"}}{}], "children": [
    {{"name": "Subject", "components": [{}], "children": [{}]}}]}})",
                     IsA(component, "CanvasScaler") ? "" : R"(, {"type": "Canvas"})", subject, Joined(children));
}

std::string Inventor::Component(const meta::Type& type) {
  std::vector<std::string> keys = Fields(type);
  // The type goes in after the fields are made but stands first in the object. It also means the
  // list is never empty.
  keys.insert(keys.begin(), fmt::format(R"("type": "{}")", type.fullName()));
  return '{' + Joined(keys) + '}';
}

std::vector<std::string> Inventor::Fields(const meta::Type& type) {
  std::vector<std::string> keys;
  for (const meta::Field* field : type.savedFields()) {
    // "enabled" is never written, and about one in five of the other fields is left out, so that
    // reading also meets missing keys.
    if (field->name == "enabled" || chance_.OneIn(5)) continue;
    const std::string value =
        field->enumType() ? Member(*field->enumType()) : Value(meta::SimpleName(*field->saved->valueType));
    keys.push_back(fmt::format(R"("{}": {})", field->name, value));
  }
  return keys;
}

// Works on the unqualified name and calls itself for template arguments:
// "std::vector<engine::Key<float>, …>" gives up to three pairs such as [0.5, 2].
std::string Inventor::Value(std::string_view typeName) {
  const TypeName type(typeName);
  if (type.name == "bool") return Bool();
  if (type.name == "float" || type.name == "double") return Number();
  if (type.name == "int" || type.name == "long") return Integer();
  if (type.name == "short") return chance_.AnyOf({"-32768", "0", "1", "4", "32767"});
  if (type.name == "unsigned char") return chance_.AnyOf({"0", "1", "255"});
  // Has to follow the test for "unsigned char", which this prefix would also match and give
  // numbers beyond 255.
  if (type.name.starts_with("unsigned")) return chance_.AnyOf({"0", "1", "2", "4294967295"});
  if (type.name == "basic_string") return '"' + Text() + '"';
  // Always gives a value; the absent case arises when Fields leaves the key out.
  if (type.name == "optional") return Value(type.arguments[0]);
  if (type.name == "Ref" || type.name == "AssetRef") {
    const meta::Type* target = meta::FindType(TypeName(type.arguments[0]).name);
    // Sticky: once set, it stays set until the next Template, whatever is made after.
    leftBlank_ |= target == nullptr;
    return target ? Reference(*target, type.name == "AssetRef") : "null";
  }
  if (type.name == "Event") return Calls();
  if (type.name == "Key") {
    // Drawn in a statement of its own, since C++ does not fix which operand of + is evaluated
    // first. The same draws thus give the same text with any compiler.
    const std::string time = Number();
    return '[' + time + ", " + Value(type.arguments[0]) + ']';
  }
  if (type.name == "vector" || type.name == "map") {
    // Zero to three items, so empty lists and maps occur as well.
    std::vector<std::string> items(chance_.Below(4));
    for (std::string& item : items) {
      if (type.name == "map") item = '"' + Text() + "\": ";
      // A map's value type is its second argument, a vector's element type its first; further
      // arguments such as allocators are ignored. Map keys come from Text and may repeat.
      item += Value(type.arguments[type.name == "map" ? 1 : 0]);
    }
    return type.name == "map" ? '{' + Joined(items) + '}' : '[' + Joined(items) + ']';
  }
  // Catches enums inside other types, such as the elements of a vector. For a field that is an
  // enum itself, Fields goes straight to Member.
  for (const meta::EnumType& known : meta::AllEnums()) {
    if (known.name == type.name) return Member(known);
  }
  const meta::Type* record = meta::FindType(type.name);
  leftBlank_ |= record == nullptr;
  return record ? '{' + Joined(Fields(*record)) + '}' : "{}";
}

std::string Inventor::Reference(const meta::Type& type, bool mayBeAsset) {
  if (type.name == "AnimationClip" && chance_.OneIn(2)) return '{' + Joined(Fields(type)) + R"(, "name": "idle"})";
  // Looked up by exact class name, so a class derived from one of these does not get its assets.
  const std::map<std::string, std::vector<const char*>> stock = {
      {"Texture", {"picture"}}, {"Sprite", {"picture", "sliced"}},   {"Material", {"paint"}},
      {"Shader", {"glow"}},     {"AnimationClip", {"flag/wave"}},    {"Mesh", {"flag"}},
      {"AudioClip", {"tone"}},  {"TextAsset", {"bones", "regions"}}, {"SceneObject", {"thing"}}};
  // Objects and transforms can be named by path alone, without a component to look for.
  const bool isPlace = type.name == "SceneObject" || type.IsA(meta::TypeOf<engine::Transform>());
  if (mayBeAsset && stock.contains(type.name) && (!isPlace || chance_.OneIn(2))) {
    return fmt::format(R"({{"asset": "stock:{}"}})", chance_.AnyOf(stock.at(type.name)));
  }
  // The subject itself and its parent make cycles of what is meant to be a part.
  if (isPlace)
    return fmt::format(R"({{"ref": "{}"}})", chance_.AnyOf({"", "Subject", "Subject/Image", "Subject/Text"}));
  const auto kinds = KindsOf(type);
  // Only components can be put on a child object, so other classes end as null here. The test for
  // an empty list must precede the choice from it below.
  if (!type.IsA(meta::TypeOf<engine::Component>()) || kinds.empty() || chance_.OneIn(8)) return "null";
  // Insert returns the entry whether it is new or was there already. Template later names a child
  // after it, so a reference to a base class leads to a child with some class derived from it that
  // can be made.
  return fmt::format(R"({{"ref": "Subject/{}"}})", *referredTo_.insert(chance_.AnyOf(kinds)->fullName()).first);
}

std::string Inventor::Calls() {
  // Zero to two calls.
  std::vector<std::string> calls(chance_.Below(3));
  for (std::string& call : calls) call = Call();
  return '[' + Joined(calls) + ']';
}

std::string Inventor::Call() {
  if (chance_.OneIn(6)) {
    return fmt::format(R"({{"target": {{"ref": "Subject/Image"}}, "method": "SetActive", "argument": {}}})", Bool());
  }
  // `selves_` is empty when no class on the subject is a receiver; the call then goes to a child
  // instead.
  if (!selves_.empty() && chance_.OneIn(3)) {
    // Back into the object whose event makes the call, or into its twin, whose events may call back in turn.
    const meta::Type& type = *chance_.AnyOf(selves_);
    return CallOf(twinned_ && chance_.OneIn(2) ? "Subject/Twin" : "Subject", type, BoundMethodsOf(type));
  }
  const bool several = !ReceiversOfSeveral().empty() && chance_.OneIn(5);
  const meta::Type& type = *chance_.AnyOf(several ? ReceiversOfSeveral() : Receivers());
  std::vector<const meta::Method*> methods = BoundMethodsOf(type);
  // Something always remains, because ReceiversOfSeveral keeps only classes with such a method.
  if (several) std::erase_if(methods, std::not_fn(TakesSeveral));
  return CallOf("Subject/" + *referredTo_.insert(type.fullName()).first, type, methods);
}

std::string Inventor::CallOf(const std::string& target, const meta::Type& type,
                             const std::vector<const meta::Method*>& methods) {
  // Needs a list that is not empty and methods that have bindings; BoundMethodsOf sees to the
  // latter.
  const meta::Method& method = *chance_.AnyOf(methods);
  const meta::Binding& binding = *chance_.AnyOf(method.bindings);
  std::vector<std::string> keys = {fmt::format(R"("target": {{"ref": "{}"}})", target),
                                   fmt::format(R"("component": "{}")", type.fullName()),
                                   fmt::format(R"("method": "{}")", method.name)};
  // Left out, the argument of a method of one parameter is the event's own value, when the event has one of that kind.
  if (binding.takes.size() == 1 && chance_.OneIn(4)) return '{' + Joined(keys) + '}';
  std::vector<std::string> arguments;
  // Without parameters no "argument" is written, with one it is the bare value, and with more it
  // is a list: a float and an int may give "argument": [0.5, 3].
  for (const std::type_info* takes : binding.takes) arguments.push_back(Value(meta::SimpleName(*takes)));
  if (arguments.size() == 1) keys.push_back(R"("argument": )" + arguments.front());
  if (arguments.size() > 1) keys.push_back(R"("argument": [)" + Joined(arguments) + ']');
  return '{' + Joined(keys) + '}';
}

std::string Inventor::Nested(Nest shape) {
  // Builds the graph for `count` members by asking `targets` for the list of each.
  const auto every = [](int count, auto targets) {
    std::vector<std::vector<int>> lists(count);
    for (int self = 0; self < count; ++self) lists[self] = targets(self, count);
    return lists;
  };
  std::vector<std::vector<int>> raises;  // the members whose events the event of each member raises
  switch (shape) {
    case Nest::RaisesItself: raises = {{0}}; break;
    case Nest::ItselfTwiceAndTheNext:
      // With seven members, member 2 raises 2, 2 and 3, and member 6 raises 6, 6 and 0.
      raises = every(7, [](int self, int count) { return std::vector{self, self, (self + 1) % count}; });
      break;
    case Nest::AllOthers:
      raises = every(8, [](int self, int count) {
        std::vector<int> others;
        for (int other = 0; other < count; ++other) {
          if (other != self) others.push_back(other);
        }
        return others;
      });
      break;
    case Nest::Ring:
      // The remainder closes the ring: with nine members, member 8 raises member 0.
      raises = every(chance_.AnyOf({2, 9, 1000}), [](int self, int count) { return std::vector{(self + 1) % count}; });
      break;
    case Nest::Levels:
      // The one shape without a cycle. Each member names the next seven times and the last names
      // none, so unfolded from member 0 the last is reached 7^6 = 117649 times.
      raises = every(
          7, [](int self, int count) { return self + 1 < count ? std::vector<int>(7, self + 1) : std::vector<int>{}; });
      break;
  }
  nestedEvents_ = static_cast<int>(raises.size());

  // Each kind of member: what it is, and the calls that raise its event.
  struct Kind {
    // A format string used at run time, hence the doubled braces: {0} is the member's number and
    // {1} the calls its event makes.
    const char* components;
    // Inserted as they stand, not as format strings, so braces in them must not be doubled.
    std::vector<const char*> raise;
  };
  static const Kind kinds[] = {
      {R"({{"type": "UIScrollRect", "content": {{"ref": "Subject/N{0}/Row"}}, "onValueChanged": [{1}]}})",
       {R"("component": "UIScrollRect", "method": "SetContentPosition", "argument": [-10, 0])"}},
      {R"({{"type": "UIScrollRect", "content": {{"ref": "Subject/N{0}/Row"}}, "onValueChanged": [{1}]}})",
       {R"("component": "UIScrollRect", "method": "ResetScroll")"}},
      {R"({{"type": "Text", "text": "ab"}}, {{"type": "FXTypeWriter", "myEvent": [{1}]}})",
       {R"("component": "FXTypeWriter", "method": "Play")", R"("component": "FXTypeWriter", "method": "OnFinish")"}},
      {R"({{"type": "Text", "text": "ab"}}, {{"type": "TypeWriter", "myEvent": [{1}]}})",
       {R"("component": "TypeWriter", "method": "Play")", R"("component": "TypeWriter", "method": "OnFinish")"}},
  };
  std::vector<const Kind*> members(raises.size());
  // Kinds are drawn for each member on its own, so one graph mixes them. All must be drawn before
  // `raising` is used, which looks up the kind of the member being called.
  for (const Kind*& member : members) member = &kinds[chance_.Below(std::size(kinds))];
  const auto raising = [&](int member) {
    std::vector<std::string> calls;
    // A typewriter is raised by two calls, so each mention of it in the graph counts double.
    for (const char* call : members[member]->raise) {
      calls.push_back(fmt::format(R"({{"target": {{"ref": "Subject/N{}"}}, {}}})", member, call));
    }
    return Joined(calls);
  };
  std::vector<std::string> objects;
  for (std::size_t member = 0; member < members.size(); ++member) {
    std::vector<std::string> calls;
    // A target listed several times gets its calls several times, which is what makes the shapes
    // multiply.
    for (const int target : raises[member]) calls.push_back(raising(target));
    // The row is 60 wide in an object 40 wide, so the content overhangs its scroll rect by 20.
    objects.push_back(fmt::format(R"({{"name": "N{}", "components": [{{"type": "RectTransform", "sizeDelta": [40, 10]}},
      {}], "children": [{{"name": "Row", "components": [{{"type": "RectTransform", "sizeDelta": [60, 10]}}]}}]}})",
                                  member,
                                  fmt::format(fmt::runtime(members[member]->components), member, Joined(calls))));
  }
  // Anchors from 0 to 1 with no extra size stretch the subject over its parent. The button starts
  // at member 0, from which every shape reaches all its members.
  return fmt::format(
      R"({{"name": "Root", "components": [{{"type": "RectTransform"}}, {{"type": "Canvas"}}], "children": [
    {{"name": "Subject", "components": [{{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
      {{"type": "Image"}}, {{"type": "Button", "onClick": [{}]}}], "children": [{}]}}]}})",
      raising(0), Joined(objects));
}

std::string Inventor::Member(const meta::EnumType& type) {
  // Written as a number, not a name. An open enum gets an arbitrary integer half the time, which
  // need not be one of its members.
  return type.open && chance_.OneIn(2) ? Integer() : std::to_string(chance_.AnyOf(type.members).second);
}

std::string Inventor::Integer() {
  // Template and Track set the odds; "1" is listed twice to come up twice as often.
  return chance_.OneIn(extremeOneIn_) ? chance_.ExtremeInteger() : chance_.AnyOf({"0", "1", "1", "2", "3", "20"});
}

std::string Inventor::Number() {
  return chance_.OneIn(extremeOneIn_) ? chance_.ExtremeNumber() : chance_.AnyOf({"0", "0.05", "0.5", "1", "2", "30"});
}

std::string Inventor::Text() {
  // Value and EventField put these between quotes without escaping, in JSON and in XML. A new
  // entry must therefore have no double quote, backslash, '<' or '&'.
  return chance_.AnyOf(
      {"", "idle", "idle", "spark", "Image", "Subject/Text", "Head", "/", "stock", "1", "{0} {9", "中文 and 😀"});
}

std::string Inventor::Track(const meta::Type& event) {
  // Each track draws its own odds, so the tracks of one action can differ in how extreme they are.
  extremeOneIn_ = chance_.AnyOf({2, 6, 20});
  std::string events;
  // One to three events, never none.
  for (std::size_t count = 1 + chance_.Below(3); count > 0; --count) {
    events += fmt::format(R"(<Event time="{}" )", chance_.AnyOf({"0", "0.05", "0.1", "0.25"}));
    events += fmt::format(R"(length="{}">)", chance_.AnyOf({"0", "0.1", "0.3", "2000000"}));
    for (const meta::Field* field : event.savedFields()) events += chance_.OneIn(6) ? "" : EventField(*field);
    events += "</Event>\n";
  }
  // Three of the five choices are empty, so most tracks have neither attribute.
  const char* when = chance_.AnyOf({"", "", "", R"(execOnActionCompleted="true")", R"(execOnForceStopped="true")"});
  const char* condition = chance_.OneIn(8) ? R"(<Condition id="0" status="true"/>)" : "";
  return fmt::format(R"(<Track eventType="{}" enabled="true" {}>{}{}</Track>)", event.fullName(), when, condition,
                     events);
}

std::string Inventor::EventField(const meta::Field& field) {
  const auto element = [&](std::string_view tag, std::initializer_list<const char*> attributes, auto value) {
    std::string xml = fmt::format(R"(<{} name="{}")", tag, field.name);
    // Calls `value` anew for each attribute, so x, y and z differ from one another.
    for (const char* attribute : attributes) xml += fmt::format(R"( {}="{}")", attribute, value());
    return xml + "/>";
  };
  const auto array = [&](std::string_view tag, auto value) {
    std::string xml = fmt::format(R"(<Array name="{}" type="{}">)", field.name, tag);
    for (std::size_t count = chance_.Below(4); count > 0; --count) xml += element(tag, {"value"}, value);
    return xml + "</Array>";
  };
  // Three times in four one of 0, 1 and 2, the ids of the objects that Action declares; otherwise
  // any integer, which may match none. The two places must change together.
  const auto slot = [&] { return chance_.OneIn(4) ? Integer() : std::to_string(chance_.Below(3)); };
  const auto integer = [&] { return Integer(); };
  const auto number = [&] { return Number(); };
  const auto text = [&] { return Text(); };

  // Even an enum that is not open gets an arbitrary integer one time in eight here.
  if (field.enumType())
    return element("Enum", {"value"}, [&] { return chance_.OneIn(8) ? Integer() : Member(*field.enumType()); });
  // Must come before the plain int test, which would match too and write an "Int" instead.
  if (field.Attribute<ObjectTemplate>() && field.Holds<int>()) return element("TemplateObject", {"id"}, slot);
  if (field.Holds<int>()) return element("Int", {"value"}, integer);
  if (field.Holds<unsigned>()) return element("UInt", {"value"}, [&] { return Value("unsigned"); });
  if (field.Holds<bool>()) return element("Bool", {"value"}, [&] { return Bool(); });
  if (field.Holds<float>()) return element("Float", {"value"}, number);
  if (field.Holds<std::string>()) return element("String", {"value"}, text);
  if (field.Holds<VInt3>()) return element("Vector3i", {"x", "y", "z"}, integer);
  if (field.Holds<engine::Vector3>()) return element("Vector3", {"x", "y", "z"}, number);
  if (field.Holds<engine::Quaternion>()) return element("Quaternion", {"x", "y", "z", "w"}, number);
  if (field.Holds<std::vector<int>>()) return array("Int", slot);
  if (field.Holds<std::vector<bool>>()) return array("Bool", [&] { return Bool(); });
  if (field.Holds<std::vector<std::string>>()) return array("String", text);
  // A field type with no case above stops the run, so that it is not silently left out of the
  // tracks.
  throw engine::Error("The inventor cannot make up the event field {}", field.name);
}

std::string Inventor::Action(const std::string& tracks) {
  // Drawn ahead of the call below, because the order in which C++ evaluates arguments is not
  // fixed.
  const std::string loop = Bool();
  // `tracks` goes in unchanged, so it may hold several tracks one after the other, or none.
  return fmt::format(R"(<Project><TemplateObjectList><Object objectName="self" id="0" isTemp="false"/>
    <Object objectName="target" id="1" isTemp="false"/><Object objectName="made" id="2" isTemp="true"/></TemplateObjectList>
    <RefParamList><Int name="hit" value="1"/></RefParamList>
    <Action length="{}" loop="{}">{}</Action></Project>)",
                     chance_.AnyOf({"0", "0.001", "0.3", "0.3", "0.5", "2000000"}), loop, tracks);
}

}  // namespace game
