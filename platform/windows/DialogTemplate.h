#pragma once
// Compiled-in dialog templates: size and controls in dialog units of the template's font.

#include <vector>

#include "platform/windows/WinUser.h"

struct DialogItemTemplate {
    LPCTSTR className; // "EDIT", "BUTTON", "STATIC", "COMBOBOX", "LISTBOX", "msctls_progress32"
    LPCTSTR text;      // GBK
    UINT id;
    DWORD style; // WS_CHILD and WS_VISIBLE are added when missing
    DWORD exStyle;
    short x, y, cx, cy; // dialog units
};

struct DialogTemplate {
    UINT id = 0;
    DWORD style = WS_POPUP;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0; // dialog units
    LPCTSTR caption = "";
    LPCTSTR fontFace = nullptr; // GBK face name, e.g. "微软雅黑"; null: the system font
    WORD pointSize = 9;
    std::vector<DialogItemTemplate> items;
};

// The resource table registers the program's templates; a later registration of an id wins.
void RegisterDialogTemplate(const DialogTemplate& dialogTemplate);
const DialogTemplate* FindDialogTemplate(UINT id);
// Registers a template without controls, caption or font under the id, unless one is there.
void RegisterPlainTemplate(UINT id, DWORD style, short cx, short cy);

// Dialog base units of a font at 96 logical DPI: average character width and line height in
// pixels. One horizontal dialog unit is a quarter of the width, one vertical an eighth of the
// height.
SIZE GetDialogBaseUnits(LPCTSTR fontFace, WORD pointSize);
