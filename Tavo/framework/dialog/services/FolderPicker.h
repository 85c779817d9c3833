#pragma once
// The shell's folder picker as the dialogs use it.

#include "platform/base/CString.h"

class CWnd;

// The folder chosen in the picker titled "请选择文件夹" (file-system folders only), or an empty
// text when cancelled.
[[nodiscard]] CString BrowseForFolder(CWnd* owner);
