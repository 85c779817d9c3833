/*
 * Decides whether an update manifest may be believed and turns it into sizes and digests for the
 * installer. The signature is verified over the raw bytes first, and only then is the JSON read
 * and checked field by field. A failed check returns its reason through one helper, which also
 * hands back a detail for the log, and a table maps the reason to the user's text. The key comes
 * from the build's configuration unless a test has put its own in place.
 */
#include "Tavo/core/update/UpdateManifest.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <sodium.h>

#include <atomic>
#include <cctype>
#include <utility>
#include <vector>

namespace
{

// Only the pointer is kept, so the test's key must outlive its use here.
std::atomic<const UpdatePublicKey*> g_testKey{nullptr};

struct RefusalText {
    UpdateRefusal refusal;
    const char* text;
};

// None has no row, so UpdateRefusalText returns an empty string for it. A new reason needs a row
// here, or its warning would be empty.
constexpr RefusalText kRefusalTexts[] = {
    {UpdateRefusal::ManifestUnreadable, "更新包说明无法读取，已取消本次更新！"},
    {UpdateRefusal::BadSignature, "更新包签名无效，已取消本次更新！"},
    {UpdateRefusal::WrongProduct, "更新包不属于本程序，已取消本次更新！"},
    {UpdateRefusal::WrongVersion, "更新包版本与提供的版本不符，已取消本次更新！"},
    {UpdateRefusal::NotNewer, "更新包版本不高于当前版本，已取消本次更新！"},
    {UpdateRefusal::TooLarge, "更新包过大，已取消本次更新！"},
    {UpdateRefusal::PackageSize, "更新包大小不符，已取消本次更新！"},
    {UpdateRefusal::PackageHash, "更新包校验值不符，已取消本次更新！"},
    {UpdateRefusal::PackageFormat, "更新包格式错误，已取消本次更新！"},
    {UpdateRefusal::LengthMismatch, "更新包内程序长度不符，已取消本次更新！"},
    {UpdateRefusal::InflatesPastLength, "更新包解压后超出声明长度，已取消本次更新！"},
    {UpdateRefusal::ExecutableHash, "更新程序校验值不符，已取消本次更新！"},
    {UpdateRefusal::OfferMd5, "更新程序与服务器提供的MD5不符，已取消本次更新！"},
    {UpdateRefusal::WriteFailed, "无法写入更新文件，已取消本次更新！"},
};

// A decimal number of digits only, below the limit.
bool ReadCount(const std::string& text, uint64_t limit, uint64_t* value)
{
    // Eighteen digits stay below 10^18, which fits in 64 bits, so the loop cannot overflow. Signs
    // and spaces are refused by the digit test, while leading zeros pass: "007" gives 7.
    if (text.empty() || text.size() > 18)
        return false;
    uint64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + static_cast<uint64_t>(c - '0');
    }
    *value = n;
    // The limit itself is refused: with 256 MiB, 268435455 passes and 268435456 does not. The
    // value is stored even then, so callers must look at the result.
    return n < limit;
}

// Upper-case digits are refused because InstallUpdate compares the digests as exact text.
bool IsDigestText(const std::string& text)
{
    if (text.size() != 2 * crypto_hash_sha256_BYTES)
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

UpdateRefusal Refuse(UpdateRefusal refusal, std::string* detail, std::string text)
{
    // IsUpdateAlreadyUnpacked passes null, as it has no use for the detail.
    if (detail != nullptr)
        *detail = std::move(text);
    return refusal;
}

} // namespace

const char* UpdateRefusalText(UpdateRefusal refusal)
{
    for (const RefusalText& entry : kRefusalTexts)
        if (entry.refusal == refusal)
            return entry.text;
    return "";
}

const UpdatePublicKey* UpdateReleaseKey()
{
    if (const UpdatePublicKey* key = g_testKey.load())
        return key;
    // The build's key is hex text from its configuration; an empty one means no release key.
    static const std::pair<bool, UpdatePublicKey> builtIn = [] {
        // The text is decoded once, at the first call that finds no test key, and the returned
        // pointer stays valid for the rest of the run. Text that is not exactly 64 hex digits
        // counts as no key.
        UpdatePublicKey key{};
        const std::string_view hex = BuiltInUpdateKeyHex();
        size_t length = 0;
        const bool ok =
            hex.size() == 2 * key.size() &&
            sodium_hex2bin(key.data(), key.size(), hex.data(), hex.size(), nullptr, &length, nullptr) == 0 &&
            length == key.size();
        return std::make_pair(ok, key);
    }();
    return builtIn.first ? &builtIn.second : nullptr;
}

void SetUpdateReleaseKeyForTests(const UpdatePublicKey* key)
{
    g_testKey.store(key);
}

