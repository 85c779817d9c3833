// Makes what a release of the program publishes for self-update: the package (".vzip") of a
// program and its manifest, signed with the release's secret key. The secret key lives in a
// file of its own that never enters the repository; the program carries only the public half,
// given when it is built (-DTAVO_UPDATE_PUBLIC_KEY=<hex>).
//
//   tavo_update_sign keygen <secret-key-file>
//       writes a new key pair's secret half (owner-only) and prints the public half in hex
//   tavo_update_sign pack <secret-key-file> <version> <program> <package.vzip>
//       writes the package and, beside it, <package.vzip>.manifest

#include <sodium.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace
{

// Pack refuses a program of this size or more, which is 268435456 bytes, so the length it stores
// fits the package header's four bytes.
constexpr unsigned long long kSizeLimit = 256ull << 20;

// Returns 1 so that a caller can report and leave in one statement; wrong usage ends with 2
// instead.
int Fail(const std::string& text)
{
    std::fprintf(stderr, "tavo_update_sign: %s\n", text.c_str());
    return 1;
}

// False when the file cannot be opened or the stream breaks while reading. An empty file reads
// successfully, so Pack tests for emptiness itself.
bool ReadAll(const char* path, std::string* bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The mode counts only when the call creates the file; an existing file is truncated and keeps its
// permissions. A short write is reported as a failure, not continued.
bool WriteAll(const std::string& path, const std::string& bytes, mode_t mode)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0)
        return false;
    const bool whole = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    // The close comes first in the condition so that the descriptor is released even when the
    // write fell short.
    return ::close(fd) == 0 && whole;
}

std::string Hex(const unsigned char* bytes, size_t length)
{
    // The extra byte holds the terminating zero that sodium_bin2hex writes: a 32-byte digest needs
    // 65 characters.
    std::vector<char> hex(length * 2 + 1);
    sodium_bin2hex(hex.data(), hex.size(), bytes, length);
    return hex.data();
}

std::string Sha256Hex(const std::string& bytes)
{
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return Hex(digest, sizeof(digest));
}

// The secret half is stored as raw bytes, not hex, because Pack recognises a key file by its exact
// length.
int KeyGen(const char* secretPath)
{
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(publicKey, secretKey);
    // An existing key is never overwritten.
    const int fd = ::open(secretPath, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // Testing fd first keeps the write away from a descriptor that was never opened.
    const bool written = fd >= 0 && ::write(fd, secretKey, sizeof(secretKey)) == sizeof(secretKey);
    // Wiped before the outcome is examined, so that the success and the failure path both leave
    // this buffer cleared.
    sodium_memzero(secretKey, sizeof(secretKey));
    if (fd < 0 || ::close(fd) != 0 || !written)
        return Fail(std::string("cannot write a new key to ") + secretPath);
    // Printed only after the secret half was written and closed, so a public key on the output has
    // its key file.
    std::printf("%s\n", Hex(publicKey, sizeof(publicKey)).c_str());
    return 0;
}

// Checks the inputs, compresses the program behind an eight-byte header, then describes and signs
// the result. Nothing is written until all of that has succeeded.
int Pack(const char* secretPath, const std::string& version, const char* programPath,
         const std::string& packagePath)
{
    std::string secret;
    if (!ReadAll(secretPath, &secret) || secret.size() != crypto_sign_SECRETKEYBYTES)
        return Fail(std::string("not a secret key: ") + secretPath);
    // Digits only: "12" passes, "1.2" and "-3" do not. This also lets the version go into the
    // manifest's JSON without escaping.
    if (version.empty() || version.find_first_not_of("0123456789") != std::string::npos)
        return Fail("the version is a decimal number");
    std::string program;
    if (!ReadAll(programPath, &program) || program.empty() || program.size() >= kSizeLimit)
        return Fail(std::string("cannot read the program (or it reaches 256 MiB): ") + programPath);

    // On entry to compress2 packedSize is the buffer's capacity, the worst case for this input; on
    // return it is the length used, to which the buffer is then cut.
    uLongf packedSize = compressBound(static_cast<uLong>(program.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(program.data()), static_cast<uLong>(program.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        return Fail("compression failed");
    packed.resize(packedSize);
    // The uncompressed length goes into the header with its highest byte first: 1048578
    // (0x00100002) is stored as 00 10 00 02.
    const auto length = static_cast<uint32_t>(program.size());
    std::string package = {'\xFA',
                           '\xFE',
                           '\0',
                           '\0',
                           static_cast<char>(length >> 24),
                           static_cast<char>(length >> 16),
                           static_cast<char>(length >> 8),
                           static_cast<char>(length)};
    package += packed;

    // The signature covers exactly these bytes, the final newline included. Any change of spacing
    // or field order after signing would make it fail to verify.
    const std::string body = "{\"product\":\"tavo\",\"version\":\"" + version +
                             "\",\"package_size\":" + std::to_string(package.size()) +
                             ",\"package_sha256\":\"" + Sha256Hex(package) +
                             "\",\"exe_size\":" + std::to_string(program.size()) + ",\"exe_sha256\":\"" +
                             Sha256Hex(program) + "\"}\n";
    unsigned char signature[crypto_sign_BYTES];
    crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(body.data()), body.size(),
                         reinterpret_cast<const unsigned char*>(secret.data()));
    sodium_memzero(secret.data(), secret.size());
    char base64[sodium_base64_ENCODED_LEN(crypto_sign_BYTES, sodium_base64_VARIANT_ORIGINAL)];
    sodium_bin2base64(base64, sizeof(base64), signature, sizeof(signature), sodium_base64_VARIANT_ORIGINAL);

    // The manifest is the base64 signature on its first line and the signed body after it. It is
    // written second, so a package that cannot be written leaves an existing manifest untouched.
    if (!WriteAll(packagePath, package, 0644) ||
        !WriteAll(packagePath + ".manifest", std::string(base64) + "\n" + body, 0644))
        return Fail("cannot write " + packagePath + " and its manifest");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // This must come before any other libsodium call. A result of 1 means already initialised, so
    // only a negative one is an error.
    if (sodium_init() < 0)
        return Fail("libsodium did not start");
    if (argc == 3 && std::strcmp(argv[1], "keygen") == 0)
        return KeyGen(argv[2]);
    if (argc == 6 && std::strcmp(argv[1], "pack") == 0)
        return Pack(argv[2], argv[3], argv[4], argv[5]);
    std::fprintf(stderr,
                 "usage: tavo_update_sign keygen <secret-key-file>\n"
                 "       tavo_update_sign pack <secret-key-file> <version> <program> <package.vzip>\n");
    return 2;
}
