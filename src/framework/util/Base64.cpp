#include "framework/util/Base64.h"

#include <climits>

#include <openssl/evp.h>

#include "engine/base/Error.h"

namespace game::base64 {
namespace {

/// Runs one of OpenSSL's two block coders, which count in `int`, and tells how many bytes it wrote.
int Code(int (*coder)(unsigned char*, const unsigned char*, int), std::string_view input, std::string& output) {
  if (input.size() > INT_MAX / 2) throw engine::Error("{} bytes are too many for Base64", input.size());
  return coder(reinterpret_cast<unsigned char*>(output.data()), reinterpret_cast<const unsigned char*>(input.data()),
               static_cast<int>(input.size()));
}

}  // namespace

std::string Encode(std::string_view bytes) {
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  Code(EVP_EncodeBlock, bytes, text);
  return text;
}

std::string Decode(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

  // OpenSSL takes '=' anywhere for a zero digit and drops trailing '-', so both are ruled out here.
  const size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
  const bool wellFormed = digits.size() % 4 == 0 && digits.find('=') >= digits.size() - padding;
  std::string bytes(digits.size() / 4 * 3, '\0');
  if (!wellFormed || Code(EVP_DecodeBlock, digits, bytes) != std::ssize(bytes)) {
    throw engine::Error("The text is not valid Base64");
  }
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace game::base64
