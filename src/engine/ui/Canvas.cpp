/*
 * Fits the rectangle of a root canvas to the screen or to its camera's view, and gives the canvas
 * its own rectangle back once it is nested. `FitToScreen` does this on enabling, on a new parent
 * or camera and in each `CanvasUpdate` run: it saves the shape, finds the scale factor and leaves
 * the placing to `Cover`. Nested canvases take camera and scale factor from the root, which they
 * find by walking up.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasUpdate.h"

namespace engine {
namespace {

Vector2 PixelsOf(const Camera* camera) {
  return {static_cast<float>(camera ? camera->pixelWidth() : Screen::width()),
          static_cast<float>(camera ? camera->pixelHeight() : Screen::height())};
}

/// In world units, at a distance from the camera.
float ViewHeight(const Camera& camera, float distance) {
  // An orthographic size is half the height, whatever the distance. In perspective, 60 degrees at
  // distance 100 give 2 * 100 * tan(30°), about 115.5.
  return 2 * (camera.orthographic ? camera.orthographicSize : distance * std::tan(camera.fieldOfView / 2 * kDeg2Rad));
}

}  // namespace

Camera* Canvas::camera() const { return rootCanvas().camera_; }

void Canvas::setCamera(Camera* camera) {
  camera_ = camera;
  FitToScreen();
}

void Canvas::setSortingOrder(int order) {
  if (std::exchange(sortingOrder_, order) != order) SetCanvasDirty();
}

void Canvas::setOverrideSorting(bool on) {
  if (std::exchange(overrideSorting_, on) != on) SetCanvasDirty();
}

int Canvas::effectiveSortingOrder() const {
  // The walk up ends at the first canvas that overrides sorting, or else at the root.
  const Canvas* above = overrideSorting_ ? nullptr : canvasAbove();
  return above ? above->effectiveSortingOrder() : sortingOrder_;
}

bool Canvas::isRootCanvas() const { return canvasAbove() == nullptr; }

Canvas& Canvas::rootCanvas() const {
  const Canvas* above = canvasAbove();
  return above ? above->rootCanvas() : const_cast<Canvas&>(*this);
}

float Canvas::scaleFactor() const { return rootCanvas().scaleFactor_; }

void Canvas::FitToScreen() {
  // A disabled canvas keeps the shape it has, fitted or not, until it is enabled again.
  if (!isActiveAndEnabled()) return;
  if (!isRootCanvas()) return Release();

  RectTransform& rect = rectTransform();
  // Saved only on the first fit. Later fits would store the fitted values as the canvas's own, and
  // `Release` would have nothing else to restore.
  if (!ownShape_) {
    ownShape_ = {rect.anchorMin(),          rect.anchorMax(),     rect.pivot(),     rect.sizeDelta(),
                 rect.anchoredPosition3D(), rect.localRotation(), rect.localScale()};
    content_.SetItemsDirty();
  }
  const Vector2 pixels = PixelsOf(camera_);
  const CanvasScaler* scaler = GetComponent<CanvasScaler>();
  scaleFactor_ = scaler && scaler->enabled() ? scaler->ScaleFor(pixels) : 1;
  // With both anchors in one point, `sizeDelta` is the size itself, whatever the parent's size:
  // 1334 pixels at a scale factor of 2 make 667 units. The middle pivot lets `Cover` place the
  // rectangle by its centre.
  rect.setAnchorMin({});
  rect.setAnchorMax({});
  rect.setPivot({0.5f, 0.5f});
  rect.setSizeDelta(pixels / scaleFactor_);
  Cover(pixels);
}

void Canvas::OnEnable() {
  CanvasUpdate::Add(*this);
  OnParentChanged();
}

void Canvas::OnDisable() {
  CanvasUpdate::Remove(*this);
  SetCanvasDirty();
}

void Canvas::OnParentChanged() {
  SetCanvasDirty();
  FitToScreen();
}

Canvas* Canvas::canvasAbove() const {
  // The search begins at the parent, so a canvas does not find itself.
  const SceneObject* parent = gameObject().parent();
  return parent ? parent->GetComponentInParent<Canvas>(true) : nullptr;
}

void Canvas::Cover(Vector2 pixels) {
  Vector3 position(pixels / 2);
  Quaternion rotation;
  Vector3 scale = Vector3::one() * scaleFactor_;
  if (camera_) {
    const Transform& eye = camera_->transform();
    position = eye.position() + eye.forward() * planeDistance;
    rotation = eye.rotation();
    // Turns pixels into world units: an orthographic size of 5 on 750 pixels makes each pixel 10 /
    // 750 units high.
    scale *= ViewHeight(*camera_, planeDistance) / pixels.y;
  }
  if (const Transform* parent = transform().parent()) {
    // The local scale is multiplied by the parent's, so that is divided out first: 2 below a
    // parent scaled by 4 becomes 0.5. An axis that the parent flattens to 0 gets 0 instead of a
    // division by zero.
    scale = Vector3::Zip(scale, parent->lossyScale(), [](float own, float above) { return above ? own / above : 0; });
  }
  // A view without height, for one, makes the scale infinite or NaN; the canvas then stays where
  // it was.
  if (!position.IsFinite() || !scale.IsFinite()) return;
  transform().setPosition(position);
  transform().setRotation(rotation);
  transform().setLocalScale(scale);
}

void Canvas::Release() {
  // Emptying the shape makes repeated calls harmless to later edits: a nested canvas comes here in
  // every run, but is restored only once.
  const std::optional<Shape> shape = std::exchange(ownShape_, std::nullopt);
  if (!shape) return;
  RectTransform& rect = rectTransform();
  rect.setAnchorMin(shape->anchorMin);
  rect.setAnchorMax(shape->anchorMax);
  rect.setPivot(shape->pivot);
  rect.setSizeDelta(shape->sizeDelta);
  rect.setAnchoredPosition3D(shape->position);
  rect.setLocalRotation(shape->rotation);
  rect.setLocalScale(shape->scale);
  SetCanvasDirty();
}

void Canvas::Describe(meta::Class<Canvas, UiComponent>& c) {
  c.Publish("Engine");
  c.Property<&Canvas::camera, &Canvas::setCamera>("camera", Saved | Script);
  c.Field<&Canvas::planeDistance>("planeDistance", Saved | Script);
  c.Property<&Canvas::sortingOrder, &Canvas::setSortingOrder>("sortingOrder", Saved | Script);
  c.Property<&Canvas::overrideSorting, &Canvas::setOverrideSorting>("overrideSorting", Saved | Script);
  c.Property<&Canvas::isRootCanvas>("isRootCanvas");
  c.Property<&Canvas::rootCanvas>("rootCanvas");
  c.Property<&Canvas::scaleFactor>("scaleFactor");
  c.Static<&CanvasUpdate::Run>("UpdateNow");
}

}  // namespace engine
