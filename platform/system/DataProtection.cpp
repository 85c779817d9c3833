/*
 * Seals byte blocks with libsodium's secretbox and opens them again under a key kept in the
 * configuration folder. Both directions get their key from SealingKey, which loads or creates the
 * user's key and mixes in the entropy, so both need the same entropy. Results are allocated with
 * LocalAlloc and belong to the caller. A mutex serialises key loading within the process. Blobs
 * depend on the key file: once it is lost or replaced, those sealed earlier no longer open.
 */
#include "platform/system/DataProtection.h"

#include "platform/system/Profile.h"
#include "platform/system/Sync.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Blob layout: magic, version, nonce, then the sealed text with its authentication tag.
constexpr BYTE kMagic[4] = {'T', 'V', 'D', 'P'};
constexpr BYTE kVersion = 1;
// 4 + 1 + 24 = 29 bytes. With the 16-byte tag, a 5-byte secret becomes a blob of 29 + 16 + 5 = 50
// bytes.
constexpr size_t kHeader = sizeof kMagic + 1 + crypto_secretbox_NONCEBYTES;
constexpr const char* kKeyFile = "protect.key";

std::mutex g_keyLock;

bool ReadAll(int fd, BYTE* out, size_t size)
{
    size_t done = 0;
    // A read may deliver less than asked or be interrupted by a signal, so the loop goes on until
    // the full size is in. Reaching the end of the file first counts as failure.
    while (done < size) {
        ssize_t n = read(fd, out + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The user's key: read from the key file, or made and written there (mode 0600) on first use.
bool LoadKey(BYTE key[crypto_secretbox_KEYBYTES])
{
    if (sodium_init() < 0)
        return false;
    std::lock_guard<std::mutex> guard(g_keyLock);
    std::string path = platform::ConfigFolder() + kKeyFile;
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0 && errno == ENOENT) {
        // O_EXCL: if another process makes the key at the same moment, its key wins.
        std::string temp = path + ".new";
        int w = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (w < 0)
            return false;
        randombytes_buf(key, crypto_secretbox_KEYBYTES);
        // The key is flushed before it gets its final name, so that name is not given to a
        // half-written key. A partial write counts as failure.
        bool ok =
            write(w, key, crypto_secretbox_KEYBYTES) == static_cast<ssize_t>(crypto_secretbox_KEYBYTES) &&
            fsync(w) == 0;
        ok = (close(w) == 0) && ok;
        // link does not replace an existing name: if a key file has appeared meanwhile it fails
        // with EEXIST, and the key already there is the one used.
        ok = ok && link(temp.c_str(), path.c_str()) == 0;
        unlink(temp.c_str());
        // The new key is wiped and then read back from the file, so first use passes the same
        // checks as later ones and takes whichever key holds the name.
        sodium_memzero(key, crypto_secretbox_KEYBYTES);
        if (!ok && errno != EEXIST)
            return false;
        fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    }
    if (fd < 0)
        return false;
    struct stat st {
    };
    // The checks use the open descriptor rather than the path, so the file examined is the file
    // read, even if the name is changed in between.
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() &&
              st.st_size == static_cast<off_t>(crypto_secretbox_KEYBYTES);
    // A key others can read is no secret: take their access away before using it.
    if (ok && (st.st_mode & 077) != 0)
        ok = fchmod(fd, 0600) == 0;
    ok = ok && ReadAll(fd, key, crypto_secretbox_KEYBYTES);
    close(fd);
    return ok;
}

// The sealing key for one call: the user's key, mixed with the caller's entropy when given.
bool SealingKey(const DATA_BLOB* entropy, BYTE key[crypto_secretbox_KEYBYTES])
{
    BYTE userKey[crypto_secretbox_KEYBYTES];
    if (!LoadKey(userKey))
        return false;
    // Entropy of length 0 counts as none: a blob sealed without entropy also opens with an empty
    // one.
    if (entropy == nullptr || entropy->cbData == 0) {
        std::memcpy(key, userKey, sizeof userKey);
    } else {
        // A hash keyed with the user's key, so the result depends on both inputs and has the key
        // length whatever the entropy's length.
        crypto_generichash(key, crypto_secretbox_KEYBYTES, entropy->pbData, entropy->cbData, userKey,
                           sizeof userKey);
    }
    sodium_memzero(userKey, sizeof userKey);
    return true;
}

} // namespace

HLOCAL LocalAlloc(UINT flags, SIZE_T bytes)
{
    return (flags & LMEM_ZEROINIT) ? std::calloc(bytes == 0 ? 1 : bytes, 1)
                                   : std::malloc(bytes == 0 ? 1 : bytes);
}

HLOCAL LocalFree(HLOCAL memory)
{
    std::free(memory);
    return nullptr;
}

BOOL CryptProtectData(DATA_BLOB* in, const WCHAR*, DATA_BLOB* entropy, void*, void*, DWORD flags,
                      DATA_BLOB* out)
{
    // A null data pointer is accepted when the length is 0, so an empty secret can be sealed.
    if (in == nullptr || out == nullptr || (in->pbData == nullptr && in->cbData > 0) ||
        (flags & CRYPTPROTECT_LOCAL_MACHINE)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    BYTE key[crypto_secretbox_KEYBYTES];
    if (!SealingKey(entropy, key)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    size_t size = kHeader + crypto_secretbox_MACBYTES + in->cbData;
    auto* blob = static_cast<BYTE*>(LocalAlloc(LMEM_FIXED, size));
    if (blob == nullptr) {
        sodium_memzero(key, sizeof key);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    std::memcpy(blob, kMagic, sizeof kMagic);
    blob[sizeof kMagic] = kVersion;
    BYTE* nonce = blob + sizeof kMagic + 1;
    // A fresh nonce per call makes two blobs of the same text differ. Repeating one under the same
    // key would break the secrecy of both texts.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(blob + kHeader, in->pbData, in->cbData, nonce, key);
    sodium_memzero(key, sizeof key);
    out->pbData = blob;
    out->cbData = static_cast<DWORD>(size);
    return TRUE;
}

BOOL CryptUnprotectData(DATA_BLOB* in, WCHAR** description, DATA_BLOB* entropy, void*, void*, DWORD,
                        DATA_BLOB* out)
{
    if (description != nullptr)
        *description = nullptr;
    // The shortest valid blob is 29 + 16 = 45 bytes, an empty secret; the length test also keeps
    // the subtraction below from wrapping. Magic and version lie outside the authenticated part,
    // so these comparisons are what detect a change in them.
    if (in == nullptr || out == nullptr || in->pbData == nullptr ||
        in->cbData < kHeader + crypto_secretbox_MACBYTES ||
        std::memcmp(in->pbData, kMagic, sizeof kMagic) != 0 || in->pbData[sizeof kMagic] != kVersion) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    BYTE key[crypto_secretbox_KEYBYTES];
    if (!SealingKey(entropy, key)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    size_t plainSize = in->cbData - kHeader - crypto_secretbox_MACBYTES;
    auto* plain = static_cast<BYTE*>(LocalAlloc(LMEM_FIXED, plainSize));
    const BYTE* nonce = in->pbData + sizeof kMagic + 1;
    // The tag is verified before the text is accepted. A wrong key, other entropy and an altered
    // nonce or text end in the same error as a malformed blob, and *out is written only on
    // success.
    bool ok = plain != nullptr &&
              crypto_secretbox_open_easy(plain, in->pbData + kHeader, in->cbData - kHeader, nonce, key) == 0;
    sodium_memzero(key, sizeof key);
    if (!ok) {
        LocalFree(plain);
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    out->pbData = plain;
    out->cbData = static_cast<DWORD>(plainSize);
    return TRUE;
}
