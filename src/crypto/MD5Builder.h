#pragma once
// Collects text pieces and yields the MD5 of the whole as 32 lower-case hex digits (request
// signatures, upload keys, nonces).

#include "src/crypto/MD5.h"

#include <string>

class CMD5Builder
{
  public:
    CMD5Builder();
    ~CMD5Builder() = default;

    CMD5Builder& Append(const std::string& text);
    CMD5Builder& AppendText(const char* text); // a null pointer is ignored
    CMD5Builder& AppendInt(int value);

    // The digest of everything appended so far; the same on every call.
    [[nodiscard]] std::string HexDigest();

  private:
    unsigned char digest[64];
    std::string text;
    MD5Context context;
};
