#pragma once
// What the reading routines read of the login session, copied on the UI thread before the
// worker starts, so that the worker never touches the session while the user works on.

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/CString.h"

// One entry of the session's region list; names in GBK, as every comparison is made.
struct ImportRegion {
    std::string id;
    std::string pid;
    std::string name;
    std::string sname;
    std::string psname;
    std::string level; // "1" province, "2" city, "3" county
};

// One vehicle type of the session (UTF-8).
struct ImportVehicleType {
    std::string name;
    std::string spec;
    std::string vehicleType;
};

// A goods column of the waybill's goods list: its field and data type.
struct ImportGoodsColumn {
    std::string name;
    std::string kind;
};

struct ImportSessionData {
    CString departmentName; // the user's current department (GBK)
    std::vector<ImportRegion> regions;
    std::vector<ImportVehicleType> vehicleTypes;
    // Constants by type: (code, description), both UTF-8, in the session's order.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> constants;
    std::vector<ImportGoodsColumn> goodsColumns;
    // The cargo lines of T orders and the goods lines of e-commerce orders.
    std::vector<ImportGoodsColumn> cargoColumns;
    std::vector<ImportGoodsColumn> eOrderGoodsColumns;
    // The destination regions of delivery lines.
    std::vector<ImportGoodsColumn> destRegionColumns;
    // The business options "unit_of_weight" and "unit_of_volume".
    std::string optionWeightUnit;
    std::string optionVolumeUnit;
    int feeDecimals = 2; // "fee_decimal_2"
    // The columns of the warehouse order tables "WMS_ORDER_IN" and "WMS_ORDER_OUT".
    std::vector<ImportGoodsColumn> wmsOrderInColumns;
    std::vector<ImportGoodsColumn> wmsOrderOutColumns;
    std::string wmsInOutType; // the option "wms_in_out_type"
    // The caption of "origin_number" in the purchase-order list (GBK; empty when it has none).
    std::string purchaseOriginCaption;
    std::vector<std::string> warehouseNames; // the session's warehouses (UTF-8)
    std::string currentWarehouseName;        // UTF-8
    std::string currentWarehouseId;
    std::string dialogWarehouseId; // the warehouse the opening page chose for the import
    // The band columns of the quotation table "QUOTATION_TEMP" ("t_range1" ...).
    std::set<std::string> quotationBandColumns;
    int waybillFeeDecimals = 2; // "s_order_fee_decimal_2"
    // The waybill columns "ui_table_rz_shipping_order", the lines of transport orders.
    std::vector<ImportGoodsColumn> waybillColumns;
    // The shipper of transfer orders without one: the user's settings, else the department's
    // (field -> UTF-8 value).
    std::map<std::string, std::string> shipperDefaults;
};
