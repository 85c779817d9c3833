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
const PssOrderField kSalesFields[] = {
    {.name = "making_time",       .kind = "date",     .column = 0, .row = 1},
    {.name = "p_out_time",        .kind = "date",     .column = 1, .row = 1},
    {.name = "out_time",          .kind = "edit",     .column = 2, .row = 1, .readOnly = true},
    {.name = "warehouse_name",    .kind = "edit",     .column = 3, .row = 1, .readOnly = true},
    {.name = "order_number",      .kind = "edit",     .column = 4, .row = 1},
    {.name = "customer_name",     .kind = "edit",     .column = 0, .row = 2, .readOnly = true, .wide = true},
    {.name = "consignee_contact", .kind = "edit",     .column = 2, .row = 2},
    {.name = "consignee_phone",   .kind = "edit",     .column = 3, .row = 2},
    {.name = "pss_state",         .kind = "edit",     .column = 4, .row = 2, .readOnly = true, .stateColour = true},
    {.name = "carrier_name",      .kind = "combo",    .column = 0, .row = 3},
    {.name = nullptr,             .kind = "carrier",  .column = 1, .row = 3},
    {.name = "total_fee",         .kind = "edit",     .column = 4, .row = 3, .readOnly = true, .tall = true},
    {.name = "freight_fee",       .kind = "edit",     .column = 0, .row = 4, .tall = true},
    {.name = "is_freight_share",  .kind = "checkbox", .column = 1, .row = 4, .tall = true},
    {.name = "stevedore",         .kind = "combo",    .column = 2, .row = 4, .tall = true},
    {.name = "loading_fee",       .kind = "edit",     .column = 3, .row = 4, .tall = true},
    {.name = "is_loading_share",  .kind = "checkbox", .column = 4, .row = 4, .tall = true},
    {.name = "o_type",            .kind = "combo",    .column = 0, .row = 5, .readOnly = true},
    {.name = "receiver",          .kind = "combo",    .column = 1, .row = 5, .employees = true},
    {.name = "remark",            .kind = "edit",     .column = 2, .row = 5, .wide = true},
    {.name = "op_name",           .kind = "edit",     .column = 4, .row = 5, .readOnly = true},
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
