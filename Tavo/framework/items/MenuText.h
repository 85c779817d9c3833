#pragma once
// Captions that come from the service (column names) shown in menus: "&" would mark a
// mnemonic, so menu texts carry it doubled and owner-drawn items draw it single again.

#include "platform/base/CString.h"

[[nodiscard]] inline CString EscapeMenuText(const CString& caption)
{
    CString text = caption;
    (void)text.Replace("&", "&&");
    return text;
}

[[nodiscard]] inline CString UnescapeMenuText(const CString& text)
{
    CString caption = text;
    (void)caption.Replace("&&", "&");
    return caption;
}
