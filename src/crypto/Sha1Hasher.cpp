#include "src/crypto/Sha1Hasher.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace
{

constexpr std::uint32_t Rotl(std::uint32_t value, int bits)
{
    return (value << bits) | (value >> (32 - bits));
}

std::string Sha1HexOf(const unsigned char digest[20])
{
    char hex[41];
    for (int i = 0; i < 20; ++i)
        std::snprintf(hex + 2 * i, 3, "%02x", digest[i]);
    return std::string(hex, 40);
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

} // namespace

void CSha1Hasher::Reset()
{
    m_state[0] = 0x67452301;
    m_state[1] = 0xEFCDAB89;
    m_state[2] = 0x98BADCFE;
    m_state[3] = 0x10325476;
    m_state[4] = 0xC3D2E1F0;
    m_count[0] = m_count[1] = 0;
    std::memset(m_buffer, 0, sizeof m_buffer);
    std::memset(m_digest, 0, sizeof m_digest);
}

void CSha1Hasher::Transform(const unsigned char block[64])
{
    std::uint32_t w[80];
    for (int i = 0; i < 16; ++i)
        w[i] = (std::uint32_t(block[4 * i]) << 24) | (std::uint32_t(block[4 * i + 1]) << 16) |
               (std::uint32_t(block[4 * i + 2]) << 8) | std::uint32_t(block[4 * i + 3]);
    for (int i = 16; i < 80; ++i)
        w[i] = Rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    std::uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3], e = m_state[4];
    for (int i = 0; i < 80; ++i) {
        std::uint32_t f = 0;
        std::uint32_t k = 0;
        if (i < 20) {
            f = (b & c) | (~b & d);
            k = 0x5A827999;
        } else if (i < 40) {
            f = b ^ c ^ d;
            k = 0x6ED9EBA1;
        } else if (i < 60) {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8F1BBCDC;
        } else {
            f = b ^ c ^ d;
            k = 0xCA62C1D6;
        }
        const std::uint32_t t = Rotl(a, 5) + f + e + k + w[i];
        e = d;
        d = c;
        c = Rotl(b, 30);
        b = a;
        a = t;
    }
    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
    m_state[4] += e;
}

void CSha1Hasher::Update(const unsigned char* data, unsigned int length)
{
    unsigned int held = (m_count[0] >> 3) & 63;
    const std::uint32_t bits = length << 3;
    if ((m_count[0] += bits) < bits)
        ++m_count[1];
    m_count[1] += length >> 29;
    unsigned int i = 0;
    if (held + length > 63) {
        i = 64 - held;
        std::memcpy(m_buffer + held, data, i);
        Transform(m_buffer);
        for (; i + 63 < length; i += 64)
            Transform(data + i);
        held = 0;
    }
    std::memcpy(m_buffer + held, data + i, length - i);
}

void CSha1Hasher::Final()
{
    unsigned char length[8];
    for (int i = 0; i < 8; ++i)
        length[i] = static_cast<unsigned char>(m_count[i < 4 ? 1 : 0] >> ((3 - (i & 3)) * 8));
    const unsigned char pad = 0x80;
    Update(&pad, 1);
    const unsigned char zero = 0;
    while ((m_count[0] & 504) != 448)
        Update(&zero, 1);
    Update(length, 8);
    for (int i = 0; i < 20; ++i)
        m_digest[i] = static_cast<unsigned char>(m_state[i >> 2] >> ((3 - (i & 3)) * 8));
    // No trace of the input stays in the object.
    std::memset(m_buffer, 0, sizeof m_buffer);
    std::memset(m_state, 0, sizeof m_state);
    m_count[0] = m_count[1] = 0;
    Transform(m_buffer);
}

void CSha1Hasher::GetHash(unsigned char out[20]) const
{
    std::memcpy(out, m_digest, 20);
}

void CSha1Hasher::ReportHash(char* out, int type) const
{
    if (out == nullptr)
        return;
    if (type == kReportHex) {
        std::memcpy(out, Sha1HexOf(m_digest).c_str(), 41);
    } else if (type == kReportDigits) {
        int n = 0;
        for (const unsigned char byte : m_digest)
            n += std::snprintf(out + n, static_cast<size_t>(kReportSize - n), "%u", byte);
    } else {
        std::strcpy(out, "Error: Unknown report type!");
    }
}

bool CSha1Hasher::HashFile(const char* path)
{
    if (path == nullptr)
        return false;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path, "rb"));
    if (!file)
        return false;
    unsigned char block[8000];
    for (;;) {
        const size_t n = std::fread(block, 1, sizeof block, file.get());
        if (n > 0)
            Update(block, static_cast<unsigned int>(n));
        if (n < sizeof block)
            return true;
    }
}

std::string Sha1Hex(const std::string& bytes)
{
    CSha1Hasher hasher;
    hasher.Update(reinterpret_cast<const unsigned char*>(bytes.data()),
                  static_cast<unsigned int>(bytes.size()));
    hasher.Final();
    unsigned char digest[20];
    hasher.GetHash(digest);
    return Sha1HexOf(digest);
}

std::string HmacSha1Hex(const unsigned char* key, int keyLength, const unsigned char* data, int dataLength)
{
    unsigned char block[64] = {};
    if (keyLength > 64) {
        CSha1Hasher keyHasher;
        keyHasher.Update(key, static_cast<unsigned int>(keyLength));
        keyHasher.Final();
        keyHasher.GetHash(block);
    } else if (keyLength > 0) {
        std::memcpy(block, key, static_cast<size_t>(keyLength));
    }
    unsigned char pad[64];
    for (int i = 0; i < 64; ++i)
        pad[i] = block[i] ^ 0x36;
    CSha1Hasher inner;
    inner.Update(pad, 64);
    if (dataLength > 0)
        inner.Update(data, static_cast<unsigned int>(dataLength));
    inner.Final();
    unsigned char innerDigest[20];
    inner.GetHash(innerDigest);
    for (int i = 0; i < 64; ++i)
        pad[i] = block[i] ^ 0x5C;
    CSha1Hasher outer;
    outer.Update(pad, 64);
    outer.Update(innerDigest, 20);
    outer.Final();
    unsigned char digest[20];
    outer.GetHash(digest);
    return Sha1HexOf(digest);
}

void PrintHexLine(const unsigned char* bytes, int length)
{
    for (int i = 0; i < length; ++i)
        std::printf("%02x", bytes[i]);
    std::printf("\n");
}

void CopyBytes(const unsigned char* source, unsigned char* destination, int length)
{
    if (length > 0)
        std::memmove(destination, source, static_cast<size_t>(length));
}
