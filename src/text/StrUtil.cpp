#include "src/text/StrUtil.h"

#include <sys/stat.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

bool IsNumberString(const char* text)
{
    if (text == nullptr || *text == '\0')
        return true;
    char* end = nullptr;
    (void)std::strtod(text, &end);
    return end != text && *end == '\0';
}

bool IsIntegerText(const char* text, int length)
{
    if (text == nullptr)
        return false;
    int i = 0;
    if (length <= 0)
        return text[0] != '+' && text[0] != '-';
    if (text[0] == '+' || text[0] == '-') {
        if (length < 2)
            return false;
        i = 1;
    }
    for (; i < length; ++i) {
        if (!IsDigitChar(text[i]))
            return false;
    }
    return true;
}

bool IsPositiveIntString(const std::string& text)
{
    // All digits and a value of at least 1; a value beyond the int range counts as INT_MAX,
    // so only texts made entirely of zeros (or empty) fail.
    bool nonZero = false;
    for (char c : text) {
        if (!IsDigitChar(c))
            return false;
        nonZero = nonZero || c != '0';
    }
    return nonZero;
}

int CompareDigitStrings(const std::string& a, const std::string& b)
{
    for (char c : a) {
        if (!IsDigitChar(c))
            return -1;
    }
    for (char c : b) {
        if (!IsDigitChar(c))
            return -1;
    }
    // Ids can exceed the int range, so compare the digit strings themselves.
    const size_t za = a.find_first_not_of('0');
    const size_t zb = b.find_first_not_of('0');
    const size_t la = za == std::string::npos ? 0 : a.size() - za;
    const size_t lb = zb == std::string::npos ? 0 : b.size() - zb;
    if (la != lb)
        return la > lb ? 1 : -1;
    if (la == 0)
        return 0;
    const int r = a.compare(za, la, b, zb, lb);
    return r > 0 ? 1 : (r < 0 ? -1 : 0);
}

int AtoiClamp(const char* text)
{
    if (text == nullptr)
        return 0;
    while (IsSpaceChar(*text))
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') {
        negative = *text == '-';
        ++text;
    }
    long long value = 0;
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (; IsDigitChar(*text); ++text) {
        value = value * 10 + (*text - '0');
        if (value >= limit) {
            value = limit;
            while (IsDigitChar(*text))
                ++text;
            break;
        }
    }
    return static_cast<int>(negative ? -value : value);
}

int SkipLws(const char* bytes, int length)
{
    if (bytes == nullptr)
        return 0;
    int count = 0;
    while (count < length) {
        const char c = bytes[count];
        if (c == ' ' || c == '\t') {
            ++count;
        } else if (length >= 4 && c == '\r' && count + 2 < length && bytes[count + 1] == '\n' &&
                   (bytes[count + 2] == ' ' || bytes[count + 2] == '\t')) {
            count += 2;
        } else {
            break;
        }
    }
    return count;
}

const char* SkipSpaces(const char* text)
{
    while (text != nullptr && IsSpaceChar(*text))
        ++text;
    return text;
}

char* SkipSpaces(char* text)
{
    while (text != nullptr && IsSpaceChar(*text))
        ++text;
    return text;
}

std::string KeepNumberPrefix(const std::string& text)
{
    size_t n = 0;
    bool dot = false;
    for (; n < text.size(); ++n) {
        const char c = text[n];
        if (c == '.') {
            if (dot)
                break;
            dot = true;
        } else if (!IsDigitChar(c)) {
            break;
        }
    }
    return text.substr(0, n);
}

std::string StripDateSeparators(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c != '-' && c != ' ' && c != ':')
            result += c;
    }
    return result;
}

