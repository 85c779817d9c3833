#pragma once
// Small text rules that several parts of the item model share.

#include "platform/base/CString.h"

#include <string>

// Shown texts are GBK; values are UTF-8.
CString ItemTextToGbk(const std::string& utf8);
// The first `limit` bytes (at most 31) of a number text without redundant zeros.
CString TrimItemNumber(const CString& text, size_t limit);
