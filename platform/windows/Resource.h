#pragma once
// The resource table: the program's bitmaps, PNG images, sounds, strings, cursors and version,
// registered by the application at start-up and read back through the Windows resource API.
// The platform itself holds no art.

#include "platform/windows/WinUser.h"

#include <cstddef>
#include <memory>

struct HRSRC__;
typedef HRSRC__* HRSRC;

#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_VERSION MAKEINTRESOURCE(16)

#ifndef ERROR_INSUFFICIENT_BUFFER
#define ERROR_INSUFFICIENT_BUFFER 122u
#endif
#define ERROR_RESOURCE_DATA_NOT_FOUND 1812u
#define ERROR_RESOURCE_TYPE_NOT_FOUND 1813u
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814u

// Names and types are ids (MAKEINTRESOURCE) or texts, compared without regard to case; a text
// "#123" names id 123, as on Windows.
HRSRC FindResource(HMODULE module, LPCTSTR name, LPCTSTR type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL resourceData);
DWORD SizeofResource(HMODULE module, HRSRC resource);

// Copies string resource id into buffer, truncated to size - 1 bytes (never inside a double-byte
// character); returns the bytes copied, 0 when the string does not exist.
int LoadString(HINSTANCE instance, UINT id, LPTSTR buffer, int size);

struct VS_FIXEDFILEINFO {
    DWORD dwSignature;
    DWORD dwStrucVersion;
    DWORD dwFileVersionMS;
    DWORD dwFileVersionLS;
    DWORD dwProductVersionMS;
    DWORD dwProductVersionLS;
    DWORD dwFileFlagsMask;
    DWORD dwFileFlags;
    DWORD dwFileOS;
    DWORD dwFileType;
    DWORD dwFileSubtype;
    DWORD dwFileDateMS;
    DWORD dwFileDateLS;
};
#define VS_FFI_SIGNATURE 0xFEEF04BDu
#define VS_FFI_STRUCVERSION 0x00010000u

// The version block of the program's own executable (its path as GetModuleFileName gives it, or
// a null/empty name); other files have none (0 / FALSE, ERROR_RESOURCE_TYPE_NOT_FOUND).
DWORD GetFileVersionInfoSize(LPCTSTR fileName, LPDWORD handle);
BOOL GetFileVersionInfo(LPCTSTR fileName, DWORD handle, DWORD size, LPVOID data);
// Only the root block "\" exists: it yields the VS_FIXEDFILEINFO inside data.
BOOL VerQueryValue(LPCVOID block, LPCTSTR subBlock, LPVOID* buffer, UINT* length);

namespace platform
{

// Registers a resource; the bytes are copied. Registering the same name and type again
// replaces the entry for later look-ups. Bitmaps (RT_BITMAP) are whole .bmp or .png files.
void RegisterResource(LPCTSTR name, LPCTSTR type, const void* data, size_t size);
inline void RegisterResource(UINT id, LPCTSTR type, const void* data, size_t size)
{
    RegisterResource(MAKEINTRESOURCE(id), type, data, size);
}
// A string resource (code page 936 text).
void RegisterStringResource(UINT id, const char* text);
// A named cursor drawn from image bytes (PNG or BMP) with its hot spot.
void RegisterCursorResource(LPCTSTR name, const void* image, size_t size, int hotX, int hotY);
// A named cursor that is one of the standard shapes (IDC_SIZEWE ...), for cursors without art.
void RegisterCursorResource(LPCTSTR name, LPCTSTR standardCursor);
// A named icon (id or text) drawn from image bytes (PNG, BMP or ICO), for LoadIcon.
void RegisterIconResource(LPCTSTR name, const void* image, size_t size);
// The executable's version; file and product versions are the same numbers.
void RegisterVersionResource(WORD major, WORD minor, WORD build, WORD revision);
// Lets LoadBitmap and PlaySound(SND_RESOURCE) read this table.
void InstallResourceFinders();
// Empties the table (tests).
void ClearResources();

// What the table holds at one moment, to be put back later: the program fills the table once as
// it starts, and a test that registers resources leaves the next test the table it found.
struct ResourceTableContents;
[[nodiscard]] std::shared_ptr<const ResourceTableContents> SaveResources();
// The table holds again what it held then; handles already given out keep their images.
void PutBackResources(const ResourceTableContents& contents);

} // namespace platform
