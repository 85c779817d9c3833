#pragma once
// The customer and carrier quotation import: one quotation line per sheet row, band columns
// turned into band prices and range records, charge type, currency and state words into their
// codes, the unit checked against the session's unit constants, validity dates normalised and
// a default currency.

#include "Tavo/excel/import/ImportSessionData.h"
#include "Tavo/excel/import/ImportSheetReader.h"

// Fills the tree with the quotation lines of the sheet; false, with the tree empty and the
// message in the error text, when nothing may be imported.
bool ImportQuotations(ImportSheetReader& reader, LPCSTR path, const CString& tableName,
                      const ImportSessionData& session, CAPPParamItem& tree, CString& error);
