#pragma once
// The warehouse purchase and sales order imports: one goods line per sheet row, every cell stored
// as written; each line needs its goods code, a purchase line also its customer order number.
// The service groups the lines into orders.

#include "Tavo/excel/import/ImportSheetReader.h"

class CAPPParamItem;

// Fills the tree with the purchase lines of the sheet; false, with the tree empty and the message
// in the error text, when nothing may be imported. `originCaption` (GBK) names the customer order
// number in the message; empty gives "客户订单号".
bool ImportWmsPurchaseOrders(ImportSheetReader& reader, LPCSTR path, const CString& tableName,
                             const CString& originCaption, CAPPParamItem& tree, CString& error);

// The same for sales lines, which need no customer order number.
bool ImportWmsSalesOrders(ImportSheetReader& reader, LPCSTR path, const CString& tableName,
                          CAPPParamItem& tree, CString& error);
