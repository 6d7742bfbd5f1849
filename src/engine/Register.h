#pragma once

namespace engine {

/// Makes the engine's classes and asset kinds known to data and to scripts. Calling it again does nothing.
void RegisterEngine();

// Its parts, each in the Register.cpp of its folder.
void RegisterMath();
void RegisterScene();
void RegisterTweens();
void RegisterAudio();
void RegisterPlatform();
void RegisterAssets();
void RegisterRender();
void RegisterPhysics();
void RegisterCanvas();
void RegisterAnimation();
void RegisterControls();

}  // namespace engine
