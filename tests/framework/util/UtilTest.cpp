/*
 * Checks the `Util` helpers, partly by Lua expressions whose values are compared as text and
 * partly by direct C++ calls. The fixture lets scripts name `Util`'s members without a prefix and
 * offers a shell that works in the test's folder. Base64, MD5, RSA and compression are compared
 * with the `openssl` and `gzip` programs, which the host must therefore have. Other cases pin
 * rounding, overflow, the UTC+8 day border, the cap on unpacked size and the errors for bad input.
 */
#include <cstdlib>

#include "engine/platform/Time.h"
#include "framework/util/Base64.h"
#include "framework/util/Gzip.h"
#include "framework/util/Util.h"
#include "support/GameTest.h"

namespace game {
namespace {

using namespace std::literals;
using testing::HasSubstr;

class UtilTest : public support::GameTest {
 protected:
  // A global that does not exist is looked up in `Util`, so a case can write `GetInt('1')` bare.
  // Globals set by a script still win, since `__index` is asked just for absent keys.
  UtilTest() { Lua("setmetatable(_G, { __index = ClientFramework.Util })"); }

  /// Each case is a Lua expression over `Util`'s members, with the text of its value.
  void ExpectValues(std::initializer_list<std::pair<std::string_view, std::string_view>> cases) {
    for (const auto& [expression, text] : cases) {
      EXPECT_EQ(Lua<std::string>(fmt::format("return tostring({})", expression)), text) << expression;
    }
  }

  void ExpectErrors(std::initializer_list<std::string_view> calls) {
    for (const std::string_view call : calls) EXPECT_THAT(LuaError(call), HasSubstr("Util.")) << call;
  }

