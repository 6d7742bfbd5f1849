/*
 * Turns a tagged text into one with placeholders and lays pooled items over them, in three steps.
 * Convert replaces the tags and renews the tag table, OnPopulateMesh reads each tag's place from
 * the finished mesh, and a later Update takes items from the manager and places them. A flag set
 * by the second step and cleared by the third links the two, so no items are moved while the mesh
 * is being built. A tag's position means nothing until the new placeholders have been laid out.
 */
#include "ui/text/EmojiText.h"

#include "framework/resources/ResourceManager.h"

namespace game {
namespace {

constexpr Vector2 kLowerLeft{0, 0};
constexpr Vector2 kUpperLeft{0, 1};

Rect QuadOf(const engine::VertexBuffer& mesh, int character) {
  const auto quad = mesh.vertices().subspan(size_t{4} * character, 4);
  // Each character has four vertices; index 3 holds the quad's lower left corner and index 1 its
  // upper right.
  return Rect::MinMax(Vector2(quad[3].position), Vector2(quad[1].position));
}

/// Adds an item to those that show. Null when there is none, or its own hooks destroyed it.
template <class T>
T* Keep(EmojiMgr::Items<T>& shown, std::unique_ptr<T> item) {
  return item && item->Go ? shown.emplace_back(std::move(item)).get() : nullptr;
}

void Dress(const CacheClickable* item, const TagData& tag, int spriteId) {
  if (!item) return;
  item->Place(kLowerLeft, tag.StartPosition, {tag.Width, tag.Height});
  // A pooled button still carries the id of the tag it served before.
  if (item->Button) item->Button->paramID = tag.Id;
  ResourceManager* resources = ResourceManager::Ins();
  if (item->Image && resources)
    item->Image->setSprite(resources->LoadSprite(tag.GetIconAssetName(), std::to_string(spriteId)));
}

}  // namespace

void EmojiText::setText(std::string_view source) {
  if (source == _lastText && fontSize() == _lastSize) return;
  _lastText = source;
  Convert();
}

TagData* EmojiText::FindTagData(TagType tagType, int tagId) const {
  for (const auto& [start, tag] : _tagDict) {
    if (tag->Type == tagType && tag->Id == tagId) return tag;
  }
  return nullptr;
}

void EmojiText::Convert() {
  _lastSize = fontSize();
  // A layout that finished earlier belongs to the old tags, so nothing is placed until the next
  // one.
  _dirty = false;
  Text::setText(ConvertTags(_lastText, _lastSize, _tagDict));
  SetVerticesDirty();  // Other tags may have the same placeholders.
}

void EmojiText::OnCreate() {
  const std::vector<Ref<SceneObject>> children(gameObject().children().begin(), gameObject().children().end());
  for (const Ref<SceneObject>& child : children) {
    if (!child || !child->GetComponent<CacheItemMark>()) continue;
    child->SetActive(false);
    child->Destroy();
  }
}

void EmojiText::OnPopulateMesh(engine::VertexBuffer& mesh) {
  Text::OnPopulateMesh(mesh);
  const Vector2 corner = rectTransform().rect().min();
  for (const auto& [start, tag] : _tagDict) {
    tag->SetValid(start < visibleCount());
    if (!tag->UseQuad()) {
      MeasureLink(*tag, mesh);
    } else if (tag->Valid) {
      // With the rect's lower left at (-100, -20) and the quad's at (-60, -10), this passes (40,
      // 10).
      tag->SetStartPosition(Vector3(QuadOf(mesh, start).min() - corner));
    }
  }
  _dirty = true;
}

void EmojiText::MeasureLink(TagData& tag, const engine::VertexBuffer& mesh) {
  tag.ClearBound();
  const auto characters = layout().characters();
  std::optional<Rect> row;
  float baseline = 0;
  for (int i = std::max(tag.GetStartIndex(), 0); i < std::min(tag.GetEndIndex(), visibleCount()); ++i) {
    const Rect quad = QuadOf(mesh, i);
    if (quad.IsEmpty()) continue;
    // A new pen height means a new row; the first quad closes nothing, because no row is open yet.
    // Three characters at heights 0, 0 and -20 give two bounds, one around the first two and one
    // around the third.
    if (std::exchange(baseline, characters[i].pen.y) != characters[i].pen.y && row) {
      tag.AddBound(*row);
      row.reset();
    }
    row = row ? Rect::MinMax(Vector2::Min(row->min(), quad.min()), Vector2::Max(row->max(), quad.max())) : quad;
  }
  if (row) tag.AddBound(*row);
}

void EmojiText::Update() {
  if (_lastSize != -1 && fontSize() != _lastSize) return Convert();
  // Cleared before the placing, so that a layout made during it still gets its own turn.
  if (!std::exchange(_dirty, false)) return;
  if (EmojiMgr* manager = EmojiMgr::Ins()) PlaceItems(*manager);
}

void EmojiText::PlaceItems(EmojiMgr& manager) {
  // All items go back first and are then taken again from the end. If images 1, 2 and 3 showed and
  // two are needed now, 3 and 2 are reused and 1 is hidden below.
  manager.PushImageToPool(_showImageList);
  manager.PushButtonToPool(_showButtonList);
  manager.PushDummyImageToPool(_showDummyImageList);
  manager.PushEmojiToPool(_showEmojiList);
  // Asking for an icon runs a script, which may set the text or destroy it.
  for (const auto& entry : TagDict(_tagDict)) {
    if (alive() && entry.second->Valid) engine::Guarded([&] { PlaceItemOf(*entry.second, manager); });
  }
  manager.HideUnuseImage();
  manager.HideUnuseButton();
  manager.HideUnuseDummyImage();
  manager.HideUnuseEmoji();
}

void EmojiText::PlaceItemOf(const TagData& tag, EmojiMgr& manager) {
  switch (tag.Type) {
    case TagType::emoji:
      if (CacheEmoji* face = Keep(_showEmojiList, manager.GetCacheEmoji(tag, transform()))) {
        // PushEmojiToPool files the face under this key.
        face->Key = tag.Id;
        face->Place(kLowerLeft, tag.StartPosition, {tag.Width, tag.Height});
      }
      return;
    case TagType::icon:
      // The script may have destroyed this text, so `transform()` is used only after the check.
      if (const int iconId = manager.GetIconByItemId(tag.Id); alive()) {
        Dress(Keep(_showImageList, manager.GetCacheImage(tag, transform())), tag, iconId);
      }
      return;
    case TagType::button: return Dress(Keep(_showButtonList, manager.GetCacheButton(tag, transform())), tag, tag.Id);
    case TagType::hyperlink: return PlaceLinkAreas(tag, manager);
  }
}

void EmojiText::PlaceLinkAreas(const TagData& tag, EmojiMgr& manager) {
  const Rect own = rectTransform().rect();
  for (const Rect area : tag.boundList().value_or(std::vector<Rect>())) {
    if (const auto* item = Keep(_showDummyImageList, manager.GetCacheDummyImage(tag, transform()))) {
      // The position is measured from the rect's upper left corner. With that corner at (-100,
      // 20), an area whose lower left is at (-50, -5) goes to (50, -25).
      item->Place(kUpperLeft, Vector3(area.min() - Vector2(own.xMin(), own.yMax())), area.size());
      if (item->Button) item->Button->paramID = tag.Id;
    }
  }
}

void EmojiText::Describe(meta::Class<EmojiText, engine::Text>& c) {
  c.Publish("Game.UI.Emoji");
  // A copy must get the tags, not their placeholders.
  c.Property(
      "sourceText", Saved, [](const EmojiText& self) -> const std::string& { return self._lastText; },
      [](EmojiText& self, std::string_view source) { self.setText(source); });
  c.Property<&engine::Text::text, &EmojiText::setText>("text", Script | NilIsEmpty);
  c.Method<&EmojiText::FindTagData>("FindTagData");
}

}  // namespace game
