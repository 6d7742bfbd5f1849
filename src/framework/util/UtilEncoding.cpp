/*
 * Hashing, Base64, RSA, gzip and text-file helpers that work on byte strings. Encrypted and
 * compressed results are wrapped in Base64 so they can travel as text, and the reverse functions
 * undo the two layers in the opposite order. The file variants of compression use raw gzip bytes
 * without Base64. Files are read through ReadFile, which throws when nothing can be read, and
 * GetFileText chooses its decoding by the byte-order mark.
 */
#include <locale>

#include <utf8.h>

#include "core/text/StringUtil.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/meta/Class.h"
#include "engine/platform/Files.h"
#include "engine/platform/Md5.h"
#include "framework/net/Converter.h"
#include "framework/util/Base64.h"
#include "framework/util/Gzip.h"
#include "framework/util/Rsa.h"
#include "framework/util/Util.h"

namespace game {
namespace {

std::string ReadFile(const std::string& path) {
  std::optional<std::string> bytes = engine::files::Read(path);
  if (!bytes) throw engine::Error("{}: no such file", path);
  // The move is needed because the dereferenced optional is an lvalue and would otherwise be
  // copied.
  return std::move(*bytes);
}

/// The units after a byte-order mark of their width, in either order; none when `bytes` has no such mark.
template <class Unit>
std::optional<std::basic_string<Unit>> MarkedUnits(std::string_view bytes) {
  constexpr Unit kMark = 0xFEFF;
  if (bytes.size() < sizeof(Unit)) return std::nullopt;
  const auto first = Converter::Read<Unit>(bytes);
  // The mark read as it stands means the units need no change; the mark read with its bytes
  // reversed means that every following unit must be swapped too.
  if (first != kMark && first != Converter::swapByteOrder(kMark)) return std::nullopt;

  std::basic_string<Unit> units;
  // Starts behind the mark and drops an incomplete unit at the end: 7 bytes of UTF-16 give the
  // mark, two units and one ignored byte.
  for (size_t offset = sizeof(Unit); offset + sizeof(Unit) <= bytes.size(); offset += sizeof(Unit)) {
    const auto unit = Converter::Read<Unit>(bytes.substr(offset));
    units += first == kMark ? unit : Converter::swapByteOrder(unit);
  }
  return units;
}

/// Beyond ASCII too, whatever locale the process runs in.
std::string LowerCase(std::string_view text) {
  // Only character classification comes from the UTF-8 locale. The constructor throws when the
  // platform does not know that locale name.
  const std::locale unicode(std::locale::classic(), "C.UTF-8", std::locale::ctype);
  std::string lowered;
  for (size_t offset = 0; offset < text.size();) {
    engine::AppendCharacter(lowered, std::tolower(static_cast<wchar_t>(engine::NextCharacter(text, offset)), unicode));
  }
  return lowered;
}

}  // namespace

std::string Util::Md5(std::string_view source) { return engine::Md5Hex(source); }
// Lower-cases before hashing, so "Ab" and "aB" share a hash here but not in Md5.
std::string Util::MD5ForPHP(std::string_view stringToHash) { return Md5(LowerCase(stringToHash)); }

// Reads the whole file into memory, and reports a failed read as an engine::Error with a fixed
// prefix that keeps the original message.
std::string Util::Md5file(const std::string& file) {
  try {
    return Md5(ReadFile(file));
  } catch (const std::exception& error) {
    throw engine::Error("md5file() fail, error:{}", error.what());
  }
}

std::string Util::EncodeBase64(std::string_view message) { return base64::Encode(message); }
std::string Util::DecodeBase64(std::string_view message) { return base64::Decode(message); }

std::string Util::RSAEncrypt(std::string_view str, std::string_view publicKey) {
  return base64::Encode(rsa::Encrypt(str, publicKey));
}

std::string Util::RSADecrypt(std::string_view str, std::string_view privateKey) {
  return rsa::Decrypt(base64::Decode(str), privateKey);
}

std::string Util::Compress(std::string_view source) { return base64::Encode(gzip::Compress(source)); }

std::string Util::Decompress(std::string_view source) {
  std::string packed;
  // Only the Base64 step is inside the try, so the source is logged when it is not valid Base64,
  // while gzip errors reach the caller without that log entry.
  try {
    packed = base64::Decode(source);
  } catch (const engine::Error&) {
    engine::Log::Error("Decompress---->>>>{}", source);
    throw;
  }
  return gzip::Decompress(packed);
}

// The output is for DecompressFile. Decompress cannot take it, since it expects Base64 around the
// gzip data.
void Util::CompressFile(const std::string& infile, const std::string& outfile) {
  engine::files::Write(outfile, gzip::Compress(ReadFile(infile)));
}

std::string Util::DecompressFile(const std::string& infile) { return gzip::Decompress(ReadFile(infile)); }

std::string Util::GetFileText(const std::string& path) {
  const std::string bytes = ReadFile(path);
  // UTF-32 must be tried before UTF-16: the little-endian UTF-32 mark FF FE 00 00 begins with the
  // UTF-16 mark FF FE, so the other order would read such a file as UTF-16. Both converters throw
  // on invalid units.
  if (const auto units = MarkedUnits<char32_t>(bytes)) return utf8::utf32to8(*units);
  if (const auto units = MarkedUnits<char16_t>(bytes)) return utf8::utf16to8(*units);
  return StringUtil::ByteToString(engine::WithoutByteOrderMark(bytes));
}

void Util::DescribeEncoding(meta::Class<Util>& c) {
  c.Static<&Md5>("Md5");
  c.Static<&MD5ForPHP>("MD5ForPHP");
  c.Static<&Md5file>("Md5file");
  c.Static<&EncodeBase64>("EncodeBase64");
  c.Static<&DecodeBase64>("DecodeBase64");
  c.Static<&RSAEncrypt>("RSAEncrypt");
  c.Static<&RSADecrypt>("RSADecrypt");
  c.Static<&Compress>("Compress");
  c.Static<&Decompress>("Decompress");
  c.Static<&CompressFile>("CompressFile");
  c.Static<&DecompressFile>("DecompressFile");
  c.Static<&GetFileText>("GetFileText");
}

}  // namespace game
