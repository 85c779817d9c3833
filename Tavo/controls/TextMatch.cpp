#include "Tavo/controls/TextMatch.h"

#include "src/PinyinTable.h"

#include <cstring>
#include <unordered_map>

namespace
{

bool IsLeadByte(unsigned char c)
{
    return c >= 0x81 && c <= 0xFE;
}

// GBK code -> initial letter, built once from the reading table; first reading wins.
const std::unordered_map<unsigned, char>& InitialsByCode()
{
    static const std::unordered_map<unsigned, char> table = [] {
        std::unordered_map<unsigned, char> map;
        for (int i = 0; i + 1 < thePinyinTableSize; i += 2) {
            std::string_view syllable = thePinyinTable[i];
            std::string_view codes = thePinyinTable[i + 1];
            if (syllable.empty())
                break;
            const char initial = static_cast<char>(syllable[0] | 0x20);
            for (size_t k = 0; k + 1 < codes.size(); k += 2) {
                const unsigned code =
                    (static_cast<unsigned char>(codes[k]) << 8) | static_cast<unsigned char>(codes[k + 1]);
                map.emplace(code, initial);
            }
        }
        return map;
    }();
    return table;
}

bool IsPlainAscii(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return false;
    return true;
}

} // namespace

CString GbkLower(const CString& text)
{
    std::string out(text.GetString(), static_cast<size_t>(text.GetLength()));
    for (size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (IsLeadByte(c) && i + 1 < out.size()) {
            ++i;
            continue;
        }
        if (c >= 'A' && c <= 'Z')
            out[i] = static_cast<char>(c | 0x20);
    }
    return CString(out.c_str(), static_cast<int>(out.size()));
}

CString PinyinInitials(const CString& text)
{
    const auto& table = InitialsByCode();
    std::string out;
    const char* s = text.GetString();
    const int n = text.GetLength();
    for (int i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (IsLeadByte(c) && i + 1 < n) {
            const unsigned code = (c << 8) | static_cast<unsigned char>(s[i + 1]);
            auto it = table.find(code);
            if (it != table.end()) {
                out += it->second;
            } else {
                out += s[i];
                out += s[i + 1];
            }
            ++i;
            continue;
        }
        out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c | 0x20) : static_cast<char>(c);
    }
    return CString(out.c_str(), static_cast<int>(out.size()));
}

bool GbkContains(const CString& haystack, const CString& needle)
{
    const int n = haystack.GetLength();
    const int m = needle.GetLength();
    if (m == 0)
        return true;
    const char* h = haystack.GetString();
    for (int i = 0; i + m <= n;) {
        if (memcmp(h + i, needle.GetString(), static_cast<size_t>(m)) == 0)
            return true;
        i += (IsLeadByte(static_cast<unsigned char>(h[i])) && i + 1 < n) ? 2 : 1;
    }
    return false;
}

bool MatchesTypedFilter(const CString& text, const CString& lowerFilter)
{
    if (GbkContains(GbkLower(text), lowerFilter))
        return true;
    return IsPlainAscii(lowerFilter) && GbkContains(PinyinInitials(text), lowerFilter);
}
