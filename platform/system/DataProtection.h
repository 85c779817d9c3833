#pragma once
// Data protection for the current user: secrets are sealed with a key that only this user can
// read (libsodium secretbox, key file created on first use in the configuration folder).

#include "platform/base/WinTypes.h"

struct DATA_BLOB {
    DWORD cbData;
    BYTE* pbData;
};
typedef DATA_BLOB* PDATA_BLOB;

#define CRYPTPROTECT_UI_FORBIDDEN 0x1u
#define CRYPTPROTECT_LOCAL_MACHINE 0x4u

typedef HANDLE HLOCAL;
#define LMEM_FIXED 0x0000u
#define LMEM_ZEROINIT 0x0040u
#define LPTR (LMEM_FIXED | LMEM_ZEROINIT)

HLOCAL LocalAlloc(UINT flags, SIZE_T bytes);
// Returns null on success.
HLOCAL LocalFree(HLOCAL memory);

// out->pbData is allocated with LocalAlloc; the caller frees it with LocalFree. The description is
// not kept; entropy, when given, must be given again to unprotect. FALSE when the key cannot be
// read or made. CRYPTPROTECT_LOCAL_MACHINE is refused: there is no machine-wide key.
[[nodiscard]] BOOL CryptProtectData(DATA_BLOB* in, const WCHAR* description, DATA_BLOB* entropy,
                                    void* reserved, void* prompt, DWORD flags, DATA_BLOB* out);
// FALSE for a blob sealed by another user or key, with other entropy, or altered in any byte.
[[nodiscard]] BOOL CryptUnprotectData(DATA_BLOB* in, WCHAR** description, DATA_BLOB* entropy, void* reserved,
                                      void* prompt, DWORD flags, DATA_BLOB* out);
