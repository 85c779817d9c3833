#pragma once
// A waybill's goods lines as the import builds them: one line per sheet row, later rows of the
// same number folding their names, quantities and fees into the waybill; and, at upload, one
// line per goods of a row that lists several goods separated by commas.

#include <vector>

#include "Tavo/excel/import/ImportSessionData.h"

class CAPPParamItem;

// The waybill's fee fields, in the order the total is summed.
inline constexpr const char* kWaybillFeeFields[] = {
    "freight",     "pickup_fee", "delivery_fee", "loading_fee", "unloading_fee",
    "package_fee", "insurance",  "advanced_fee", "other_fee",   "warehouse_in_fee"};

// One goods line from the row into the waybill's "RZ_SHIPPING_ORDER_GOODS_LIST"; when the row
// is another row of the waybill, its name, package, total fee and quantities fold into it.
void AddWaybillGoodsLine(CAPPParamItem& waybill, const CAPPParamItem& row, const ImportSessionData& session);

// Rebuilds the goods lines of a row whose goods names list several goods.
void SplitWaybillGoods(CAPPParamItem& row);
