#pragma once
// Byte-wise string and character helpers shared by the tree, the number and date code
// and the HTTP parsers. None of them recognises GBK double-byte characters.

#include <ctime>
#include <string>
#include <vector>

// Character classes; bytes 0x80-0xFF belong to none of them.
[[nodiscard]] constexpr bool IsAlphaChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
[[nodiscard]] constexpr bool IsAsciiChar(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x01 && u <= 0x7F;
}
[[nodiscard]] constexpr bool IsControlChar(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x1F || u == 0x7F;
}
[[nodiscard]] constexpr bool IsDigitChar(char c)
{
    return c >= '0' && c <= '9';
}
[[nodiscard]] constexpr bool IsHexDigitChar(char c)
{
    return IsDigitChar(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
[[nodiscard]] constexpr bool IsSpaceChar(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}
[[nodiscard]] constexpr bool IsBase64Char(char c)
{
    return IsAlphaChar(c) || IsDigitChar(c) || c == '+' || c == '/' || c == '=';
}
[[nodiscard]] constexpr bool IsDigitOrDotChar(char c)
{
    return IsDigitChar(c) || c == '.';
}

// Text tests.
[[nodiscard]] bool IsNumberString(const char* text);
[[nodiscard]] bool IsIntegerText(const char* text, int length);
[[nodiscard]] bool IsPositiveIntString(const std::string& text);
// -1 when either text holds a non-digit; otherwise compares the numbers the digit strings
// spell (leading zeros ignored, any length), giving 1, -1 or 0.
[[nodiscard]] int CompareDigitStrings(const std::string& a, const std::string& b);
// atoi as the program always had it: leading blanks, a sign, digits; values beyond the
// int range count as INT_MAX (or INT_MIN); null or no digits give 0.
[[nodiscard]] int AtoiClamp(const char* text);

// Skipping and copying.
[[nodiscard]] int SkipLws(const char* bytes, int length);
[[nodiscard]] const char* SkipSpaces(const char* text);
[[nodiscard]] char* SkipSpaces(char* text);
[[nodiscard]] std::string KeepNumberPrefix(const std::string& text);
[[nodiscard]] std::string StripDateSeparators(const std::string& text);

// Case and trimming, in place.
void StrToLower(std::string& text);
void StrToUpper(std::string& text);
void StrToLowerC(char* text);
void StrToUpperC(char* text);
void TrimString(std::string& text);
void TrimLeft(std::string& text);
void TrimRight(std::string& text);
void TrimLeftC(char* text);
void TrimRightC(char* text);
void TrimChar(std::string& text, char c);
void TrimCharLeft(std::string& text, char c);
void TrimCharRight(std::string& text, char c);

// Splitting and numbers.
void SplitString(const std::string& text, const std::string& delimiters, std::vector<std::string>& pieces);
[[nodiscard]] std::string TrimNumberText(const std::string& text);
[[nodiscard]] unsigned int HexTextValue(const char* text);
[[nodiscard]] int Base32TextValue(const char* text);
[[nodiscard]] std::string FormatTmText(const struct tm& time);

// Generators and system.
[[nodiscard]] std::string MakeVerificationCode(const std::string& purpose);
int ReportCpuCores();
[[nodiscard]] int MakeDirectories(const std::string& path);
