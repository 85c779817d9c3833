#pragma once
// The request of a bill's server export: the items grid's own columns, then the keys that tell
// the service which bill and which kind of lines to write.

#include "platform/base/CString.h"

class CAPPParamItem;
class CControlItem;
class CRZTable;

// Customer bills and WMS bills are written to Excel by the service; other statements are not.
[[nodiscard]] bool IsServerExportedBill(const CString& tableName);

// The whole request for the bill: the record's department, the columns of the grid, the keys of
// its table and "rz_op_type" = "to_excel". The business option on in/out fees and the current
// department come from the session.
void BuildBillExportRequest(const CString& tableName, const CRZTable& record, const CControlItem& grid,
                            CAPPParamItem& params);
