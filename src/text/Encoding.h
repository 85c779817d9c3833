#pragma once
// Text encodings: GBK (the program's text) and UTF-8 (the wire), percent-encoding of URL text,
// \uXXXX escapes, hex digits, URI character classes and checked UTF-8/UTF-16 converters.
// Nothing here is applied implicitly: callers convert at the point of use.

#include <string>

class CString;

// Replace the whole content in place; bad input becomes replacement characters.
void GbkToUtf8(CString& text);
void Utf8ToGbk(CString& text);
[[nodiscard]] std::string GbkToUtf8String(const std::string& gbk);

// Percent-encoding: letters, digits and the IsUriKeptChar set stay, every other byte is %XX.
[[nodiscard]] std::string UrlEncode(const char* bytes, int length);
[[nodiscard]] std::string UrlEncode(const std::string& text);
// Decoding stops at the first '%' that is not followed by two hex digits; '+' stays '+'.
[[nodiscard]] std::string UrlDecode(const char* bytes, int length);
[[nodiscard]] std::string UrlDecode(const std::string& text);
// The buffer must hold at least length bytes; *count receives the number written.
void UrlDecodeToBuffer(const char* bytes, int length, char* buffer, int* count);

// \uXXXX escapes: one unit (or two bytes, high first) per escape, other bytes as they are.
// The output of UnicodeEscapesToUtf16 must hold length units; returns the offset reached.
int UnicodeEscapesToUtf16(const char* bytes, int length, unsigned short* units);
[[nodiscard]] std::string UnicodeEscapesToBytes(const char* bytes, int length);

[[nodiscard]] int HexDigitValue(char c);
[[nodiscard]] unsigned char HexDigitValueOrZero(char c);
// Writes hex.size() / 2 bytes when *capacity allows, else nothing.
void HexToBytes(const std::string& hex, unsigned char* buffer, const int* capacity);

// URI character classes (ASCII only).
[[nodiscard]] bool IsUriUnreservedChar(char c);
[[nodiscard]] bool IsUriKeptChar(char c);
[[nodiscard]] bool IsUriSegmentChar(char c);

// Results of the two checked converters.
enum : int {
    kUtfConversionOk = 0,
    kUtfSourceExhausted = 1,
    kUtfTargetExhausted = 2,
    kUtfSourceIllegal = 3,
    kUtfNullArgument = 4,
};
// Zero-terminated source; targetSize in bytes; lenient != 0 replaces what strict mode refuses.
// Neither writes a terminator.
int Utf16_To_Utf8(const unsigned short* source, unsigned char* target, int targetSize, int lenient);
int Utf8_To_Utf16(const unsigned char* source, unsigned short* target, int targetSize, int lenient);
