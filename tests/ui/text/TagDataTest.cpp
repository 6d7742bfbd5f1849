/*
 * Checks how ConvertTags turns `<t=...>` markup into quad and color tags, and what a single
 * TagData record holds when built from Lua. The first test passes one dictionary through its
 * cases, so it also relies on a conversion dropping the entries left by the one before.
 */
#include "core/CoreTest.h"
#include "ui/text/Register.h"
#include "ui/text/TagData.h"

namespace game {
namespace {

using support::TakeLogged;

class TagDataTest : public CoreTest {
 protected:
  TagDataTest() { RegisterText(); }

  TagDict tags;
};

TEST_F(TagDataTest, TagsBecomePlaceholdersKeyedByWhereTheyStart) {
  struct Case {
    std::string_view source;
    std::string_view converted;
    // Keys count UTF-16 units in the converted text: 汉 takes 1, 😀 takes 2, a and b take 2 more, so
    // that tag starts at 5. A quad of 23 units puts the tag right behind it at 23.
    std::vector<int> keys;
    int errors = 0;
  };
  const Case cases[] = {
      {"plain <t=>", "plain <t=>", {}},
      {"汉😀ab<t=2,31>xyz", "汉😀ab<quad Size=20 Width=1.5>xyz", {5}},
      {"<t=3,1><t=1,2>", "<quad Size=20, Width=2><quad Size=20 Width=1.5>", {0, 23}},
      {"<t=4,7,li\nk,ff0000>", "<color=#ff0000>li\nk</color>", {0}},
      {"<t=9,1><t=1,1>", "<t=9,1><quad Size=20 Width=1.5>", {7}},
      {"<t=1><t=x,1><t=4,1,no colour><t=<t=1,1>", "<t=1><t=x,1><t=4,1,no colour><t=<t=1,1>", {}, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertTags(c.source, 20, tags), c.converted);
    std::vector<int> keys;
    for (const auto& entry : tags) keys.push_back(entry.first);
    EXPECT_EQ(keys, c.keys) << c.source;
    EXPECT_EQ(TakeLogged("转换错误:"), c.errors) << c.source;
  }
}

TEST_F(TagDataTest, ARecordKnowsItsSizeItsPlaceAndItsAssets) {
  Lua(R"(function Describe(param)
           local tag = Game.UI.Emoji.TagData.New(param, 20)
           tag:SetStartPosition(Engine.Vector3.New(0, 0, 0))
           return table.concat({tag.Id, tag.Width, tag.Height, tag.StartPosition.y, tag:GetEndIndex(), tag.ExpandInfo,
                                tag:GetPrefabAbName() .. tag:GetPrefabAssetName()}, ' ')
         end)");
  // With size 20, StartPosition.y fits 8 minus half the height: 8 - 15 = -7, 8 - 10 = -2 and 8 - 0
  // = 8. The end index is the placeholder's length, such as 12 + 2 + 8 = 22 for the coloured link.
  EXPECT_EQ(Lua<std::string>("return Describe('1,3,x,y')"), "3 30 30 -7 24 x Emoji/EmojiFace/Face_3");
  EXPECT_EQ(Lua<std::string>("return Describe('3,4')"), "4 40 20 -2 23  Emoji/EmojiPrefab/Button");
  EXPECT_EQ(Lua<std::string>("return Describe('4,7,链接,fff,x,y')"), "7 0 0 8 22 x Emoji/EmojiPrefab/DummyImage");
  EXPECT_EQ(TagData("1,3", 20).GetIconAssetName(), "");
  EXPECT_EQ(TakeLogged("找不到类型:emoji"), 1);
}

}  // namespace
}  // namespace game
