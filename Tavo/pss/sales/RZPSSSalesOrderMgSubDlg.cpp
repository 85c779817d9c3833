/*
 * Describes the sales order list to the shared order list page and registers it as a page. The
 * class overrides nothing: the tables below are constant data, gathered in kSales and handed to
 * CRZPSSOrderListPage by the constructor. SalesListButtonStates goes along as a function pointer,
 * so the sales rules for the workflow buttons reach the shared page as data too.
 */
#include "Tavo/pss/sales/RZPSSSalesOrderMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/pss/sales/SalesOrderRules.h"

namespace
{

using SalesList = CRZPSSSalesOrderMgSubDlg;

// pss_state is also the stateField in kSales, so renaming that column means changing both.
constexpr const char* kSalesColumns[] = {
    "making_time", "out_time",  "order_number", "o_type",       "warehouse_name",
    "pss_state",   "total_fee", "remark",       "created_time",
};

// Each entry pairs a command with the right it is tied to. kCmdStockOut and kCmdCancelStockOut
// appear again in kSales.move, so a different id has to be set in both places.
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

// The approval steps and the stock moves are not in this table; their addresses stand in kSales
// under .approval and .move.
const ApiPathDef kSalesPaths[] = {
    {kPathMainQuery, "/api/queryPSSSOrder"},    {kPathUpdate, "/api/updatePSSSOrder"},
    {kPathInvalidate, "/api/invalidPSSSOrder"}, {kPathDelete, "/api/deletePSSSOrder"},
    {kPathVerify, "/api/verifyPSSSOrder"},      {kPathUnverify, "/api/unverifyPSSSOrder"},
};

// An order its editor saved (new or changed) is re-read into the list at once: the editor
// publishes its saves under the table's name.
const char* const kSalesEvents[] = {"pss_s_order"};

// Designated initialisers must follow the order in which the struct declares its members, or the
// code does not compile. The two questions in .move begin with 的, so they are sentence endings
// that need the chosen order named in front. The stock-out address is the one
// CRZPSSSalesOrderDlg::StockOut posts to.
const PssOrderListVariant kSales = {
    .page = {.table = "PSS_S_ORDER",
             .mainList = SalesList::kList,
             .uiTable = "ui_pss_s_order",
             .stateField = "pss_state",
             .profileSection = "/pss_s_order_mg",
             .paths = kSalesPaths,
             .events = kSalesEvents,
             .tools = kSalesButtons,
             .columns = kSalesColumns,
             .layout = ListLayout::Own,
             .uneditableGrid = true},
    .editorKind = "sales",
    .approval = {"/api/submitPSSSOrder", "/api/unsubmitPSSSOrder", "/api/approvePSSSOrder",
                 "/api/unapprovePSSSOrder"},
    .move = {kCmdStockOut, kCmdCancelStockOut, "的出库单做【出库】操作吗？", "的出库单做【取消出库】操作吗？",
             "/api/outPSSSOrder", "/api/unoutPSSSOrder"},
    .exportTemplateId = 1933,
    .supplierFlags = 0x8,
    .stateFlags = 0x203,
    .buttonStates = &SalesListButtonStates,
};

} // namespace

CRZPSSSalesOrderMgSubDlg::CRZPSSSalesOrderMgSubDlg(CWnd* pParentWnd) : CRZPSSOrderListPage(pParentWnd, kSales)
{
}

// className repeats the class name as plain text, which the compiler does not check against the
// template argument; renaming the class means changing both.
template <>
const PageRegistration kPageRegistration<CRZPSSSalesOrderMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 351,
                                       .keys = "pss_s_order_mg",
                                       .title = "销售订单",
                                       .width = 110,
                                       .className = "CRZPSSSalesOrderMgSubDlg",
                                       .tile = {.icon = 336, .iconColor = kPaletteCoralTile}};
    // kRow is static, so a reference kept to it stays valid after the lambda has returned.
    RegisterPage<CRZPSSSalesOrderMgSubDlg>(kRow);
}};
