#pragma once
// Bytes of the main dialog's art: the caption band's logo (PNG) and the new-waybill sound (WAVE).

#include <cstddef>

namespace mainart
{
extern const unsigned char kLogoPng[];
extern const size_t kLogoPngSize;
extern const unsigned char kNewOrderWav[];
extern const size_t kNewOrderWavSize;
} // namespace mainart