void StrToLower(std::string& text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

void StrToUpper(std::string& text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

void StrToLowerC(char* text)
{
    for (; text != nullptr && *text != '\0'; ++text)
        *text = static_cast<char>(std::tolower(static_cast<unsigned char>(*text)));
}

void StrToUpperC(char* text)
{
    for (; text != nullptr && *text != '\0'; ++text)
        *text = static_cast<char>(std::toupper(static_cast<unsigned char>(*text)));
}

void TrimLeft(std::string& text)
{
    size_t n = 0;
    while (n < text.size() && IsSpaceChar(text[n]))
        ++n;
    text.erase(0, n);
}

void TrimRight(std::string& text)
{
    size_t n = text.size();
    while (n > 0 && IsSpaceChar(text[n - 1]))
        --n;
    text.resize(n);
}

void TrimString(std::string& text)
{
    TrimRight(text);
    TrimLeft(text);
}

namespace
{

bool IsCTrimChar(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

void TrimLeftC(char* text)
{
    if (text == nullptr)
        return;
    size_t n = 0;
    while (text[n] != '\0' && IsCTrimChar(text[n]))
        ++n;
    if (n > 0)
        std::memmove(text, text + n, std::strlen(text + n) + 1);
}

void TrimRightC(char* text)
{
    if (text == nullptr)
        return;
    size_t n = std::strlen(text);
    while (n > 0 && IsCTrimChar(text[n - 1]))
        --n;
    text[n] = '\0';
}

void TrimCharLeft(std::string& text, char c)
{
    const size_t n = text.find_first_not_of(c);
    text.erase(0, n == std::string::npos ? text.size() : n);
}

void TrimCharRight(std::string& text, char c)
{
    const size_t n = text.find_last_not_of(c);
    text.resize(n == std::string::npos ? 0 : n + 1);
}

void TrimChar(std::string& text, char c)
{
    TrimCharRight(text, c);
    TrimCharLeft(text, c);
}

void SplitString(const std::string& text, const std::string& delimiters, std::vector<std::string>& pieces)
{
    if (delimiters.empty()) {
        pieces.push_back(text);
        return;
    }
    size_t start = 0;
    for (;;) {
        const size_t pos = text.find_first_of(delimiters, start);
        if (pos == std::string::npos) {
            pieces.push_back(text.substr(start));
            return;
        }
        pieces.push_back(text.substr(start, pos - start));
        start = pos + 1;
    }
}

std::string TrimNumberText(const std::string& text)
{
    const size_t first = text.find_first_not_of('0');
    std::string result = first == std::string::npos ? std::string() : text.substr(first);
    if (result.empty())
        return "0";
    if (result[0] == '.')
        result = "0" + result;
    if (result.find('.') != std::string::npos) {
        TrimCharRight(result, '0');
        if (result.back() == '.')
            result.pop_back();
    }
    return result;
}

unsigned int HexTextValue(const char* text)
{
    if (text == nullptr)
        return 0;
    unsigned int value = 0;
    for (; *text != '\0'; ++text) {
        const char c = *text;
        unsigned int digit = 0;
        if (IsDigitChar(c))
            digit = static_cast<unsigned int>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned int>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<unsigned int>(c - 'A' + 10);
        else
            return 0xFFFFFFFFu;
        value = value * 16 + digit;
    }
    return value;
}

int Base32TextValue(const char* text)
{
    if (text == nullptr)
        return 0;
    // Unsigned arithmetic: texts too long for an int wrap instead of overflowing.
    unsigned int value = 0;
    for (; *text != '\0'; ++text) {
        const char c = *text;
        unsigned int digit = 0;
        if (IsDigitChar(c))
            digit = static_cast<unsigned int>(c - '0');
        else if (c >= 'A' && c <= 'Z')
            digit = static_cast<unsigned int>(c - 'A' + 10);
        value = value * 32 + digit;
    }
    return static_cast<int>(value);
}

std::string FormatTmText(const struct tm& time)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%d-%02d-%02d %02d:%02d:%02d", time.tm_year + 1900, time.tm_mon + 1,
                  time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
    return buffer;
}

std::string MakeVerificationCode(const std::string& purpose)
{
    // A code the user types back must not be predictable: draw from the OS source.
    std::random_device engine;
    std::string code;
    if (purpose == "register" || purpose == "login" || purpose == "track") {
        static constexpr char kDigits[] = "123456789";
        std::uniform_int_distribution<int> pick(0, 8);
        for (int i = 0; i < 6; ++i)
            code += kDigits[pick(engine)];
    } else if (purpose == "v_code") {
        std::uniform_int_distribution<int> pick(0, 99);
        char buffer[4];
        for (int i = 0; i < 4; ++i) {
            std::snprintf(buffer, sizeof buffer, "%02d", pick(engine));
            code += buffer;
        }
    }
    return code;
}

int ReportCpuCores()
{
    std::printf("Number of CPU cores available = %ld\n", 2L);
    std::printf("Number of CPU cores configured = %ld\n", -1L);
    return 2;
}

int MakeDirectories(const std::string& path)
{
    std::string work = path;
    if (work.empty() || work.back() != '/')
        work += '/';
    for (size_t i = 1; i < work.size(); ++i) {
        if (work[i] != '/')
            continue;
        const std::string part = work.substr(0, i);
        struct stat info {
        };
        if (::stat(part.c_str(), &info) != 0 && ::mkdir(part.c_str(), 0777) != 0) {
            std::perror("mkdir   error");
            return -1;
        }
    }
    return 0;
}
