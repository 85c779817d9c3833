#pragma once
// Contract items, settlement items and waybill goods lines read from sheets: one record per row,
// folding rates read as rates, rows with a volume or weight that is no number left out. The
// transport contracts' items also carry their price bands (the lower bound in the heading,
// ">=5", the price in the cell) and the rules of business type and charge mode; goods lines
// need their goods code.

#include "Tavo/excel/import/ImportSheetReader.h"

class CAPPParamItem;

// Rows the routines leave out without stopping the import.
struct ImportLeftOutRows {
    int repeated = 0;   // a contract item number or goods code that came before
    int badNumbers = 0; // a volume or weight field that is no number
};

// The price items of a transport contract ("tms_customer_contract_item",
// "tms_carrier_contract_item"). False, with the tree empty and the message in the error text,
// when nothing may be imported.
bool ImportTmsContractItems(ImportSheetReader& reader, LPCSTR path, const CString& tableName,
                            CAPPParamItem& tree, CString& error, ImportLeftOutRows& leftOut);

// Goods lines ("s_order_goods", which need a goods code and keep the first row of each),
// settlement items and contract items.
bool ImportItemRows(ImportSheetReader& reader, const CString& kind, LPCSTR path, const CString& tableName,
                    CAPPParamItem& tree, CString& error, ImportLeftOutRows& leftOut);
