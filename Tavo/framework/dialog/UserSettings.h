#pragma once
// The user's settings of this machine: REG_DWORD values under
// "SOFTWARE\RZ\<application>\<section>" of the current user's hive.

#include "platform/base/WinTypes.h"

// The value, or the fallback when the key or the value is missing or of another type.
bool ReadUserSettingDword(const char* section, const char* name, DWORD& value, DWORD fallback);
// Creates the key when needed; false when it cannot be written.
bool WriteUserSettingDword(const char* section, const char* name, DWORD value);
