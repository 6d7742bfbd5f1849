/*
 * Builds an action template from the XML of a project. Fill sets the order: timeline settings,
 * object slots, parameters, then tracks with their events and conditions. Event types and field
 * names are resolved through the meta classes, and values pass from ActionElement through Assign
 * into the fields. An unknown event type or field is logged and skipped, whereas a malformed or
 * missing required attribute throws and ends the reading.
 */
#include "actions/loader/ActionFile.h"

#include <algorithm>

#include "actions/loader/ActionElement.h"
#include "actions/timeline/DurationEvent.h"
#include "actions/timeline/TickEvent.h"
#include "actions/timeline/ZubLogger.h"
#include "core/text/Parse.h"
#include "core/text/Text.h"
#include "engine/meta/Class.h"

namespace game {
namespace {

/// Null unless the name is that of a concrete event class.
const meta::Type* FindEventType(const std::string& name) {
  const meta::Type* type = meta::FindType(name);
  if (type == nullptr || type->create == nullptr) return nullptr;
  return type->IsA(meta::TypeOf<TickEvent>()) || type->IsA(meta::TypeOf<DurationEvent>()) ? type : nullptr;
}

int EnumValue(const meta::Field& field, const ActionElement& element) {
  if (field.enumType() == nullptr) throw engine::Error("the field {} is no enumeration", field.name);
  const std::optional<int> member = field.enumType()->Find(Trim(element.Text("value")));
  // The text may be a member's name or a number; Int throws when it is neither.
  return member ? *member : element.Int("value");
}

/// One file on its way into a template.
class Reader {
 public:
  explicit Reader(std::string_view xml) : xml_(xml) {
    const auto result = document_.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw ActionFile::NotXml("{} in line {}", result.description(), LineAt(result.offset));
  }

  void Fill(Action& action) {
    action_ = &action;
    const ActionElement timeline = Section("Action");
    // Without this section the action keeps its default length and loop, and the track loop below
    // finds no children.
    if (timeline) {
      At(timeline, [&] {
        action.length = timeline.Milliseconds("length");
        action.loop = timeline.Bool("loop");
      });
    }
    action.setTemplateObjectIds(ReadObjects(false));
    // Parameters must be in place before the tracks, because Assign looks them up while it writes
    // each field.
    for (const ActionElement& param : Section("RefParamList").Children()) At(param, [&] { LoadRefParamNode(param); });
    for (const ActionElement& track : timeline.Children()) At(track, [&] { ReadTrack(track); });
  }

  /// A child of the document element, which must be a project.
  ActionElement Section(const char* tag) const {
    const ActionElement root(document_.document_element());
    // Any other root yields an empty element, which has no children, so callers can loop over the
    // result without a check.
    return root.tag() == "Project" ? root.Child(tag) : ActionElement({});
  }

  Action::ObjectIds ReadObjects(bool lastingOnly) const {
    Action::ObjectIds ids;
    for (const ActionElement& object : Section("TemplateObjectList").Children()) {
      // Only the exact text "false" marks a lasting object; one without the attribute counts as
      // temporary.
      if (lastingOnly && object.Text("isTemp", "") != "false") continue;
      At(object, [&] {
        const int id = object.Int("id");
        if (id >= Action::kMostSlots) throw engine::Error("an action has no slot {}", id);
        // emplace keeps the earlier entry and reports false for a repeated name. Two different
        // names may still share one slot.
        if (!ids.emplace(object.Text("objectName"), id).second) throw engine::Error("its name is taken");
      });
    }
    return ids;
  }

 private:
  /// An error that already says where it happened.
  class Located : public engine::Error {
   public:
    using Error::Error;
  };

  // Runs the work and adds the element's tag and line to an error. Calls nest from track to event
  // to field, and the innermost one sets the place, so a bad field is reported at its own line and
  // not at its track's.
  template <class Work>
  void At(const ActionElement& element, Work work) const {
    try {
      work();
    } catch (const Located&) {
      // This handler must precede the one for the base class, which would otherwise wrap the
      // message again at each outer level.
      throw;
    } catch (const engine::Error& error) {
      throw Located("<{}> in line {}: {}", element.tag(), LineAt(element.offset()), error.what());
    }
  }

  std::ptrdiff_t LineAt(std::size_t offset) const {
    const std::string_view before = xml_.substr(0, offset);
    return 1 + std::count(before.begin(), before.end(), '\n');
  }

  void LoadRefParamNode(const ActionElement& element) {
    const std::string type = ToLower(element.tag());
    // Value would return an id for this tag, so it has to be turned away first. Tags that Value
    // doesn't know are passed over without a message.
    if (type == "trackobject") return;
    if (const auto value = element.Value(type)) action_->refParams.AddRefParam(element.Text("name"), *value);
  }

