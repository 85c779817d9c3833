// Decodes arbitrary bytes as the callers do: the header first, then the rows into a buffer of
// exactly the size the header gave, which the decoder must never pass.

#include "Tavo/framework/pictures/JpegCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1U << 20))
        return 0;
    uint32_t width = 0;
    uint32_t height = 0;
    (void)DecodeJpegToRgb(data, static_cast<int>(size), nullptr, 0, width, height);
    // Keep a fuzzing run's memory small: large claimed pictures are the header check's business.
    if (width == 0 || height == 0 || static_cast<uint64_t>(width) * height > (1U << 22))
        return 0;
    std::vector<BYTE> rows(JpegRowBytes(width) * height);
    const int written = DecodeJpegToRgb(data, static_cast<int>(size), rows.data(),
                                        static_cast<int>(rows.size()), width, height);
    if (written != 0 && static_cast<uint64_t>(written) != static_cast<uint64_t>(width) * height * 3)
        std::abort();
    return 0;
}
