#include "Tavo/pss/sales/RZPSSSalesOrderMgSubDlg.h"

#include "Tavo/pss/sales/SalesOrderRules.h"

namespace
{

using SalesList = CRZPSSSalesOrderMgSubDlg;

constexpr const char* kSalesColumns[] = {
    "making_time", "out_time", "order_number", "o_type", "warehouse_name",
    "pss_state",   "total_fee", "remark",      "created_time",
};

const ToolButtonDef kSalesButtons[] = {
    {.id = kCmdNew, .caption = "新建", .right = "pss_s_order_new"},
    {.id = kCmdInvalidateEntry, .caption = "作废", .right = "pss_s_order_invalid"},
    {.id = kCmdDelete, .caption = "删除", .right = "pss_s_order_delete"},
    {.id = kCmdSubmit, .caption = "申请审批", .right = "pss_s_order_submit", .gap = 8},
    {.id = kCmdUnsubmit, .caption = "取消申请", .right = "pss_s_order_unsubmit"},
    {.id = kCmdApprove, .caption = "审批", .right = "pss_s_order_approve"},
    {.id = kCmdUnapprove, .caption = "取消审批", .right = "pss_s_order_unapprove"},
    {.id = kCmdStockOut, .caption = "出库", .right = "pss_s_order_out"},
    {.id = kCmdCancelStockOut, .caption = "取消出库", .right = "pss_s_order_unout"},
    {.id = kCmdVerify, .caption = "审核", .right = "pss_s_order_verify"},
    {.id = kCmdUnverify, .caption = "取消审核", .right = "pss_s_order_unverify", .padded = true},
    {.id = kCmdUploadPictures, .caption = "上传照片", .right = "wms_io_pic", .gap = 8},
};

PssOrderListButtons SalesButtonStates(const CString& state)
{
    const SalesListButtons b = SalesListButtonStates(state);
    return {b.invalidate, b.remove,     b.submit,      b.unsubmit, b.approve,
            b.unapprove,  b.stockOut, b.unstockOut, b.verify,   b.unverify};
}

constexpr PssOrderListVariant kSales = {
    .table = "PSS_S_ORDER",
    .list = SalesList::kList,
    .layout = "ui_pss_s_order",
    .profileSection = "/pss_s_order_mg",
    .editorKind = "sales",
    .queryPath = "/api/queryPSSSOrder",
    .updatePath = "/api/updatePSSSOrder",
    .invalidPath = "/api/invalidPSSSOrder",
    .deletePath = "/api/deletePSSSOrder",
    .verifyPath = "/api/verifyPSSSOrder",
    .unverifyPath = "/api/unverifyPSSSOrder",
    .approval = {"/api/submitPSSSOrder", "/api/unsubmitPSSSOrder", "/api/approvePSSSOrder",
                 "/api/unapprovePSSSOrder"},
    .move = {kCmdStockOut, kCmdCancelStockOut, "的出库单做【出库】操作吗？", "的出库单做【取消出库】操作吗？",
             "/api/outPSSSOrder", "/api/unoutPSSSOrder"},
    .columns = kSalesColumns,
    .buttons = kSalesButtons,
    .exportTemplateId = 1933,
    .supplierFlags = 0x8,
    .stateFlags = 0x203,
    .buttonStates = &SalesButtonStates,
};

} // namespace

CRZPSSSalesOrderMgSubDlg::CRZPSSSalesOrderMgSubDlg(CWnd* pParentWnd) : CRZPSSOrderListPage(pParentWnd, kSales)
{
}
