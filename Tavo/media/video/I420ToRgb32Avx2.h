#pragma once
// The preview's I420 to 32-bit conversion on machines with AVX2: sixteen columns at a time, both
// rows of a chroma row together, with the YUV tables' results for every sample value.

#include <cstdint>

// Whether this machine runs ConvertI420ToRgb32Avx2.
[[nodiscard]] bool CanConvertWithAvx2();

// Converts the leading columns that fill whole groups of sixteen, writing B, G, R and leaving
// each pixel's fourth byte as it was, and returns how many columns that was; the caller converts
// the rest. The arguments are those of the devices' row conversion (U and V already chosen).
int ConvertI420ToRgb32Avx2(const uint8_t* y, int yStride, const uint8_t* u, const uint8_t* v,
                           int chromaStrideU, int chromaStrideV, int width, int height, uint8_t* destination,
                           int pitch, bool flip);
