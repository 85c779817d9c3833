#pragma once
// Random bytes from the operating system, for nonces and request ids that a peer must not guess.

#include <cstddef>

void FillOsRandom(unsigned char* buffer, size_t size);
