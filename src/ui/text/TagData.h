#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/meta/Ref.h"

namespace game {

enum class TagType {
  emoji = 1,      ///< <t=1,face id[,extra]>
  icon = 2,       ///< <t=2,item id[,extra]>
  button = 3,     ///< <t=3,button id[,extra]>
  hyperlink = 4,  ///< <t=4,link id,text,colour digits[,extra]>
};

/// One inline tag of a text. Indices and lengths count UTF-16 units.
class TagData : public engine::Object {
 public:
  static constexpr float ICON_SCALE = 1.5f;
  static constexpr float EMOJI_SCALE = 1.5f;
  static constexpr float BUTTON_SCALE = 2;

  TagType Type{};
  int Id = 0;
  int Length = 0;
  /// What stands in the laid-out text in place of the tag; empty when the tag did not parse or has an unknown type.
  std::string PopulateText;
  /// The lower left corner of its item, from that of the text's rectangle.
  engine::Vector3 StartPosition;
  float Width = 0;
  float Height = 0;
  int Size = 0;        ///< The font size that it was converted for.
  bool Valid = false;  ///< Its placeholder is part of the current layout.
  std::string ExpandInfo;

  /// `param` is the text between "<t=" and ">". Parameters that do not parse are logged.
  TagData(std::string_view param, int size);

  void SetStartIndex(int index) { _startIndex = index; }
  int GetStartIndex() const { return _startIndex; }
  int GetEndIndex() const;
  /// Takes the placeholder's corner, and lowers it so that the item is centred on the line.
  void SetStartPosition(engine::Vector3 position);
  bool UseQuad() const { return Type != TagType::hyperlink; }
  void SetValid(bool valid) { Valid = valid; }

  /// The click areas of a link, one a row, in the space of the text's rectangle.
  const std::optional<std::vector<engine::Rect>>& boundList() const { return _boundList; }
  void AddBound(engine::Rect rect);
  void ClearBound();

  /// The bundle and the name of its item's template.
  std::string_view GetPrefabAbName() const;
  std::string GetPrefabAssetName() const;
  /// The bundle of the sprite that an icon or a button shows.
  std::string_view GetIconAssetName() const;

  static void Describe(meta::Class<TagData, engine::Object>& c);

 private:
  void Parse(std::string_view param);

  int _startIndex = 0;
  std::optional<std::vector<engine::Rect>> _boundList;
};

/// The tags of a converted text by their start index.
using TagDict = std::map<int, engine::AssetRef<TagData>>;

/// Replaces each tag by its placeholder, in time proportional to the text's length, and lists the tags in `tags`.
/// A tag that has no placeholder stays as written.
std::string ConvertTags(std::string_view source, int fontSize, TagDict& tags);

}  // namespace game
