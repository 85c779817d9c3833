#include "platform/base/CodePage.h"

#include "platform/base/GbkTable.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>

namespace
{

namespace gbk_table = platform::gbk_table;

// Gb18030 only ever converts one character code page 936 has no code for (see Convert).
enum class Charset { Gbk, Utf8, Utf16, Gb18030 };

const char* IconvName(Charset c)
{
    switch (c) {
    case Charset::Gbk:
        return "CP936";
    case Charset::Gb18030:
        return "GB18030";
    case Charset::Utf8:
        return "UTF-8";
    case Charset::Utf16:
        return "UTF-16LE";
    }
    return "UTF-8";
}

// One converter per thread and direction: iconv descriptors keep state and are costly to open.
class Converter
{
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
    thread_local Converter wideToU16(Charset::Gb18030, Charset::Utf16);
    thread_local Converter wideToU8(Charset::Gb18030, Charset::Utf8);
    thread_local Converter u8ToWide(Charset::Utf8, Charset::Gb18030);
    if (from == Charset::Gb18030)
        return to == Charset::Utf16 ? wideToU16.get() : wideToU8.get();
    if (to == Charset::Gb18030)
        return u8ToWide.get();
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
    case Charset::Gb18030:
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
    case Charset::Gb18030:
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

// The bytes of a GB18030 character at p that code page 936 has no code for: four bytes (a
// lead, a digit, a lead, a digit) or two (a lead and a trail); 0 when there is none.
size_t Gb18030UnitLength(const unsigned char* p, size_t left)
{
    const auto lead = [](unsigned char b) { return b >= 0x81 && b <= 0xFE; };
    const auto digit = [](unsigned char b) { return b >= 0x30 && b <= 0x39; };
    if (left >= 4 && lead(p[0]) && digit(p[1]) && lead(p[2]) && digit(p[3]))
        return 4;
    if (left >= 2 && lead(p[0]) && p[1] >= 0x40 && p[1] != 0x7F && p[1] != 0xFF)
        return 2;
    return 0;
}

// One character converted whole by the converter from..to, appended at out[written]; false
// when it does not convert.
bool ConvertOne(Charset from, Charset to, const char* unit, size_t length, std::string& out, size_t& written)
{
    iconv_t cd = ConverterFor(from, to);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char bytes[16];
    char* in = const_cast<char*>(unit);
    size_t inLeft = length;
    char* dst = bytes;
    size_t dstLeft = sizeof bytes;
    if (iconv(cd, &in, &inLeft, &dst, &dstLeft) == static_cast<size_t>(-1) || inLeft != 0)
        return false;
    const size_t made = sizeof bytes - dstLeft;
    if (out.size() - written < made)
        out.resize(out.size() * 2 + made);
    std::memcpy(out.data() + written, bytes, made);
    written += made;
    return true;
}

std::string Convert(Charset from, Charset to, const char* data, size_t length, bool keepAll = false);

// The GB18030 code of one UTF-8 character code page 936 lacks, when that code reads back as the
// same character here and as nothing else in code page 936.
bool KeptCode(const char* unit, size_t length, std::string& out, size_t& written)
{
    std::string code(16, '\0');
    size_t made = 0;
    if (!ConvertOne(Charset::Utf8, Charset::Gb18030, unit, length, code, made))
        return false;
    code.resize(made);
    if (Convert(Charset::Gbk, Charset::Utf8, code.data(), code.size()) != std::string_view(unit, length))
        return false;
    if (out.size() - written < made)
        out.resize(out.size() * 2 + made);
    std::memcpy(out.data() + written, code.data(), made);
    written += made;
    return true;
}

// Converts the whole input; each invalid or unmappable source unit yields one replacement. Text
// in code page 936 may hold GB18030 codes of characters the code page lacks (see
// Utf8ToGbkKeepingAll): they read as those characters. With keepAll, a character code page 936
// lacks is written as its GB18030 code instead of a replacement.
std::string Convert(Charset from, Charset to, const char* data, size_t length, bool keepAll)
{
    std::string out;
    if (length == 0)
        return out;
    // ASCII is the same bytes in UTF-8 and GBK, and most texts of a reply (numbers, codes,
    // dates) are nothing else: they need no converter.
    if (from != Charset::Utf16 && to != Charset::Utf16 && IsAscii(data, length))
        return std::string(data, length);
    if (from == Charset::Utf8 && to == Charset::Gbk && !keepAll && gbk_table::Utf8ToGbk({data, length}, out))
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
        // EILSEQ or EINVAL (a cut sequence at the end): a character code page 936 has no code
        // for goes through GB18030; anything else is replaced, one unit, and the rest goes on.
        const auto* at = reinterpret_cast<const unsigned char*>(in);
        size_t skip = 0;
        if (from == Charset::Gbk && to != Charset::Gbk) {
            const size_t unit = Gb18030UnitLength(at, inLeft);
            if (unit > 0 && ConvertOne(Charset::Gb18030, to, in, unit, out, written))
                skip = unit;
        } else if (keepAll && from == Charset::Utf8) {
            const size_t unit = SkipLength(from, at, inLeft);
            if (unit > 1 && KeptCode(in, unit, out, written))
                skip = unit;
        }
        if (skip == 0) {
            std::string_view rep = Replacement(to);
            if (out.size() - written < rep.size())
                out.resize(out.size() * 2 + rep.size());
            std::memcpy(out.data() + written, rep.data(), rep.size());
            written += rep.size();
            skip = SkipLength(from, at, inLeft);
        }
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

std::u16string BytesAsU16(const std::string& bytes)
{
    std::u16string s(bytes.size() / 2, u'\0');
    std::memcpy(s.data(), bytes.data(), s.size() * 2);
    return s;
}

} // namespace

namespace platform
{

std::u16string GbkToUtf16String(std::string_view gbk)
{
    std::u16string wide;
    if (gbk_table::GbkToUtf16(gbk, wide))
        return wide;
    return BytesAsU16(Convert(Charset::Gbk, Charset::Utf16, gbk.data(), gbk.size()));
}

std::string Utf16ToGbkString(std::u16string_view utf16)
{
    return Convert(Charset::Utf16, Charset::Gbk, reinterpret_cast<const char*>(utf16.data()),
                   utf16.size() * 2);
}

std::string GbkToUtf8String(std::string_view gbk)
{
    return Convert(Charset::Gbk, Charset::Utf8, gbk.data(), gbk.size());
}

std::string Utf8ToGbkString(std::string_view utf8)
{
    return Convert(Charset::Utf8, Charset::Gbk, utf8.data(), utf8.size());
}

std::string Utf8ToGbkKeepingAll(std::string_view utf8)
{
    return Convert(Charset::Utf8, Charset::Gbk, utf8.data(), utf8.size(), true);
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
    return BytesAsU16(Convert(Charset::Utf8, Charset::Utf16, utf8.data(), utf8.size()));
}

std::string Utf16ToUtf8String(std::u16string_view utf16)
{
    return Convert(Charset::Utf16, Charset::Utf8, reinterpret_cast<const char*>(utf16.data()),
                   utf16.size() * 2);
}

} // namespace platform

int MultiByteToWideChar(UINT codePage, DWORD, LPCSTR source, int sourceLength, LPWSTR dest, int destLength)
{
    if (source == nullptr || destLength < 0)
        return 0;
    size_t length = sourceLength < 0 ? std::strlen(source) + 1 : static_cast<size_t>(sourceLength);
    std::u16string wide;
    if (CharsetOf(codePage) != Charset::Gbk || !gbk_table::GbkToUtf16({source, length}, wide))
        wide = BytesAsU16(Convert(CharsetOf(codePage), Charset::Utf16, source, length));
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

UINT GetACP()
{
    return CP_GBK;
}

BOOL IsDBCSLeadByte(BYTE ch)
{
    return ch >= 0x81 && ch <= 0xFE;
}
