// The stock-in order list: configuration, query bar, default columns, action buttons and the
// commands the page handles itself.

#include "Tavo/wms/orders/RZWMSOrderInMgSubDlg.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

namespace
{

constexpr const char* kInColumns[] = {
    "making_time", "op_time",        "note_number",   "warehouse_name", "order_type",   "wms_type",
    "wms_order_state", "is_putaway", "customer_name", "delivery_type",  "p_quantity",   "quantity",
    "total_piece", "total_weight",   "total_volume",  "remark",         "created_time"};

using Rule = CRZWMSOrderMgSubDlg::ButtonRule;
constexpr CRZWMSOrderMgSubDlg::OrderActionButton kInButtons[] = {
    {1554, "ASN入库", false, false, Rule::kRightAsn, "wms_order_in_insert"},
    {kCmdNew, "新建", false, false, Rule::kRightNew, "wms_order_in_insert"},
    {kCmdInvalidate, "作废", false, false, Rule::kRight, "wms_order_in_invalid"},
    {kCmdDelete, "删除", false, false, Rule::kRight, "wms_order_in_delete"},
    {kCmdSuspend, "中止", false, true, Rule::kRight, "wms_order_in_break"},
    {kCmdCancelSuspend, "取消中止", false, false, Rule::kRight, "wms_order_in_unbreak"},
    {kCmdStockIn, "入库", false, false, Rule::kRight, "wms_order_in"},
    {kCmdCancelStockIn, "取消入库", false, false, Rule::kRight, "wms_order_unin"},
    {kCmdVerify, "审核", false, false, Rule::kRight, "wms_order_in_verify"},
    {kCmdUnverify, "取消审核", true, false, Rule::kRight, "wms_order_in_unverify"},
    {kCmdCalculateFees, "计算入库费", true, true, Rule::kRight, "wms_order_in_charge_calc"},
    {1695, "计算存储费", true, false, Rule::kRight, "wms_order_in_storage_calc"},
    {1689, "重算PWV", true, false, Rule::kRight, "wms_order_in_pwv_calc"},
    {1628, "补全入库单", true, false, Rule::kCompany, nullptr},
    {kCmdInternalTransfer, "To ASN", true, false, Rule::kCompany, nullptr},
};

bool IsWaitingIn(const CRZTable& record)
{
    return record.GetValue("wms_order_state") == "waiting";
}

bool IsDoneUnverifiedIn(const CRZTable& record)
{
    return record.GetValue("wms_order_state") == "done" && record.GetValue("is_verified") != "1";
}

bool AnyInOrder(const CRZTable& /*record*/)
{
    return true;
}

} // namespace

CRZWMSOrderInMgSubDlg::CRZWMSOrderInMgSubDlg(CWnd* pParentWnd) : CRZWMSOrderMgSubDlg(pParentWnd)
{
    m_apiPaths[kPathMainQuery] = "/api/v1/wms/in/query";
    m_apiPaths[kPathUpdate] = "/api/v1/wms/in/update";
    m_apiPaths[kPathInvalidate] = "/api/v1/wms/in/invalid";
    m_apiPaths[kPathDelete] = "/api/v1/wms/in/delete";
    m_apiPaths[kPathVerify] = "/api/v1/wms/in/verify";
    m_apiPaths[kPathUnverify] = "/api/v1/wms/in/unverify";
    m_apiPaths[kPathImport] = "/api/v1/wms/in/import";
    m_mainListName = "wms_order_in_mg_table";
    m_tableName = "WMS_ORDER";
    m_stateField = "wms_order_state";
    m_keyColumn = "number";
    orderKind = "in";
    m_importKind = "wms_order_in";
    m_importUITable = "ui_table_wms_order_in_goods_list";
}

CRZWMSOrderInMgSubDlg::~CRZWMSOrderInMgSubDlg() = default;

BOOL CRZWMSOrderInMgSubDlg::OnInitDialog()
{
    (void)CRZWMSOrderMgSubDlg::OnInitDialog();
    InitOrderListPage();
    return TRUE;
}

void CRZWMSOrderInMgSubDlg::OnLayout()
{
    static constexpr OrderQueryBar kBar{"in",           "入库日期从:",          "RZ_CUSTOMER",
                                        "wms_in_order_state", "ui_table_wms_order_in", "入库单列表:"};
    CControlItem* list = LayoutOrderQueryBar(kBar);
    AddLayoutButtons(list, true);
    // On this page the Excel buttons come before the action buttons.
    AddExcelButtons(list, 3, list->value_rc.top, 0, 1402, 1402, 1933, GetSafeHwnd() != nullptr);
    AddActionButtons(list);
    ShowExcelButtonsPastActionRow(list);
    CRZWMSOrderMgSubDlg::OnLayout();
}

void CRZWMSOrderInMgSubDlg::BuildListColumns(CControlItem* list)
{
    AddOrderListColumns(list, kInColumns);
}

void CRZWMSOrderInMgSubDlg::AddActionButtons(CControlItem* list)
{
    AddOrderActionButtons(list, kInButtons);
}

void CRZWMSOrderInMgSubDlg::UpdateButtons()
{
    CRZWMSOrderMgSubDlg::UpdateButtons();
}

int CRZWMSOrderInMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case 1399:
        RunStorageFeeJob("您确认要重新计算所有入库单的存储费吗？", "/api/v1/wms/in/storage/calc");
        return 1;
    case kCmdStockIn:
        PostChosenOrders(IsWaitingIn, IsWaitingIn, "的入库单做【入库】操作吗？", "单入库单做【入库】操作吗？",
                         "/api/v1/wms/batch/in");
        return 1;
    case 1554:
        OpenWmsOrderDlg(1, "in", "it1", "A");
        return 1;
    case kCmdInternalTransfer:
        PostWarehouseRequest("/api/v1/wms/in/to/asn");
        return 1;
    case kCmdCancelStockIn:
        PostChosenOrders(IsDoneUnverifiedIn, AnyInOrder, "的入库单做【取消入库】操作吗？",
                         "单入库单做【取消入库】操作吗？", "/api/v1/wms/in/unin");
        return 1;
    case kCmdChangeStockInTime:
    case kCmdAdd:
        return 1;
    case 1628:
        PostWarehouseRequest("/api/completeWMSOrderIn");
        return 1;
    case 1689:
        PostChosenOrders(AnyInOrder, AnyInOrder, "的入库单做【重新重量体积】操作吗？",
                         "的入库单做【重新重量体积】操作吗？", "/api/calcWMSOrderInPWV");
        return 1;
    case kCmdNew:
        OpenWmsOrderDlg(1, "in", "it1", "D");
        return 1;
    case kCmdView:
        OpenWmsOrderDlg(3, "in", "", "D");
        return 1;
    default:
        return CRZWMSOrderMgSubDlg::OnCommandId(code, id);
    }
}

void CRZWMSOrderInMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenWmsOrderDlg(3, "in", "", "D");
}

void CRZWMSOrderInMgSubDlg::OnModify(int /*code*/, int /*id*/)
{
    OpenWmsOrderDlg(2, "in", "", "D");
}
