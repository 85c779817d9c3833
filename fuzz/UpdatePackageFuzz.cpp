// Feeds arbitrary bytes to the update checks. The first byte picks the reader: the manifest
// reader gets the rest both as it stands and signed with a fixed key (so that the JSON checks
// behind the signature are reached too); the unpacker gets the rest as a package whose declared
// length it must honour, with nothing allocated from the header.

#include "Tavo/core/update/UpdateManifest.h"
#include "Tavo/core/update/UpdatePackage.h"

#include <sodium.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// No release key in this build; the fuzzer passes its own.
const char* BuiltInUpdateKeyHex()
{
    return "";
}

namespace
{

struct FixedKey {
    UpdatePublicKey publicKey{};
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES] = {};
    FixedKey()
    {
        if (sodium_init() < 0)
            std::abort();
        unsigned char seed[crypto_sign_SEEDBYTES] = {7};
        crypto_sign_seed_keypair(publicKey.data(), secretKey, seed);
    }
};

void ReadManifest(const std::string& body, const FixedKey& key)
{
    UpdateManifest manifest;
    std::string detail;
    (void)ReadUpdateManifest(body, key.publicKey, 150, 149, &manifest, &detail);
    unsigned char signature[crypto_sign_BYTES];
    crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(body.data()), body.size(),
                         key.secretKey);
    char base64[sodium_base64_ENCODED_LEN(crypto_sign_BYTES, sodium_base64_VARIANT_ORIGINAL)];
    sodium_bin2base64(base64, sizeof(base64), signature, sizeof(signature), sodium_base64_VARIANT_ORIGINAL);
    const std::string signedText = std::string(base64) + "\n" + body;
    const UpdateRefusal refusal = ReadUpdateManifest(signedText, key.publicKey, -1, -1, &manifest, &detail);
    if (refusal == UpdateRefusal::None &&
        (manifest.packageSize >= kUpdateSizeLimit || manifest.exeSize >= kUpdateSizeLimit ||
         manifest.exeSha256.size() != 64 || manifest.product != "tavo"))
        std::abort();
}

void Unpack(const std::string& package)
{
    std::FILE* in = fmemopen(const_cast<char*>(package.data()), package.size(), "rb");
    if (in == nullptr)
        return;
    // The declared length, capped so that a run stays short.
    uint64_t declared = 0;
    if (package.size() >= 8)
        for (size_t i = 4; i < 8; ++i)
            declared = (declared << 8) | static_cast<unsigned char>(package[i]);
    UnpackedProgram program;
    std::string detail;
    const UpdateRefusal refusal = UnpackUpdatePackage(in, declared % (4u << 20), nullptr, &program, &detail);
    std::fclose(in);
    if (refusal == UpdateRefusal::None && program.length != declared % (4u << 20))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const FixedKey key;
    if (size == 0)
        return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1)
        ReadManifest(rest, key);
    else
        Unpack(rest);
    return 0;
}
