/*
 * Registers the canvas and drawing types for reflection, then adds an importer that turns ".ttf"
 * files into Font assets.
 */
#include "engine/Register.h"

#include "engine/assets/Importer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterCanvas() {
  meta::Register<RectTransform, Canvas, CanvasScaler, CanvasGroup, RectMask2D>();
  meta::Register<VertexBuffer, Graphic, MeshModifier, Image, RawImage, Font, Text>();
  Importers::Add<Font>({".ttf"}, [](AssetFile file) -> BuildAssets {
    // The returned builder owns the file, since it can run only after the outer function has
    // returned.
    return [file = std::move(file)](meta::Resolver&) { return ImportedAssets{Make<Font>(file.name, file.bytes)}; };
  });
}

}  // namespace engine
