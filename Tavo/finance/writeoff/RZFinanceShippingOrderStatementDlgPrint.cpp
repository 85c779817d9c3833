// The waybill statement's built-in print layout: a title, one header row, the lines and a bottom
// bar of signatures, the operator, the print date and the bank details. The print preview uses
// it when the user has no template, and the template designer starts from it; the designer
// builds it without a window or a record.

#include "Tavo/finance/writeoff/RZFinanceShippingOrderStatementDlg.h"

#include "Tavo/finance/statements/StatementPrintLayout.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <memory>

CControlItem* CRZFinanceShippingOrderStatementDlg::BuildPrintLayout(const CString& /*printType*/, int landscape)
{
    const int W = landscape ? 2970 : 2100;
    const int H = landscape ? 2100 : 2970;
    std::unique_ptr<CControlItem> root(NewStatementPrintRoot(m_tableName, W, H));

    // The title: the branch's, or the customer's when the statement asks for it.
    const CControlItem* custom = FindItem("title_use_custom");
    const bool customerTitle =
        custom != nullptr && custom->GetValue() == "1" && FindItemIn(m_tableName, "customer_name") != nullptr;
    if (CControlItem* heading = AddStatementPrintItem(
            *root, "title", StatementPrintTitle(customerTitle ? GetItemValue(m_tableName, "customer_name") : CString()),
            "text", "string", CRect(100, 50, W - 100, 190), CRect(), 0, kPrintAlignCentre)) {
        heading->name_font_name = "微软雅黑";
        heading->value_font_name = "微软雅黑";
        heading->name_font_size = 18;
        heading->value_font_size = 18;
        heading->name_font_weight = 600;
        heading->value_font_weight = 600;
    }
    (void)AddStatementPrintItem(*root, "statement_start_date", "账单周期:", "edit", "string", CRect(80, 190, 230, 260),
                                CRect(230, 190, 422, 260), 0x280, kPrintAlignLeft);
    (void)AddStatementPrintItem(*root, "statement_date", "至", "edit", "string", CRect(422, 190, 459, 260),
                                CRect(459, 190, 651, 260), 0x280, kPrintAlignLeft);
    const bool taxed = StatementPrintAmount(GetItemValue(m_tableName, "tax_value")) > 0;
    (void)AddStatementPrintItem(*root, taxed ? "tax_value" : "receivable", "应收:", "edit", "money",
                                CRect(651, 190, 761, 260), CRect(761, 190, 881, 260), 0x280, kPrintAlignRight);
    int x = 881;
    if (taxed) {
        if (CControlItem* rate = AddStatementPrintItem(*root, "tax_rate", "税率:", "edit", "string",
                                                       CRect(881, 190, 1031, 260), CRect(1031, 190, 1181, 260), 0x202,
                                                       kPrintAlignRight)) {
            rate->length = 16;
            rate->value = StatementTaxRateText(GetItemValue(m_tableName, "tax_rate"));
        }
        x = 1181;
    }
    int y = x;
    if (StatementPrintAmount(GetItemValue(m_tableName, "collect_fee")) > 0) {
        (void)AddStatementPrintItem(*root, "collect_fee", "代收款:", "edit", "money", CRect(x, 190, x + 130, 260),
                                    CRect(x + 130, 190, x + 250, 260), 0x280, kPrintAlignRight);
        y = x + 250;
    }
    (void)AddStatementPrintItem(*root, "customer_name", "客户名称:", "edit", "string", CRect(y, 190, y + 150, 260),
                                CRect(y + 150, 190, W - 690, 260), 0, kPrintAlignCentre);
    (void)AddStatementPrintItem(*root, "customer_phone", "客户电话:", "edit", "string",
                                CRect(W - 690, 190, W - 540, 260), CRect(W - 540, 190, W - 300, 260), 0x200,
                                kPrintAlignRight);
    (void)AddStatementPrintItem(*root, "number", "单号:", "edit", "string", CRect(W - 380, 190, W - 230, 260),
                                CRect(W - 230, 190, W + 10, 260), 0x200, kPrintAlignRight);
    if (CControlItem* list = AddStatementPrintItem(*root, m_itemTable, "对账单明细", "list", "table",
                                                   CRect(100, 260, 100, 260), CRect(100, 260, W - 100, H - 100),
                                                   0x1110, kPrintAlignLeft)) {
        list->ui_table = kLineLayout;
        list->row_height = m_minLineHeight;
        BuildListColumns(list);
        AlignListColumns(list);
        StretchPrintColumns(*list);
    }
    AddStatementPrintBottomBar(*root, W, H);
    return root.release();
}
