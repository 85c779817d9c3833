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

PssOrderEditorButtons SalesEditorButtons(const PssOrderEditorSituation& s)
{
    const SalesOrderButtons b = SalesOrderButtonStates({.state = s.state,
                                                        .newMode = s.newMode,
                                                        .editMode = s.editMode,
                                                        .pendingChanges = s.pendingChanges,
                                                        .savedId = s.savedId,
                                                        .hasGrid = s.hasGrid,
                                                        .hasLines = s.hasLines,
                                                        .lineSelected = s.lineSelected});
    return {b.goodsLabels, b.palletLabels, b.copyLine, b.deleteLine, b.addLine, b.modify, b.save, b.stockOut};
}

// The header, in the order its fields take their control ids.
// clang-format off
constexpr FormField kSalesFields[] = {
    {.name = "making_time", .kind = "date", .at = {1, 0}},
    {.name = "p_out_time", .kind = "date", .at = {1, 1}},
    {.name = "out_time", .fmt = kFmtReadOnly, .at = {1, 2}},
    {.name = "warehouse_name", .fmt = kFmtReadOnly, .at = {1, 3}},
    {.name = "order_number", .at = {1, 4}},
    {.name = "customer_name", .span = 2, .fmt = kFmtReadOnly, .at = {2, 0}},
    {.name = "consignee_contact", .at = {2, 2}},
    {.name = "consignee_phone", .at = {2, 3}},
    {.name = "pss_state", .fmt = kFmtReadOnly, .at = {2, 4}},
    {.name = "carrier_name", .kind = "combo", .at = {3, 0}},
    {.name = nullptr, .kind = "carrier", .at = {3, 1}},
    {.name = "total_fee", .fmt = kFmtReadOnly, .at = {3, 4}, .height = kPssOrderTallRow},
    {.name = "freight_fee", .at = {4, 0}, .height = kPssOrderTallRow},
    {.name = "is_freight_share", .kind = "checkbox", .at = {4, 1}, .height = kPssOrderTallRow},
    {.name = "stevedore", .kind = "combo", .at = {4, 2}, .height = kPssOrderTallRow},
    {.name = "loading_fee", .at = {4, 3}, .height = kPssOrderTallRow},
    {.name = "is_loading_share", .kind = "checkbox", .at = {4, 4}, .height = kPssOrderTallRow},
    {.name = "o_type", .kind = "combo", .fmt = kFmtReadOnly, .at = {5, 0}},
    {.name = "receiver", .kind = "combo", .at = {5, 1}},
    {.name = "remark", .span = 2, .at = {5, 2}},
    {.name = "op_name", .fmt = kFmtReadOnly, .at = {5, 4}},
};
// clang-format on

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
    .buttonStates = &SalesEditorButtons,
    .cellEditable = nullptr,
    .form = {.layout = "ui_pss_s_order",
             .goodsLayout = "ui_pss_s_order_goods_list",
             .alias = nullptr,
             .formCaptionBottom = 0,
             .partyIdField = "customer_id",
             .titleName = "pss_s_order_title",
             .titleType = "title",
             .titleAlign = kAlignMiddle | kAlignCenter,
             .fields = kSalesFields,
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

std::unique_ptr<CMyDialog> CRZPSSSalesOrderDlg::MakeForOpener(const DialogOpenArgs& args)
{
    return MakePssOrderEditor<CRZPSSSalesOrderDlg>(args);
}

int CRZPSSSalesOrderDlg::OnCommandId(int code, int id)
{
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
        UpdateButtons();
        return 1;
    default:
        return CRZPSSOrderEditor::OnCommandId(code, id);
    }
}
