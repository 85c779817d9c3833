// The in-memory JPEG codec: round trips at several sizes with the row padding left alone, the
// header-only call, grey and CMYK streams, streams cut short, hostile and broken streams, and
// the encoder's fixed buffer; our streams are read back by an independent decoder where one is
// installed.

#include "Tavo/framework/pictures/JpegCodec.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace
{

// A smooth picture (gradients compress well and come back within a few levels).
std::vector<BYTE> CodecGradient(int width, int height)
{
    // Widened before multiplying, so the product is formed in size_t and not in int.
    std::vector<BYTE> rgb(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            BYTE* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
            // Red runs from 80 to 120 across and green from 90 to 120 down. With five columns, x =
            // 2 gives 80 + 40 * 2 / 4 = 100. The max keeps a single column or row from dividing by
            // zero.
            p[0] = static_cast<BYTE>(80 + 40 * x / std::max(1, width - 1));
            p[1] = static_cast<BYTE>(90 + 30 * y / std::max(1, height - 1));
            p[2] = 128;
        }
    return rgb;
}

std::vector<BYTE> CodecEncode(const std::vector<BYTE>& rgb, int width, int height)
{
    // The raw size plus 4096 bytes for headers, which outweigh the pixels in tiny pictures: 1x1
    // gets 4099 bytes.
    std::vector<BYTE> jpeg(static_cast<size_t>(width) * height * 3 + 4096);
    const int length = EncodeRgbToJpeg(rgb.data(), width, height, jpeg.data(), static_cast<int>(jpeg.size()));
    // An EXPECT, because ASSERT macros cannot be used in a function that returns a value. After a
    // failure the clamp below yields an empty stream, which callers must be ready for.
    EXPECT_GT(length, 0);
    jpeg.resize(static_cast<size_t>(std::max(length, 0)));
    return jpeg;
}

// A stream made directly with the library in another colour space (grey or CMYK), for the
// decoder to meet what cameras and scanners write.
struct CodecLibraryError {
    // Must stay the first member: the exit handler gets a pointer to this base and casts it back
    // to the whole struct to reach the jump buffer.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void CodecLibraryExit(j_common_ptr cinfo)
{
    // The library requires that error_exit does not return, and its default handler ends the
    // process. The jump goes back to the setjmp in CodecLibraryStream, which returns an empty
    // stream.
    std::longjmp(reinterpret_cast<CodecLibraryError*>(cinfo->err)->jump, 1);
}

std::vector<BYTE> CodecLibraryStream(int width, int height, int components, J_COLOR_SPACE space)
{
    std::vector<BYTE> pixels(static_cast<size_t>(width) * height * components);
    // Dividing by the component count gives all samples of one pixel the same value, from 90 to
    // 139. With four components, bytes 4 to 7 are pixel 1 and hold 91.
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<BYTE>(90 + (i / components) % 50);
    jpeg_compress_struct cinfo;
    CodecLibraryError error;
    cinfo.err = jpeg_std_error(&error.base);
    error.base.error_exit = CodecLibraryExit;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&cinfo);
        std::free(buffer);
        return {};
    }
    jpeg_create_compress(&cinfo);
    // Starting from a null buffer and size 0, the library allocates the output itself and the
    // caller has to free it.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = components;
    cinfo.in_color_space = space;
    // Has to follow the colour space assignment, because the defaults are chosen from
    // in_color_space.
    jpeg_set_defaults(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // The library advances next_scanline with each row written, which both picks the row here
        // and ends the loop.
        JSAMPROW row = pixels.data() + static_cast<size_t>(cinfo.next_scanline) * width * components;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Buffer and size are final only after jpeg_finish_compress, and the bytes are copied before
    // the buffer is freed.
    std::vector<BYTE> stream(buffer, buffer + size);
    std::free(buffer);
    return stream;
}

// The offset of the first frame header (SOF0 or SOF2) in a stream.
size_t CodecFrameHeader(const std::vector<BYTE>& jpeg)
{
    // The search starts behind the two-byte start marker, so 0 is free to mean "not found". The i
    // + 9 bound keeps the whole size field, up to offset 8, inside the stream for a caller that
    // overwrites it.
    for (size_t i = 2; i + 9 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2))
            return i;
    return 0;
}

