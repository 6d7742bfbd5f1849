/*
 * Checks the text tables and what is built on them: key-value files, tab-separated tables,
 * localization, settings shared with scripts and player preferences. Tests write small files as
 * packaged or local data, load them and compare what can be read back. Localization goes step by
 * step from no data to complete data, with a distinct return code for each stage. Scripts and
 * native code are then shown to work on the same stores.
 */
#include "core/CoreTest.h"
#include "core/files/FileTools.h"
#include "core/settings/AppConst.h"
#include "core/settings/Global.h"
#include "core/settings/PlayerPrefsUtil.h"
#include "core/tables/IniUtil.h"
#include "core/tables/Localization.h"
#include "core/tables/TableUtil.h"
#include "engine/platform/Preferences.h"

namespace game {
namespace {

using support::TakeLogged;

struct Tables : CoreTest {
  void WriteCatalogues() const {
    WritePackaged("Datas/localization_region.zqt", "c\ti\tn\tf\tm\ncn\t86\t1\tred\tCNY\ncn\t87\t1\tx\ty\n");
    // The row of zh-hk has four fields under a header of five, so loading has to cope with a
    // missing last field.
    WritePackaged("Datas/localization_language.zqt",
                  "c\ti\tn\tf\tt\nzh\t1\t1\tzh\tzh\nzh-hk\t2\t1\thk\nen\t3\t1\ten\n");
  }
};

TEST_F(Tables, KeyValueFilesKeepTheLastValueAtTheFirstPlace) {
  // Blank lines and notes are dropped, even a note behind a wide space. The invalid byte becomes
  // U+FFFD, and this second value of A lands in the place of the first. FLAG has no "=" and gets
  // an empty value.
  const std::string path = folder.Write(
      "a.zqt", "A=1\r\n\r\n  # note\r\n b = c=d \nFLAG\nA=\xFF\n\u3000# wide note\n\u3000\u00A0C=2\u3000\n");
  IniUtil ini;
  ASSERT_TRUE(ini.OpenFromTXT(path));
  // Text without entries is refused and leaves the loaded ones alone, as the file written below
  // still shows them.
  EXPECT_FALSE(ini.OpenFromMemory("\r\n\n"));
  EXPECT_EQ(ini.ReadValue("a", "none"), "none");
  ini.WriteValue("N", 5);
  EXPECT_EQ(FileTools::GetDataFromFile(path), "A=\uFFFD\r\nb = c=d\r\nFLAG=\r\nC=2\r\nN=5\r\n");

  WritePackaged("Datas/more.zqt", "N=6");
  ASSERT_TRUE(ini.OpenFromData("more.zqt"));
  ini.SetGlobal();
  EXPECT_EQ(Global::GetValue("N"), "6");
  // The line is trimmed as a whole and cut at its first "=", so the blanks around that sign stay
  // in the key and the value. The entry also survives the opening of a second file.
  EXPECT_EQ(Global::GetValue("b "), " c=d");
}

TEST_F(Tables, RowsAreFittedToTheHeaderUntilOneBeginsEmpty) {
  TableUtil table;
  ASSERT_TRUE(table.OpenFromMemory("#a\tb\r\n1\t2\t3\n#skipped\nshort\n\tend\nlost\tlost\n"));
  EXPECT_EQ(table.GetColumn(0), "#a");
  EXPECT_EQ(table.GetRecordsNum(), 2);
  // Cells lie in one flat list, two to a row: "1", "2", "short" and an empty one. Record 0, column
  // 2 is index 0 * 2 + 2, the first cell of the next row. Record 2, column 0 is index 4, past the
  // end, and throws.
  EXPECT_EQ(table.GetValue(0, 2), "short");
  EXPECT_EQ(table.GetValue(1, 1), "");
  EXPECT_THAT([&] { table.GetValue(2, 0); },
              testing::ThrowsMessage<engine::Error>("Invalid search request : recordLine:2 columNum:0"));
}

TEST_F(Tables, LocalizationSaysWhatIsMissing) {
  EXPECT_EQ(Localization::regionName("cn"), "");
  EXPECT_EQ(Localization::translationCode("zh"), "en");
  EXPECT_EQ(Localization::text(5), "");
  EXPECT_EQ(TakeLogged("找不到语言包Id:5"), 1);
  EXPECT_EQ(Localization::init(), -1);
  WritePackaged("Datas/localization_region.zqt", "narrow\theader\ncn\t1");
  EXPECT_EQ(Localization::init(), -2);
  WriteCatalogues();
  // Both catalogues load now, but no text file exists yet. A language absent from the catalogue
  // gives -3 instead, below.
  EXPECT_EQ(Localization::init(), -4);
  Localization::currentLanguage() = "fr";
  EXPECT_EQ(Localization::init(), -3);

  // The local catalogue takes the place of the packaged one. The folder named for "fr" holds no
  // text file, and the texts come from "tw".
  WriteLocal("Datas/localization_language.zqt", "c\ti\tn\tf\tt\nfr\t1\t1\tgone\ntw\t2\t1\ttw\n");
  WritePackaged("Datas/tw/localize.zqt", "id\ttext\n12\ta\\nb\nx\tbad\n12\tsecond\n");
  EXPECT_EQ(Localization::init(), 0);
  // The first row for an id wins, and a backslash followed by n in the file becomes a line break.
  EXPECT_EQ(Localization::text(12), "a\nb");
  EXPECT_EQ(TakeLogged("tw/localize.zqt存在重复的语言包，Id:12"), 1);
  EXPECT_EQ(TakeLogged("\"x\" is no integer"), 1);
}

TEST_F(Tables, ScriptsSwitchTheLanguage) {
  WriteCatalogues();
  WritePackaged("Datas/app.zqt", "DEFAULT_LANGUAGE=en");
  for (const std::string name : {"zh", "hk", "en"})
    WritePackaged("Datas/" + name + "/localize.zqt", "i\tt\n1\t" + name);
  // regionIdTable is read before the first call of text, which loads the data by itself. Language
  // "zh" with region "hk" picks the row "zh-hk" and so the folder "hk". A region row emptied by
  // the script yields an empty text, not an error.
  Lua(R"(
    local L = Game.Common.Localization
    assert(L.regionIdTable == nil and L.text(1) == "en" and L.bInited and L.currentRegion == "cn")
    assert(L.regionName(86) == "en" and L.regionID("cn") == 86 and L.regionFlag("cn") == "red" and L.regionFlag(87) == "x")
    L.currentLanguage = "zh"
    assert(L.init() == 0 and L.text(1) == "zh")
    L.currentRegion = "hk"
    assert(L.init() == 0 and L.text(1) == "hk" and L.languageIdTable[2][1] == "zh-hk")
    L.regionCodeTable = { cn = {} }
    assert(L.regionMoney("cn") == "")
  )");
}

TEST_F(Tables, ScriptsAndNativeCodeShareTheStoresAndSettings) {
  Global::AddValue("early", "1");
  // `vars` is the live table, so entries added later appear in it and clearing empties it in
  // place. A number stored by a script reads as nil through GetValue, whereas an unknown key reads
  // as an empty text. The constants refuse assignment.
  Lua(R"(
    local vars = Global.ShareVars
    Global.AddValue("late", "2")
    vars.number = 3
    assert(vars.early == "1" and vars.late == "2" and Global.GetValue("number") == nil and Global.GetValue("no") == "")
    Global.ClearShareVars()
    assert(next(vars) == nil)

    local data = Engine.SceneObject.New("holder"):AddComponent(ShareData)
    data._vars.key = "value"
    assert(data:GetValue("key") == "value")

    local AppConst = ClientFramework.AppConst
    AppConst.ResourceMode, AppConst.SocketPort = 0, 8000
    assert(AppConst.ResourceMode == 1 and AppConst.BOOT_OBJ == "BootObj")
    local constants = { ActionDatas = "action_datas", AppArt = "WorkArt", AppName = "VedUdir", AppPrefix = "VedUdir_",
                        AssetDir = "StreamingAssets", ExtName = ".bundle", LuaTempDir = "Lua/", PackAssets = "PackAssets",
                        FrameworkRoot = Engine.Application.dataPath .. "/VedUdir" }
    for name, value in pairs(constants) do
      assert(AppConst[name] == value and not pcall(function() AppConst[name] = "x" end), name)
    end
    for _, name in ipairs { "DebugMode", "LuaByteMode", "LuaBundleMode", "LuaEncryptMode", "TimerInterval",
                            "GameFrameRate", "GAME_WIDTH", "GAME_HEIGHT" } do
      assert(AppConst[name] == nil, name)
    end
  )");
  EXPECT_EQ(AppConst::SocketPort(), 8000);
}

TEST_F(Tables, PlayerPreferencesLieUnderThePlayersPrefix) {
  PlayerPrefsUtil::SetPlayerBool("seen", true);
  EXPECT_EQ(engine::Preferences::GetInt("_seen"), 1);
  // Keys are stored behind the player's prefix, so under another prefix the same name is unknown
  // and the default comes back.
  PlayerPrefsUtil::PLAYER_PREFIX() = "other";
  EXPECT_FALSE(PlayerPrefsUtil::GetPlayerBool("seen", false));
}

}  // namespace
}  // namespace game
