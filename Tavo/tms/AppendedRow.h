#pragma once
// A row the user adds to an editable list: it comes at the list's end, chosen, with its first cell
// open for typing.

class CAPPParamItem;
class CControlItem;
class CMyDialog;

// The list's new last row of the values (the list's schema with what the row starts with); nothing
// when the list has no grid or refuses the row.
void AppendRowForTyping(CMyDialog& page, CControlItem* list, const CAPPParamItem& values);
