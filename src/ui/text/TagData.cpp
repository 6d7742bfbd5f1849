/*
 * Replaces inline tags by placeholder markup and keeps, for each tag, what is needed to put an
 * item in its place. `ConvertTags` scans the source and builds one `TagData` a tag, whose
 * constructor parses the parameters and measures the placeholder. The start index that
 * `ConvertTags` then sets and the measured length together give the tag's range in the converted
 * text. Position, validity and click areas are set from outside afterwards.
 */
#include "ui/text/TagData.h"

#include "core/log/DebugLog.h"
#include "core/text/Parse.h"
#include "core/text/Text.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/meta/Class.h"

namespace game {
namespace {

constexpr std::string_view kTagStart = "<t=";
/// How far an item sinks below the centre of its line.
constexpr float kSink = 2;

// Counts UTF-16 units rather than the bytes of the UTF-8 text: a Chinese character of 3 bytes
// counts as 1, an emoji of 4 bytes as 2.
int LengthOf(std::string_view text) { return static_cast<int>(engine::Utf16Length(text)); }

// Reads comma-separated parameters by position. A required one that is missing or no integer
// throws, and the constructor of `TagData` catches that. The pieces are views, so the text must
// outlive them.
class Parameters {
 public:
  explicit Parameters(std::string_view text) : items_(Split(text, ',')) {}

  std::string_view Text(size_t index) const {
    if (index >= items_.size()) throw engine::Error("parameter {} is missing", index);
    return items_[index];
  }
  int Number(size_t index) const {
    if (const auto number = ParseInt(Text(index))) return *number;
    throw engine::Error("parameter {} is not an integer", index);
  }
  std::string_view Optional(size_t index) const { return index < items_.size() ? items_[index] : std::string_view(); }

