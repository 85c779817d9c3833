#pragma once
// The two plainest import kinds: employees, and partners (customers, carriers, suppliers).

#include "Tavo/excel/import/ImportSheetReader.h"

// Employees: every row needs a name; rows without fields are left out.
bool ImportEmployees(ImportSheetReader& reader, LPCSTR path, const CString& tableName, CAPPParamItem& tree,
                     CString& error);
// Partners of the kind ("wms_customer", "rz_customer", "rz_carrier", "rz_supplier"): every row,
// an empty one too, needs a name; a name seen before keeps its first row.
bool ImportPartners(ImportSheetReader& reader, const CString& kind, LPCSTR path, const CString& tableName,
                    CAPPParamItem& tree, CString& error);
