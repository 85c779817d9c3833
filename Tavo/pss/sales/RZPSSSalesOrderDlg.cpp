/*
 * Fits the shared order editor to sales orders. One constant variant holds the names, server
 * paths, rights, columns, print commands and form settings, and the constructor passes it to the
 * base class. Commands enter through OnCommandId, where the right is tested first, then the cases
 * special to this editor are handled, and the rest falls through to the base.
 */
#include "Tavo/pss/sales/RZPSSSalesOrderDlg.h"

#include "Tavo/controls/WindowMessages.h"
#include "Tavo/pss/sales/SalesOrderRules.h"
#include "Tavo/schema/registry/ItemFlags.h"

namespace
{

constexpr const char* kSalesLineColumns[] = {
    "number",  "name",     "spec",  "quantity",     "unit",         "lc",     "batch",
    "s_price", "subtotal", "descr", "item_freight", "item_loading", "remark",
};

constexpr PssOrderPrint kSalesPrints[] = {
    {kCmdPrintDeliveryNote, "打印送货单", "pss_delivery_order"},
    {kCmdPrint, "打印出库单", "pss_s_order"},
};

// On the left stand the roles a header field can play in an order editor, on the right the field
// that plays it in a sales order.
constexpr PssOrderHeaderFields kSalesHeader = MakePssOrderHeader({
    .titleRow = nullptr,
    .plannedTime = "p_out_time",
    .movedTime = "out_time",
    .party = "customer_name",
    .partyContact = "consignee_contact",
    .partyPhone = "consignee_phone",
    .besidePhone = "pss_state",
    .handlingFee = "loading_fee",
    .handlingShare = "is_loading_share",
    .orderType = "o_type",
    .employee = "receiver",
});

// p_out_time, o_type and receiver are named both in kSalesHeader and here, so renaming one of
// these fields means changing both places. kTable and kGoodsList come from the class, which its
// form code uses as well.
const PssOrderEditorVariant kSalesOrderEditor = {
    .caption = "销售订单",
    .table = CRZPSSSalesOrderDlg::kTable,
    .goodsList = CRZPSSSalesOrderDlg::kGoodsList,
    .printType = "pss_s_order",
    .queryPath = "/api/queryPSSSOrder",
    .insertPath = "/api/insertPSSSOrder",
    .updatePath = "/api/updatePSSSOrder",
    .deleteLinesPath = "/api/deletePSSSOrderGoodsList",
    .plannedTimeField = "p_out_time",
    .typeField = "o_type",
    .employeeTag = "receiver",
    .unsavedPrintWarning = "该销售订单还没有保存，请先保存后再打印!",
    .rights = {"pss_s_order_new", "pss_s_order_update", "pss_s_order_out"},
    .lineColumns = kSalesLineColumns,
    .cellEditors = {},
    .prints = kSalesPrints,
    .move = {kCmdStockOut, "warehouse_out_button", "出库"},
    .buttonStates = &SalesOrderButtonStates,
    .cellEditable = nullptr,
    .form = {.layout = "ui_pss_s_order",
             .goodsLayout = "ui_pss_s_order_goods_list",
             .alias = nullptr,
             .formCaptionBottom = 0,
             .partyIdField = "customer_id",
             .titleName = "pss_s_order_title",
             .titleType = "title",
             .titleAlign = kAlignMiddle | kAlignCenter,
             .fields = kSalesHeader.Fields(),
             .checkFlags = kFmtTransparent,
             .lineBarTop = 234,
             .linesLockedState = "5",
             .palletLabelsGap = 4,
             .lineButtonFlags = kFmtUnscaled,
             .listFlags = kFmtNumeric | kFmtOwnColumns | kFmtFramed | kFmtListNoSorting,
             .listCaption = {.top = 28, .width = 200, .height = 0}},
};

} // namespace

CRZPSSSalesOrderDlg::CRZPSSSalesOrderDlg(CWnd* pParentWnd) : CRZPSSOrderEditor(pParentWnd, kSalesOrderEditor)
{
}

CRZPSSSalesOrderDlg::~CRZPSSSalesOrderDlg() = default;

// The caller owns the editor it gets back.
std::unique_ptr<CMyDialog> CRZPSSSalesOrderDlg::MakeForOpener(const DialogOpenArgs& args)
{
    return MakePssOrderEditor<CRZPSSSalesOrderDlg>(args);
}

// A result of 1 tells the caller that the command has been dealt with.
int CRZPSSSalesOrderDlg::OnCommandId(int code, int id)
{
    // A refused command also counts as dealt with, so neither the cases below nor the base class
    // get to run it. This test has to stay ahead of the switch.
    if (RefusedForWantOfRight(id))
        return 1;
    switch (id) {
    case kCmdAdd:
        AddGoodsFromStock();
        return 1;
    case kCmdStockOut:
        StockOut();
        return 1;
    case IDC_FORM_CANCEL:
        // Esc reloads the form from the stored order; the editor stays open.
        CMyDialog::CancelForm(code, id);
        // The reload can change the order's state, and the buttons depend on that state, so they
        // are set again afterwards.
        UpdateButtons();
        return 1;
    default:
        return CRZPSSOrderEditor::OnCommandId(code, id);
    }
}
