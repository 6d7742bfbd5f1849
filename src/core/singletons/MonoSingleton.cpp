/*
 * Runs the life of the component managers: registering, finding, creating and destroying them. The
 * `Registration` of each manager class holds its instance and a destroyed flag, and the flag makes
 * `FindOrCreate` return null. Destruction is deferred, so `dismissed_` hides a component whose
 * object is still waiting to go.
 */
#include "core/singletons/MonoSingleton.h"

#include "core/log/DebugLog.h"
#include "core/settings/AppConst.h"
#include "engine/assets/BuiltIn.h"
#include "engine/scene/SceneObject.h"

namespace game {

void MonoSingletonBase::OnCreate() {
  Registration& own = registration();
  // Compares objects, not components, so a registered instance on this same object does not count
  // as a rival.
  if (own.instance && &own.instance->gameObject() != &gameObject()) {
    DebugLog::Log("创造了新的[MonoSingleton]{0}！", own.instance->name());
    return Dismiss();
  }
  own.instance = static_cast<MonoSingletonBase*>(gameObject().GetComponent(*type()).get());
  if (!gameObject().parent()) gameObject().KeepAcrossScenes();
  Init();
}

void MonoSingletonBase::OnDestroy() {
  Registration& own = registration();
  // A dismissed duplicate fails this test, so its end leaves the real instance registered.
  if (own.instance && &own.instance->gameObject() == &gameObject()) own = {nullptr, true};
}

void MonoSingletonBase::Init() {
  BaseBehaviour::Init();
  DebugLog::Log("{0}！Init", name());
}

void MonoSingletonBase::DestroySelf() {
  // Must come before the object goes: `OnDestroy` then finds no match and leaves `destroyed`
  // unset, which lets the next `Ins` create a manager.
  if (registration().instance.get() == this) registration().instance = nullptr;
  Dismiss();
}

void MonoSingletonBase::Dismiss() {
  dismissed_ = true;
  gameObject().Destroy();
}

void MonoSingletonBase::DestroyRegistered(Registration& registration) {
  if (registration.instance) registration.instance->Dismiss();
  // Sets the flag even when there was no instance. With the instance already cleared, the later
  // `OnDestroy` does not set the flag again after `ClearDestroy` has reset it.
  registration = {nullptr, true};
}

MonoSingletonBase* MonoSingletonBase::FindOrCreate(Registration& registration, const meta::Type& type) {
  if (registration.destroyed) {
    DebugLog::Warning("[MonoSingleton]【{0}】已被标记为销毁，返 Null！", type.name);
    return nullptr;
  }
  std::vector<MonoSingletonBase*> found;
  for (Component* component : SceneObject::FindAllOfType(type)) {
    auto* manager = static_cast<MonoSingletonBase*>(component);
    if (!manager->dismissed_) found.push_back(manager);
  }
  // With several candidates the first one found is used, and the error below only reports the
  // others.
  registration.instance = found.empty() ? Create(type) : found.front();
  if (found.size() > 1) DebugLog::Error("[MonoSingleton]类型【{0}】存在多个实例.", type.name);
  return registration.instance;
}

MonoSingletonBase* MonoSingletonBase::Create(const meta::Type& type) {
  const auto* attribute = type.FindAttribute<AutoSingletonAttribute>();
  if (attribute != nullptr && !attribute->autoCreate) {
    DebugLog::Warning("[MonoSingleton]欲访问单例【{0}】不存在且设置了非自动创建~", type.name);
    return nullptr;
  }

  // Stays null when the template is missing or lacks the component, so both failures end in the
  // null return below.
  Ref<Component> made;
  if (attribute == nullptr || attribute->resPath.empty()) {
    made = SceneObject::New(type.name).AddComponent(type);
  } else if (const auto original = engine::BuiltIn::Load<SceneObject>(attribute->resPath); !original) {
    DebugLog::Error("[MonoSingleton]类型【{0}】ResPath设置了错误的路径【{1}】", type.name, attribute->resPath);
  } else if (!original->GetComponent(type)) {
    DebugLog::Error("[MonoSingleton]指定预制体未挂载该脚本【{0}】，ResPath【{1}】", type.name, attribute->resPath);
  } else {
    made = SceneObject::Instantiate(*original).GetComponent(type);
  }
  // A new component that found another instance registered has already dismissed itself in
  // `OnCreate` and must not be handed out.
  if (!made || static_cast<MonoSingletonBase&>(*made).dismissed_) return nullptr;

  made->gameObject().name = type.name;
  // Without a boot object the manager keeps the parent it has.
  if (const Ref<SceneObject> boot = SceneObject::Find(AppConst::BOOT_OBJ))
    made->transform().SetParent(&boot->transform());
  return static_cast<MonoSingletonBase*>(made.get());
}

}  // namespace game
