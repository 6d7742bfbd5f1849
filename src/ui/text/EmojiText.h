#pragma once

#include <optional>
#include <string>

#include "engine/ui/Text.h"
#include "ui/text/EmojiMgr.h"

namespace game {

/// A text whose inline tags show as faces, icons, buttons and links. Their items come from `EmojiMgr` in the frame
/// after each layout; a click on one reaches the window with the tag's id as its `paramID`.
class EmojiText : public engine::Text {
 public:
  /// Takes a text with tags; `text()` then gives it with their placeholders.
  void setText(std::string_view source) override;

  /// The first tag of that type and id, or null.
  TagData* FindTagData(TagType tagType, int tagId) const;

  static void Describe(meta::Class<EmojiText, engine::Text>& c);

 protected:
  /// A copy of a text that showed items has copies of them, which no pool knows: they go.
  void OnCreate() override;
  void OnPopulateMesh(engine::VertexBuffer& mesh) override;
  void Update() override;

 private:
  void Convert();
  void MeasureLink(TagData& tag, const engine::VertexBuffer& mesh);
  void PlaceItems(EmojiMgr& manager);
  void PlaceItemOf(const TagData& tag, EmojiMgr& manager);
  void PlaceLinkAreas(const TagData& tag, EmojiMgr& manager);

  EmojiMgr::Items<CacheImage> _showImageList;
  EmojiMgr::Items<CacheButton> _showButtonList;
  EmojiMgr::Items<CacheDummyImage> _showDummyImageList;
  EmojiMgr::Items<CacheEmoji> _showEmojiList;
  TagDict _tagDict;
  bool _dirty = false;  ///< A layout has finished since the items were placed.
  std::string _lastText;
  int _lastSize = -1;  ///< The font size of the last conversion.
};

}  // namespace game
