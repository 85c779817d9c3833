#include "Tavo/pss/sales/RZPSSSalesOrderDlg.h"

#include "Tavo/controls/WindowMessages.h"
#include "Tavo/pss/sales/SalesOrderRules.h"

namespace
{

constexpr const char* kSalesLineColumns[] = {
    "number",  "name",     "spec",  "quantity",     "unit",         "lc",     "batch",
    "s_price", "subtotal", "descr", "item_freight", "item_loading", "remark",
};

constexpr PssCellEditor kSalesCellEditors[] = {
    {"number", "edit", "string", 0, true},
    {"pallet_number", "edit", "string", 16, false},
    {"remark", "edit", "string", 255, false},
    {"production_date", "date", "datetime", 0, false},
    {"expiry_date", "date", "datetime", 0, false},
    {"grade", "edit", "string", 0, false},
    {"goods_source", "edit", "string", 0, false},
    {"p_price", "edit", "money", 0, false},
    {"s_price", "edit", "money", 0, false},
    {"p_l", "edit", "float", 0, false},
    {"p_w", "edit", "float", 0, false},
    {"p_h", "edit", "float", 0, false},
    {"l", "edit", "float", 0, false},
    {"w", "edit", "float", 0, false},
    {"h", "edit", "float", 0, false},
    {"p_area", "edit", "float", 0, false},
    {"area", "edit", "float", 0, false},
    {"weight", "edit", "float", 0, false},
    {"volume", "edit", "float", 0, false},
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
    .cellEditors = kSalesCellEditors,
    .prints = kSalesPrints,
    .move = {kCmdStockOut, "warehouse_out_button", "出库"},
    .buttonStates = &SalesEditorButtons,
    .cellEditable = nullptr,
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
