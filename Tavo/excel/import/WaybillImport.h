#pragma once
// The waybill import: the sheet read through the waybill cell rules, each row completed with
// its date, consignor, regions, stations, receipt requirement, destination, total fee and
// settlement, and rows of one waybill number folded into one waybill with its goods lines.

#include "Tavo/excel/import/ImportSheetReader.h"

class CImportRegionIndex;
struct ImportSessionData;

struct WaybillImportRun {
    LPCSTR path = nullptr;
    CString tableName;
    bool overwrite = false; // every row names the waybill it replaces; nothing is completed
    const ImportSessionData* session = nullptr;
    const CImportRegionIndex* regions = nullptr;
};

// Fills the tree with the waybills of the sheet; false, with the tree empty and the message in
// the error text, when nothing may be imported.
bool ImportWaybills(ImportSheetReader& reader, const WaybillImportRun& run, CAPPParamItem& tree,
                    CString& error);

// Completes a row read in ordinary mode (every step before grouping); false, with the
// message, when the row cannot be a waybill.
[[nodiscard]] bool CompleteWaybillRow(CAPPParamItem& row, const ImportSessionData& session,
                                      const CImportRegionIndex& regions, CString& error);
