#include "src/crypto/MD5Builder.h"

CMD5Builder::CMD5Builder() : digest{}
{
    MD5Init(&context);
}

CMD5Builder& CMD5Builder::Append(const std::string& piece)
{
    text += piece;
    return *this;
}

CMD5Builder& CMD5Builder::AppendText(const char* piece)
{
    if (piece != nullptr)
        text += piece;
    return *this;
}

CMD5Builder& CMD5Builder::AppendInt(int value)
{
    text += std::to_string(value);
    return *this;
}

std::string CMD5Builder::HexDigest()
{
    // Start the context afresh each time, so a second call gives the same, correct digest.
    MD5Init(&context);
    MD5Update(&context, reinterpret_cast<const unsigned char*>(text.data()),
              static_cast<unsigned int>(text.size()));
    MD5Final(digest, &context);
    std::string hex(32, '\0');
    Md5DigestToHex(digest, hex.data());
    return hex;
}
