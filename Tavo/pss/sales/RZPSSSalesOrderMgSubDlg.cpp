#include "Tavo/pss/sales/RZPSSSalesOrderMgSubDlg.h"

#include "Tavo/pss/sales/SalesOrderRules.h"

namespace
{

using SalesList = CRZPSSSalesOrderMgSubDlg;

constexpr const char* kSalesColumns[] = {
    "making_time", "out_time", "order_number", "o_type", "warehouse_name",
    "pss_state",   "total_fee", "remark",      "created_time",
};

constexpr PssToolButton kSalesButtons[] = {
    {kCmdNew, "新建", "pss_s_order_new", 0, false},
    {kCmdInvalidateEntry, "作废", "pss_s_order_invalid", 0, false},
    {kCmdDelete, "删除", "pss_s_order_delete", 0, false},
    {kCmdSubmit, "申请审批", "pss_s_order_submit", 8, false},
    {kCmdUnsubmit, "取消申请", "pss_s_order_unsubmit", 0, false},
    {kCmdApprove, "审批", "pss_s_order_approve", 0, false},
    {kCmdUnapprove, "取消审批", "pss_s_order_unapprove", 0, false},
    {kCmdStockOut, "出库", "pss_s_order_out", 0, false},
    {kCmdCancelStockOut, "取消出库", "pss_s_order_unout", 0, false},
    {kCmdVerify, "审核", "pss_s_order_verify", 0, false},
    {kCmdUnverify, "取消审核", "pss_s_order_unverify", 0, true},
    {kCmdUploadPictures, "上传照片", "wms_io_pic", 8, false},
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
