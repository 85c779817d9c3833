#pragma once
// The order import of six kinds (customer orders, T orders, order expenses and incomes,
// consignee names, e-commerce orders): the sheet read through the order cell rules, each row
// completed with the station, unit and settlement defaults, T-order rows checked, and rows of
// one key folded into one record (with a goods line per row for T and e-commerce orders).

#include <string>
#include <vector>

#include "Tavo/excel/import/ImportSessionData.h"
#include "Tavo/excel/import/ImportSheetReader.h"

struct OrderImportRun {
    LPCSTR path = nullptr;
    CString tableName;
    CString kind;
    const ImportSessionData* session = nullptr;
    // The units chosen in the dialog (UTF-8), used where neither the sheet nor the business
    // options give one.
    std::string chosenWeightUnit;
    std::string chosenVolumeUnit;
};

// The field that identifies a record of the kind; empty for a kind this import does not read.
[[nodiscard]] const char* OrderKeyField(const CString& kind);

// Fills the tree with the records of the sheet; false, with the tree empty and the message in
// the error text, when nothing may be imported. `repeated` counts the rows left out because a
// record of their key was read before (rows that became goods lines are not counted).
bool ImportOrders(ImportSheetReader& reader, const OrderImportRun& run, CAPPParamItem& tree, CString& error,
                  int& repeated);

// The defaults every order row gets (station, units, settlement), then the T-order checks;
// false, with the message, when a T-order row lacks what it needs.
[[nodiscard]] bool CompleteOrderRow(CAPPParamItem& row, const OrderImportRun& run, CString& error);

// One goods line of the row's fields that are columns of the line definition, in the
// definition's order with its types, appended under the record's `listName` (made with the first
// line); nothing when the row holds none of them. The record and the row may be one node.
void AddOrderGoodsLine(CAPPParamItem& record, const CAPPParamItem& row,
                       const std::vector<ImportGoodsColumn>& columns, const char* listName);
