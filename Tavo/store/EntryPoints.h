#pragma once
// Free entry points to the local settings, as the whole program calls them.

#include "platform/CString.h"
#include "platform/WinTypes.h"

// The CONFIG value of that name; empty when there is none.
CString GetConfigValue(const CString& name);
// Replaces the CONFIG rows of that name by one row; true on success.
[[nodiscard]] BOOL SetConfigValue(const CString& name, const CString& value);
// The content of the CONFIG_PARAMS row of the company, department and code; empty when none.
CString GetConfigParamContent(const CString& companyId, const CString& departmentId, const CString& code);
// Converts GBK text to UTF-16 into the buffer, zero-terminated, only when it fits with its
// terminator below the capacity; otherwise the buffer is left as it was.
void GbkToWideBuffer(const char* text, char16_t* buffer, int capacity);
