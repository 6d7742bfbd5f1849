/*
 * Runs the engine from start to end: the constructor starts the clock, Step drives one frame
 * through its phases, component hooks and routines, and the destructor tears scenes down before
 * services. The order of calls in Step is what the phases rely on.
 */
#include "engine/scene/Engine.h"

#include "engine/base/Service.h"
#include "engine/platform/Time.h"
#include "engine/scene/FrameStep.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Engine::Engine(std::optional<double> manualStep) {
  if (manualStep) Time::setManualStep(*manualStep);
  Time::frameCount();  // starts the clock
}

Engine::~Engine() {
  // Comes first, so that OnQuit finds scenes and services still in place.
  Scene::ForEachRunning([](Component& component) { component.OnQuit(); });
  Scene::CloseAll();
  graveyard_.reset();
  EndServices();
}

void Engine::Step() {
  Time::BeginFrame();
  Log::DeliverPending();
  FrameStep::Run(Phase::Input);
  FrameStep::Run(Phase::UiEvents);
  // May run several times in one frame, or not at all.
  while (Time::TakeFixedStep()) {
    Component::RunFixedUpdates();
    FrameStep::Run(Phase::Physics);
  }
  Component::RunStarts();
  Component::RunUpdates();
  FrameStep::Run(Phase::Loading);
  RunningRoutine::ResumeDue();
  FrameStep::Run(Phase::Tweens);
  FrameStep::Run(Phase::Animation);
  Component::RunLateUpdates();
  for (const Phase phase : {Phase::AfterLateUpdate, Phase::Layout, Phase::UiMeshes, Phase::Draw, Phase::Present}) {
    FrameStep::Run(phase);
  }
  RunningRoutine::ResumeAtEndOfFrame();
  SceneObject::DestroyDoomed();
  graveyard_->Clear();
}

}  // namespace engine
