#pragma once
// Computations on goods lines that need no dialog: the summary of a waybill's goods into its
// header, the package-quantity cell rule, and the fee fields that printing masks.

#include "platform/base/WinTypes.h"

class CAPPParamItem;
class CControlItem;
class CMyListCtrl;

// Sets the record's "goods_name", "package_name", "price_type", "price", "piece", "weight" and
// "volume" from its "RZ_SHIPPING_ORDER_GOODS_LIST" lines; nothing without lines. False, with the
// record unchanged, when a sum does not fit in 64 bits.
[[nodiscard]] bool SummarizeWaybillGoods(CAPPParamItem* record);
// Enables the grid's "package_quantity" column only for a row whose goods have a package factor;
// without one the row's cell is emptied.
void UpdatePackageQuantityColumn(CMyListCtrl* grid, int rowId);
// True for the fee fields that a "s_zero_order" print masks with "/".
[[nodiscard]] bool IsFeeField(const CControlItem* item);
