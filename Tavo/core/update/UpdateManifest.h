#pragma once
// The signed manifest of an update package and the checks an offered update must pass before
// anything of it is installed. Line 1 of the manifest is the Base64 of an Ed25519 signature over
// every byte after that line; the rest is a JSON object naming the product, the version, and the
// sizes and SHA-256 digests of the package and of the executable inside it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Why an update was refused; each has the words the warning box shows.
enum class UpdateRefusal {
    None,
    ManifestUnreadable,
    BadSignature,
    WrongProduct,
    WrongVersion,
    NotNewer,
    TooLarge,
    PackageSize,
    PackageHash,
    PackageFormat,
    LengthMismatch,
    InflatesPastLength,
    ExecutableHash,
    OfferMd5,
    WriteFailed,
};
[[nodiscard]] const char* UpdateRefusalText(UpdateRefusal refusal);

struct UpdateManifest {
    std::string product;
    long version = 0;
    uint64_t packageSize = 0;
    std::string packageSha256; // 64 lower-case hex digits
    uint64_t exeSize = 0;
    std::string exeSha256;
};

inline constexpr size_t kUpdateManifestLimit = 4096;
// Neither the package nor the program inside it may reach this size.
inline constexpr uint64_t kUpdateSizeLimit = 256ull << 20;

using UpdatePublicKey = std::array<unsigned char, 32>;
// The release key built into the program, or null when the build has none (then every offer is
// refused).
[[nodiscard]] const UpdatePublicKey* UpdateReleaseKey();
// The release key's 64 hex digits as the build was configured, empty for none.
[[nodiscard]] const char* BuiltInUpdateKeyHex();
// Tests sign with a key pair of their own and put its public half in place; null restores the
// built-in one.
void SetUpdateReleaseKeyForTests(const UpdatePublicKey* key);

// Checks, in order: the signature against the key, the JSON, the product "tavo", the version
// equal to the offered one and above the own version code, sizes under the limit. On success
// the manifest is filled; otherwise detail says what was found, for the log. An offered version
// below 0 skips both version checks (the updater checks the file it runs from, whatever its
// version).
[[nodiscard]] UpdateRefusal ReadUpdateManifest(std::string_view bytes, const UpdatePublicKey& key,
                                               long offeredVersion, long ownVersion, UpdateManifest* manifest,
                                               std::string* detail);

// Lower-case hex of bytes.
[[nodiscard]] std::string HexText(const unsigned char* bytes, size_t length);
