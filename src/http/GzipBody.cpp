/*
 * Runs zlib once over a whole body in either direction: the output is first given its largest
 * size, then filled by a single call with Z_FINISH and cut to the bytes produced. A stream that
 * does not end within that call leaves the output empty.
 */
#include "src/http/GzipBody.h"

#include <zlib.h>

bool InflateBody(const char* data, size_t length, size_t limit, std::string& out)
{
    z_stream zs{};
    // 15 + 32: the window of either header, gzip or zlib, told apart by zlib itself.
    if (inflateInit2(&zs, 15 + 32) != Z_OK)
        return false;
    out.assign(limit, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    zs.avail_in = static_cast<uInt>(length);
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(limit);
    const int r = inflate(&zs, Z_FINISH);
    const size_t produced = limit - zs.avail_out;
    inflateEnd(&zs);
    // With a limit of 1000, data that inflates to 1001 bytes runs out of room before the stream
    // ends and is refused like damaged data.
    if (r != Z_STREAM_END) {
        out.clear();
        return false;
    }
    out.resize(produced);
    return true;
}

bool GzipBody(const char* data, size_t length, std::string& out)
{
    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    out.assign(deflateBound(&zs, static_cast<uLong>(length)) + 32, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    zs.avail_in = static_cast<uInt>(length);
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    const int r = deflate(&zs, Z_FINISH);
    const size_t produced = out.size() - zs.avail_out;
    deflateEnd(&zs);
    if (r != Z_STREAM_END) {
        out.clear();
        return false;
    }
    out.resize(produced);
    return true;
}
