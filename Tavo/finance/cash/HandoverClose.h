#pragma once
// What a handover's 结清 sends for the sheet, from the sheet page and from the list alike.

class CAPPParamItem;
class CRZTable;
class CString;

// The sheet's close as the service takes it: the department worked in, the sheet's id, and the
// account set, voucher, state, remark and day chosen for it (the day is also the close's time).
void AddHandoverClose(CAPPParamItem& item, const CString& sheetId, const CRZTable& chosen);
