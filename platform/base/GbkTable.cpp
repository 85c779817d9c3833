#include "platform/base/GbkTable.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>
#include <vector>

namespace platform::gbk_table
{

namespace
{

constexpr unsigned kFirstLead = 0x81;
constexpr unsigned kLastLead = 0xFE;
constexpr unsigned kFirstTrail = 0x40;
constexpr unsigned kLastTrail = 0xFE;
constexpr unsigned kTrails = kLastTrail - kFirstTrail + 1;

bool IsTrail(unsigned char b)
{
    return b >= kFirstTrail && b <= kLastTrail && b != 0x7F;
}

bool IsSurrogate(char16_t u)
{
    return u >= 0xD800 && u <= 0xDFFF;
}

class Tables
{
  public:
    Tables()
    {
        m_ready = Build();
        if (m_ready)
            NoteOneWayUnits();
    }

    bool Ready() const { return m_ready; }
    // The UTF-16 unit of a two-byte code, 0 when the table holds none.
    char16_t Pair(unsigned char lead, unsigned char trail) const
    {
        return m_toUnicode[(lead - kFirstLead) * kTrails + (trail - kFirstTrail)];
    }
    char16_t SingleHigh(unsigned char b) const { return b == 0x80 ? m_euro : 0; }
    // The GBK code of a unit outside ASCII: 0 when not held, below 0x100 one byte, else two.
    std::uint16_t Code(char16_t u) const { return m_fromUnicode[u]; }
    // Whether the unit's code reads back as another unit (a few Unicode characters share one
    // GBK code): asked of every character a reversible conversion writes.
    bool OneWay(char16_t u) const { return (m_oneWay[u >> 6] >> (u & 63) & 1) != 0; }

  private:
    // Each table entry is what the system converter gives for that one character, asked in
    // bulk; a converter that does not answer character for character leaves the tables unused.
    bool Build()
    {
        const iconv_t toUtf16 = iconv_open("UTF-16LE", "CP936");
        const iconv_t fromUtf16 = iconv_open("CP936", "UTF-16LE");
        const bool built = toUtf16 != reinterpret_cast<iconv_t>(-1) &&
                           fromUtf16 != reinterpret_cast<iconv_t>(-1) && BuildToUnicode(toUtf16) &&
                           BuildFromUnicode(fromUtf16);
        if (toUtf16 != reinterpret_cast<iconv_t>(-1))
            iconv_close(toUtf16);
        if (fromUtf16 != reinterpret_cast<iconv_t>(-1))
            iconv_close(fromUtf16);
        return built;
    }

