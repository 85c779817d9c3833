// The waybill statement's built-in print layout: a title, one header row, the lines and a bottom
// bar of signatures, the operator, the print date and the bank details. The print preview uses
// it when the user has no template, and the template designer starts from it; the designer
// builds it without a window or a record.

#include "Tavo/finance/writeoff/RZFinanceShippingOrderStatementDlg.h"

#include "Tavo/finance/statements/StatementPrintHeading.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <memory>
#include <vector>

CControlItem* CRZFinanceShippingOrderStatementDlg::BuildPrintLayout(const CString& /*printType*/,
                                                                    int landscape)
{
    const int width = landscape ? 2970 : 2100;
    const int height = landscape ? 2100 : 2970;
    std::unique_ptr<CControlItem> root(NewStatementPrintRoot(m_tableName, width, height));

    // The title: the branch's, or the customer's when the statement asks for it.
    const CControlItem* custom = FindItem("title_use_custom");
    const bool customerTitle =
        custom != nullptr && custom->GetValue() == "1" && FindItemIn(m_tableName, "customer_name") != nullptr;
    if (CControlItem* heading = AddStatementPrintItem(
            *root, "title",
            StatementPrintTitle(customerTitle ? GetItemValue(m_tableName, "customer_name") : CString()),
            "text", "string", CRect(100, 50, width - 100, 190), CRect(), 0, kAlignCenter)) {
        heading->name_font_name = "微软雅黑";
        heading->value_font_name = "微软雅黑";
        heading->name_font_size = 18;
        heading->value_font_size = 18;
        heading->name_font_weight = 600;
        heading->value_font_weight = 600;
    }
    const bool taxed = StatementPrintAmount(GetItemValue(m_tableName, "tax_value")) > 0;
    std::vector<StatementHeadingCell> cells = {
        {"statement_start_date", "账单周期:", "string", 192, 0x280, kAlignLeft},
        {"statement_date", "至", "string", 192, 0x280, kAlignLeft},
        {taxed ? "tax_value" : "receivable", "应收:", "money", 120, 0x280, kAlignRight, kAlignRight}};
    if (taxed)
        cells.push_back({"tax_rate", "税率:", "string", 150, 0x202, kAlignRight, kAlignRight});
    if (StatementPrintAmount(GetItemValue(m_tableName, "collect_fee")) > 0)
        cells.push_back({"collect_fee", "代收款:", "money", 120, 0x280, kAlignRight, kAlignRight});
    cells.insert(cells.end(),
                 {{"customer_name", "客户名称:", "string", 0, 0, kAlignCenter, kAlignCenter},
                  {"customer_phone", "客户电话:", "string", 240, 0x200, kAlignRight, kAlignRight},
                  {"number", "单号:", "string", 240, 0x200, kAlignRight, kAlignRight}});
    const std::vector<CControlItem*> added = AddStatementHeadingRow(*root, cells);
    if (CControlItem* rate = taxed ? added[3] : nullptr) {
        rate->length = 16;
        rate->value = StatementTaxRateText(GetItemValue(m_tableName, "tax_rate"));
    }
    if (CControlItem* list = AddStatementPrintItem(
            *root, m_itemTable, "对账单明细", "list", "table", CRect(100, 260, 100, 260),
            CRect(100, 260, width - 100, height - 100), 0x1110, kAlignLeft)) {
        list->ui_table = kLineLayout;
        list->row_height = m_minLineHeight;
        BuildListColumns(list);
        AlignListColumns(list);
        StretchPrintColumns(*list);
    }
    AddStatementPrintBottomBar(*root, width, height);
    return root.release();
}
