/*
 * Sets up the list of purchase orders almost wholly as data: columns, tool buttons, server paths,
 * events and the approval and stock moves are gathered in one constant row that the constructor
 * hands to the shared list page. The one piece of logic is PurchaseListButtonStates, which the row
 * carries as a function pointer and which turns an order's state into the set of usable buttons. A
 * page registration ties the class to its tab and menu tile.
 */
#include "Tavo/pss/orders/RZPSSPurchaseOrderMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"

namespace
{

using PurchaseList = CRZPSSPurchaseOrderMgSubDlg;

constexpr const char* kPurchaseColumns[] = {
    "making_time",   "in_time",          "order_number",   "i_type",    "warehouse_name", "pss_state",
    "supplier_name", "supplier_contact", "supplier_phone", "total_fee", "remark",         "created_time",
};

// Each button joins a command id to the right it needs. kCmdStockIn and kCmdCancelStockIn appear
// again in the .move part of kPurchase, which gives them their question and path, so the ids in
// both places have to agree.
const ToolButtonDef kPurchaseButtons[] = {
    {.id = kCmdNew, .caption = "新建", .right = "pss_p_order_new"},
    {.id = kCmdInvalidateEntry, .caption = "作废", .right = "pss_p_order_invalid"},
    {.id = kCmdDelete, .caption = "删除", .right = "pss_p_order_delete"},
    {.id = kCmdSubmit, .caption = "申请审批", .right = "pss_p_order_submit", .gap = 8},
    {.id = kCmdUnsubmit, .caption = "取消申请", .right = "pss_p_order_unsubmit"},
    {.id = kCmdApprove, .caption = "审批", .right = "pss_p_order_approve"},
    {.id = kCmdUnapprove, .caption = "取消审批", .right = "pss_p_order_unapprove"},
    {.id = kCmdStockIn, .caption = "入库", .right = "pss_p_order_in"},
    {.id = kCmdCancelStockIn, .caption = "取消入库", .right = "pss_p_order_unin"},
    {.id = kCmdVerify, .caption = "审核", .right = "pss_p_order_verify"},
    {.id = kCmdUnverify, .caption = "取消审核", .right = "pss_p_order_unverify", .padded = true},
    {.id = kCmdUploadPictures, .caption = "上传照片", .right = "wms_io_pic", .gap = 8},
};

// Only the plain list actions have their paths here; those for submitting and approving stand in
// .approval of kPurchase, and those for the stock move in .move.
const ApiPathDef kPurchasePaths[] = {
    {kPathMainQuery, "/api/queryPSSPOrder"},    {kPathUpdate, "/api/updatePSSPOrder"},
    {kPathInvalidate, "/api/invalidPSSPOrder"}, {kPathDelete, "/api/deletePSSPOrder"},
    {kPathVerify, "/api/verifyPSSPOrder"},      {kPathUnverify, "/api/unverifyPSSPOrder"},
};

// An order its editor saved (new or changed) is re-read into the list at once: the editor
// publishes its saves under the table's name.
const char* const kPurchaseEvents[] = {"pss_p_order"};

// The row and the arrays it names have static storage, so they outlive every page built from them.
const PssOrderListVariant kPurchase = {
    .page = {.table = "PSS_P_ORDER",
             .mainList = PurchaseList::kList,
             .uiTable = "ui_pss_p_order",
             .stateField = "pss_state",
             .profileSection = "/pss_p_order_mg",
             .paths = kPurchasePaths,
             .events = kPurchaseEvents,
             .tools = kPurchaseButtons,
             .columns = kPurchaseColumns,
             .layout = ListLayout::Own,
             .uneditableGrid = true},
    .editorKind = "purchase",
    .approval = {"/api/submitPSSPOrder", "/api/unsubmitPSSPOrder", "/api/approvePSSPOrder",
                 "/api/unapprovePSSPOrder"},
    .move = {kCmdStockIn, kCmdCancelStockIn, "的入库单做【入库】操作吗？", "的入库单做【取消入库】操作吗？",
             "/api/inPSSPOrder", "/api/uninPSSPOrder"},
    .exportTemplateId = 1402,
    .supplierFlags = 0,
    .stateFlags = 0x2,
    .buttonStates = &PurchaseListButtonStates,
};

} // namespace

PssOrderListButtons PurchaseListButtonStates(const CString& s)
{
    // An empty state gets the button set exactly as it is default-built.
    PssOrderListButtons b;
    if (s.IsEmpty())
        return b;
    // "invalid" and "verified" must return before the tests below, because the verify test accepts
    // every state except "1" and would switch that button on for both.
    if (s == "invalid") {
        b.remove = true;
        return b;
    }
    if (s == "verified") {
        b.unverify = true;
        return b;
    }
    // Several buttons can be on at once. State "2" gives invalidate, unsubmit, approve and verify;
    // "3" gives unapprove, move and verify; "6" gives invalidate, move and verify; "4" gives
    // unmove and verify.
    b.invalidate = s == "1" || s == "2" || s == "6";
    b.submit = s == "1";
    b.unsubmit = s == "2";
    b.approve = s == "2";
    b.unapprove = s == "3";
    b.move = s == "3" || s == "6";
    b.unmove = s == "4" || s == "7";
    // The only test by exclusion: a state that no other line mentions, such as "5", still gets
    // this button and no other.
    b.verify = s != "1";
    return b;
}

CRZPSSPurchaseOrderMgSubDlg::CRZPSSPurchaseOrderMgSubDlg(CWnd* pParentWnd)
    : CRZPSSOrderListPage(pParentWnd, kPurchase)
{
}

template <>
const PageRegistration kPageRegistration<CRZPSSPurchaseOrderMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 350,
                                       .keys = "pss_p_order_mg",
                                       .title = "采购订单",
                                       .width = 110,
                                       .className = "CRZPSSPurchaseOrderMgSubDlg",
                                       .tile = {.icon = 336, .iconColor = kPaletteCoralTile}};
    // kRow is static, so the entry stays valid after the lambda that registers it has returned.
    RegisterPage<CRZPSSPurchaseOrderMgSubDlg>(kRow);
}};
