/*
 * Measures a UI canvas in two conditions: with all its images moving each frame, and with nothing
 * changed. Stage supplies an offscreen window and an engine for each run. The moving case is timed
 * against LeanLoop, which draws the same quads with bare OpenGL; the unchanged one must neither
 * allocate nor rebuild meshes.
 */
#include <GLES3/gl3.h>

#include "LeanLoop.h"
#include "Marks.h"
#include "engine/Register.h"
#include "engine/platform/Window.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

struct Stage {
  Stage() { RegisterEngine(); }

  Window window{Window::Mode::Offscreen, bench::kScreenWidth, bench::kScreenHeight};
  Engine engine{1.0 / 30};
};

/// Moves images over the screen under one canvas, each of one texture shown whole.
void MeasureImages(benchmark::State& state, int count, int side) {
  Stage stage;
  SceneObject& canvas = SceneObject::New().AddComponent<Canvas>().gameObject();
  const auto texture = Texture::New(side, side);
  texture->SetPixels(0, 0, side, side, std::vector<uint8_t>(size_t{4} * side * side, 128));
  const auto sideLength = static_cast<float>(side);
  const auto sprite = Sprite::New(*texture, {0, 0, sideLength, sideLength});
  std::vector<RectTransform*> rects;
  for (int i = 0; i < count; ++i) {
    auto& image = canvas.NewChild("image").AddComponent<Image>();
    image.setSprite(sprite);
    RectTransform& rect = *rects.emplace_back(&image.rectTransform());
    // With anchor and pivot at zero, the anchored position is the image's lower left corner, the
    // point from which the lean loop's quads extend.
    rect.setAnchorMin({});
    rect.setPivot({});
    image.SetNativeSize();
  }
  bench::MeasureAgainstLeanLoop(state, "images", stage.window, stage.engine, *texture, count, side, [&](int frame) {
    for (int i = 0; i < count; ++i) rects[i]->setAnchoredPosition(bench::PlaceOf(i, frame, side));
  });
}

MARK(MovingImages) {
  MeasureImages(state, 2000, 32);
  MeasureImages(state, 10000, 32);
  // 10,000 images of 32 px cover 10,240,000 pixels and those of 1 px just 10,000, so this run
  // shows the cost per image with hardly any filling.
  MeasureImages(state, 10000, 1);
}

MARK(UnchangedCanvas) {
  Stage stage;
  SceneObject& canvas = SceneObject::New().AddComponent<Canvas>().gameObject();
  for (int i = 0; i < 250; ++i) {
    auto& image = canvas.NewChild("cell").AddComponent<Image>();
    image.transform().setPosition(Vector3(bench::PlaceOf(i, 0, 32)));
    image.gameObject().NewChild("label").AddComponent<Text>().setText(fmt::format("第 {} 格", i));
  }
  // Lets the new canvas build its meshes before the counter is read.
  stage.engine.Step();
  stage.engine.Step();
  const long rebuilt = CanvasUpdate::meshesRebuilt();
  bench::AtMost(state, "An unchanged canvas: allocations in a frame", bench::Allocations([&] { stage.engine.Step(); }),
                0);
  // The difference covers the frames stepped by the measurement above, so it has to be taken after
  // it.
  bench::AtMost(state, "An unchanged canvas: meshes rebuilt",
                static_cast<double>(CanvasUpdate::meshesRebuilt() - rebuilt), 0);
}

}  // namespace
