/*
 * Checks that warm frames of 100 animated actors allocate nothing. Each actor has 20 children
 * named by bone number, which the tracks of the two shared clips address by path; two of them also
 * carry a particle system and a trail. A fight restarts the clips on all the actors and then steps
 * the engine through 90 frames.
 */
#include "Marks.h"
#include "engine/Register.h"
#include "engine/animation/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace {

using namespace engine;

constexpr int kActors = 100;
constexpr int kBones = 20;
constexpr int kFrames = 90;

AssetRef<AnimationClip> SwingingClip(const std::string& name, WrapMode mode) {
  std::vector<ClipTrack> tracks;
  for (int bone = 0; bone < kBones; ++bone) {
    tracks.push_back({.path = std::to_string(bone),
                      .position = {{0, {}}, {0.5F, Vector3::up()}},
                      .rotation = {{0, {}}, {0.5F, Quaternion::Euler(40, 0, 0)}}});
  }
  auto clip = Make<AnimationClip>();
  clip->name = name;
  clip->wrapMode = mode;
  clip->setTracks(std::move(tracks));
  return clip;
}

MARK(AnimatedActors) {
  RegisterEngine();
  Engine engine(1.0 / 30);
  const auto idle = SwingingClip("idle", WrapMode::Loop);
  const auto attack = SwingingClip("attack", WrapMode::Once);
  std::vector<Ref<Animation>> players;
  for (int i = 0; i < kActors; ++i) {
    SceneObject& actor = SceneObject::New();
    for (int bone = 0; bone < kBones; ++bone) actor.NewChild(std::to_string(bone));
    actor.FindChild("0")->AddComponent<ParticleSystem>();
    actor.FindChild("1")->AddComponent<TrailRenderer>();
    auto& player = actor.AddComponent<Animation>();
    player.AddClip(*idle);
    player.AddClip(*attack);
    player.GetState("attack")->layer = 1;
    players.emplace_back(player);
  }

  const auto fight = [&] {
    for (Animation* player : players) {
      player->CrossFade("idle");
      player->CrossFade("attack");
      player->PlayQueued("attack");
    }
    // 90 steps of 1/30 s make 3 seconds, room enough for the faded and the queued attack, each
    // half a second long, to finish.
    for (int frame = 0; frame < kFrames; ++frame) engine.Step();
  };
  fight();
  // The first fight starts from players that have played nothing, this one from what a fight
  // leaves behind, as the measured one does.
  fight();
  bench::AtMost(state, "allocations in 90 warm frames of 100 actors with clips, particles and trails",
                bench::Allocations(fight), 0);
}

}  // namespace
