// The sorting order's header form: the title, five columns of fields defined by the sorting UI
// table, the place of the grid sheet, the receivable-fee lines of the company's sorting fee items
// and the button row.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/wms/sorting/RZWMSSortingDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/wms/orders/WmsFormRows.h"
#include "src/params/ParamItem.h"

namespace
{

// These two fields are placed from the fourth column on, which leaves the first three columns of
// that row to the section title.
constexpr FormField kSortingRow1[] = {{.name = "contract_number", .length = 32},
                                      {.name = "note_number", .length = 32}};
constexpr FormField kSortingRow2[] = {{.name = "making_time", .kind = "date"},
                                      {.name = "op_time", .fmt = kFmtReadOnly},
                                      {.name = "warehouse_name", .fmt = kFmtReadOnly, .length = 32}};
// The spans 2, 1 and 2 add up to the form's five columns.
constexpr FormField kSortingRow3[] = {{.name = "customer_name", .span = 2, .fmt = kFmtReadOnly, .length = 64},
                                      {.name = "customer_code", .fmt = kFmtReadOnly, .length = 16},
                                      {.name = "remark", .span = 2, .length = 128}};

} // namespace

// This can run more than once on the same dialog. The form and the buttons are looked up before
// they are made, so a repeated call lays out the existing ones again.
CControlItem* CRZWMSSortingDlg::BuildForm()
{
    const CDialogEnvironment& session = DialogEnvironment();
    const UITableDef* uiTable = theTableContainer.FindUITable("ui_wms_sorting");
    const int width = m_requestedWidth;
    const int height = m_requestedHeight;
    const int m = margin;
    const int h = rowHeight;
    // A fifth of the width inside both margins, less 8: a width of 1008 with margin 20 gives
    // columns of 192.
    const int cw = (width - 2 * m - 8) / 5;

    CControlItem* form = FindItem(m_tableName);
    if (!form) {
        form = NewOrderForm(m_tableName, CRect(0, formTop, width, height));
        for (const char* name : {"warehouse_id", "id", "customer_id", "department_id"})
            (void)form->AddItem(name, "", "", "id", "", 0);
        // Copied only when the form is created, so a later call does not overwrite what the form
        // holds by then. The id and customer_id items get no value here.
        form->FindItemSz("warehouse_id")->value = m_record.GetValue("warehouse_id");
        form->FindItemSz("department_id")->value = m_record.GetValue("department_id");
        AddItem(form);
    }

    const int y0 = formTop;
    (void)PlaceOrderTitle(*this, "wms_out_order_title",
                          session.GetWmsEditorOptions().formTitle + "【分拣单】",
                          CRect(m, y0, width - m, y0 + h));

    const int y1 = y0 + h;
    AddFormTitleBar(*form, "base_info_title", "基本信息", CRect(m, y1, width - m, y1 + h));
    (void)PlaceFormRow(*this, *form, uiTable, kSortingRow1, m + 3 * cw, y1, h, cw, false);
    const int y2 = y1 + h;
    (void)PlaceFormRow(*this, *form, uiTable, kSortingRow2, m, y2, h, cw, false);
    const int y3 = y2 + h;
    (void)PlaceFormRow(*this, *form, uiTable, kSortingRow3, m, y3, h, cw, false);

    // OnInitDialog creates the sheet window from these three values, so they have to be computed
    // before it gets there.
    sheetX = m;
    sheetY = y3 + h + 4;
    // The sheet takes what the rows above and the fee and button rows below leave over. With a
    // height of 760 and a captionBand of 30 it is 384 high, the fee title stands at 548, the fee
    // lines start at 580 and the buttons at 690.
    sheetHeight = height - 3 * h - buttonRowHeight - captionBand - sheetY - 40;
    const int barY = sheetY + sheetHeight + 4;
    AddFormTitleBar(*form, "recv_fee_title", "应收费用", CRect(m, barY, width - m, barY + h));
    // The fee lines of form w4, of the company's sorting fee items, in the sorting form's rows.
    if (const CAPPParamItem* feeItems = session.GetOrderFeeItems("WMS_SORTING");
        feeItems && !feeItems->children.empty()) {
        (void)BuildFeeSectionW4(form, uiTable, *feeItems, barY + h, 80, (width - 2 * m - 8) / 8 - 80, false);
        StyleInfoItems(form);
    }
    StyleFormItems(form);
    BuildButtonRow();
    return form;
}

void CRZWMSSortingDlg::BuildButtonRow()
{
    const int m = margin;
    // Centres a button 30 high in the button row: 10 below the row's top when the row is 50 high.
    const int y = m_requestedHeight - captionBand - buttonRowHeight + (buttonRowHeight - 30) / 2;
    int x = 28;
    // The edit buttons end at x 181 and the prints then start at 230. Without either right the
    // prints move left to 28.
    if (HasPermission("wms_sorting_new") || HasPermission("wms_sorting_update")) {
        if (!FindItemById(kCmdModify))
            (void)AddButtonItem("alter_button", "修改", kCmdModify, 28, y, 72, 30);
        if (!FindItemById(kCmdSave))
            (void)AddButtonItem("save_button", "保存", kCmdSave, 109, y, 72, 30);
        x = 230;
    }
    const struct {
        int id;
        const char* caption;
    } prints[] = {{kCmdPrintStockOutNote, "打印出库单"},
                  {kCmdPrint, "打印分拣单"},
                  {kCmdPrintStockInNote, "打印入库单"}};
    for (const auto& print : prints) {
        if (!FindItemById(print.id))
            (void)AddButtonItem("print_button", print.caption, print.id, x, y, 108, 30);
        // The position advances even when the button already exists, so each print keeps its
        // place: 230, 346 and 462, or 28, 144 and 260. Buttons are 108 wide, which leaves gaps of
        // 8.
        x += 116;
    }
    if (!FindItemById(kCmdExit))
        (void)AddButtonItem("exit_button", "退出", kCmdExit, m_requestedWidth - m - 9 - 72, y, 72, 30);
}
