#pragma once
// The transfer-order import: one transfer order per sheet row, the users' words for payment,
// delivery, closing, receipts and units turned into codes, the shipper filled in from the user's
// own settings or the current department, and a carrier and a customer or waybill number
// required on every row.

#include <map>
#include <string>

#include "Tavo/excel/import/ImportSheetReader.h"

class CAPPParamItem;

// The shipper fields a row without them gets ("shipper_name" ... "shipper_address", UTF-8):
// the user's own setting of that name, else the current department's field.
using ShipperDefaults = std::map<std::string, std::string>;

// Fills the tree with the transfer orders of the sheet; false, with the tree empty and the
// message in the error text, when nothing may be imported.
bool ImportTransferOrders(ImportSheetReader& reader, LPCSTR path, const CString& tableName,
                          const ShipperDefaults& shipper, CAPPParamItem& tree, CString& error);
