#pragma once
// The row menu of a transport document list by the current document's state: what an
// invalidated, arrived or moving document may still be asked to do. The entries are the menus'
// shared ids: 作废 32801, 删除 32803, 运输跟踪 32793, 到货确认 32795, 取消到货 32797.

class CMenu;
class CString;

void GreyDocumentMenuByState(CMenu* popup, const CString& state, const char* deleteRight,
                             const char* invalidRight);
