#pragma once
// The import kinds: the code a page hands the import dialog, the dialog's title, the routine
// that reads the sheet and how many rows go to the server in one request.

#include "platform/base/CString.h"

enum class ImportRoutine {
    None,              // reads nothing
    Waybills,          // the waybill sheet
    Partners,          // customers, carriers, suppliers
    Employees,         // employees
    Orders,            // customer, T and e-commerce orders, order expenses and incomes, consignee names
    WmsOrders,         // stock-in and stock-out orders
    WmsGoods,          // warehouse goods
    Quotations,        // customer and carrier quotations
    WmsStock,          // the warehouse's initial stock
    WmsLocations,      // storage locations of a warehouse
    TransportOrders,   // truck transport orders with their waybill lines
    TransferOrders,    // transfer orders to outside carriers
    TmsContractItems,  // the price items of transport contracts, with their bands
    ItemRows,          // waybill goods lines, settlement items and contract items
    Vehicles,          // vehicles, one per row
    WmsFronts,         // front warehouses, known by their code
    WmsRates,          // warehouse rate lines of customers
    Lines,             // delivery lines with their destination regions
    WmsPurchaseOrders, // goods lines of warehouse purchase orders
    WmsSalesOrders,    // goods lines of warehouse sales orders
    ThreePLOrders,     // 3PL project orders
};

struct ImportKind {
    const char* code;
    const char* title;
    ImportRoutine routine;
    int rowsPerRequest;
};

// The kind of the code (exact, case-sensitive); an unknown code gets "托运单导入", no routine and
// 100 rows.
[[nodiscard]] ImportKind FindImportKind(const CString& code);
