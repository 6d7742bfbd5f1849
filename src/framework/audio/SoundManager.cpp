/*
 * Plays sounds on a fixed set of channels, each with a switch and an AudioSourceAgent found by
 * name under the "Audio" child. Init fills the channel maps, subscribes the agents and reads
 * audio.zqt, which gives a sound id its channel, asset and overlay flag. Play goes from id to clip
 * to PlayAudioClip, which uses the channel's own player or, for an overlay, a copy of it. Switch
 * changes reach the agents through an event. A load may run scripts that restart the manager, so
 * no iterator or reference into the maps is held across one.
 */
#include "framework/audio/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "core/log/DebugLog.h"
#include "core/tables/TableUtil.h"
#include "core/text/Parse.h"
#include "engine/scene/SceneObject.h"
#include "framework/resources/ResourceManager.h"
#include "framework/util/DateTime.h"

namespace game {

using engine::AudioClip;

namespace {

constexpr std::pair<AudioType, std::string_view> kPlayers[] = {
    {AudioType::UI, "Audio_UI"},       {AudioType::BGM, "Audio_BGM"},         {AudioType::EFFECT, "Audio_Effect"},
    {AudioType::EVENT, "Audio_Event"}, {AudioType::NPCTALK, "Audio_NpcTalk"}, {AudioType::ACTOR, "Audio_Actor"}};

enum Column { kId = 0, kChannel = 1, kBundle = 2, kAsset = 3, kOverlay = 5 };

// Kept as a service and not in the manager, so agents can subscribe while no manager exists.
struct Switches {
  engine::Event<AudioType, bool> onChanged;
};

AssetRef<AudioClip> Load(const std::string& bundle, const std::string& asset) {
  AssetRef<AudioClip> clip;
  engine::Guarded([&] { clip = ResourceManager::Ins()->LoadAudioClip(bundle, asset); });
  return clip;
}

}  // namespace

engine::Event<AudioType, bool>& SoundManager::OnSwitchChanged() { return engine::Service<Switches>().onChanged; }

void SoundManager::Init() {
  MonoSingleton::Init();
  _AudioRoot = transform().Find("Audio");
  for (const auto& [type, playerName] : kPlayers) {
    const Ref<Transform> player = _AudioRoot ? _AudioRoot->Find(playerName) : nullptr;
    // Channels without a player are entered too, with a null source: ReadTable takes the keys of
    // _AudioSources as the valid channels, and so must run after this loop.
    _AudioSwitches[type] = true;
    _AudioSources[type] = player ? player->GetComponent<AudioSourceAgent>() : nullptr;
  }
  SubscribePlayers();
  ReadTable();
}

void SoundManager::UnInit() {
  MonoSingleton::UnInit();
  _AudioSwitches.clear();
  _AudioSources.clear();
  _Configs.clear();
  _Caches.clear();
  _NameCaches.clear();
  // This drops the agents' listeners as well; the next Init subscribes them again.
  OnSwitchChanged().Clear();
}

// Takes effect at the next PlaySound or SetChannelVolume; volumes already given to the players
// stay.
void SoundManager::setMainVoice(float value) { engine::SetSoundNumber(_MainVoice, value, "MainVoice", name()); }

void SoundManager::setSoundVoice(float value) { engine::SetSoundNumber(_SoundVoice, value, "SoundVoice", name()); }

bool SoundManager::IsOn(AudioType type) const { return _AudioSwitches.contains(type) && _AudioSwitches.at(type); }

void SoundManager::SetAudioSwitch(AudioType type, bool isEnable) {
  // Stored before the event goes out, because an agent that is switched on may call Play, which
  // asks IsOn.
  _AudioSwitches[type] = isEnable;
  OnSwitchChanged()(type, isEnable);
}

std::string SoundManager::Play(int id) {
  AudioClip* clip = GetAudioClip(id);
  // Looked up after the clip: a load may have restarted the manager and refilled _Configs, which
  // would void an earlier iterator.
  const auto config = _Configs.find(id);
  return clip && config != _Configs.end() ? PlayAudioClip(config->second.Type, clip, config->second.IsOverlay) : "";
}

std::string SoundManager::PlayAudioClip(AudioType type, AudioClip* audioClip, bool isOverlay) {
  if (!audioClip) return {};
  AudioSourceAgent* player = GetSourceAgent(type);
  if (!player) {
    DebugLog::Warning("[SoundManager] _AudioSources type{0} is Null", NameOf(type));
    return {};
  }
  // Set even while the channel is off, so that music switched on later starts with the clip last
  // asked for.
  player->clip = audioClip;
  if (!IsOn(type)) return {};
  if (isOverlay) return PlayOverlay(*player);
  player->Play();
  return player->name();
}

void SoundManager::PlaySound(engine::AudioSource* source, AudioClip* clip, float volume) const {
  if (!source || !clip) return;
  // No channel or switch has a say here. With a sound voice of 0.5, volume 0.8 and a main voice of
  // 0.5 the source gets 0.2.
  const float played = _SoundVoice * volume * _MainVoice;
  // Clamping would hide a NaN from the source, which refuses it.
  source->setVolume(std::isnan(played) ? played : engine::Clamp01(played));
  source->dopplerLevel = 0;
  if (!source->loop) return source->PlayOneShot(clip);
  source->clip = clip;
  source->Play();
}

std::string SoundManager::Stop(int id) {
  const AudioClip* clip = GetAudioClip(id);
  const auto config = _Configs.find(id);
  return clip && config != _Configs.end() ? StopAudio(config->second.Type, nullptr, config->second.IsOverlay) : "";
}

// The clip is ignored: the channel's player stops whatever it plays. Overlays are left alone here;
// GetAudioObject finds them by the name that Play returned.
std::string SoundManager::StopAudio(AudioType type, AudioClip*, bool isOverlay) {
  if (AudioSourceAgent* player = GetSourceAgent(type); player && !isOverlay) player->Stop();
  return {};
}

void SoundManager::StopAllSound() {
  for (const auto& channel : kPlayers) StopSound(channel.first);
}

void SoundManager::SetVolume(AudioType type, float newVolume, float waitTime) {
  if (AudioSourceAgent* player = GetSourceAgent(type)) player->SetVolume(newVolume, waitTime);
}

void SoundManager::SetChannelVolume(AudioType type, float volume) {
  // This becomes the agent's lasting main volume, such as 0.5 * 0.8 = 0.4, while the change made
  // by SetVolume ends after waitTime.
  if (AudioSourceAgent* player = GetSourceAgent(type)) player->setMainVoice(_MainVoice * volume);
}

AudioSourceAgent* SoundManager::GetSourceAgent(AudioType audioType) const {
  const auto found = _AudioSources.find(audioType);
  // Null stands both for an unknown channel and for one without a player.
  return found != _AudioSources.end() ? found->second.get() : nullptr;
}

SceneObject* SoundManager::GetAudioObject(std::optional<std::string_view> name) const {
  if (!_AudioRoot || name.value_or("").empty()) return nullptr;
  return _AudioRoot->gameObject().FindChild(*name);
}

AudioClip* SoundManager::GetAudioClip(int id) {
  if (const auto cached = _Caches.find(id); cached != _Caches.end()) return cached->second;
  if (!_Configs.contains(id)) return nullptr;
  // A copy: what the load logs reaches scripts, which may restart the manager.
  const AudioConfig config = _Configs.at(id);
  // A null result is stored as well, so the id gives null without a new load while the entry
  // stands. The right side is evaluated first, so the entry is made after the load, in the map as
  // a restart has left it.
  return _Caches[id] = Load(config.AbName, config.ResName);
}

AudioClip* SoundManager::GetAudioClipByName(const std::string& abName, const std::string& clipName) {
  const std::string key = abName + clipName;
  // Unlike in the cache by id, a null entry counts as missing here, so a failed load is tried
  // again at the next call.
  if (AudioClip* cached = _NameCaches[key]) return cached;
  return _NameCaches[key] = Load(abName, clipName);
}

void SoundManager::OnDestroy() {
  // A second manager that dismisses itself must not take the listeners of the first.
  if (_IsInited) UnInit();
  DebugLog::Log("~SoundManager was destroyed");
  MonoSingleton::OnDestroy();
}

void SoundManager::SubscribePlayers() const {
  // An agent may turn up in both searches; Subscribe then replaces its own listener, so it does
  // not hear a change twice.
  for (AudioSourceAgent* player : gameObject().GetComponentsInChildren<AudioSourceAgent>(true)) player->Subscribe();
  for (AudioSourceAgent* player : SceneObject::FindAllOfType<AudioSourceAgent>()) player->Subscribe();
}

void SoundManager::ReadTable() {
  _Configs.clear();
  TableUtil table;
  if (!table.OpenFromData("audio.zqt")) return;
  for (int row = 0; row < table.GetRecordsNum(); ++row) {
    const auto cell = [&](Column column) { return table.Cell(row, column); };
    const std::optional<int> id = ParseInt(cell(kId));
    // A channel that is no number becomes 0, which is no key of _AudioSources, so the row is
    // turned down below.
    const AudioType type{ParseInt(cell(kChannel)).value_or(0)};
    const AudioConfig config{type, cell(kBundle), cell(kAsset), cell(kOverlay) == "1"};
    if (!id || !_AudioSources.contains(type)) {
      DebugLog::Warning("[SoundManager] audio.zqt: the row \"{0}\" has a bad id or channel", cell(kId));
    } else if (!_Configs.emplace(*id, config).second) {
      // The earlier row stays in force, since emplace does not overwrite.
      DebugLog::Warning("[SoundManager] audio.zqt: the id {0} is repeated", *id);
    }
  }
}

std::string SoundManager::PlayOverlay(AudioSourceAgent& player) {
  SceneObject& object = SceneObject::Instantiate(player.gameObject(), _AudioRoot);
  // Overlays are found by name, so two that start within one tick of the clock must still differ.
  lastOverlayTicks_ = std::max(lastOverlayTicks_ + 1, DateTime::Now().Ticks());
  // If the last overlay had 500 and the clock still says 500, this one gets 501.
  object.name = "Audio" + std::to_string(lastOverlayTicks_);

  AudioSourceAgent& copy = *object.GetComponent<AudioSourceAgent>();
  // The main volume is not among the fields that AudioSourceAgent describes, so it is handed over
  // here, before the copy starts to play.
  copy.setMainVoice(player.MainVoice());
  copy.Play();
  // A looping overlay has no end to wait for, so it gets no timer and stays until something else
  // removes it. Any other copy destroys its object after the length of its clip.
  if (!copy.AudioSource() || !copy.AudioSource()->loop) {
    copy.InvokeRepeating([&copy] { copy.gameObject().Destroy(); }, copy.clip->length(), 0);
  }
  return object.name;
}

void SoundManager::Describe(meta::Class<SoundManager, MonoSingleton<SoundManager>>& c) {
  // Several methods below take an AudioType, so the enumeration is described first.
  DescribeAudioType();
  c.Publish("ClientFramework");
  c.With(AutoSingletonAttribute{.resPath = "SoundManager"});
  c.StaticField<&OnSwitchChanged>("OnSwitchChanged");
  c.Property<&SoundManager::MainVoice, &SoundManager::setMainVoice>("MainVoice", Script);
  c.Property<&SoundManager::SoundVoice, &SoundManager::setSoundVoice>("SoundVoice", Script);
  c.Property<&SoundManager::AudioSwitches>("AudioSwitches");
  c.Property<&SoundManager::AudioRoot>("AudioRoot");
  c.Method<&SoundManager::SetAudioSwitch>("SetAudioSwitch");
  c.Method<&SoundManager::Play>("Play");
  c.Method<&SoundManager::PlayAudio>("PlayAudio");
  c.Method<&SoundManager::PlayAudioClip>("PlayAudioClip");
  c.Method<&SoundManager::PlaySound>("PlaySound");
  c.Method<&SoundManager::Stop>("Stop");
  c.Method<&SoundManager::StopAudio>("StopAudio");
  c.Method<&SoundManager::StopSound>("StopSound");
  c.Method<&SoundManager::StopAllSound>("StopAllSound");
  c.Method<&SoundManager::SetVolume>("SetVolume");
  c.Method<&SoundManager::SetChannelVolume>("SetChannelVolume");
  c.Method<&SoundManager::GetSourceAgent>("GetSourceAgent");
  c.Method<&SoundManager::GetAudioObject>("GetAudioObject");
  c.Method<&SoundManager::GetAudioClip>("GetAudioClip");
  c.Method<&SoundManager::GetAudioClipByName>("GetAudioClipByName");
  c.Method<&SoundManager::ClearNameCaches>("ClearNameCaches");
}

}  // namespace game
