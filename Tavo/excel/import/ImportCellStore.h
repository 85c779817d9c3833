#pragma once
// The common way a kind's cell rule keeps a cell in its row: the first column of a field wins,
// a constant column keeps its code, a yes/no column its flag, any other column its checked value.

#include <string>

#include "Tavo/excel/import/ImportSheetReader.h"

class CAPPParamItem;

// False with the message in `error` when the value does not fit its column.
[[nodiscard]] bool StoreCheckedCell(const ImportColumn& column, const ImportConstantLookup& lookup,
                                    const std::string& value, CAPPParamItem& row, int dataRow,
                                    CString& error);
