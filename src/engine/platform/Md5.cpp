/*
 * Hashes the bytes in one OpenSSL call and spells out the digest.
 */
#include "engine/platform/Md5.h"

#include <array>

#include <openssl/evp.h>

#include "engine/base/Error.h"

namespace engine {

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  // Zero means failure, as when OpenSSL runs with FIPS providers alone.
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw Error("MD5 is not available");
  }
  std::string text;
  // The zero padding keeps the length at 32: byte 10 gives "0a".
  for (const unsigned char byte : digest) text += fmt::format("{:02x}", byte);
  return text;
}

}  // namespace engine
