/*
 * Encrypts and decrypts one block with RSA through OpenSSL. ReadKey turns the XML text of a key
 * into numbers, builds a key from them and validates it; Apply then runs the chosen operation with
 * that key. Failures of the library become exceptions through Check and Validate, and Owned frees
 * its objects on every way out. The text of the last private key that passed is kept between
 * calls, to spare a slow check.
 */
#include "framework/util/Rsa.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>
#include <pugixml.hpp>

#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "framework/util/Base64.h"

namespace game::rsa {
namespace {

// The deleter is given with each pointer and is not run for null.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Ties a child element of the XML key to the name of OpenSSL's parameter for the same number.
struct KeyNumber {
  const char* element;
  const char* parameter;
};

// Encrypt takes this many entries from the front of the table, so the modulus and the exponent
// must stay first.
constexpr size_t kPublicNumbers = 2;
constexpr std::array<KeyNumber, 8> kKeyNumbers{{
    {"Modulus", OSSL_PKEY_PARAM_RSA_N},
    {"Exponent", OSSL_PKEY_PARAM_RSA_E},
    {"D", OSSL_PKEY_PARAM_RSA_D},
    {"P", OSSL_PKEY_PARAM_RSA_FACTOR1},
    {"Q", OSSL_PKEY_PARAM_RSA_FACTOR2},
    {"DP", OSSL_PKEY_PARAM_RSA_EXPONENT1},
    {"DQ", OSSL_PKEY_PARAM_RSA_EXPONENT2},
    {"InverseQ", OSSL_PKEY_PARAM_RSA_COEFFICIENT1},
}};

// OpenSSL reports failure as 0 or a negative number. The queue is emptied so that a later failure
// does not report this one's reason; the reason itself is a static string and outlives that.
void Check(int result) {
  if (result > 0) return;
  const char* reason = ERR_reason_error_string(ERR_peek_error());
  ERR_clear_error();
  throw engine::Error("RSA: {}", reason ? reason : "the operation failed");
}

const unsigned char* Unsigned(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

// A missing element reads as empty text and so throws like an empty one. The limit is 16384 / 8 +
// 1 = 2049 bytes: the largest modulus and one leading zero byte.
Owned<BIGNUM> ReadNumber(pugi::xml_node key, const char* element) {
  const std::string bytes = base64::Decode(key.child_value(element));
  if (bytes.empty() || bytes.size() > OPENSSL_RSA_MAX_MODULUS_BITS / 8 + 1) {
    throw engine::Error("RSA: the key has no usable {}", element);
  }
  // The bytes are read with the most significant first, and the number is wiped when it is freed.
  return {BN_bin2bn(Unsigned(bytes), static_cast<int>(bytes.size()), nullptr), BN_clear_free};
}

/// The private key that last passed the pair check.
struct CheckedPair {
  std::string xml;
};

/// Runs one of the library's checks of a key, whose failure names the check and its reason.
void Validate(const Owned<EVP_PKEY>& key, int (*check)(EVP_PKEY_CTX*), std::string_view name) {
  const Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(key.get(), nullptr), EVP_PKEY_CTX_free);
  // Only 1 is a pass; 0, a negative result and a context that could not be made all end in the
  // exception.
  if (context && check(context.get()) == 1) return;
  const char* reason = ERR_reason_error_string(ERR_peek_error());
  ERR_clear_error();
  throw engine::Error("RSA: the key fails the {} check: {}", name, reason ? reason : "no reason given");
}

Owned<EVP_PKEY> ReadKey(std::string_view xml, std::span<const KeyNumber> wanted) {
  pugi::xml_document document;
  const pugi::xml_node element =
      document.load_buffer(xml.data(), xml.size()) ? document.child("RSAKeyValue") : pugi::xml_node();
  if (!element) throw engine::Error("RSA: the key is not an RSAKeyValue element");

  // The builder refers to these numbers without copying them, so they must live until the
  // parameters are made. Growth of the vector moves only the pointers.
  std::vector<Owned<BIGNUM>> numbers;
  const Owned<OSSL_PARAM_BLD> builder(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
  for (const KeyNumber& number : wanted) {
    numbers.push_back(ReadNumber(element, number.element));
    Check(OSSL_PARAM_BLD_push_BN(builder.get(), number.parameter, numbers.back().get()));
  }
  const Owned<OSSL_PARAM> parameters(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
  const Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
  EVP_PKEY* key = nullptr;
  Check(EVP_PKEY_fromdata_init(context.get()));
  Check(EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_KEYPAIR, parameters.get()));
  // Owned before the checks, so that a key that fails them is still freed.
  Owned<EVP_PKEY> read(key, EVP_PKEY_free);
  // An exponent of 0 or 1 makes a cipher that hides nothing, and private numbers that disagree decrypt nothing.
  Validate(read, EVP_PKEY_public_check, "public key");
  // The pair check tests the primes, which takes tens of milliseconds; a game decrypts with one key again and again.
  std::string& lastPair = engine::Service<CheckedPair>().xml;
  // A public key has two numbers and skips this. The text is stored only after the check passes,
  // so a bad key is tested, and refused, each time. Any change in the text, even in its spacing,
  // brings a new check.
  if (wanted.size() > kPublicNumbers && lastPair != xml) {
    Validate(read, EVP_PKEY_pairwise_check, "key pair");
    lastPair = xml;
  }
  return read;
}

// Encryption and decryption have the same signatures in OpenSSL, so the caller's pair of functions
// alone decides the direction.
std::string Apply(decltype(EVP_PKEY_encrypt_init)* begin, decltype(EVP_PKEY_encrypt)* operation,
                  const Owned<EVP_PKEY>& key, std::string_view input) {
  const Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(key.get(), nullptr), EVP_PKEY_CTX_free);
  Check(begin(context.get()));
  // This padding takes at least 11 bytes: a 2048-bit key, of 256 bytes, encrypts at most 245.
  Check(EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING));
  size_t size = 0;
  // With no output buffer the call only tells how much room to provide.
  Check(operation(context.get(), nullptr, &size, Unsigned(input), input.size()));
  std::string output(size, '\0');
  Check(
      operation(context.get(), reinterpret_cast<unsigned char*>(output.data()), &size, Unsigned(input), input.size()));
  // The first size is an upper bound. A 5-byte message decrypted with a 256-byte key must be cut
  // to the length that the second call reports.
  output.resize(size);
  return output;
}

}  // namespace

std::string Encrypt(std::string_view bytes, std::string_view publicKey) {
  return Apply(EVP_PKEY_encrypt_init, EVP_PKEY_encrypt,
               ReadKey(publicKey, std::span(kKeyNumbers).first(kPublicNumbers)), bytes);
}

std::string Decrypt(std::string_view cipher, std::string_view privateKey) {
  return Apply(EVP_PKEY_decrypt_init, EVP_PKEY_decrypt, ReadKey(privateKey, kKeyNumbers), cipher);
}

}  // namespace game::rsa
