#pragma once

#include "platform/base/CString.h"

// The label shown for a yes/no field (GBK) by the field's name and its value (read as a whole
// number); an empty label shows nothing.
CString FormatFlagLabel(const CString& fieldName, const CString& flagValue);
// The flag value ("0", "1" or "2") for a label given in UTF-8. It reads a fixed list of labels
// and is not the inverse of FormatFlagLabel for every field.
CString ParseFlagLabel(const CString& fieldName, const CString& labelUtf8);
