#pragma once
// An editor whose form shows a reply's row as its record, the row's nested lists aside.

class CAPPParamItem;
class CControlItem;
class CMyDialog;

// The row, formatted, becomes the page's whole record and the cleared form shows it; the page's
// reactions to changed items are held meanwhile.
void ShowRowAsRecord(CMyDialog& page, CControlItem& form, CAPPParamItem& row);
