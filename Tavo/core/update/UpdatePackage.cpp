#include "Tavo/core/update/UpdatePackage.h"

#include "src/crypto/MD5.h"

#include <sodium.h>
#include <zlib.h>

#include <array>

namespace
{

constexpr unsigned char kPackageMagic[4] = {0xFA, 0xFE, 0x00, 0x00};
constexpr size_t kBlock = 64 * 1024;

UpdateRefusal Refused(UpdateRefusal refusal, std::string* detail, std::string text)
{
    if (detail != nullptr)
        *detail = std::move(text);
    return refusal;
}

// Ends the inflate state on every path out.
struct InflateStream {
    z_stream stream{};
    bool ready = false;
    InflateStream() { ready = inflateInit(&stream) == Z_OK; }
    ~InflateStream()
    {
        if (ready)
            inflateEnd(&stream);
    }
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;
};

} // namespace

UpdateRefusal UnpackUpdatePackage(std::FILE* package, uint64_t expectedLength, std::FILE* out,
                                  UnpackedProgram* program, std::string* detail)
{
    unsigned char header[8];
    if (std::fread(header, 1, sizeof(header), package) != sizeof(header))
        return Refused(UpdateRefusal::PackageFormat, detail, "package shorter than its header");
    for (size_t i = 0; i < sizeof(kPackageMagic); ++i)
        if (header[i] != kPackageMagic[i])
            return Refused(UpdateRefusal::PackageFormat, detail, "wrong magic");
    const uint64_t length = (static_cast<uint64_t>(header[4]) << 24) |
                            (static_cast<uint64_t>(header[5]) << 16) |
                            (static_cast<uint64_t>(header[6]) << 8) | header[7];
    if (length != expectedLength)
        return Refused(UpdateRefusal::LengthMismatch, detail,
                       "declared length " + std::to_string(length) + ", manifest " +
                           std::to_string(expectedLength));

    InflateStream inflater;
    if (!inflater.ready)
        return Refused(UpdateRefusal::PackageFormat, detail, "inflate could not start");
    crypto_hash_sha256_state sha;
    crypto_hash_sha256_init(&sha);
    MD5Context md5;
    MD5Init(&md5);
    std::array<unsigned char, kBlock> in{};
    std::array<unsigned char, kBlock> produced{};
    uint64_t total = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        inflater.stream.avail_in = static_cast<uInt>(std::fread(in.data(), 1, in.size(), package));
        inflater.stream.next_in = in.data();
        if (inflater.stream.avail_in == 0)
            return Refused(UpdateRefusal::PackageFormat, detail, "stream ends early (truncated package)");
        do {
            inflater.stream.next_out = produced.data();
            inflater.stream.avail_out = static_cast<uInt>(produced.size());
            status = inflate(&inflater.stream, Z_NO_FLUSH);
            // The block read so far is used up exactly: read the next one.
            if (status == Z_BUF_ERROR && inflater.stream.avail_in == 0) {
                status = Z_OK;
                break;
            }
            if (status != Z_OK && status != Z_STREAM_END)
                return Refused(UpdateRefusal::PackageFormat, detail,
                               std::string("zlib: ") + (inflater.stream.msg ? inflater.stream.msg : "error"));
            const size_t got = produced.size() - inflater.stream.avail_out;
            total += got;
            if (total > expectedLength)
                return Refused(UpdateRefusal::InflatesPastLength, detail,
                               "stream inflates past " + std::to_string(expectedLength) + " bytes");
            crypto_hash_sha256_update(&sha, produced.data(), got);
            MD5Update(&md5, produced.data(), static_cast<unsigned int>(got));
            if (out != nullptr && got > 0 && std::fwrite(produced.data(), 1, got, out) != got)
                return Refused(UpdateRefusal::WriteFailed, detail, "program file not writable");
        } while (status != Z_STREAM_END && inflater.stream.avail_out == 0);
    }
    // Nothing may follow the stream, neither in the block read last nor after it.
    if (inflater.stream.avail_in != 0 || std::fgetc(package) != EOF)
        return Refused(UpdateRefusal::PackageFormat, detail, "bytes after the stream");
    if (total != expectedLength)
        return Refused(UpdateRefusal::LengthMismatch, detail,
                       "stream gives " + std::to_string(total) + " of " + std::to_string(expectedLength) +
                           " bytes");
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256_final(&sha, digest);
    unsigned char md5Digest[16];
    MD5Final(md5Digest, &md5);
    if (program != nullptr) {
        program->length = total;
        program->sha256 = HexText(digest, sizeof(digest));
        program->md5 = HexText(md5Digest, sizeof(md5Digest));
    }
    return UpdateRefusal::None;
}

bool Sha256File(const std::string& nativePath, uint64_t limit, uint64_t* size, std::string* hex)
{
    std::FILE* file = std::fopen(nativePath.c_str(), "rb");
    if (file == nullptr)
        return false;
    crypto_hash_sha256_state sha;
    crypto_hash_sha256_init(&sha);
    std::array<unsigned char, kBlock> block{};
    uint64_t total = 0;
    size_t got = 0;
    while ((got = std::fread(block.data(), 1, block.size(), file)) > 0 && total < limit) {
        total += got;
        crypto_hash_sha256_update(&sha, block.data(), got);
    }
    const bool ok = std::ferror(file) == 0 && total < limit;
    std::fclose(file);
    if (!ok)
        return false;
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256_final(&sha, digest);
    *size = total;
    *hex = HexText(digest, sizeof(digest));
    return true;
}