  /// Runs a shell command in the test's folder and gives what it printed.
  std::string Shell(const std::string& command) {
    // The parentheses send the output of a whole command list to `out`, which each call
    // overwrites. The status checked is that of the list's last command.
    EXPECT_EQ(std::system(fmt::format("cd '{}' && ({}) >out", folder().path(), command).c_str()), 0) << command;
    return *FileTools::GetDataFromFile(folder() / "out");
  }
};

TEST_F(UtilTest, ConvertsValues) {
  // The `Get` readers turn unusable text into 0: '1.5' is no integer and 3000000000 exceeds an
  // int, so the sum stays -12. 9007199254740993 is 2^53 + 1, which a double cannot hold, so it
  // must travel as an integer. `Int` rounds halves to even: 2.5 gives 2, but 3.5 gives 4.
  ExpectValues({
      {"GetInt(' -12 ') + GetInt('1.5') + GetInt('3000000000') + GetInt(nil)", "-12"},
      {"GetLong('9007199254740993')", "9007199254740993"},
      {"GetFloat('2.5') + GetFloat('x')", "2.5"},
      {"GetBool(' TRUE ') and not GetBool('1')", "true"},
      {"table.concat({ Int(2.5), Int(3.5), Int(-2.5), Int(true), Int('7'), Int(nil), Long(2^40) }, ' ')",
       "2 4 -2 1 7 0 1099511627776"},
      {"('%.4f %.4f'):format(Float(0.125), Float('1.379'))", "0.1200 1.3800"},
      {"HexColor32(0xFF000080).r .. ' ' .. HexColor32(0xFF000080).a .. ' ' .. HexColor(0x0000FF00).b", "255 128 1"},
      {"GenerateUniqueID() .. ' ' .. GenerateUniqueID()", "268435457 268435458"},
      {"GetType('ClientFramework.Util') == ClientFramework.Util and GetType('') == nil and GetType('No') == nil",
       "true"},
  });
  // Where `GetInt('1.5')` gives 0, `Int('1.5')` is an error. The powers of two lie one past the
  // largest int and long.
  ExpectErrors({"Int('1.5')", "Int(2^31)", "Int(0/0)", "Long(2^63)", "Float('x')", "Int({})"});
}

TEST_F(UtilTest, CountsTimeInUtcPlusEight) {
  engine::Time::setUtcNow(std::chrono::sys_seconds(1700000000s));
  // The local day starts at 16:00 UTC, so second 57599 has 1 second left and 57600 a whole 86400.
  // Moments before the epoch belong to a day as well: -28801 falls into the one that began at
  // -115200. A date that lies before the epoch in UTC, such as 00:01:40 local on 1970-01-01, gives
  // 0. `Hours2Second` wraps at 32 bits, so (2^31 - 1) * 3600 leaves -3600.
  ExpectValues({
      {"table.concat({ SecToMs(1.5), SecToMs(0.0005), SecToMs(0.0025), SecToMs(0.0035) }, ' ')", "1500 0 2 4"},
      {"GetTime()", "1700000000000"},
      {"ToUtcTime2Local(1709135999)", "2024-02-28 23:59:59"},
      {"ToUtcTime2Local(1709136000).Day .. ' ' .. ToUtcTime2Local(1709136000).DayOfWeek", "29 4"},
      {"ToUtcSeconds(SecondsToDateTime(2024, 2, 29, 3661))", "1709139661"},
      {"ToUtcSeconds(SecondsToDateTime(1970, 1, 1, 100))", "0"},
      {"ToUtcTime2Local(-28800).Ticks", "621355968000000000"},
      {"GetZeroBaseSecond(0) .. ' ' .. GetZeroBaseSecond(-28801)", "-28800 -115200"},
      {"GetNewDayDeltaSec(57600) .. ' ' .. GetNewDayDeltaSec(57599)", "86400 1"},
      {"not IsSameDay(57599, 57600) and IsSameDay(57600, 143999)", "true"},
      {"not IsOverOneDay(86399) and IsOverOneDay(86400)", "true"},
      {"SecondsToTimeText(3661) .. ' ' .. SecondsToTimeText(360000)", "01:01:01 100:00:00"},
      {"TimeToFrame(0.05) .. ' ' .. SecToMs(FrameToTime(3)) .. ' ' .. Hours2Second(2^31 - 1)", "3 60 -3600"},
  });
  // Month 257 would pass as January if it were cut to one byte, and 86400 is one past a day's last
  // second.
  ExpectErrors({"SecondsToDateTime(2023, 2, 29, 0)", "SecondsToDateTime(2023, 257, 1, 0)",
                "SecondsToDateTime(2023, 1, 1, 86400)", "ToUtcTime2Local(2^52)", "GetZeroBaseSecond(-2^52)"});
}

TEST_F(UtilTest, TheSeededGeneratorRepeatsItself) {
  // A draw is the new seed without its low 16 bits: 1194224038 = 18222 * 65536 + 27046. `callNum`
  // is 3 although one draw came before the second `ResetSeed`, so a reset leaves the count
  // running. `Random(1, 3)` excludes its upper bound, yet the empty range of `Random(4, 4)` gives
  // 4. The seed is fixed, so the 200 draws are the same on each run.
  Lua(R"(
    ResetSeed(1)
    assert(Random(0) == 18222 and GetSeed() == 1194224038)
    ResetSeed(1)
    assert(fRandom() == 18222 / 65536 and Random(1) == 0 and ClientFramework.Util.callNum == 3)
    local seed = GetSeed()
    local first = Random(1000)
    ResetSeed(seed)
    assert(Random(1000) == first)

    local seen = {}
    for _ = 1, 200 do seen[Random(1, 3)] = true end
    assert(seen[1] and seen[2] and not seen[3] and Random(4, 4) == 4)
    local fraction = Random(0.25, 0.75)
    assert(fraction >= 0.25 and fraction <= 0.75)
  )");
}

TEST_F(UtilTest, FormatsAndFiltersText) {
  FileTools::WriteFile(PathUtil::LocalDataPath() + "mask_word.zqt", "word\tnote\nab\tx\n*c\n坏😀\n");
  // Words are masked one after the other, a star for each UTF-16 unit: `ab` turns `abc` into
  // `**c`, then `*c` turns that into `***`. `Uid` keeps what follows the last underscore, so 1001,
  // 7 and nothing join to 10017. `StringFormat` without values returns its text unchanged, doubled
  // braces included.
  ExpectValues({
      {"StringFormat('{0}-{2}', { 'x' })", "x-NULL"},
      {"StringFormat('{0:D2} {1:F1} {2,5}|', 7, 0.25, true)", "07 0.3  True|"},
      {"StringFormat('{{0}}', {}) .. StringFormat('{0}')", "{{0}}{0}"},
      {"StringFormat('{0}-{1}', nil)", "{0}-{1}"},
      {"MD5ForPHP('ÄBC中') == Md5('äbc中')", "true"},
      {"Uid('s1_p2_1001') .. Uid('7') .. Uid('a_')", "10017"},
      {"table.concat(String2Array('a中'), '|') .. #String2Array('😀')", "a|中2"},
      {"GetCharWidth('a中😀') .. GetCharWidth(nil)", "70"},
      {"RemoveEmoji('a😀b🤖')", "ab🤖"},
      {R"(RemoveRichText('<B>x</b> <a\nb> <>') .. RemoveRichText(nil))", "x <a\nb> <>"},
      {"MaskWordProcess('abc 坏😀 Ab') .. MaskWordProcess(nil)", "*** *** Ab"},
      {"MaskWordCheck('') and MaskWordCheck('a b') and not MaskWordCheck('cab') and not MaskWordCheck(nil)", "true"},
  });
  ExpectErrors({"StringFormat('{0} {7}', 1)"});

  Lua("Log('{0}') LogWarning('{0} and {1}', 1, 'two') LogError('{0}!', { 'listed' })");
  EXPECT_EQ(support::TakeLogged("] {0}") + support::TakeLogged("] 1 and two") + support::TakeLogged("] listed!"), 3);
}

TEST_F(UtilTest, Base64AndMd5AgreeWithOpenSsl) {
  // Bytes of 0xFB encode to `+/v7`, which uses both symbols of the alphabet. A hundred of them
  // give 136 characters, which `openssl base64` without `-A` breaks into lines, so the decoder has
  // to skip line breaks.
  for (const std::string& bytes : {""s, "a"s, "\0\xFF"s, "中"s, std::string(100, '\xFB')}) {
    const std::string file = folder().Write("bytes", bytes);
    EXPECT_EQ(Util::EncodeBase64(bytes), Shell("openssl base64 -A -in bytes"));
    EXPECT_EQ(Util::DecodeBase64(Shell("openssl base64 -in bytes")), bytes);
    EXPECT_EQ(Util::Md5file(file), Shell("openssl md5 -r bytes").substr(0, 32));
  }
  EXPECT_EQ(Util::MD5ForPHP("ABC"), "900150983cd24fb0d6963f7d28e17f72");
  for (const char* text : {"a", "aGk", "a=k=", "====", "aGk=aGk=", "aG!=", "aGkh----"}) {
    EXPECT_THROW(Util::DecodeBase64(text), engine::Error) << text;
  }
  EXPECT_THAT(LuaError("Md5file('/no/such/file')"), HasSubstr("md5file() fail, error:"));
}

TEST_F(UtilTest, RsaAgreesWithOpenSsl) {
  // `-traditional` puts the key's integers at the top level, where `asn1parse` lists them in hex.
  // The first `shift` of the script below drops the version.
  Shell("openssl genrsa -traditional -out key.pem 1024 2>&1");
  // After its version, the key's integers stand in this order.
  const std::string privateKey = Shell(R"sh(
    set -- $(openssl asn1parse -in key.pem | sed -n 's/.*INTEGER *://p')
    printf '<RSAKeyValue>'
    for name in Modulus Exponent D P Q DP DQ InverseQ; do
      shift
      printf '<%s>%s</%s>' $name "$(printf %s $1 | basenc -d --base16 | openssl base64 -A)" $name
    done
    printf '</RSAKeyValue>')sh");
  const std::string publicKey = privateKey.substr(0, privateKey.find("<D>")) + "</RSAKeyValue>";

  folder().Write("cipher", Util::RSAEncrypt("秘密", publicKey));
  EXPECT_EQ(Shell("openssl base64 -d -A -in cipher | openssl pkeyutl -decrypt -inkey key.pem"), "秘密");
  const std::string cipher = Shell("printf secret | openssl pkeyutl -encrypt -inkey key.pem | openssl base64");
  EXPECT_EQ(Util::RSADecrypt(cipher, privateKey), "secret");

  // PKCS#1 v1.5 padding takes 11 bytes, so a 128-byte modulus leaves room for 117.
  EXPECT_THROW(Util::RSAEncrypt(std::string(118, 'x'), publicKey), engine::Error);
  EXPECT_THROW(Util::RSAEncrypt("x", "<RSAKeyValue>"), engine::Error);
  EXPECT_THROW(Util::RSADecrypt(cipher, publicKey), engine::Error);
  EXPECT_THROW(Util::RSADecrypt(base64::Encode(std::string(128, '\xFF')), privateKey), engine::Error);

  // A key whose numbers the checks refuse, made from the good one.
  const auto with = [](std::string key, const std::string& element, std::string_view number) {
    // The `<` in the search keeps `P` from matching inside `<DP>`, and the 2 counts the tag's
    // brackets.
    const size_t begin = key.find("<" + element + ">") + element.size() + 2;
    return key.replace(begin, key.find("</" + element + ">") - begin, base64::Encode(number));
  };
  const struct {
    std::string call;
    std::string_view error;
  } refused[] = {
      {"RSAEncrypt('x', key)", "public key check: pub exponent out of range"},
      {"RSADecrypt(cipher, key)", "public key check: pub exponent out of range"},
  };
  // The exponents are 0, 1 and 65536, while RSA needs an odd one above 1. The `sv` suffix keeps
  // their zero bytes.
  for (const std::string_view exponent : {"\0"sv, "\1"sv, "\1\0\0"sv}) {
    SetGlobal("cipher", cipher);
    for (const auto& [call, error] : refused) {
      SetGlobal("key", with(call.starts_with("RSAEncrypt") ? publicKey : privateKey, "Exponent", exponent));
      EXPECT_THAT(LuaError(call), HasSubstr(error)) << call << " with an exponent of " << exponent.size() << " bytes";
    }
  }
  for (const auto& [element, number] : {std::pair{"P", "\1"sv}, {"D", "\0"sv}, {"InverseQ", "\2"sv}}) {
    SetGlobal("key", with(privateKey, element, number));
    EXPECT_THAT(LuaError("RSADecrypt(cipher, key)"),
                HasSubstr("Util.RSADecrypt: RSA: the key fails the key pair check"))
        << element;
  }
}

TEST_F(UtilTest, CompressionAgreesWithGzip) {
  const std::string text = Shell("seq 100000 | tee text");
  Util::CompressFile(folder() / "text", folder() / "ours.gz");
  EXPECT_TRUE(Shell("gzip -dc ours.gz") == text);
  // Two gzip members in a row form one valid stream, so unpacking has to go on after the first.
  const std::string packed = Shell("(gzip -c text; printf more | gzip) | tee theirs.gz");
  EXPECT_TRUE(Util::DecompressFile(folder() / "theirs.gz") == text + "more");
  EXPECT_EQ(Util::Decompress(Util::Compress("")), "");

  for (const std::string& damaged : {packed.substr(0, 999), packed.substr(1), packed + "junk"}) {
    EXPECT_THROW(Util::Decompress(base64::Encode(damaged)), engine::Error);
  }
  EXPECT_THROW(Util::Decompress("?"), engine::Error);
  EXPECT_EQ(support::TakeLogged("Decompress---->>>>?"), 1);
}

TEST_F(UtilTest, UnpackingStopsAtItsCapBeforeTheOutputPassesIt) {
  constexpr size_t kMost = size_t{1} << 20;
  // The third case has two members that each fit alone, so the cap must count across members.
  const struct {
    std::string packed;
    bool fits;
  } cases[] = {
      {gzip::Compress(std::string(kMost, 'x')), true},
      {gzip::Compress(std::string(kMost + 1, 'x')), false},
      {gzip::Compress(std::string(kMost / 2, 'x')) + gzip::Compress(std::string(kMost / 2 + 1, 'y')), false},
      {gzip::Compress(std::string(16 * kMost, '\0')), false},
  };
  for (const auto& [packed, fits] : cases) {
    std::string bytes;
    if (fits) {
      gzip::Decompress(packed, kMost, bytes);
      EXPECT_EQ(bytes.size(), kMost);
    } else {
      EXPECT_THAT([&] { gzip::Decompress(packed, kMost, bytes); },
                  testing::ThrowsMessage<engine::Error>(HasSubstr("holds over 1048576 bytes")));
    }
    EXPECT_LE(bytes.capacity(), kMost) << "what the output reserved";
  }

  // Members of a megabyte each, which together unpack to a megabyte more than the public cap.
  const std::string member = gzip::Compress(std::string(kMost, '\0'));
  std::string packed;
  // The cap equals 256 of these members, and `<=` adds the 257th.
  for (size_t unpacked = 0; unpacked <= gzip::kMaxUnpackedSize; unpacked += kMost) packed += member;
  const std::string bomb = base64::Encode(packed);
  SetGlobal("bomb", bomb);
  EXPECT_THAT(LuaError("Decompress(bomb)"), HasSubstr("Util.Decompress: gzip: the stream holds over 268435456 bytes"));
}

TEST_F(UtilTest, FileTextFollowsItsByteOrderMark) {
  // The last text is UTF-32, whose mark FF FE 00 00 begins with the UTF-16 one, so the longer mark
  // has to be tried first. The literals are split because `\xBF` would otherwise take the `a` as
  // another hex digit.
  for (const std::string& bytes : {"a😀"s,
                                   "\xEF\xBB\xBF"
                                   "a😀"s,
                                   "\xFF\xFE"
                                   "a\0\x3D\xD8\0\xDE"s,
                                   "\xFE\xFF\0a\xD8\x3D\xDE\0"s, "\xFF\xFE\0\0a\0\0\0\0\xF6\1\0"s}) {
    EXPECT_EQ(Util::GetFileText(folder().Write("text", bytes)), "a😀");
  }
  EXPECT_THROW(Util::GetFileText(folder() / "absent"), engine::Error);
}

}  // namespace
}  // namespace game