  void ReadTrack(const ActionElement& element) {
    std::string typeName = element.Text("eventType");
    // A name without a dot is taken to lie in ZUB, so "Hit" becomes "ZUB.Hit", while "Other.Hit"
    // stays as it is.
    if (!typeName.empty() && typeName.find('.') == std::string::npos) typeName.insert(0, "ZUB.");
    const meta::Type* type = FindEventType(typeName);
    // Only this track is given up; the caller goes on with the next one.
    if (type == nullptr) return engine::Log::Error("Invalid event type \"{}\"!", typeName);

    Track& track = *action_->AddTrack(*type);
    track.trackName = element.Text("trackName", "");
    track.execOnActionCompleted = element.Bool("execOnActionCompleted", false);
    track.execOnForceStopped = element.Bool("execOnForceStopped", false);
    track.color = {element.Float("r", 1), element.Float("g", 0), element.Float("b", 0), 1};
    // Going through Assign lets a parameter override and bind the track's switch as it does an
    // event's field. The binding attributes are read from the track element itself.
    Assign(track, *meta::TypeOf<Track>().FindField("enabled"), element.Bool("enabled"), element);

    const std::vector<ActionElement> children = element.Children();
    std::vector<ActionElement> defaults = children;
    // What remains are field elements that apply to each event of the track. They are gathered
    // before the loop, so they also reach events that stand above them in the file.
    std::erase_if(defaults, [](const auto& child) { return child.tag() == "Event" || child.tag() == "Condition"; });
    std::map<int, bool> conditions;
    for (const ActionElement& child : children) {
      At(child, [&] {
        if (child.tag() == "Event") ReadEvent(track, child, defaults);
        if (child.tag() == "Condition" && !conditions.emplace(child.Int("id"), child.Bool("status")).second) {
          throw engine::Error("its track is listed twice");
        }
      });
    }
    if (!conditions.empty()) track.waitForConditions = std::make_shared<std::map<int, bool>>(std::move(conditions));
  }

  void ReadEvent(Track& track, const ActionElement& element, const std::vector<ActionElement>& defaults) {
    const int length = track.isDurationEvent ? element.Milliseconds("length") : 0;
    BaseEvent& event = *track.AddEvent(element.Milliseconds("time"), length);
    // The track's defaults go first so that the event's own elements can overwrite them, and
    // OnLoaded runs once both are in.
    for (const ActionElement& field : defaults) At(field, [&] { SetEventField(event, field); });
    for (const ActionElement& field : element.Children()) At(field, [&] { SetEventField(event, field); });
    event.OnLoaded();
  }

  void SetEventField(BaseEvent& event, const ActionElement& element) {
    const std::string name = element.Text("name");
    const meta::Field* field = event.type()->FindField(name);
    if (field == nullptr)
      return ZubLogger::LogError(Format("Field \"{0}.{1}\" doesn't exist!", event.type()->name, name));

    const std::string type = ToLower(element.tag());
    // Arrays branch off here because Value has no reading for them; they are written without a
    // parameter binding.
    if (type == "array") return SetArray(event, *field, element);
    // EnumValue accepts member names, where Value would take only the number.
    const std::optional<SRefParam> value = type == "enum" ? EnumValue(*field, element) : element.Value(type);
    if (!value) return ZubLogger::LogError(Format("Invalid field type \"{0}\"!", type));
    Assign(event, *field, *value, element);
  }

  /// Writes a field and records its binding, if it has one. A parameter of the value's kind overrides the value.
  void Assign(engine::Object& target, const meta::Field& field, const SRefParam& value, const ActionElement& element) {
    WriteField(target, field, value);
    if (!element.Bool("useRefParam", false)) return;
    const std::string name = element.Text("refParamName", "");
    // The binding is recorded even when no such parameter is found; the field then keeps the value
    // from the file.
    action_->refParams.AddRefData(name, field, target);
    const SRefParam* param = action_->refParams.Find(name);
    // The index tells which kind a variant holds, so a float parameter doesn't override an int
    // value.
    if (param != nullptr && param->index() == value.index()) WriteField(target, field, *param);
  }

  void SetArray(BaseEvent& event, const meta::Field& field, const ActionElement& element) const {
    const std::string type = ToLower(element.Text("type"));
    // The element type picks the vector type to set. One that matches no line, such as "vector3",
    // leaves the field unchanged.
    if (type == "int" || type == "templateobject" || type == "trackobject") field.Set(event, Items<int>(element, type));
    if (type == "uint") field.Set(event, Items<unsigned>(element, type));
    if (type == "bool") field.Set(event, Items<bool>(element, type));
    if (type == "float") field.Set(event, Items<float>(element, type));
    if (type == "string") field.Set(event, Items<std::string>(element, type));
    if (type == "vector3i") field.Set(event, Items<VInt3>(element, type));
  }

  template <class T>
  std::vector<T> Items(const ActionElement& array, std::string_view type) const {
    std::vector<T> items;
    for (const ActionElement& item : array.Children()) {
      At(item, [&] {
        if constexpr (std::is_same_v<T, std::string>) {
          // Value wraps a string in a shared object, so the plain text is read directly.
          items.push_back(item.Text("value"));
        } else {
          // Needs a type for which Value yields exactly a T, as the pairs in SetArray do; a
          // mismatch would throw.
          items.push_back(std::get<T>(*item.Value(type)));
        }
      });
    }
    return items;
  }

  // A view of the caller's text, which must outlive the reader: LineAt still counts lines in it
  // after parsing.
  std::string_view xml_;
  pugi::xml_document document_;
  Action* action_ = nullptr;
};

}  // namespace

std::shared_ptr<Action> ActionFile::Read(const std::string& actionName, std::string_view xml) {
  auto action = std::make_shared<Action>();
  action->name = action->actionName = actionName;
  action->enabled = false;
  // If this throws, the half-filled action is released with its pointer, so a caller gets a
  // finished template or an exception.
  Reader(xml).Fill(*action);
  return action;
}

std::optional<Action::ObjectIds> ActionFile::ReadLastingObjects(std::string_view xml) {
  const Reader reader(xml);
  // No result means that there is no object list, an empty map that none of the listed objects is
  // lasting.
  if (!reader.Section("TemplateObjectList")) return std::nullopt;
  return reader.ReadObjects(true);
}

}  // namespace game
