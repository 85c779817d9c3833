#include "src/text/Encoding.h"

#include "platform/base/CString.h"
#include "platform/base/CodePage.h"

#include <cstring>

void GbkToUtf8(CString& text)
{
    if (!text.IsEmpty())
        text = CString(platform::GbkToUtf8String(text.str()));
}

void Utf8ToGbk(CString& text)
{
    if (!text.IsEmpty())
        text = CString(platform::Utf8ToGbkString(text.str()));
}

std::string GbkToUtf8String(const std::string& gbk)
{
    CString text(gbk);
    GbkToUtf8(text);
    return text.str();
}

bool IsUriUnreservedChar(char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    return c != '\0' && std::strchr("$-_.+!*'(),", c) != nullptr;
}

bool IsUriKeptChar(char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    return c != '\0' && std::strchr("-._~[]/?:+$@", c) != nullptr;
}

bool IsUriSegmentChar(char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    return c != '\0' && std::strchr("[]/:&+$-_.!~*'()", c) != nullptr;
}

std::string UrlEncode(const char* bytes, int length)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    if (bytes == nullptr || length <= 0)
        return out;
    if (length > 8192)
        out.reserve(static_cast<size_t>(length) * 2);
    for (int i = 0; i < length; ++i) {
        const char c = bytes[i];
        if (IsUriKeptChar(c)) {
            out += c;
        } else {
            const auto u = static_cast<unsigned char>(c);
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}

std::string UrlEncode(const std::string& text)
{
    return UrlEncode(text.data(), static_cast<int>(text.size()));
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

unsigned char HexDigitValueOrZero(char c)
{
    const int value = HexDigitValue(c);
    return static_cast<unsigned char>(value < 0 ? 0 : value);
}

void UrlDecodeToBuffer(const char* bytes, int length, char* buffer, int* count)
{
    int written = 0;
    for (int i = 0; bytes != nullptr && buffer != nullptr && i < length; ++i) {
        if (bytes[i] != '%') {
            buffer[written++] = bytes[i];
            continue;
        }
        const int high = i + 1 < length ? HexDigitValue(bytes[i + 1]) : -1;
        const int low = i + 2 < length ? HexDigitValue(bytes[i + 2]) : -1;
        if (high < 0 || low < 0)
            break;
        buffer[written++] = static_cast<char>(high * 16 + low);
        i += 2;
    }
    if (count != nullptr)
        *count = written;
}

std::string UrlDecode(const char* bytes, int length)
{
    if (bytes == nullptr || length <= 0)
        return {};
    std::string out(static_cast<size_t>(length), '\0');
    int written = 0;
    UrlDecodeToBuffer(bytes, length, out.data(), &written);
    out.resize(static_cast<size_t>(written));
    return out;
}

std::string UrlDecode(const std::string& text)
{
    return UrlDecode(text.data(), static_cast<int>(text.size()));
}

namespace
{

// The unit of the escape at bytes[i] ("\u" and four characters; a non-hex one counts as 0),
// or -1 when there is no complete escape there.
int EscapeUnit(const char* bytes, int length, int i)
{
    if (i + 6 > length)
        return -1;
    if (bytes[i] != '\\' || bytes[i + 1] != 'u')
        return -1;
    int unit = 0;
    for (int k = 2; k < 6; ++k)
        unit = unit * 16 + HexDigitValueOrZero(bytes[i + k]);
    return unit;
}

} // namespace

int UnicodeEscapesToUtf16(const char* bytes, int length, unsigned short* units)
{
    if (bytes == nullptr || units == nullptr)
        return 0;
    int i = 0;
    int out = 0;
    while (i < length) {
        const int unit = EscapeUnit(bytes, length, i);
        if (unit >= 0) {
            units[out++] = static_cast<unsigned short>(unit);
            i += 6;
        } else {
            units[out++] = static_cast<unsigned char>(bytes[i]);
            ++i;
        }
    }
    return i;
}

std::string UnicodeEscapesToBytes(const char* bytes, int length)
{
    std::string out;
    if (bytes == nullptr)
        return out;
    int i = 0;
    while (i < length) {
        const int unit = EscapeUnit(bytes, length, i);
        if (unit >= 0) {
            out += static_cast<char>(unit >> 8);
            out += static_cast<char>(unit & 0xFF);
            i += 6;
        } else {
            out += bytes[i];
            ++i;
        }
    }
    return out;
}

void HexToBytes(const std::string& hex, unsigned char* buffer, const int* capacity)
{
    const size_t count = hex.size() / 2;
    if (buffer == nullptr || capacity == nullptr || *capacity < 0 || static_cast<size_t>(*capacity) < count)
        return;
    for (size_t k = 0; k < count; ++k)
        buffer[k] = static_cast<unsigned char>(HexDigitValueOrZero(hex[2 * k]) * 16 +
                                               HexDigitValueOrZero(hex[2 * k + 1]));
}
