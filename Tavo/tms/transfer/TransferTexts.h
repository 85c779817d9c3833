#pragma once
// Item values are UTF-8 and captions code page 936: the transfer dialogs cross between the two
// only through these.

#include "platform/base/CString.h"
#include "platform/base/CodePage.h"

// A caption text (code page 936) as an item value.
[[nodiscard]] inline CString Utf8Text(const CString& gbk)
{
    return CString(platform::GbkToUtf8String(gbk.str()).c_str());
}

// An item value as caption text.
[[nodiscard]] inline CString GbkText(const CString& utf8)
{
    return CString(platform::Utf8ToGbkString(utf8.str()).c_str());
}
