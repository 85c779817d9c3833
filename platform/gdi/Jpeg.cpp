#include "platform/gdi/Jpeg.h"

#include <atomic>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace
{

std::atomic<uint64_t> g_pixelLimit{platform::kDefaultJpegPixelLimit};
std::atomic<uint64_t> g_decodedPixels{0};

// libjpeg's default error handler exits the process; this one jumps back to the caller. Warnings
// (such as a premature end of data) count as errors too: a half-decoded picture is not a picture.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool warningsPass = false;
};

void OnError(j_common_ptr cinfo)
{
    auto* mgr = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, mgr->message);
    std::longjmp(mgr->jump, 1);
}

void OnMessage(j_common_ptr cinfo, int level)
{
    if (level < 0 && !reinterpret_cast<ErrorManager*>(cinfo->err)->warningsPass)
        OnError(cinfo);
}

void InstallErrors(ErrorManager& mgr, jpeg_common_struct* cinfo)
{
    cinfo->err = jpeg_std_error(&mgr.base);
    mgr.base.error_exit = OnError;
    mgr.base.emit_message = OnMessage;
    mgr.message[0] = '\0';
}

// The library calls below sit between setjmp and a possible longjmp, so these two functions hold
// only plain data; every container lives in the callers.
struct EncodeJob {
    const BYTE* rgb;
    int width, height, stride, quality;
    unsigned char* buffer;
    unsigned long size;
    // A fixed buffer of the caller's, when set; buffer and size are then unused.
    BYTE* fixed;
    size_t capacity;
    size_t written;
};

// The caller's buffer as the destination: reaching its end is an error, never a write past it.
// The library asks for room as soon as the last byte fills the buffer, so the first time it
// asks, a few spare bytes of our own take what follows: a stream that fits exactly never
// touches them, a longer one fails.
struct FixedDestination {
    jpeg_destination_mgr base;
    size_t capacity;
    bool spilled;
    JOCTET spare[16];
};

void InitFixedDestination(j_compress_ptr)
{
}

