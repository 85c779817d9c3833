#pragma once
// gzip bodies of the full typed message, through zlib.

#include <cstddef>
#include <string>

// Inflates gzip or zlib data; false when it is not whole, valid data or inflates beyond limit.
[[nodiscard]] bool InflateBody(const char* data, size_t length, size_t limit, std::string& out);
// Compresses data in the gzip format; false when zlib fails.
[[nodiscard]] bool GzipBody(const char* data, size_t length, std::string& out);
