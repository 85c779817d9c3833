#include "Tavo/media/video/I420ToRgb32Avx2.h"

#include <algorithm>
#include <cstddef>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

// Each channel of the tables' conversion is clamp((298 × Y + C) >> 8), C being the chroma term
// (359 × (V − 128) for red, say). With C = 256 × h + l, where h = C >> 8 and 0 ≤ l < 256, and
// 298 × Y = 256 × Y + 42 × Y, that is clamp(Y + h + ((42 × Y + l) >> 8)), whose parts all fit in
// 16 bits: sixteen pixels go through one register and the unsigned saturating pack is the clamp.
// C is formed with the tables' own coefficients, one multiply-add per chroma pair, so the result
// is the tables' to the bit.

#if defined(__x86_64__)

namespace
{

// Sixteen 16-bit lanes alternating the U and the V coefficient, for one multiply-add per (U, V).
__attribute__((target("avx2"))) __m256i ChromaCoefficients(int16_t forU, int16_t forV)
{
    return _mm256_unpacklo_epi16(_mm256_set1_epi16(forU), _mm256_set1_epi16(forV));
}

struct ChromaTerm {
    __m256i high; // h of each pixel's C, two pixels a chroma sample
    __m256i low;  // l of the same
};

// Splits eight chroma terms (32 bits each) into h and l, each widened to the sixteen pixels
// that share them.
__attribute__((target("avx2"))) ChromaTerm SplitChromaTerm(__m256i term)
{
    // Within each 128-bit half: the low 16 bits of lane k go to 16-bit lanes 2k and 2k + 1.
    const __m256i twice = _mm256_setr_epi8(0, 1, 0, 1, 4, 5, 4, 5, 8, 9, 8, 9, 12, 13, 12, 13, 0, 1, 0, 1, 4,
                                           5, 4, 5, 8, 9, 8, 9, 12, 13, 12, 13);
    return {_mm256_shuffle_epi8(_mm256_srai_epi32(term, 8), twice),
            _mm256_shuffle_epi8(_mm256_and_si256(term, _mm256_set1_epi32(255)), twice)};
}

__attribute__((target("avx2"))) __m256i Channel(__m256i luma, __m256i luma42, const ChromaTerm& term)
{
    return _mm256_add_epi16(_mm256_add_epi16(luma, term.high),
                            _mm256_srli_epi16(_mm256_add_epi16(luma42, term.low), 8));
}

// Sixteen pixels of one row: B, G, R from the chroma terms, the fourth byte kept from out.
__attribute__((target("avx2"))) void StoreSixteen(const uint8_t* y, const ChromaTerm& blue,
                                                  const ChromaTerm& green, const ChromaTerm& red,
                                                  uint8_t* out)
{
    const __m256i luma = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(y)));
    const __m256i luma42 = _mm256_mullo_epi16(luma, _mm256_set1_epi16(42));
    // Pixels 0-7 in the lower half of each register, 8-15 in the upper.
    const __m256i blueRed = _mm256_packus_epi16(Channel(luma, luma42, blue), Channel(luma, luma42, red));
    const __m256i greenZero = _mm256_packus_epi16(Channel(luma, luma42, green), _mm256_setzero_si256());
    const __m256i blueGreen = _mm256_unpacklo_epi8(blueRed, greenZero);
    const __m256i redZero = _mm256_unpackhi_epi8(blueRed, greenZero);
    const __m256i pixels0to3and8to11 = _mm256_unpacklo_epi16(blueGreen, redZero);
    const __m256i pixels4to7and12to15 = _mm256_unpackhi_epi16(blueGreen, redZero);
    const __m256i fourth = _mm256_set1_epi32(static_cast<int>(0xFF000000U));
    auto* first = reinterpret_cast<__m256i*>(out);
    auto* second = reinterpret_cast<__m256i*>(out + 32);
    const __m256i keptFirst = _mm256_and_si256(_mm256_loadu_si256(first), fourth);
    const __m256i keptSecond = _mm256_and_si256(_mm256_loadu_si256(second), fourth);
    _mm256_storeu_si256(
        first,
        _mm256_or_si256(keptFirst, _mm256_permute2x128_si256(pixels0to3and8to11, pixels4to7and12to15, 0x20)));
    _mm256_storeu_si256(
        second, _mm256_or_si256(keptSecond,
                                _mm256_permute2x128_si256(pixels0to3and8to11, pixels4to7and12to15, 0x31)));
}

} // namespace

bool CanConvertWithAvx2()
{
    static const bool supported = __builtin_cpu_supports("avx2");
    return supported;
}

__attribute__((target("avx2"))) int ConvertI420ToRgb32Avx2(const uint8_t* y, int yStride, const uint8_t* u,
                                                           const uint8_t* v, int chromaStrideU,
                                                           int chromaStrideV, int width, int height,
                                                           uint8_t* destination, int pitch, bool flip)
{
    const int columns = width / 16 * 16;
    const __m256i blueCoefficients = ChromaCoefficients(454, 0);
    const __m256i greenCoefficients = ChromaCoefficients(-88, -183);
    const __m256i redCoefficients = ChromaCoefficients(0, 359);
    for (int row = 0; row < height; row += 2) {
        const uint8_t* uRow = u + static_cast<ptrdiff_t>(row / 2) * chromaStrideU;
        const uint8_t* vRow = v + static_cast<ptrdiff_t>(row / 2) * chromaStrideV;
        const int rows = std::min(2, height - row);
        for (int column = 0; column < columns; column += 16) {
            const __m128i u8 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(uRow + column / 2));
            const __m128i v8 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(vRow + column / 2));
            // (U − 128, V − 128) pairs, chroma samples 0-3 in the lower half, 4-7 in the upper.
            const __m256i chroma =
                _mm256_sub_epi16(_mm256_cvtepu8_epi16(_mm_unpacklo_epi8(u8, v8)), _mm256_set1_epi16(128));
            const ChromaTerm blue = SplitChromaTerm(_mm256_madd_epi16(chroma, blueCoefficients));
            const ChromaTerm green = SplitChromaTerm(_mm256_madd_epi16(chroma, greenCoefficients));
            const ChromaTerm red = SplitChromaTerm(_mm256_madd_epi16(chroma, redCoefficients));
            for (int pair = 0; pair < rows; ++pair) {
                const int line = row + pair;
                const uint8_t* yAt = y + static_cast<ptrdiff_t>(line) * yStride + column;
                uint8_t* out = destination + static_cast<ptrdiff_t>(flip ? height - 1 - line : line) * pitch +
                               static_cast<ptrdiff_t>(column) * 4;
                StoreSixteen(yAt, blue, green, red, out);
            }
        }
    }
    return columns;
}

#else

bool CanConvertWithAvx2()
{
    return false;
}

int ConvertI420ToRgb32Avx2(const uint8_t*, int, const uint8_t*, const uint8_t*, int, int, int, int, uint8_t*,
                           int, bool)
{
    return 0;
}

#endif
