#pragma once

#include <string>
#include <string_view>

/// RSA with PKCS #1 v1.5 padding over one block. A key is the `RSAKeyValue` element of the XML Signature standard.
/// Both operations throw when the key is unusable or the input does not fit it. A key must pass the cryptography
/// library's public key check, and a private key its key pair check too.
namespace game::rsa {

std::string Encrypt(std::string_view bytes, std::string_view publicKey);
std::string Decrypt(std::string_view cipher, std::string_view privateKey);

}  // namespace game::rsa
