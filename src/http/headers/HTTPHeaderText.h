#pragma once
// Small reading and writing steps shared by the typed header classes. Every reader is bounded
// by length and never reads a byte at or past it.

#include <cstdint>
#include <string>

class CHTTPHeader;

// Appends to out the text characters from pos that are not in stops; returns the new position.
int ReadTextRun(const char* text, int length, int pos, const char* stops, std::string& out);

// The optional ";q=weight" after an Accept-* value: the position after it, pos when there is
// none, or -1 for any other parameter or a ';' that ends the text.
[[nodiscard]] int ReadWeightTail(CHTTPHeader& header, const char* text, int length, int pos);

// Decimal digits from the first byte up to length or a NUL; value saturates at 0xFFFFFFFF.
// Returns the number of digits read.
int ReadDecimalRun(const char* text, int length, std::uint32_t& value);

// Appends name="value" when value is not empty, with a "," before every one but the first.
void AppendQuotedParam(std::string& out, bool& first, const char* name, const std::string& value);

// The value up to the first CR, LF or NUL within length.
[[nodiscard]] std::string ValueLine(const char* text, int length);
