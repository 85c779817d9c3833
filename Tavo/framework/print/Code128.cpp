#include "Tavo/framework/print/Code128.h"

#include "platform/base/CString.h"

#include <cctype>

namespace
{

// The published symbol table, indexed by symbol value; 106 is the stop symbol.
constexpr const char* kPatterns[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213",  "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122",  "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221",  "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313",  "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321",  "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121",  "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421",  "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114",  "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212",  "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311",  "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112",
};

constexpr int kStartA = 103;
constexpr int kStartB = 104;
constexpr int kStartC = 105;
constexpr int kStop = 106;

// The set A value of a byte, or -1. Five bytes stand for values a zero-terminated text cannot
// carry: NUL and the four function characters.
int ValueA(unsigned char c)
{
    if (c < 32)
        return c + 64;
    if (c < 96)
        return c - 32;
    switch (c) {
    case 0x80:
        return 64;
    case 0xC1:
        return 102;
    case 0xC2:
        return 97;
    case 0xC3:
        return 96;
    case 0xC4:
        return 101;
    default:
        return -1;
    }
}

} // namespace

const char* Code128Pattern(int value)
{
    return value >= 0 && value < 107 ? kPatterns[value] : nullptr;
}

bool CCode128::Append(int value, int weight, int& sum, CString* out)
{
    const char* pattern = Code128Pattern(value);
    if (pattern == nullptr)
        return false;
    *out += pattern;
    sum += weight * value;
    return true;
}

bool CCode128::Finish(int sum, CString* out)
{
    const char* check = Code128Pattern(sum % 103);
    if (check == nullptr)
        return false;
    *out += check;
    *out += kPatterns[kStop];
    return true;
}

int CCode128::CheckA(const char* text)
{
    if (text == nullptr)
        return -1;
    for (const char* p = text; *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c >= 96 && c <= 127)
            return -1;
    }
    return 0;
}

int CCode128::EncodeA(const char* text, CString* out)
{
    if (out == nullptr || text == nullptr || *text == '\0')
        return -1;
    int sum = kStartA;
    *out += kPatterns[kStartA];
    int weight = 1;
    for (const char* p = text; *p; ++p, ++weight) {
        if (!Append(ValueA(static_cast<unsigned char>(*p)), weight, sum, out))
            return -1;
    }
    return Finish(sum, out) ? 0 : -1;
}

int CCode128::CheckB(const char* text)
{
    if (text == nullptr || *text == '\0')
        return -1;
    for (const char* p = text; *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c < 32 || c > 127)
            return -1;
    }
    return 0;
}

int CCode128::EncodeB(const char* text, CString* out)
{
    if (out == nullptr || CheckB(text) != 0)
        return -1;
    int sum = kStartB;
    *out += kPatterns[kStartB];
    int weight = 1;
    for (const char* p = text; *p; ++p, ++weight) {
        if (!Append(static_cast<unsigned char>(*p) - 32, weight, sum, out))
            return -1;
    }
    return Finish(sum, out) ? 0 : -1;
}

int CCode128::CheckC(const char* text)
{
    if (text == nullptr || *text == '\0')
        return -1;
    int length = 0;
    for (const char* p = text; *p; ++p, ++length) {
        if (!std::isdigit(static_cast<unsigned char>(*p)))
            return -1;
    }
    return length % 2 == 0 ? 0 : -1;
}

int CCode128::EncodeC(const char* text, CString* out)
{
    if (out == nullptr || text == nullptr || *text == '\0')
        return -1;
    int sum = kStartC;
    *out += kPatterns[kStartC];
    int weight = 1;
    for (const char* p = text; *p; p += 2, ++weight) {
        const auto first = static_cast<unsigned char>(p[0]);
        const auto second = static_cast<unsigned char>(p[1]);
        if (!std::isdigit(first) || !std::isdigit(second))
            return -1;
        if (!Append((first - '0') * 10 + (second - '0'), weight, sum, out))
            return -1;
    }
    return Finish(sum, out) ? 0 : -1;
}
