#pragma once
// Base64 of the standard alphabet (RFC 4648), without line breaks. Request bodies travel in it.

#include <string>
#include <string_view>

// The 64 characters in value order; constant, so it is ready before any other global needs it.
inline constexpr std::string_view Base64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

[[nodiscard]] std::string Base64Encode(const std::string& bytes);
[[nodiscard]] std::string Base64Encode(const unsigned char* bytes, int length);
// Characters written, or -1 when the buffer fills up (it needs the encoded length plus one).
[[nodiscard]] int Base64EncodeToBuffer(const unsigned char* bytes, int length, char* buffer, int size);

// Decoding skips CR and LF and ends for good at the first '=' in the third or fourth place of a
// group; characters outside the alphabet are not rejected.
[[nodiscard]] std::string Base64Decode(const std::string& text);
[[nodiscard]] std::string Base64Decode(const char* text, int length);
// The buffer must hold three quarters of length, rounded up; returns the bytes written.
int Base64DecodeToBuffer(unsigned char* buffer, const char* text, int length);

// How many of the first count characters of text are CR or LF.
[[nodiscard]] int CountLeadingLineBreaks(const char* text, int count);
