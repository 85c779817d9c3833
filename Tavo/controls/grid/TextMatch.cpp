#include "Tavo/controls/grid/TextMatch.h"

#include "src/text/PinyinSpelling.h"

#include <cstring>

namespace
{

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
        if (IsGbkLeadByte(c) && i + 1 < out.size()) {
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
    std::string out;
    const char* s = text.GetString();
    const int n = text.GetLength();
    for (int i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (IsGbkLeadByte(c) && i + 1 < n) {
            // The same reading as the "_sx" initials a dialog stores with a record.
            const std::string_view syllable = PinyinSyllableOf(c, static_cast<unsigned char>(s[i + 1]));
            if (!syllable.empty()) {
                out += static_cast<char>(syllable[0] | 0x20);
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
        i += (IsGbkLeadByte(static_cast<unsigned char>(h[i])) && i + 1 < n) ? 2 : 1;
    }
    return false;
}

bool MatchesTypedFilter(const CString& text, const CString& lowerFilter)
{
    if (GbkContains(GbkLower(text), lowerFilter))
        return true;
    return IsPlainAscii(lowerFilter) && GbkContains(PinyinInitials(text), lowerFilter);
}