// Fills output buffers before a call; a byte that no longer holds it has been written.
constexpr BYTE kCodecSentinel = 0xAB;

TEST(JpegCodecTest, RoundTripsKeepSizeColoursAndTheRowPadding)
{
    // A single pixel, sizes below one 8x8 block, odd sizes that end inside a block, and a wide
    // flat picture.
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{5, 3}, std::pair{17, 9},
                               std::pair{64, 48}, std::pair{641, 5}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const std::vector<BYTE> rgb = CodecGradient(w, h);
        const std::vector<BYTE> jpeg = CodecEncode(rgb, w, h);
        ASSERT_GE(jpeg.size(), 4U);
        // A complete stream begins with the start marker FF D8 and ends with the end marker FF D9.
        EXPECT_EQ(jpeg[0], 0xFF);
        EXPECT_EQ(jpeg[1], 0xD8);
        EXPECT_EQ(jpeg[jpeg.size() - 2], 0xFF);
        EXPECT_EQ(jpeg.back(), 0xD9);

        // Neither 7 is a size in the list, so both must be overwritten. The header-only call
        // returns 0 even when it succeeds; the size it fills in is what tells success from
        // failure.
        uint32_t width = 7;
        uint32_t height = 7;
        EXPECT_EQ(DecodeJpegToRgb(jpeg.data(), static_cast<int>(jpeg.size()), nullptr, 0, width, height), 0);
        EXPECT_EQ(width, static_cast<uint32_t>(w));
        EXPECT_EQ(height, static_cast<uint32_t>(h));

        const size_t stride = JpegRowBytes(width);
        std::vector<BYTE> out(stride * height, kCodecSentinel);
        // Cleared so that the full decode has to report the size again by itself.
        width = height = 0;
        // The result counts pixel bytes without padding: 5x3 gives 45, although the buffer is
        // three full strides long.
        EXPECT_EQ(DecodeJpegToRgb(jpeg.data(), static_cast<int>(jpeg.size()), out.data(),
                                  static_cast<int>(out.size()), width, height),
                  w * h * 3);
        EXPECT_EQ(width, static_cast<uint32_t>(w));
        EXPECT_EQ(height, static_cast<uint32_t>(h));
        // Quality 80 with 4:2:0 chroma: close on average, a little further at the edges.
        int worst = 0;
        long total = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w * 3; ++x) {
                // The decoded rows are a stride apart while the source rows are packed. At width
                // 5, row 1 starts at byte 24 in out and at byte 15 in rgb.
                const int error = std::abs(out[stride * y + x] - rgb[static_cast<size_t>(y) * w * 3 + x]);
                worst = std::max(worst, error);
                total += error;
            }
            for (size_t pad = static_cast<size_t>(w) * 3; pad < stride; ++pad)
                ASSERT_EQ(out[stride * y + pad], kCodecSentinel) << "row " << y << " byte " << pad;
        }
        // Pictures smaller than one 8×8 block come back only roughly.
        if (w * h >= 64) {
            EXPECT_LE(worst, 32);
            // Integer division drops the fraction, so an average error just under 7 still passes.
            EXPECT_LE(total / (w * h * 3), 6);
        }
    }
}

TEST(JpegCodecTest, AFiveWideRowIsTwentyFourBytesOfWhichFifteenAreWritten)
{
    EXPECT_EQ(JpegRowBytes(5), 24U);
    const std::vector<BYTE> jpeg = CodecEncode(CodecGradient(5, 2), 5, 2);
    // Two rows of 24 bytes; the decode reports 2 * 15 = 30 of them as pixels.
    std::vector<BYTE> out(48, kCodecSentinel);
    uint32_t width = 0, height = 0;
    ASSERT_EQ(DecodeJpegToRgb(jpeg.data(), static_cast<int>(jpeg.size()), out.data(), 48, width, height), 30);
    // Bytes 15 to 23 pad the first row and 39 to 47 the second.
    for (size_t i = 15; i < 24; ++i) {
        EXPECT_EQ(out[i], kCodecSentinel);
        EXPECT_EQ(out[24 + i], kCodecSentinel);
    }
}