    // Converts `in` (units of `unitBytes` source bytes) and hands each converted unit's output
    // to `take`; a unit the converter refuses is skipped. False when the output cannot be told
    // apart unit by unit.
    template <class Take>
    static bool ConvertUnits(iconv_t cd, const std::vector<char>& in, size_t unitBytes, Take take)
    {
        std::vector<char> out(in.size() * 2 + 16);
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        while (srcLeft > 0) {
            const char* before = src;
            char* dst = out.data();
            size_t dstLeft = out.size();
            const size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
            const size_t consumed = static_cast<size_t>(src - before);
            if (consumed % unitBytes != 0 ||
                !take(static_cast<size_t>(before - in.data()) / unitBytes, consumed / unitBytes, out.data(),
                      static_cast<size_t>(dst - out.data())))
                return false;
            if (r != static_cast<size_t>(-1))
                break;
            if (errno == E2BIG)
                return false;
            src += unitBytes; // refused: the table holds nothing for it
            srcLeft = srcLeft >= unitBytes ? srcLeft - unitBytes : 0;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
        return true;
    }

    bool BuildToUnicode(iconv_t cd)
    {
        // ASCII must come through as itself, as the callers copy it without asking.
        std::vector<char> ascii;
        for (int b = 1; b < 0x80; ++b)
            ascii.push_back(static_cast<char>(b));
        bool asciiSame = true;
        if (!ConvertUnits(cd, ascii, 1,
                          [&](size_t first, size_t count, const char* out, size_t bytes) {
                              if (bytes != count * 2)
                                  return false;
                              for (size_t i = 0; i < count; ++i) {
                                  char16_t u;
                                  std::memcpy(&u, out + i * 2, 2);
                                  asciiSame = asciiSame && u == static_cast<char16_t>(first + i + 1);
                              }
                              return true;
                          }) ||
            !asciiSame)
            return false;

        std::vector<char> pairs;
        std::vector<std::uint16_t> codes;
        for (unsigned lead = kFirstLead; lead <= kLastLead; ++lead)
            for (unsigned trail = kFirstTrail; trail <= kLastTrail; ++trail) {
                if (trail == 0x7F)
                    continue;
                pairs.push_back(static_cast<char>(lead));
                pairs.push_back(static_cast<char>(trail));
                codes.push_back(static_cast<std::uint16_t>(lead << 8 | trail));
            }
        if (!ConvertUnits(cd, pairs, 2, [&](size_t first, size_t count, const char* out, size_t bytes) {
                if (bytes != count * 2)
                    return false; // a code that is not one UTF-16 unit
                for (size_t i = 0; i < count; ++i) {
                    char16_t u;
                    std::memcpy(&u, out + i * 2, 2);
                    const std::uint16_t code = codes[first + i];
                    if (u >= 0x80 && !IsSurrogate(u))
                        m_toUnicode[((code >> 8) - kFirstLead) * kTrails + ((code & 0xFF) - kFirstTrail)] = u;
                }
                return true;
            }))
            return false;

        const std::vector<char> euro{'\x80'};
        return ConvertUnits(cd, euro, 1, [&](size_t, size_t count, const char* out, size_t bytes) {
            if (count == 1 && bytes == 2) {
                char16_t u;
                std::memcpy(&u, out, 2);
                if (u >= 0x80 && !IsSurrogate(u))
                    m_euro = u;
            }
            return true;
        });
    }

    // Every unit the GBK table reached, and ASCII, asked the other way: the code the converter
    // writes for a unit is the code kept for it.
    bool BuildFromUnicode(iconv_t cd)
    {
        std::vector<char16_t> units;
        for (char16_t u = 1; u < 0x80; ++u)
            units.push_back(u);
        for (const char16_t u : m_toUnicode)
            if (u != 0)
                units.push_back(u);
        if (m_euro != 0)
            units.push_back(m_euro);
        std::vector<char> in(units.size() * 2);
        std::memcpy(in.data(), units.data(), in.size());
        return ConvertUnits(cd, in, 2, [&](size_t first, size_t count, const char* out, size_t bytes) {
            size_t at = 0;
            for (size_t i = 0; i < count; ++i) {
                if (at >= bytes)
                    return false;
                const unsigned char b = static_cast<unsigned char>(out[at]);
                std::uint16_t code = b;
                if (b >= kFirstLead && b <= kLastLead) {
                    if (at + 1 >= bytes)
                        return false;
                    code = static_cast<std::uint16_t>(b << 8 | static_cast<unsigned char>(out[at + 1]));
                    at += 2;
                } else {
                    at += 1;
                }
                const char16_t u = units[first + i];
                if (u < 0x80) {
                    if (code != u)
                        return false;
                } else if (code != 0) {
                    m_fromUnicode[u] = code;
                }
            }
            return at == bytes;
        });
    }

    void NoteOneWayUnits();

    bool m_ready = false;
    char16_t m_euro = 0;
    std::uint64_t m_oneWay[0x10000 / 64] = {};
    char16_t m_toUnicode[(kLastLead - kFirstLead + 1) * kTrails] = {};
    std::uint16_t m_fromUnicode[0x10000] = {};
};

const Tables* TheTables()
{
    static const Tables tables;
    return tables.Ready() ? &tables : nullptr;
}

// The length of the run of ASCII bytes at the start of [p, end), looked at eight at a time.
size_t AsciiRun(const unsigned char* p, const unsigned char* end)
{
    const unsigned char* start = p;
    while (end - p >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        if ((word & 0x8080808080808080ULL) != 0)
            break;
        p += 8;
    }
    while (p < end && *p < 0x80)
        ++p;
    return static_cast<size_t>(p - start);
}

bool IsContinuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// The GBK code of the unit, written at `out`; the number of bytes written, 0 when not held.
size_t PutGbk(const Tables& t, char16_t u, char* out)
{
    const std::uint16_t code = t.Code(u);
    if (code == 0)
        return 0;
    if (code < 0x100) {
        out[0] = static_cast<char>(code);
        return 1;
    }
    out[0] = static_cast<char>(code >> 8);
    out[1] = static_cast<char>(code & 0xFF);
    return 2;
}

// The unit of the GBK character at p (not ASCII), and its length in bytes; 0 when not held.
char16_t ReadGbk(const Tables& t, const unsigned char* p, const unsigned char* end, size_t& length)
{
    const unsigned char b = *p;
    if (b >= kFirstLead && b <= kLastLead) {
        if (end - p < 2 || !IsTrail(p[1]))
            return 0;
        length = 2;
        return t.Pair(b, p[1]);
    }
    length = 1;
    return t.SingleHigh(b);
}

void Tables::NoteOneWayUnits()
{
    for (unsigned u = 0x80; u < 0x10000; ++u) {
        char code[2];
        const size_t written = PutGbk(*this, static_cast<char16_t>(u), code);
        if (written == 0)
            continue;
        const auto* bytes = reinterpret_cast<const unsigned char*>(code);
        size_t length = 0;
        if (ReadGbk(*this, bytes, bytes + written, length) != u)
            m_oneWay[u >> 6] |= std::uint64_t{1} << (u & 63);
    }
}

constexpr size_t kNotHeld = static_cast<size_t>(-1);

// The UTF-8 text in GBK through the tables, written at `out`, which has room for as many bytes
// as the UTF-8 (no character takes more in GBK); the bytes written, or kNotHeld for a malformed
// or unheld character and, with `reversible`, for one that would not read back as itself (a
// few Unicode characters share one GBK code).
size_t WriteGbk(const Tables& t, std::string_view utf8, char* out, bool reversible)
{
    char* const start = out;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = p + utf8.size();
    while (p < end) {
        if (*p < 0x80) {
            const size_t run = AsciiRun(p, end);
            std::memcpy(out, p, run);
            out += run;
            p += run;
            continue;
        }
        const unsigned char b = *p;
        char16_t u = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            if (end - p < 2 || !IsContinuation(p[1]))
                return kNotHeld;
            u = static_cast<char16_t>((b & 0x1F) << 6 | (p[1] & 0x3F));
            p += 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            if (end - p < 3 || !IsContinuation(p[1]) || !IsContinuation(p[2]))
                return kNotHeld;
            if ((b == 0xE0 && p[1] < 0xA0) || (b == 0xED && p[1] > 0x9F))
                return kNotHeld; // overlong, or a surrogate
            u = static_cast<char16_t>((b & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F));
            p += 3;
        } else {
            return kNotHeld; // malformed, or beyond the plane GBK holds
        }
        if (reversible && t.OneWay(u))
            return kNotHeld;
        const size_t written = PutGbk(t, u, out);
        if (written == 0)
            return kNotHeld;
        out += written;
    }
    return static_cast<size_t>(out - start);
}

bool Utf8ToGbkThroughTables(std::string_view utf8, std::string& gbk, bool reversible)
{
    const Tables* t = TheTables();
    if (t == nullptr)
        return false;
    // A short text is written on the stack and copied once at its GBK length. Sized to its UTF-8
    // instead, the string would take heap memory for many a text whose GBK it holds inline (six
    // Chinese characters are 18 bytes in UTF-8, 12 in GBK), a block per cell of a reply's list.
    constexpr size_t kOnStack = 256;
    if (utf8.size() <= kOnStack) {
        char buffer[kOnStack];
        const size_t written = WriteGbk(*t, utf8, buffer, reversible);
        if (written == kNotHeld)
            return false;
        gbk = std::string(buffer, written);
        return true;
    }
    gbk.resize(utf8.size());
    const size_t written = WriteGbk(*t, utf8, gbk.data(), reversible);
    if (written == kNotHeld)
        return false;
    gbk.resize(written);
    return true;
}

} // namespace

bool Utf8ToGbk(std::string_view utf8, std::string& gbk)
{
    return Utf8ToGbkThroughTables(utf8, gbk, false);
}

bool Utf8ToGbkReversible(std::string_view utf8, std::string& gbk)
{
    return Utf8ToGbkThroughTables(utf8, gbk, true);
}

bool GbkToUtf8(std::string_view gbk, std::string& utf8)
{
    const Tables* t = TheTables();
    if (t == nullptr)
        return false;
    // A pair becomes at most three bytes; only a one-byte character grows more, and rarely.
    utf8.resize(gbk.size() + gbk.size() / 2 + 16);
    const auto* p = reinterpret_cast<const unsigned char*>(gbk.data());
    const auto* end = p + gbk.size();
    size_t w = 0;
    while (p < end) {
        if (utf8.size() - w < 16)
            utf8.resize(utf8.size() * 2);
        char* out = utf8.data() + w;
        if (*p < 0x80) {
            const size_t run = std::min(AsciiRun(p, end), utf8.size() - w - 3);
            std::memcpy(out, p, run);
            w += run;
            p += run;
            continue;
        }
        size_t length = 0;
        const char16_t u = ReadGbk(*t, p, end, length);
        if (u == 0)
            return false;
        p += length;
        if (u < 0x800) {
            out[0] = static_cast<char>(0xC0 | u >> 6);
            out[1] = static_cast<char>(0x80 | (u & 0x3F));
            w += 2;
        } else {
            out[0] = static_cast<char>(0xE0 | u >> 12);
            out[1] = static_cast<char>(0x80 | (u >> 6 & 0x3F));
            out[2] = static_cast<char>(0x80 | (u & 0x3F));
            w += 3;
        }
    }
    utf8.resize(w);
    return true;
}

bool Utf16ToGbk(std::u16string_view utf16, std::string& gbk)
{
    const Tables* t = TheTables();
    if (t == nullptr)
        return false;
    gbk.resize(utf16.size() * 2);
    char* out = gbk.data();
    for (const char16_t u : utf16) {
        if (u < 0x80) {
            *out++ = static_cast<char>(u);
            continue;
        }
        const size_t written = IsSurrogate(u) ? 0 : PutGbk(*t, u, out);
        if (written == 0)
            return false;
        out += written;
    }
    gbk.resize(static_cast<size_t>(out - gbk.data()));
    return true;
}

bool GbkToUtf16(std::string_view gbk, std::u16string& utf16)
{
    const Tables* t = TheTables();
    if (t == nullptr)
        return false;
    // One unit a character, and every character takes a byte at least.
    utf16.resize(gbk.size());
    const auto* p = reinterpret_cast<const unsigned char*>(gbk.data());
    const auto* end = p + gbk.size();
    char16_t* out = utf16.data();
    while (p < end) {
        if (*p < 0x80) {
            *out++ = *p++;
            continue;
        }
        size_t length = 0;
        const char16_t u = ReadGbk(*t, p, end, length);
        if (u == 0)
            return false;
        p += length;
        *out++ = u;
    }
    utf16.resize(static_cast<size_t>(out - utf16.data()));
    return true;
}

} // namespace platform::gbk_table