std::string HexText(const unsigned char* bytes, size_t length)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (size_t i = 0; i < length; ++i) {
        // The high half of the byte comes first, so 0x3F gives "3f".
        hex += kDigits[bytes[i] >> 4];
        hex += kDigits[bytes[i] & 0xF];
    }
    return hex;
}

UpdateRefusal ReadUpdateManifest(std::string_view bytes, const UpdatePublicKey& key, long offeredVersion,
                                 long ownVersion, UpdateManifest* manifest, std::string* detail)
{
    // Only a negative result is a failure; libsodium returns 1 when it was initialised before, so
    // repeated calls are fine.
    if (sodium_init() < 0)
        return Refuse(UpdateRefusal::BadSignature, detail, "no crypto library");
    if (bytes.size() > kUpdateManifestLimit)
        return Refuse(UpdateRefusal::ManifestUnreadable, detail, "manifest longer than 4 KiB");
    const size_t lineEnd = bytes.find('\n');
    if (lineEnd == std::string_view::npos)
        return Refuse(UpdateRefusal::ManifestUnreadable, detail, "manifest without a signature line");
    std::string_view line = bytes.substr(0, lineEnd);
    // Only the signature line may lose a CR. The body is passed on byte for byte, since changing
    // its line ends would break the signature.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    const std::string_view body = bytes.substr(lineEnd + 1);

    unsigned char signature[crypto_sign_BYTES];
    size_t signatureLength = 0;
    // The line must decode to exactly 64 bytes. A longer one does not fit the buffer, a shorter
    // one fails the length test, and stray characters are an error because no ignored ones are
    // named.
    if (sodium_base642bin(signature, sizeof(signature), line.data(), line.size(), nullptr, &signatureLength,
                          nullptr, sodium_base64_VARIANT_ORIGINAL) != 0 ||
        signatureLength != sizeof(signature))
        return Refuse(UpdateRefusal::BadSignature, detail, "signature line is not a Base64 signature");
    if (crypto_sign_verify_detached(signature, reinterpret_cast<const unsigned char*>(body.data()),
                                    body.size(), key.data()) != 0)
        return Refuse(UpdateRefusal::BadSignature, detail, "signature does not verify with the release key");

    // Only signed bytes are read from here on; the reader wants them zero-terminated.
    const std::string text(body);
    CAPPParamItem root;
    if (ReadJsonDocument(&root, text.c_str()) == nullptr || root.type != "object")
        return Refuse(UpdateRefusal::ManifestUnreadable, detail, "manifest body is not a JSON object");
    UpdateManifest read;
    read.product = root.GetChildValue("product");
    if (read.product != "tavo")
        return Refuse(UpdateRefusal::WrongProduct, detail, "product \"" + read.product + "\"");
    const std::string versionText = root.GetChildValue("version");
    uint64_t version = 0;
    // The limit of 2^30 keeps the cast to long in range even where long has 32 bits. When 121 is
    // offered, a manifest for 122 is refused here even though its signature is good.
    if (!ReadCount(versionText, 1u << 30, &version) ||
        (offeredVersion >= 0 && static_cast<long>(version) != offeredVersion))
        return Refuse(UpdateRefusal::WrongVersion, detail,
                      "version \"" + versionText + "\", offered " + std::to_string(offeredVersion));
    read.version = static_cast<long>(version);
    // Reached only with a version equal to the offered one, so it refuses an offer that is itself
    // not above the running version.
    if (offeredVersion >= 0 && read.version <= ownVersion)
        return Refuse(UpdateRefusal::NotNewer, detail,
                      "version " + versionText + " not above " + std::to_string(ownVersion));
    const std::string packageSize = root.GetChildValue("package_size");
    const std::string exeSize = root.GetChildValue("exe_size");
    // A missing or malformed size is reported as TooLarge too; the detail quotes both texts.
    if (!ReadCount(packageSize, kUpdateSizeLimit, &read.packageSize) ||
        !ReadCount(exeSize, kUpdateSizeLimit, &read.exeSize))
        return Refuse(UpdateRefusal::TooLarge, detail, "sizes \"" + packageSize + "\", \"" + exeSize + "\"");
    read.packageSha256 = root.GetChildValue("package_sha256");
    read.exeSha256 = root.GetChildValue("exe_sha256");
    if (!IsDigestText(read.packageSha256) || !IsDigestText(read.exeSha256))
        return Refuse(UpdateRefusal::ManifestUnreadable, detail, "digests are not lower-case SHA-256 hex");
    // The caller's manifest is written only after the last check, so a refusal leaves it
    // untouched. Null is allowed when only the verdict is wanted.
    if (manifest != nullptr)
        *manifest = std::move(read);
    return UpdateRefusal::None;
}