TEST(JpegCodecTest, GreyStreamsGiveThreeEqualBytesAndCmykStreamsFail)
{
    const std::vector<BYTE> grey = CodecLibraryStream(8, 8, 1, JCS_GRAYSCALE);
    ASSERT_FALSE(grey.empty());
    std::vector<BYTE> out(JpegRowBytes(8) * 8);
    uint32_t width = 0, height = 0;
    ASSERT_EQ(DecodeJpegToRgb(grey.data(), static_cast<int>(grey.size()), out.data(),
                              static_cast<int>(out.size()), width, height),
              8 * 8 * 3);
    // Reads straight through at three bytes a pixel, treating a row eight pixels wide as 24 bytes
    // with no padding between rows.
    for (size_t px = 0; px < 64; ++px) {
        const BYTE* p = &out[px * 3];
        EXPECT_EQ(p[0], p[1]);
        EXPECT_EQ(p[1], p[2]);
    }

    const std::vector<BYTE> cmyk = CodecLibraryStream(8, 8, 4, JCS_CMYK);
    ASSERT_FALSE(cmyk.empty());
    // Set to 99 so that a failed call which touched the size would show.
    width = height = 99;
    EXPECT_EQ(DecodeJpegToRgb(cmyk.data(), static_cast<int>(cmyk.size()), out.data(),
                              static_cast<int>(out.size()), width, height),
              0);
    EXPECT_EQ(width, 99U);
    EXPECT_EQ(height, 99U);
}

// The offset just past the start-of-scan marker's segment: where the picture data begins.
size_t CodecScanData(const std::vector<BYTE>& jpeg)
{
    // The segment length is big-endian and counts its own two bytes, so adding it to i + 2 lands
    // just behind the segment. A length of 12 puts the picture data at i + 14.
    for (size_t i = 2; i + 3 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA)
            return i + 2 + (static_cast<size_t>(jpeg[i + 2]) << 8 | jpeg[i + 3]);
    return 0;
}

TEST(JpegCodecTest, AStreamCutShortStillDecodesToTheFullSize)
{
    const int w = 128, h = 128;
    const std::vector<BYTE> jpeg = CodecEncode(CodecGradient(w, h), w, h);
    const size_t scan = CodecScanData(jpeg);
    ASSERT_GT(scan, 0U);
    // At least 17 bytes must follow the header, so that the shortest cut below, eight bytes into
    // the scan, really drops data.
    ASSERT_LT(scan + 16, jpeg.size());
    std::vector<BYTE> out(JpegRowBytes(w) * h);
    // The cuts drop only the end marker, then half of the scan data, then all but eight bytes of
    // it. The headers stay whole each time, so the size is still known.
    for (const size_t keep : {jpeg.size() - 2, scan + (jpeg.size() - scan) / 2, scan + 8}) {
        SCOPED_TRACE(keep);
        uint32_t width = 0, height = 0;
        EXPECT_EQ(DecodeJpegToRgb(jpeg.data(), static_cast<int>(keep), out.data(),
                                  static_cast<int>(out.size()), width, height),
                  w * h * 3);
        EXPECT_EQ(width, static_cast<uint32_t>(w));
    }
}