 private:
  std::vector<std::string_view> items_;
};

}  // namespace

// `Size` is set before `Parse`, which scales by it. An error leaves the object alive with an empty
// `PopulateText` and a `Length` of 0, since `Parse` fills the text only after its required
// parameters were read.
TagData::TagData(std::string_view param, int size) {
  try {
    Size = size;
    Parse(param);
    Length = LengthOf(PopulateText);
  } catch (const engine::Error& error) {
    DebugLog::Error(std::string("转换错误:") + error.what());
  }
}

void TagData::Parse(std::string_view param) {
  const Parameters parameters(param);
  Type = static_cast<TagType>(parameters.Number(0));
  // An unknown number stays in `Type`, but nothing more is read, so `PopulateText` remains empty
  // and `ConvertTags` keeps the tag as written.
  if (Type < TagType::emoji || Type > TagType::hyperlink) return;
  Id = parameters.Number(1);

  const auto size = static_cast<float>(Size);
  if (Type == TagType::hyperlink) {
    // `<t=4,7,Shop,ff0000>` becomes `<color=#ff0000>Shop</color>`, whose `Length` is 27, as the
    // markup counts too.
    PopulateText = fmt::format("<color=#{1}>{0}</color>", parameters.Text(2), parameters.Text(3));
  } else if (Type == TagType::button) {
    PopulateText = fmt::format("<quad Size={0}, Width={1}>", Size, BUTTON_SCALE);
    Width = size * BUTTON_SCALE;
    Height = size;
  } else {
    const float scale = Type == TagType::emoji ? EMOJI_SCALE : ICON_SCALE;
    PopulateText = fmt::format("<quad Size={0} Width={1}>", Size, scale);
    // At font size 20 an icon or emoji is 30 by 30, while a button is 40 wide and 20 high.
    Width = Height = size * scale;
  }
  // The extra part follows the id at index 2, except in a link, whose text and colour take 2 and
  // 3.
  ExpandInfo = parameters.Optional(UseQuad() ? 2 : 4);
}

// One past the placeholder's last unit: start 3 and length 24 give 27.
int TagData::GetEndIndex() const { return engine::ToInt(static_cast<double>(_startIndex) + Length); }

void TagData::SetStartPosition(engine::Vector3 position) {
  // With font size 20 and height 30 the item goes down by (30 - 20) / 2 + 2 = 7; a button, as high
  // as the font size, by 2 alone.
  position.y -= (Height - static_cast<float>(Size)) / 2 + kSink;
  StartPosition = position;
}

void TagData::AddBound(engine::Rect rect) {
  // The list is created with the first area. `ClearBound` empties it but keeps it, so callers must
  // expect both no list and an empty one.
  if (!_boundList) _boundList.emplace();
  _boundList->push_back(rect);
}

void TagData::ClearBound() {
  if (_boundList) _boundList->clear();
}

std::string_view TagData::GetPrefabAbName() const {
  if (Type == TagType::emoji) return "Emoji/EmojiFace/";
  return GetPrefabAssetName().empty() ? "" : "Emoji/EmojiPrefab/";
}

std::string TagData::GetPrefabAssetName() const {
  switch (Type) {
    case TagType::emoji: return fmt::format("Face_{0}", Id);
    case TagType::icon: return "Image";
    case TagType::button: return "Button";
    case TagType::hyperlink: return "DummyImage";
  }
  return {};
}

// Only icons and buttons have a bundle here; any other type, emoji and links included, logs an
// error and gets an empty name.
std::string_view TagData::GetIconAssetName() const {
  if (Type == TagType::icon) return "UIAtlas/_ItemAtlas/";
  if (Type == TagType::button) return "Emoji/EmojiButton/";
  const int number = static_cast<int>(Type);
  const std::string_view name = meta::EnumOf<TagType>()->NameOf(number);
  engine::Log::Error("找不到类型:{}", name.empty() ? std::to_string(number) : std::string(name));
  return {};
}

std::string ConvertTags(std::string_view source, int fontSize, TagDict& tags) {
  tags.clear();
  std::string converted;
  int length = 0;
  const auto append = [&](std::string_view text) {
    converted += text;
    length += LengthOf(text);
  };
  // `source` is cut behind each handled tag, so every search starts where the last one ended,
  // while `length` keeps the position in the converted text.
  for (size_t open; (open = source.find(kTagStart)) != std::string_view::npos;) {
    const size_t first = open + kTagStart.size();
    const size_t close = source.find('>', first + 1);
    // An unclosed tag ends the scan, and the return below copies the rest unchanged.
    if (close == std::string_view::npos) break;

    const auto tag = engine::Make<TagData>(source.substr(first, close - first), fontSize);
    if (tag->PopulateText.empty()) {
      append(source.substr(0, close + 1));
    } else {
      append(source.substr(0, open));
      // Taken before the placeholder is appended. For "Hi <t=1,5>!" at size 20 the start is 3, and
      // `<quad Size=20 Width=1.5>` then moves `length` to 27.
      tag->SetStartIndex(length);
      // Placeholders are never empty here, so start indices strictly grow: no key repeats, and the
      // end is the right hint.
      tags.emplace_hint(tags.end(), length, tag);
      append(tag->PopulateText);
    }
    source.remove_prefix(close + 1);
  }
  return converted += source;
}

void TagData::Describe(meta::Class<TagData, engine::Object>& c) {
  meta::Enum<TagType::emoji, TagType::icon, TagType::button, TagType::hyperlink>().Open().Publish("Game.UI.Emoji");
  c.Publish("Game.UI.Emoji");
  c.Constructor<std::string_view, int>();
  c.Field<&TagData::Type>("Type", Script);
  c.Field<&TagData::Id>("Id", Script);
  c.Field<&TagData::Length>("Length", Script);
  c.Field<&TagData::PopulateText>("PopulateText", Script);
  c.Field<&TagData::StartPosition>("StartPosition", Script);
  c.Field<&TagData::Width>("Width", Script);
  c.Field<&TagData::Height>("Height", Script);
  c.Field<&TagData::Size>("Size", Script);
  c.Field<&TagData::Valid>("Valid", Script);
  c.Field<&TagData::ExpandInfo>("ExpandInfo", Script);
  c.Property<&TagData::boundList>("boundList");
  c.Method<&TagData::SetStartIndex>("SetStartIndex");
  c.Method<&TagData::GetStartIndex>("GetStartIndex");
  c.Method<&TagData::GetEndIndex>("GetEndIndex");
  c.Method<&TagData::SetStartPosition>("SetStartPosition");
  c.Method<&TagData::UseQuad>("UseQuad");
  c.Method<&TagData::SetValid>("SetValid");
  c.Method<&TagData::AddBound>("AddBound");
  c.Method<&TagData::ClearBound>("ClearBound");
  c.Method<&TagData::GetPrefabAbName>("GetPrefabAbName");
  c.Method<&TagData::GetPrefabAssetName>("GetPrefabAssetName");
  c.Method<&TagData::GetIconAssetName>("GetIconAssetName");
}

}  // namespace game
