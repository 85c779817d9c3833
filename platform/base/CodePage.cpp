#include "platform/base/CodePage.h"

#include "platform/base/GbkTable.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>

namespace {

namespace gbk_table = platform::gbk_table;

enum class Charset { Gbk, Utf8, Utf16 };

const char* IconvName(Charset c)
{
    switch (c) {
    case Charset::Gbk:
        return "CP936";
    case Charset::Utf8:
        return "UTF-8";
    case Charset::Utf16:
        return "UTF-16LE";
    }
    return "UTF-8";
}

// One converter per thread and direction: iconv descriptors keep state and are costly to open.
class Converter {
public:
    Converter(Charset from, Charset to) : m_cd(iconv_open(IconvName(to), IconvName(from))) {}
    ~Converter()
    {
        if (m_cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    iconv_t get() const { return m_cd; }

private:
    iconv_t m_cd;
};

iconv_t ConverterFor(Charset from, Charset to)
{
    thread_local Converter gbkToU16(Charset::Gbk, Charset::Utf16);
    thread_local Converter u16ToGbk(Charset::Utf16, Charset::Gbk);
    thread_local Converter gbkToU8(Charset::Gbk, Charset::Utf8);
    thread_local Converter u8ToGbk(Charset::Utf8, Charset::Gbk);
    thread_local Converter u8ToU16(Charset::Utf8, Charset::Utf16);
    thread_local Converter u16ToU8(Charset::Utf16, Charset::Utf8);
    if (from == Charset::Gbk)
        return to == Charset::Utf16 ? gbkToU16.get() : gbkToU8.get();
    if (from == Charset::Utf8)
        return to == Charset::Utf16 ? u8ToU16.get() : u8ToGbk.get();
    return to == Charset::Gbk ? u16ToGbk.get() : u16ToU8.get();
}

// The replacement for one bad source unit, in the target's bytes.
std::string_view Replacement(Charset to)
{
    switch (to) {
    case Charset::Gbk:
        return std::string_view("?", 1);
    case Charset::Utf8:
        return std::string_view("\xEF\xBF\xBD", 3);
    case Charset::Utf16:
        return std::string_view("\xFD\xFF", 2);
    }
    return {};
}

// Bytes to skip at a unit that could not be converted: a well-formed character that the target
// cannot hold goes whole (one replacement for it), a malformed byte goes alone.
size_t SkipLength(Charset from, const unsigned char* p, size_t left)
{
    if (from == Charset::Utf16) {
        if (left >= 4 && (p[1] & 0xFC) == 0xD8 && (p[3] & 0xFC) == 0xDC)
            return 4;
        return left >= 2 ? 2 : left;
    }
    if (from == Charset::Utf8) {
        size_t n = p[0] >= 0xF0 && p[0] <= 0xF4 ? 4 : p[0] >= 0xE0 ? 3 : p[0] >= 0xC2 ? 2 : 1;
        if (n > left || p[0] > 0xF4)
            return 1;
        for (size_t i = 1; i < n; ++i)
            if ((p[i] & 0xC0) != 0x80)
                return 1;
        return n;
    }
    return 1;
}

// The output size of a text that converts cleanly: GBK takes at most as many bytes as UTF-8 or
// UTF-16; UTF-8 at most half as many again as GBK or UTF-16; UTF-16 at most twice as many.
size_t InitialRoom(Charset to, size_t length)
{
    switch (to) {
    case Charset::Gbk:
        return length + 16;
    case Charset::Utf8:
        return length + length / 2 + 16;
    case Charset::Utf16:
        return length * 2 + 16;
    }
    return length * 4 + 16;
}

// True when every byte is below 0x80, looked at eight at a time.
bool IsAscii(const char* data, size_t length)
{
    size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, 8);
        if ((word & 0x8080808080808080ULL) != 0)
            return false;
    }
    for (; i < length; ++i)
        if ((static_cast<unsigned char>(data[i]) & 0x80) != 0)
            return false;
    return true;
}

// Converts the whole input; each invalid or unmappable source unit yields one replacement.
std::string Convert(Charset from, Charset to, const char* data, size_t length)
{
    std::string out;
    if (length == 0)
        return out;
    // ASCII is the same bytes in UTF-8 and GBK, and most texts of a reply (numbers, codes,
    // dates) are nothing else: they need no converter.
    if (from != Charset::Utf16 && to != Charset::Utf16 && IsAscii(data, length))
        return std::string(data, length);
    if (from == Charset::Utf8 && to == Charset::Gbk && gbk_table::Utf8ToGbk({data, length}, out))
        return out;
    if (from == Charset::Gbk && to == Charset::Utf8 && gbk_table::GbkToUtf8({data, length}, out))
        return out;
    if (from == Charset::Utf16 && to == Charset::Gbk &&
        gbk_table::Utf16ToGbk({reinterpret_cast<const char16_t*>(data), length / 2}, out))
        return out;
    iconv_t cd = ConverterFor(from, to);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // Room for text that converts cleanly; more is made only when it runs out, since a room four
    // times the input costs more to clear and map than the conversion itself.
    out.resize(InitialRoom(to, length));
    char* in = const_cast<char*>(data);
    size_t inLeft = length;
    size_t written = 0;
    while (inLeft > 0) {
        char* dst = out.data() + written;
        size_t dstLeft = out.size() - written;
        size_t r = iconv(cd, &in, &inLeft, &dst, &dstLeft);
        written = out.size() - dstLeft;
        if (r != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        // EILSEQ or EINVAL (a cut sequence at the end): replace one unit and go on.
        std::string_view rep = Replacement(to);
        if (out.size() - written < rep.size())
            out.resize(out.size() * 2 + rep.size());
        std::memcpy(out.data() + written, rep.data(), rep.size());
        written += rep.size();
        size_t skip = SkipLength(from, reinterpret_cast<const unsigned char*>(in), inLeft);
        in += skip;
        inLeft -= skip;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(written);
    return out;
}

Charset CharsetOf(UINT codePage)
{
    return codePage == CP_UTF8 ? Charset::Utf8 : Charset::Gbk;
}

std::u16string ToU16(const std::string& bytes)
{
    std::u16string s(bytes.size() / 2, u'\0');
    std::memcpy(s.data(), bytes.data(), s.size() * 2);
    return s;
}

} // namespace

namespace platform {

std::u16string GbkToUtf16String(std::string_view gbk)
{
    std::u16string wide;
    if (gbk_table::GbkToUtf16(gbk, wide))
        return wide;
    return ToU16(Convert(Charset::Gbk, Charset::Utf16, gbk.data(), gbk.size()));
}

std::string Utf16ToGbkString(std::u16string_view utf16)
{
    return Convert(Charset::Utf16, Charset::Gbk, reinterpret_cast<const char*>(utf16.data()), utf16.size() * 2);
}

std::string GbkToUtf8String(std::string_view gbk)
{
    return Convert(Charset::Gbk, Charset::Utf8, gbk.data(), gbk.size());
}

std::string Utf8ToGbkString(std::string_view utf8)
{
    return Convert(Charset::Utf8, Charset::Gbk, utf8.data(), utf8.size());
}

bool Utf8ToGbkReversible(std::string_view utf8, std::string& gbk)
{
    if (IsAscii(utf8.data(), utf8.size())) {
        gbk.assign(utf8);
        return true;
    }
    return gbk_table::Utf8ToGbkReversible(utf8, gbk);
}

std::u16string Utf8ToUtf16String(std::string_view utf8)
{
    return ToU16(Convert(Charset::Utf8, Charset::Utf16, utf8.data(), utf8.size()));
}

std::string Utf16ToUtf8String(std::u16string_view utf16)
{
    return Convert(Charset::Utf16, Charset::Utf8, reinterpret_cast<const char*>(utf16.data()), utf16.size() * 2);
}

} // namespace platform

int MultiByteToWideChar(UINT codePage, DWORD, LPCSTR source, int sourceLength, LPWSTR dest, int destLength)
{
    if (source == nullptr || destLength < 0)
        return 0;
    size_t length = sourceLength < 0 ? std::strlen(source) + 1 : static_cast<size_t>(sourceLength);
    std::u16string wide;
    if (CharsetOf(codePage) != Charset::Gbk || !gbk_table::GbkToUtf16({source, length}, wide))
        wide = ToU16(Convert(CharsetOf(codePage), Charset::Utf16, source, length));
    int needed = static_cast<int>(wide.size());
    if (destLength == 0)
        return needed;
    if (dest == nullptr || needed > destLength)
        return 0;
    std::memcpy(dest, wide.data(), wide.size() * sizeof(char16_t));
    return needed;
}

int WideCharToMultiByte(UINT codePage, DWORD, LPCWSTR source, int sourceLength, LPSTR dest, int destLength,
                        LPCSTR, LPBOOL usedDefaultChar)
{
    if (source == nullptr || destLength < 0)
        return 0;
    size_t length = 0;
    if (sourceLength < 0) {
        while (source[length] != 0)
            ++length;
        ++length;
    } else {
        length = static_cast<size_t>(sourceLength);
    }
    std::string bytes =
        Convert(Charset::Utf16, CharsetOf(codePage), reinterpret_cast<const char*>(source), length * 2);
    if (usedDefaultChar != nullptr)
        *usedDefaultChar = FALSE;
    int needed = static_cast<int>(bytes.size());
    if (destLength == 0)
        return needed;
    if (dest == nullptr || needed > destLength)
        return 0;
    std::memcpy(dest, bytes.data(), bytes.size());
    return needed;
}

UINT GetACP() { return CP_GBK; }

BOOL IsDBCSLeadByte(BYTE ch) { return ch >= 0x81 && ch <= 0xFE; }
