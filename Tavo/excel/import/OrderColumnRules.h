#pragma once
// The order sheets' cell rules: their own words for states, flags, payment, delivery, pickup,
// units and receipts, addresses that carry a station, phone and contact, quantities written
// with their units, station pairs, and the date, number and integer checks, whose messages name
// the column and, for numbers, the value and the sheet row.

#include <string>

#include "Tavo/excel/import/ImportColumn.h"
#include "Tavo/excel/import/ImportSheetReader.h"

class CAPPParamItem;

struct OrderCellContext {
    ImportConstantLookup lookup;
    CString* error = nullptr;
};

// Writes one cell (GBK text as read, UTF-8 value) into the row by the order rules; `dataRow` is
// 1 for the sheet's second row. False, with the message in the context's error text, when the
// import must end here.
[[nodiscard]] bool ApplyOrderCell(const ImportColumn& column, const std::string& heading,
                                  const std::string& textGbk, std::string value, CAPPParamItem& row,
                                  int dataRow, const OrderCellContext& context);
