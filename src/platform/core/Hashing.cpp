/*
 * Wraps OpenSSL's digests, which come back as raw bytes in a string, and turns such bytes into
 * hexadecimal or Base64 text.
 */
#include "platform/core/Hashing.h"

#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

inline namespace platform
{

namespace
{

const unsigned char* BytesOf(std::string_view text)
{
    // An empty view may hold a null pointer. This gives OpenSSL a real address to go with the
    // length of zero.
    return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

}

std::string HmacSha1(std::string_view key, std::string_view message)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (!HMAC(EVP_sha1(), BytesOf(key), static_cast<int>(key.size()), BytesOf(message), message.size(), digest,
              &length))
        throw std::runtime_error("HMAC-SHA1 is not available");
    return {digest, digest + length};
}

std::string Sha256(std::string_view message)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (!EVP_Digest(message.data(), message.size(), digest, &length, EVP_sha256(), nullptr))
        throw std::runtime_error("SHA-256 is not available");
    return {digest, digest + length};
}

std::string ToHex(std::string_view bytes)
{
    return fmt::format("{:02x}", fmt::join(BytesOf(bytes), BytesOf(bytes) + bytes.size(), ""));
}

std::string ToBase64(std::string_view bytes)
{
    // Every three bytes, with the last group padded, become four characters: 4 bytes give (4 + 2)
    // / 3 * 4 = 8. The null that EVP_EncodeBlock adds lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), BytesOf(bytes), static_cast<int>(bytes.size()));
    return text;
}

}