TEST(JpegCodecTest, EmptyHostileAndTooSmallInputsReturnZeroAndLeaveTheSize)
{
    const std::vector<BYTE> jpeg = CodecEncode(CodecGradient(16, 16), 16, 16);
    std::vector<BYTE> huge = jpeg;
    // Behind the two marker bytes come the length (two bytes) and the precision (one), so height
    // sits at offsets 5 and 6 and width at 7 and 8, high byte first.
    const size_t sof = CodecFrameHeader(huge);
    ASSERT_GT(sof, 0U);
    // Height and width of the frame header: 65500 × 65500, 4.3 gigapixels from a few bytes.
    huge[sof + 5] = 0xFF, huge[sof + 6] = 0xDC, huge[sof + 7] = 0xFF, huge[sof + 8] = 0xDC;
    // 64 bytes more than the picture needs, so that a write past the rows meets a sentinel.
    std::vector<BYTE> out(JpegRowBytes(16) * 16 + 64, kCodecSentinel);
    const struct {
        const char* name;
        const BYTE* data;
        int length;
        BYTE* out;
        int capacity;
    } cases[] = {
        {"empty source", jpeg.data(), 0, out.data(), static_cast<int>(out.size())},
        {"null source", nullptr, 100, out.data(), static_cast<int>(out.size())},
        {"no picture", reinterpret_cast<const BYTE*>("not a jpeg at all"), 17, out.data(),
         static_cast<int>(out.size())},
        {"huge header, header only", huge.data(), static_cast<int>(huge.size()), nullptr, 0},
        {"huge header", huge.data(), static_cast<int>(huge.size()), out.data(), static_cast<int>(out.size())},
        // The last row needs only its pixels, not its padding: one byte less is too small.
        {"capacity a byte short", jpeg.data(), static_cast<int>(jpeg.size()), out.data(),
         static_cast<int>(JpegRowBytes(16) * 15 + 16 * 3 - 1)},
        {"no capacity", jpeg.data(), static_cast<int>(jpeg.size()), out.data(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::fill(out.begin(), out.end(), kCodecSentinel);
        // Two different values, so that a changed size and a swapped one would both show.
        uint32_t width = 3, height = 4;
        EXPECT_EQ(DecodeJpegToRgb(c.data, c.length, c.out, c.capacity, width, height), 0);
        EXPECT_EQ(width, 3U);
        EXPECT_EQ(height, 4U);
        // The whole buffer must be untouched: a refusal has to come before the first row is
        // written, not halfway through.
        for (BYTE b : out)
            ASSERT_EQ(b, kCodecSentinel);
    }
    // Exactly the rows with the last one's padding left out is enough.
    uint32_t width = 0, height = 0;
    EXPECT_EQ(DecodeJpegToRgb(jpeg.data(), static_cast<int>(jpeg.size()), out.data(),
                              static_cast<int>(JpegRowBytes(16) * 15 + 16 * 3), width, height),
              16 * 16 * 3);
}

TEST(JpegCodecTest, BrokenStreamsNeverCrashAndNeverWritePastTheBuffer)
{
    const int w = 24, h = 16;
    const std::vector<BYTE> jpeg = CodecEncode(CodecGradient(w, h), w, h);
    const size_t rows = JpegRowBytes(w) * h;
    std::vector<BYTE> out(rows + 32);
    // The generator's sequence is fixed by its seed, so every run breaks the stream the same way
    // and a reported round number can be replayed.
    std::mt19937 random(20261220);
    int decoded = 0;
    for (int round = 0; round < 400; ++round) {
        std::vector<BYTE> broken = jpeg;
        // Between one and six bytes are overwritten: round 0 changes one, round 5 six, round 6 one
        // again. Positions may repeat.
        const int flips = 1 + round % 6;
        for (int f = 0; f < flips; ++f)
            broken[random() % broken.size()] = static_cast<BYTE>(random());
        // Every third round also cuts the stream short; the + 1 keeps at least one byte.
        const size_t keep = round % 3 == 0 ? random() % broken.size() + 1 : broken.size();
        // Only the 32 bytes behind the rows are refilled. The decoder is told a capacity of rows,
        // so it must not reach them whatever size a damaged header claims.
        std::fill(out.begin() + static_cast<long>(rows), out.end(), kCodecSentinel);
        uint32_t width = 1, height = 1;
        const int result = DecodeJpegToRgb(broken.data(), static_cast<int>(keep), out.data(),
                                           static_cast<int>(rows), width, height);
        if (result != 0) {
            ++decoded;
            // Damage may change the size in the header, so the result is checked against the size
            // reported and not against 24x16.
            EXPECT_EQ(result, static_cast<int>(width * height * 3));
        } else {
            EXPECT_EQ(width, 1U);
        }
        for (size_t i = rows; i < out.size(); ++i)
            ASSERT_EQ(out[i], kCodecSentinel) << "round " << round;
    }
    // Most single-byte damage lands in the scan data, which decodes to some picture.
    EXPECT_GT(decoded, 0);
}

TEST(JpegCodecTest, TheEncoderFailsCleanlyOnBadArgumentsAndAFullBuffer)
{
    const std::vector<BYTE> rgb = CodecGradient(2, 2);
    std::vector<BYTE> out(10000, kCodecSentinel);
    // A zero height, a zero width and either null pointer each fail, and the loop below shows that
    // nothing was written first.
    EXPECT_EQ(EncodeRgbToJpeg(rgb.data(), 2, 0, out.data(), 10000), 0);
    EXPECT_EQ(EncodeRgbToJpeg(rgb.data(), 0, 2, out.data(), 10000), 0);
    EXPECT_EQ(EncodeRgbToJpeg(nullptr, 2, 2, out.data(), 10000), 0);
    EXPECT_EQ(EncodeRgbToJpeg(rgb.data(), 2, 2, nullptr, 10000), 0);
    for (BYTE b : out)
        ASSERT_EQ(b, kCodecSentinel);

    // This length is used again at the end as the exact capacity, which relies on the same pixels
    // giving the same stream length.
    const int length = EncodeRgbToJpeg(rgb.data(), 2, 2, out.data(), 10000);
    ASSERT_GT(length, 4);
    EXPECT_EQ(out[0], 0xFF);
    EXPECT_EQ(out[1], 0xD8);
    EXPECT_EQ(out[length - 2], 0xFF);
    EXPECT_EQ(out[length - 1], 0xD9);

    // A small picture's headers alone pass 1.5 bytes a pixel: the call fails, nothing spills.
    const int capacity = 2 * 2 * 3 / 2;
    // The capacity is 6 bytes; the 64 behind it exist only to catch a spill.
    std::vector<BYTE> small(capacity + 64, kCodecSentinel);
    EXPECT_EQ(EncodeRgbToJpeg(rgb.data(), 2, 2, small.data(), capacity), 0);
    for (size_t i = capacity; i < small.size(); ++i)
        ASSERT_EQ(small[i], kCodecSentinel);
    // One byte short of the stream fails too; the exact length fits.
    std::vector<BYTE> exact(static_cast<size_t>(length));
    EXPECT_EQ(EncodeRgbToJpeg(rgb.data(), 2, 2, exact.data(), length - 1), 0);
    EXPECT_EQ(EncodeRgbToJpeg(rgb.data(), 2, 2, exact.data(), length), length);
}

TEST(JpegCodecTest, AnIndependentDecoderReadsOurStreams)
{
    // Asks the shell whether the tool can be found; a non-zero status skips the test instead of
    // failing it.
    if (std::system("command -v djpeg > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "djpeg (libjpeg-turbo-progs) is not installed";
    TempDir folder;
    const int w = 33, h = 21;
    const std::vector<BYTE> rgb = CodecGradient(w, h);
    const std::vector<BYTE> jpeg = CodecEncode(rgb, w, h);
    const std::string in = folder.Path() + "/ours.jpg";
    const std::string ppm = folder.Path() + "/ours.ppm";
    {
        // The inner block closes the stream, so the bytes are on disk before the other program
        // reads them.
        std::ofstream file(in, std::ios::binary);
        file.write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
    }
    ASSERT_EQ(std::system(("djpeg -pnm -outfile '" + ppm + "' '" + in + "'").c_str()), 0);
    std::ifstream file(ppm, std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maxValue = 0;
    file >> magic >> width >> height >> maxValue;
    // Takes exactly the one whitespace byte that ends the header. Skipping whitespace in general
    // could swallow pixel bytes that happen to look like it.
    file.get();
    EXPECT_EQ(magic, "P6");
    EXPECT_EQ(width, w);
    EXPECT_EQ(height, h);
    std::vector<BYTE> pixels(static_cast<size_t>(w) * h * 3);
    file.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
    int worst = 0;
    // Rows in this format are packed just as in the source, so both arrays share one index.
    for (size_t i = 0; i < pixels.size(); ++i)
        worst = std::max(worst, std::abs(pixels[i] - rgb[i]));
    EXPECT_LE(worst, 12);
}

} // namespace
