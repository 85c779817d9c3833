#include "src/crypto/RequestNonce.h"

#include "src/crypto/MD5Builder.h"
#include "src/crypto/OsRandom.h"

#include <cstdio>

std::string& MakeRequestNonce(std::string& out)
{
    // Seeding from the clock gave equal keys to uploads made in the same millisecond; the key
    // keeps its hashed 32-digit form, which the server stores.
    unsigned char bytes[16];
    FillOsRandom(bytes, sizeof(bytes));
    std::string text;
    char hex[3];
    for (unsigned char b : bytes) {
        std::snprintf(hex, sizeof(hex), "%02x", b);
        text += hex;
    }
    CMD5Builder builder;
    builder.Append(text);
    out = builder.HexDigest();
    return out;
}
