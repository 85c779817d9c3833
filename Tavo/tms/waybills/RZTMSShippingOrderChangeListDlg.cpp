#include "Tavo/tms/waybills/RZTMSShippingOrderChangeListDlg.h"

namespace
{

constexpr const char* kChangeColumns[] = {"accept_date",    "number",      "origin_station", "dest_station",
                                          "consignor_name", "goods_name",  "piece",          "weight",
                                          "volume",         "is_contract", "fee_name",       "charge_qty",
                                          "charge_rate",    "amount",      "remark"};

constexpr WaybillRecordListKind kChangeListKind{.title = "运单增减款记录",
                                                .table = "RZ_SHIPPING_ORDER_CHANGE",
                                                .list = CRZTMSShippingOrderChangeListDlg::kChangeList,
                                                .listCaption = "运单增减款:",
                                                .uiTable = "ui_rz_s_order_change",
                                                .queryPath = "/api/querySOrderChange",
                                                .invalidPath = "/api/invalidSOrderChange",
                                                .invalidRight = "s_order_change_invalid",
                                                .waybillField = "shipping_order_id",
                                                .columns = kChangeColumns,
                                                .editor = "CShippingOrderInDecreaseFeeDlg",
                                                .editorWidth = 500,
                                                .defaultWidth = 1200};

} // namespace

CRZTMSShippingOrderChangeListDlg::CRZTMSShippingOrderChangeListDlg(CWnd* pParentWnd)
    : CWaybillRecordListDlg(pParentWnd, kChangeListKind)
{
}
