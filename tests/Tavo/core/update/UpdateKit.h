#pragma once
// What a publisher makes for an update, made in the test: a key pair, a program, its package
// (magic, big-endian length, zlib stream) and the manifest signed over its JSON.

#include "Tavo/core/update/UpdateManifest.h"
#include "platform/system/Process.h"
#include "src/crypto/MD5.h"

#include <sodium.h>
#include <zlib.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

class UpdateKit
{
  public:
    UpdateKit()
    {
        if (sodium_init() < 0)
            std::abort();
        crypto_sign_keypair(publicKey.data(), secretKey);
    }

    // A program of n bytes that compresses a little, different for each seed.
    static std::string Program(size_t n, unsigned seed = 1)
    {
        std::string bytes(n, '\0');
        uint32_t x = seed * 2654435761u + 1;
        for (size_t i = 0; i < n; ++i) {
            x = x * 1103515245u + 12345u;
            bytes[i] = static_cast<char>((i % 7 == 0) ? (x >> 24) : 'A' + static_cast<char>(i % 26));
        }
        return bytes;
    }

    static std::string Deflate(const std::string& data)
    {
        uLongf size = compressBound(static_cast<uLong>(data.size()));
        std::string out(size, '\0');
        if (compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                     static_cast<uLong>(data.size())) != Z_OK)
            std::abort();
        out.resize(size);
        return out;
    }

    // The package of a program: declared length and magic as given.
    static std::string Package(const std::string& program, uint32_t declared,
                               const std::string& magic = "\xFA\xFE")
    {
        std::string header = magic;
        header.resize(4, '\0');
        header += static_cast<char>(declared >> 24);
        header += static_cast<char>(declared >> 16);
        header += static_cast<char>(declared >> 8);
        header += static_cast<char>(declared);
        return header + Deflate(program);
    }
    static std::string Package(const std::string& program)
    {
        return Package(program, static_cast<uint32_t>(program.size()));
    }

    static std::string Sha256(const std::string& bytes)
    {
        unsigned char digest[crypto_hash_sha256_BYTES];
        crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        return HexText(digest, sizeof(digest));
    }

    static std::string Md5(const std::string& bytes)
    {
        char hex[33] = {};
        Md5Hex(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned>(bytes.size()),
               hex);
        return hex;
    }

    static std::string ManifestJson(const std::string& product, const std::string& version,
                                    const std::string& package, const std::string& program)
    {
        return "{\"product\":\"" + product + "\",\"version\":\"" + version +
               "\",\"package_size\":" + std::to_string(package.size()) + ",\"package_sha256\":\"" +
               Sha256(package) + "\",\"exe_size\":" + std::to_string(program.size()) + ",\"exe_sha256\":\"" +
               Sha256(program) + "\"}\n";
    }

    // Line 1: the Base64 signature over every byte after it.
    std::string Sign(const std::string& body) const
    {
        unsigned char signature[crypto_sign_BYTES];
        crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(body.data()),
                             body.size(), secretKey);
        char base64[sodium_base64_ENCODED_LEN(crypto_sign_BYTES, sodium_base64_VARIANT_ORIGINAL)];
        sodium_bin2base64(base64, sizeof(base64), signature, sizeof(signature),
                          sodium_base64_VARIANT_ORIGINAL);
        return std::string(base64) + "\n" + body;
    }

    UpdatePublicKey publicKey{};
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES] = {};
};

// Starts of programs and the end of the process, recorded instead of happening, while it lives.
class RecordedProcess
{
  public:
    RecordedProcess()
    {
        Clear();
        platform::SetProcessStarter(&Start);
        platform::SetProcessEnder(&End);
    }
    ~RecordedProcess()
    {
        platform::SetProcessStarter(nullptr);
        platform::SetProcessEnder(nullptr);
    }
    RecordedProcess(const RecordedProcess&) = delete;
    RecordedProcess& operator=(const RecordedProcess&) = delete;

    static void Clear()
    {
        std::lock_guard<std::mutex> guard(Mutex());
        Starts().clear();
        Ends().clear();
    }
    static std::vector<std::vector<std::string>> StartsSoFar()
    {
        std::lock_guard<std::mutex> guard(Mutex());
        return Starts();
    }
    static std::vector<int> EndsSoFar()
    {
        std::lock_guard<std::mutex> guard(Mutex());
        return Ends();
    }

  private:
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }
    static std::vector<std::vector<std::string>>& Starts()
    {
        static std::vector<std::vector<std::string>> starts;
        return starts;
    }
    static std::vector<int>& Ends()
    {
        static std::vector<int> ends;
        return ends;
    }
    static bool Start(const std::vector<std::string>& argv)
    {
        std::lock_guard<std::mutex> guard(Mutex());
        Starts().push_back(argv);
        return true;
    }
    static void End(int code)
    {
        std::lock_guard<std::mutex> guard(Mutex());
        Ends().push_back(code);
    }
};
