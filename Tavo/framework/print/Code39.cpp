#include "Tavo/framework/print/Code39.h"

#include "platform/base/CString.h"

#include <cstring>

namespace
{

// The published table: A to Z, then "-", ".", " ", "$", "/", "+", "%", "*".
constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*";
constexpr const char* kLetterPatterns[] = {
    "211112112", "112112112", "212112111", "111122112", "211122111", "112122111", "111112212",
    "211112211", "112112211", "111122211", "211111122", "112111122", "212111121", "111121122",
    "211121121", "112121121", "111111222", "211111221", "112111221", "111121221", "221111112",
    "122111112", "222111111", "121121112", "221121111", "122121111", "121111212", "221111211",
    "122111211", "121212111", "121211121", "121112121", "111212121", "121121211",
};
constexpr const char* kDigitPatterns[] = {
    "111221211", "211211112", "112211112", "212211111", "111221112",
    "211221111", "112221111", "111211212", "211211211", "112211211",
};
constexpr const char* kStartStop = "121121211";
constexpr const char* kBarGap = "2";

static_assert(sizeof(kLetterPatterns) / sizeof(kLetterPatterns[0]) == sizeof(kLetters) - 1);

} // namespace

const char* Code39Pattern(char c)
{
    if (c >= '0' && c <= '9')
        return kDigitPatterns[c - '0'];
    if (c == '\0')
        return nullptr;
    const char* at = std::strchr(kLetters, c);
    return at != nullptr ? kLetterPatterns[at - kLetters] : nullptr;
}

int CCode39::Check(const char* text)
{
    if (text == nullptr || *text == '\0')
        return -1;
    for (const char* p = text; *p; ++p) {
        if (Code39Pattern(*p) == nullptr)
            return -1;
    }
    return 0;
}

int CCode39::Encode(const char* text, CString* out)
{
    if (out == nullptr || text == nullptr || *text == '\0')
        return -1;
    *out += kStartStop;
    *out += kBarGap;
    for (const char* p = text; *p; ++p) {
        const char* pattern = Code39Pattern(*p);
        if (pattern == nullptr)
            return -1;
        *out += pattern;
        *out += kBarGap;
    }
    *out += kStartStop;
    return 0;
}