boolean EmptyFixedDestination(j_compress_ptr cinfo)
{
    auto* dest = reinterpret_cast<FixedDestination*>(cinfo->dest);
    if (!dest->spilled) {
        dest->spilled = true;
        dest->base.next_output_byte = dest->spare;
        dest->base.free_in_buffer = sizeof dest->spare;
        return TRUE;
    }
    std::snprintf(reinterpret_cast<ErrorManager*>(cinfo->err)->message, JMSG_LENGTH_MAX,
                  "the compressed picture does not fit in %zu bytes", dest->capacity);
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

void TermFixedDestination(j_compress_ptr)
{
}

bool RunEncode(EncodeJob& job, ErrorManager& mgr)
{
    jpeg_compress_struct cinfo;
    InstallErrors(mgr, reinterpret_cast<jpeg_common_struct*>(&cinfo));
    if (setjmp(mgr.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    FixedDestination fixed{};
    if (job.fixed != nullptr) {
        fixed.base.next_output_byte = job.fixed;
        fixed.base.free_in_buffer = job.capacity;
        fixed.base.init_destination = InitFixedDestination;
        fixed.base.empty_output_buffer = EmptyFixedDestination;
        fixed.base.term_destination = TermFixedDestination;
        fixed.capacity = job.capacity;
        cinfo.dest = &fixed.base;
    } else {
        jpeg_mem_dest(&cinfo, &job.buffer, &job.size);
    }
    cinfo.image_width = static_cast<JDIMENSION>(job.width);
    cinfo.image_height = static_cast<JDIMENSION>(job.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, job.quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(job.rgb + static_cast<size_t>(cinfo.next_scanline) *
                                                          static_cast<size_t>(job.stride));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    if (job.fixed != nullptr) {
        // What is left free tells the length; a byte in the spare room means it did not fit.
        if (fixed.spilled && fixed.base.free_in_buffer != sizeof fixed.spare) {
            std::snprintf(mgr.message, sizeof mgr.message, "the compressed picture does not fit in %zu bytes",
                          job.capacity);
            return false;
        }
        job.written = fixed.spilled ? job.capacity : job.capacity - fixed.base.free_in_buffer;
    }
    return true;
}

// With no rgb target the job reads the header only and reports the picture's size.
struct DecodeJob {
    const BYTE* data;
    size_t size;
    std::vector<BYTE>* rgb;
    int width, height;
    const platform::JpegDecodeOptions* options;
};

constexpr JDIMENSION kMaxJpegSide = 32768;

// The smallest eighth of the picture that still covers the fit box on both sides.
void ChooseScale(jpeg_decompress_struct& cinfo, const platform::JpegDecodeOptions& options)
{
    if (options.fitWidth <= 0 && options.fitHeight <= 0)
        return;
    const auto covers = [](JDIMENSION side, unsigned eighths, int wanted) {
        return wanted <= 0 ||
               (static_cast<uint64_t>(side) * eighths + 7) / 8 >= static_cast<uint64_t>(wanted);
    };
    unsigned eighths = 1;
    while (eighths < 8 && !(covers(cinfo.image_width, eighths, options.fitWidth) &&
                            covers(cinfo.image_height, eighths, options.fitHeight)))
        ++eighths;
    cinfo.scale_num = eighths;
    cinfo.scale_denom = 8;
}

bool RunDecode(DecodeJob& job, ErrorManager& mgr)
{
    jpeg_decompress_struct cinfo;
    InstallErrors(mgr, reinterpret_cast<jpeg_common_struct*>(&cinfo));
    if (setjmp(mgr.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    mgr.warningsPass = job.options != nullptr && job.options->acceptTruncated;
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, job.data, static_cast<unsigned long>(job.size));
    jpeg_read_header(&cinfo, TRUE);
    if (job.rgb == nullptr) {
        job.width = static_cast<int>(cinfo.image_width);
        job.height = static_cast<int>(cinfo.image_height);
        const bool sane = cinfo.image_width <= kMaxJpegSide && cinfo.image_height <= kMaxJpegSide;
        jpeg_destroy_decompress(&cinfo);
        return sane;
    }
    // Checked before jpeg_start_decompress, which allocates for the whole picture (a
    // progressive one's coefficients at full size, whatever the output scale).
    const uint64_t pixels = static_cast<uint64_t>(cinfo.image_width) * cinfo.image_height;
    if (pixels > job.options->maxPixels) {
        std::snprintf(mgr.message, sizeof mgr.message, "picture of %ux%u pixels is beyond the limit of %llu",
                      static_cast<unsigned>(cinfo.image_width), static_cast<unsigned>(cinfo.image_height),
                      static_cast<unsigned long long>(job.options->maxPixels));
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    cinfo.out_color_space = JCS_RGB;
    ChooseScale(cinfo, *job.options);
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_width > kMaxJpegSide || cinfo.output_height > kMaxJpegSide ||
        cinfo.output_components != 3) {
        std::snprintf(mgr.message, sizeof mgr.message, "unsupported picture size or format");
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    job.width = static_cast<int>(cinfo.output_width);
    job.height = static_cast<int>(cinfo.output_height);
    size_t stride = static_cast<size_t>(job.width) * 3;
    // The size was bounded above, so the buffer is allocated only for a sane picture.
    job.rgb->resize(stride * static_cast<size_t>(job.height));
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = job.rgb->data() + stride * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    g_decodedPixels += static_cast<uint64_t>(job.width) * static_cast<uint64_t>(job.height);
    return true;
}

} // namespace

namespace platform
{

uint64_t JpegPixelLimit()
{
    return g_pixelLimit;
}

void SetJpegPixelLimit(uint64_t pixels)
{
    g_pixelLimit = pixels > 0 ? pixels : kDefaultJpegPixelLimit;
}

uint64_t DecodedJpegPixels()
{
    return g_decodedPixels;
}

bool ReadJpegSize(const BYTE* data, size_t size, int& width, int& height)
{
    width = height = 0;
    if (data == nullptr || size == 0)
        return false;
    ErrorManager mgr;
    DecodeJob job{data, size, nullptr, 0, 0, nullptr};
    if (!RunDecode(job, mgr))
        return false;
    width = job.width;
    height = job.height;
    return true;
}

bool EncodeJpeg(const BYTE* rgb, int width, int height, int stride, int quality, std::vector<BYTE>& out,
                std::string* error)
{
    out.clear();
    if (rgb == nullptr || width <= 0 || height <= 0 || stride < width * 3 ||
        width > static_cast<int>(kMaxJpegSide) || height > static_cast<int>(kMaxJpegSide)) {
        if (error != nullptr)
            *error = "invalid picture";
        return false;
    }
    ErrorManager mgr;
    EncodeJob job{rgb,     width, height,  stride, quality < 1 ? 1 : (quality > 100 ? 100 : quality),
                  nullptr, 0,     nullptr, 0,      0};
    bool ok = RunEncode(job, mgr);
    if (ok)
        out.assign(job.buffer, job.buffer + job.size);
    std::free(job.buffer);
    if (!ok && error != nullptr)
        *error = mgr.message;
    return ok;
}

bool EncodeJpegInto(const BYTE* rgb, int width, int height, int stride, int quality, BYTE* out,
                    size_t capacity, size_t& written, std::string* error)
{
    written = 0;
    if (rgb == nullptr || out == nullptr || capacity == 0 || width <= 0 || height <= 0 ||
        stride < width * 3 || width > static_cast<int>(kMaxJpegSide) ||
        height > static_cast<int>(kMaxJpegSide)) {
        if (error != nullptr)
            *error = "invalid picture";
        return false;
    }
    ErrorManager mgr;
    EncodeJob job{rgb,     width, height, stride,   quality < 1 ? 1 : (quality > 100 ? 100 : quality),
                  nullptr, 0,     out,    capacity, 0};
    const bool ok = RunEncode(job, mgr);
    if (ok)
        written = job.written;
    else if (error != nullptr)
        *error = mgr.message;
    return ok;
}

bool DecodeJpeg(const BYTE* data, size_t size, std::vector<BYTE>& rgb, int& width, int& height,
                std::string* error, const JpegDecodeOptions& options)
{
    rgb.clear();
    width = height = 0;
    if (data == nullptr || size == 0) {
        if (error != nullptr)
            *error = "empty picture data";
        return false;
    }
    ErrorManager mgr;
    DecodeJob job{data, size, &rgb, 0, 0, &options};
    if (!RunDecode(job, mgr)) {
        rgb.clear();
        if (error != nullptr)
            *error = mgr.message;
        return false;
    }
    width = job.width;
    height = job.height;
    return true;
}

} // namespace platform
