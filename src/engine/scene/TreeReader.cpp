/*
 * Turns JSON into a template in two walks over the same entries. `Build` makes the objects, copies
 * models into them and queues one component per entry in `components_`. `Fill` then takes the
 * components from the front of that queue and reads their fields, so both walks must meet the
 * entries in the same order. The reader is also the resolver for the fields it reads: assets are
 * looked up through `assets_`, and paths in the tree built so far.
 */
#include "engine/scene/TreeReader.h"

#include <algorithm>

#include "engine/scene/TreeCopier.h"

namespace engine {
namespace {

using meta::Source;

/// Models within models multiply, so a few small files could fill the memory.
constexpr std::size_t kMostCopied = 1'000'000;

void EachOf(const Source& source, std::string_view key, const std::function<void(const Source&)>& visit) {
  source.WithKey(key, [&](const Source& items) { items.EachItem(visit); });
}

const meta::Type& TypeOfEntry(const Source& entry) {
  const meta::Type* type = nullptr;
  entry.WithKey("type", [&](const Source& name) {
    type = meta::FindType(name.Text());
    if (type == nullptr) throw Error("there is no component type \"{}\"", name.Text());
  });
  // Reached with null only when the key is absent, as an unknown name has thrown above.
  if (type == nullptr) throw Error("the key \"type\" is missing");
  return *type;
}

/// The object itself or its component, whichever is of that class.
Object& Pick(SceneObject* object, const meta::Type& type, std::string_view where) {
  if (object == nullptr) throw Error("there is no object \"{}\"", where);
  if (object->type()->IsA(type)) return *object;
  Component* component = object->GetComponent(type);
  if (component == nullptr) throw Error("\"{}\" has no {}", where, type.name);
  return *component;
}

}  // namespace

AssetRef<Template> TreeReader::Read(const nlohmann::json& document, meta::Resolver& assets, Form form) {
  TreeReader reader(assets, form);
  const Source file(document, reader);
  reader.EachRoot(file, [&](const Source& root) { reader.Build(reader.result_->NewRoot({}), root); });
  reader.EachRoot(file, [&](const Source& root) { reader.Fill(root); });
  reader.result_->Seal();
  return reader.result_;
}

void TreeReader::EachRoot(const Source& file, const std::function<void(const Source&)>& visit) const {
  // In this form the whole document is the one root; a scene lists its roots under "objects".
  if (form_ == Form::Object) return visit(file);
  file.EachKey([&](const std::string& key, const Source& objects) {
    if (key != "objects") throw Error("a scene has no such key");
    objects.EachItem(visit);
  });
}

void TreeReader::Build(SceneObject& object, const Source& source) {
  source.ReadFields(meta::TypeOf<SceneObject>(), static_cast<Object*>(&object), {"model", "components", "children"});
  // Transforms come first, wherever they stand: one that replaces another must not leave that one listed.
  EachOf(source, "components", [&](const Source& entry) {
    if (TypeOfEntry(entry).IsA(meta::TypeOf<Transform>())) object.AddComponent(TypeOfEntry(entry));
  });
  AddModel(object, source);
  // What is there by now came with a model: entries for it set its fields.
  const std::vector<Ref<Component>> broughtComponents = object.GetComponents<Component>();
  const std::vector<SceneObject*> broughtChildren(object.children().begin(), object.children().end());
  EachOf(source, "components", [&](const Source& entry) {
    const meta::Type& type = TypeOfEntry(entry);
    // A component of a derived class matches too. Two entries of one class both get the first
    // match, and the fields of the later entry are read last.
    const auto brought = std::ranges::find_if(broughtComponents, [&](Component* c) { return c->type()->IsA(type); });
    // Queued once per entry, even when the component came with the model, because `Fill` takes one
    // per entry.
    components_.push_back(brought != broughtComponents.end() ? brought->get() : &object.AddComponent(type));
  });
  EachOf(source, "children", [&](const Source& child) {
    auto brought = broughtChildren.end();
    child.WithKey("name", [&](const Source& name) {
      // Only the model's children are searched. If it brought "bg", an entry "bg" changes that
      // child and an entry "fg" makes a new one; two entries "fg" make two children.
      brought = std::ranges::find(broughtChildren, name.Text(), &SceneObject::name);
    });
    Build(brought != broughtChildren.end() ? **brought : object.NewChild({}), child);
  });
}

void TreeReader::AddModel(SceneObject& object, const Source& source) {
  source.WithKey("model", [&](const Source& address) {
    if (!address.Has("asset")) throw Error(R"(expected {"asset": "bundle:name"})");
    const auto model = address.As<AssetRef<SceneObject>>();
    // The sum runs over the whole document, not over one object.
    copiedFromModels_ += TreeCopier::CopyInto(*model, object);
    if (copiedFromModels_ > kMostCopied) throw Error("the models are too many");
  });
}

// Takes an object's own components before those of its children, as `Build` queued them:
// components A and B with a child's C come out as A, B, C. Components of a model that have no
// entry are not queued and keep their copied values.
void TreeReader::Fill(const Source& source) {
  EachOf(source, "components", [&](const Source& entry) {
    Object* component = components_.front();
    components_.pop_front();
    entry.ReadFields(TypeOfEntry(entry), component, {"type"});
  });
  EachOf(source, "children", [&](const Source& child) { Fill(child); });
}

AssetRef<Object> TreeReader::FindAsset(std::string_view address, const meta::Type& type) {
  // A component is addressed through its object: the object is looked up, and the component is
  // picked from it.
  if (!type.IsA(meta::TypeOf<Component>())) return assets_.FindAsset(address, type);
  const AssetRef<Object> root = assets_.FindAsset(address, meta::TypeOf<SceneObject>());
  return Pick(dynamic_cast<SceneObject*>(root.get()), type, address);
}

Object& TreeReader::FindInTree(std::string_view path, const meta::Type& type) {
  // Here paths start below the single root; in a scene their first name is that of a root.
  if (form_ == Form::Object) return Pick(result_->root().FindChild(path), type, path);
  const std::size_t slash = path.find('/');
  // "Frame/bg" gives the root "Frame" and the rest "bg". Without a slash the whole path names the
  // root.
  const std::string_view below = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  for (SceneObject* root : result_->roots()) {
    // Roots may share a name, so one that lacks the rest of the path does not end the search.
    if (root->name == path.substr(0, slash) && root->FindChild(below)) return Pick(root->FindChild(below), type, path);
  }
  // With null this throws the error that names the path.
  return Pick(nullptr, type, path);
}

}  // namespace engine
