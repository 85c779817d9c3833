#pragma once
// A write callback of a transfer that collects the received bytes in memory.

#include <cstddef>
#include <string>

// Appends size x count bytes of data to the std::string that buffer points to (its bytes stay
// followed by a zero byte, so the text can be read as a C string) and returns the bytes taken.
// A product past the range of size_t, or no buffer, takes nothing: 0 tells the transfer to stop.
size_t AppendToBuffer(const void* data, size_t size, size_t count, void* buffer);
