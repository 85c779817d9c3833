#include "Tavo/pss/orders/RZPSSPurchaseOrderMgSubDlg.h"

namespace
{

using PurchaseList = CRZPSSPurchaseOrderMgSubDlg;

constexpr const char* kPurchaseColumns[] = {
    "making_time",   "in_time",          "order_number",   "i_type",    "warehouse_name", "pss_state",
    "supplier_name", "supplier_contact", "supplier_phone", "total_fee", "remark",         "created_time",
};

constexpr PssToolButton kPurchaseButtons[] = {
    {kCmdNew, "新建", "pss_p_order_new", 0, false},
    {kCmdInvalidateEntry, "作废", "pss_p_order_invalid", 0, false},
    {kCmdDelete, "删除", "pss_p_order_delete", 0, false},
    {kCmdSubmit, "申请审批", "pss_p_order_submit", 8, false},
    {kCmdUnsubmit, "取消申请", "pss_p_order_unsubmit", 0, false},
    {kCmdApprove, "审批", "pss_p_order_approve", 0, false},
    {kCmdUnapprove, "取消审批", "pss_p_order_unapprove", 0, false},
    {kCmdStockIn, "入库", "pss_p_order_in", 0, false},
    {kCmdCancelStockIn, "取消入库", "pss_p_order_unin", 0, false},
    {kCmdVerify, "审核", "pss_p_order_verify", 0, false},
    {kCmdUnverify, "取消审核", "pss_p_order_unverify", 0, true},
    {kCmdUploadPictures, "上传照片", "wms_io_pic", 8, false},
};

PssOrderListButtons PurchaseButtonStates(const CString& state)
{
    const PurchaseListButtons b = PurchaseListButtonStates(state);
    return {b.invalidate, b.remove,    b.submit, b.unsubmit, b.approve,
            b.unapprove,  b.stockIn, b.unstockIn, b.verify, b.unverify};
}

constexpr PssOrderListVariant kPurchase = {
    .table = "PSS_P_ORDER",
    .list = PurchaseList::kList,
    .layout = "ui_pss_p_order",
    .profileSection = "/pss_p_order_mg",
    .editorKind = "purchase",
    .queryPath = "/api/queryPSSPOrder",
    .updatePath = "/api/updatePSSPOrder",
    .invalidPath = "/api/invalidPSSPOrder",
    .deletePath = "/api/deletePSSPOrder",
    .verifyPath = "/api/verifyPSSPOrder",
    .unverifyPath = "/api/unverifyPSSPOrder",
    .approval = {"/api/submitPSSPOrder", "/api/unsubmitPSSPOrder", "/api/approvePSSPOrder",
                 "/api/unapprovePSSPOrder"},
    .move = {kCmdStockIn, kCmdCancelStockIn, "的入库单做【入库】操作吗？", "的入库单做【取消入库】操作吗？",
             "/api/inPSSPOrder", "/api/uninPSSPOrder"},
    .columns = kPurchaseColumns,
    .buttons = kPurchaseButtons,
    .exportTemplateId = 1402,
    .supplierFlags = 0,
    .stateFlags = 0x2,
    .buttonStates = &PurchaseButtonStates,
};

} // namespace

PurchaseListButtons PurchaseListButtonStates(const CString& s)
{
    PurchaseListButtons b;
    if (s.IsEmpty())
        return b;
    if (s == "invalid") {
        b.remove = true;
        return b;
    }
    if (s == "verified") {
        b.unverify = true;
        return b;
    }
    b.invalidate = s == "1" || s == "2" || s == "6";
    b.submit = s == "1";
    b.unsubmit = s == "2";
    b.approve = s == "2";
    b.unapprove = s == "3";
    b.stockIn = s == "3" || s == "6";
    b.unstockIn = s == "4" || s == "7";
    b.verify = s != "1";
    return b;
}

CRZPSSPurchaseOrderMgSubDlg::CRZPSSPurchaseOrderMgSubDlg(CWnd* pParentWnd) : CRZPSSOrderListPage(pParentWnd, kPurchase)
{
}
