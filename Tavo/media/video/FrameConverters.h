#pragma once
// Converters from the samples a camera delivers to one I420 frame: the Y plane (width × height
// bytes), then U and V (each (width + 1) / 2 × (height + 1) / 2 bytes), rows as long as the plane
// is wide. Each returns the bytes written, or 0 when the destination is too small or the source
// shorter than one sample of that size.

#include <cstddef>
#include <cstdint>

using FrameConverter = size_t (*)(int width, int height, const uint8_t* source, size_t sourceLength,
                                  uint8_t* destination, size_t capacity);

// The size of an I420 frame of these dimensions (odd sizes round their chroma planes up).
[[nodiscard]] size_t I420FrameBytes(int width, int height);

// I420 as is.
size_t CopyI420Frame(int width, int height, const uint8_t* source, size_t sourceLength, uint8_t* destination,
                     size_t capacity);
// YV12: the chroma planes exchanged.
size_t CopyYv12Frame(int width, int height, const uint8_t* source, size_t sourceLength, uint8_t* destination,
                     size_t capacity);
// B, G, R pixels, rows of width × 3 bytes.
size_t ConvertRgb24ToI420(int width, int height, const uint8_t* source, size_t sourceLength,
                          uint8_t* destination, size_t capacity);
// B, G, R and an ignored byte, rows of width × 4 bytes.
size_t ConvertRgb32ToI420(int width, int height, const uint8_t* source, size_t sourceLength,
                          uint8_t* destination, size_t capacity);
// Y0 U Y1 V per pixel pair, rows of width × 2 bytes (an odd width ends with a lone Y U).
size_t ConvertYuy2ToI420(int width, int height, const uint8_t* source, size_t sourceLength,
                         uint8_t* destination, size_t capacity);
// Y0 V Y1 U per pixel pair.
size_t ConvertYvyuToI420(int width, int height, const uint8_t* source, size_t sourceLength,
                         uint8_t* destination, size_t capacity);

// The converter for samples of a capture colour space, or null for a colour space that is
// captured but never delivered.
[[nodiscard]] FrameConverter ConverterForColorSpace(uint32_t colorSpace);
