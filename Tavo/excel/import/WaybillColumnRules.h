#pragma once
// The waybill sheet's cell rules: state and flag words, the normalised payment, delivery,
// receipt and unit words, quantities written with their units, station pairs, dates, vehicle
// types, coded constants, and the cell check a sheet asks for with a "1" in `uc`.

#include <string>
#include <vector>

#include "Tavo/excel/import/ImportColumn.h"
#include "Tavo/excel/import/ImportSessionData.h"
#include "Tavo/excel/import/ImportSheetReader.h"

class CAPPParamItem;

struct WaybillCellContext {
    const std::vector<ImportVehicleType>* vehicleTypes = nullptr;
    ImportConstantLookup lookup;
    CString* error = nullptr;
};

// Writes one cell (GBK text as read, UTF-8 value) into the row by the column's rules. False,
// with the message in the context's error text, when the import must end here.
[[nodiscard]] bool ApplyWaybillCell(const ImportColumn& column, const std::string& heading,
                                    const std::string& textGbk, std::string value, CAPPParamItem& row,
                                    int dataRow, const WaybillCellContext& context);
