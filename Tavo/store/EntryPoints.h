#pragma once
// Free entry points to the local settings, as the whole program calls them.

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

#include <string>

// The CONFIG value of that name; empty when there is none.
CString GetConfigValue(const CString& name);
// Replaces the CONFIG rows of that name by one row; true on success.
[[nodiscard]] BOOL SetConfigValue(const CString& name, const CString& value);
// The content of the CONFIG_PARAMS row of the company, department and code; empty when none.
CString GetConfigParamContent(const CString& companyId, const CString& departmentId, const CString& code);
// Converts GBK text to UTF-16 into the buffer, zero-terminated, only when it fits with its
// terminator below the capacity; otherwise the buffer is left as it was.
void GbkToWideBuffer(const char* text, char16_t* buffer, int capacity);
// Converts UTF-16 text to the system's code page (GBK) into text; a null text empties it.
void WideToText(const WCHAR* wide, CString& text);
// The file's fixed version as "%d.%d.%d.%d", also stored into version[0..3]; empty (and the
// four left alone) when the file has no version block.
CString GetFileVersionText(const char* fileName, int version[4]);
// Splits a dotted version text at "." and stores the integer of each part into numbers,
// stopping at capacity; returns how many were stored.
int ParseVersionNumbers(const char* text, int* numbers, int capacity);
// The name of a Windows version by its major and minor numbers ("WINDOWS_10", ...); empty for
// any other pair.
CString GetWindowsVersionName(DWORD major, DWORD minor);
