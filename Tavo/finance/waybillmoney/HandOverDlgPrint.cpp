// The hand-over sheet's row colours and its built-in print layout: the branch's title with
// "交账单", the number, date and totals, the waybills and a bottom bar of the clerk, the receiver,
// the lister and the print date. The print preview uses the layout when no template exists.

#include "Tavo/finance/waybillmoney/HandOverDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/finance/statements/StatementPrintLayout.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/CodePage.h"
#include "src/DateTime.h"

#include <memory>

namespace
{

// The money cells coloured in every row.
const struct {
    const char* column;
    COLORREF background;
} kMoneyCells[] = {
    {"settlement_type", RGB(135, 206, 250)}, {"prepay", RGB(251, 160, 195)},     {"s_rebate", RGB(155, 200, 150)},
    {"total_fee", RGB(255, 153, 153)},       {"real_total_fee", RGB(135, 203, 250)},
};

void SetPrintValue(CControlItem* item, const CString& value)
{
    if (item == nullptr)
        return;
    item->value = value;
    item->raw_value = value;
}

} // namespace

void CHandOverDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr)
        return;
    const bool colouring = !DialogEnvironment().IsRowColoringOff();
    if (record->GetValue("is_invalid") == "1") {
        grid->SetRowTextColor(rowId, RGB(128, 128, 128));
        grid->SetRowBkColor(rowId, RGB(250, 250, 250));
    } else if (record->GetValue("is_closed") == "1") {
        grid->SetRowTextColor(rowId, RGB(96, 96, 96));
        grid->SetRowBkColor(rowId, RGB(204, 204, 204));
    } else if (!colouring) {
        grid->SetRowTextColor(rowId, m_textColor);
        grid->SetRowBkColor(rowId, 0);
    } else if (record->GetValue("settlement_type").str().find("prepay") != std::string::npos) {
        grid->SetRowTextColor(rowId, RGB(10, 10, 10));
        grid->SetRowBkColor(rowId, RGB(152, 245, 152));
    }
    if (!colouring)
        return;
    for (int index = 0; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        if (column == nullptr)
            continue;
        for (const auto& cell : kMoneyCells) {
            if (column->Name() != cell.column)
                continue;
            grid->SetItemTextColor(rowId, index, RGB(10, 10, 10));
            grid->SetItemBkColor(rowId, index, cell.background);
        }
    }
}

CControlItem* CHandOverDlg::BuildPrintLayout(const CString& /*printType*/, int landscape)
{
    const int W = landscape ? 2970 : 2100;
    const int H = landscape ? 2100 : 2970;
    const int a = (W - 204) / 6;
    std::unique_ptr<CControlItem> root(NewStatementPrintRoot("HAND_OVER", W, H));
    root->bk_color = RGB(240, 240, 240);
    root->text_color = RGB(16, 16, 16);

    const std::string branch = theSession != nullptr ? platform::Utf8ToGbkString(theSession->departmentTitle.str())
                                                     : std::string();
    if (CControlItem* title = AddStatementPrintItem(*root, "title", (branch + "交账单").c_str(), "text", "string",
                                                    CRect(100, 50, W - 100, 190), CRect(), 0, kPrintAlignCentre)) {
        title->name_font_size = title->value_font_size = 18;
        title->name_font_weight = title->value_font_weight = 600;
    }
    (void)AddStatementPrintItem(*root, "number", "单　　号:", "edit", "string", CRect(100, 190, 280, 260),
                                CRect(280, 190, a + 100, 260), 0x280, kPrintAlignLeft);
    (void)AddStatementPrintItem(*root, "submit_date", "交账日期:", "edit", "string", CRect(a + 100, 190, a + 280, 260),
                                CRect(a + 280, 190, 2 * a + 100, 260), 0x280, kPrintAlignRight);
    (void)AddStatementPrintItem(*root, "amount", "合计金额:", "edit", "float", CRect(2 * a + 100, 190, 2 * a + 280, 260),
                                CRect(2 * a + 280, 190, 3 * a + 100, 260), 0x280, kPrintAlignCentre);
    (void)AddStatementPrintItem(*root, "total_rebate", "回扣:", "edit", "float", CRect(3 * a + 100, 190, 3 * a + 280, 260),
                                CRect(3 * a + 280, 190, 4 * a + 100, 260), 0x280, kPrintAlignCentre);
    if (CControlItem* table = AddStatementPrintItem(*root, kGrid, ":", "list", "table", CRect(100, 260, 100, 260),
                                                    CRect(100, 260, W - 100, H - 100), 0x1110, kPrintAlignLeft)) {
        if (const CControlItem* grid = FindItem(kGrid))
            for (const CControlItem* column : grid->GetChildren()) {
                if (column->name.IsEmpty())
                    continue;
                auto* copy = new CControlItem;
                copy->CopyFrom(column);
                if (!table->AddChild(copy))
                    delete copy;
            }
        if (table->GetChildCount() == 0) {
            table->ui_table = kGridLayout;
            BuildListColumns(table);
        }
        table->table_name = "SHIPPING_ORDER";
        table->ui_table = "SHIPPING_ORDER";
        table->row_height = m_minLineHeight;
        AlignListColumns(table);
        StretchPrintColumns(*table);
    }
    CControlItem* bar = AddStatementPrintItem(*root, "bottom_bar", "", "container", "", CRect(),
                                              CRect(100, H - 100, W - 100, H - 30), 0, kPrintAlignLeft);
    if (bar != nullptr) {
        (void)AddStatementPrintItem(*bar, "op_name", "交账人:", "edit", "string", CRect(100, H - 100, 280, H - 30),
                                    CRect(280, H - 100, a + 100, H - 30), 0x280, kPrintAlignLeft);
        (void)AddStatementPrintItem(*bar, "approver", "收账人:", "edit", "string",
                                    CRect(a + 100, H - 100, a + 280, H - 30), CRect(a + 280, H - 100, 2 * a + 100, H - 30),
                                    0x280, kPrintAlignLeft);
        SetPrintValue(AddStatementPrintItem(*bar, "lister", "制表人:", "edit", "string",
                                            CRect(2 * a + 145, H - 100, 2 * a + 325, H - 30),
                                            CRect(2 * a + 325, H - 100, 2 * a + 550, H - 30), 0x280, kPrintAlignLeft),
                      theSession != nullptr ? theSession->employeeName : CString());
        SetPrintValue(AddStatementPrintItem(*bar, "print_date", "打印日期: ", "edit", "string",
                                            CRect(W - 505, H - 100, W - 325, H - 30),
                                            CRect(W - 325, H - 100, W - 100, H - 30), 0x280, kPrintAlignLeft),
                      CString(GetTodayString().c_str()));
    }
    return root.release();
}
