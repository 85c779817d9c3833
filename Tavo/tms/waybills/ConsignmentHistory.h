#pragma once
// 发货历史 opened from a form of the two parties (the waybill, the T order): a party is known by
// its name, or by its contact where the name is empty.

#include <functional>

class CMyDialog;
class CString;

// The consignor's earlier consignments (to that consignee unless consignorOnly) for the form's
// department; field reads the form's text of a field. tableName: the kind of document listed,
// null for waybills.
void OpenConsignmentHistory(CMyDialog& owner, const std::function<CString(const char*)>& field,
                            const char* tableName, const CString& departmentId, bool consignorOnly);
