#pragma once
// Files and folders. Every path is GBK text, as the program holds it; '\' and '/' both separate
// folders, and the operating system sees UTF-8 with '/'.

#include <cstdio>
#include <string>

#include "platform/base/WinTypes.h"

#define INVALID_FILE_ATTRIBUTES 0xFFFFFFFFu
#define FILE_ATTRIBUTE_READONLY 0x01u
#define FILE_ATTRIBUTE_DIRECTORY 0x10u
#define FILE_ATTRIBUTE_NORMAL 0x80u
#define MOVEFILE_REPLACE_EXISTING 0x1u

namespace platform
{

// The OS form of a program path: separators turned to '/', GBK turned to UTF-8.
std::string NativePath(LPCTSTR path);
// The folder of the executable in the program's own form, GBK, ending with '/'.
std::string ProgramFolder();

} // namespace platform

// The executable's full path (module must be null); returns the length copied, 0 on failure.
DWORD GetModuleFileName(HMODULE module, LPTSTR fileName, DWORD size);
BOOL CreateDirectory(LPCTSTR path, void* security);
BOOL RemoveDirectory(LPCTSTR path);
BOOL DeleteFile(LPCTSTR path);
BOOL MoveFile(LPCTSTR from, LPCTSTR to);
BOOL MoveFileEx(LPCTSTR from, LPCTSTR to, DWORD flags);
BOOL CopyFile(LPCTSTR from, LPCTSTR to, BOOL failIfExists);
DWORD GetFileAttributes(LPCTSTR path);
BOOL PathFileExists(LPCTSTR path);
DWORD GetTempPath(DWORD size, LPTSTR buffer);

FILE* _tfopen(LPCTSTR path, LPCTSTR mode);
// Replaces the file with the bytes; false, with no file left behind, when it could not be
// written whole.
[[nodiscard]] bool WriteWholeFile(LPCTSTR path, const void* data, size_t size);
int _trename(LPCTSTR from, LPCTSTR to);
int _tremove(LPCTSTR path);
int _tmkdir(LPCTSTR path);
int _taccess(LPCTSTR path, int mode);
