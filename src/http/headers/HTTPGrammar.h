#pragma once

#include <string>

// Character class of header names, tokens and unquoted values: printable US-ASCII, blank included.
[[nodiscard]] bool IsTextChar(char c);

// Reads a quoted string at text; out receives its content with escapes and folds kept as written.
// Returns the bytes consumed (both quotes included), 0 when text does not start with a quote,
// or -1 when the string is malformed or not closed within length.
[[nodiscard]] int ParseQuotedString(const char* text, int length, std::string& out);

// Request-method table: 0 "", 1 OPTIONS .. 8 CONNECT, 9 UNKNOWN.
[[nodiscard]] int GetMethodId(const char* name);
[[nodiscard]] const char* GetMethodName(int id);
[[nodiscard]] const char* FindMethodName(int id); // nullptr above 8

// Reason phrase of an HTTP/RTSP status code, nullptr when the code is not listed.
[[nodiscard]] const char* GetReasonPhrase(int code);
