// The waybill statement's built-in print layout: a title, one header row, the lines and a bottom
// bar of signatures, the operator, the print date and the bank details. The print preview uses
// it when the user has no template, and the template designer starts from it; the designer
// builds it without a window or a record.

#include "Tavo/finance/RZFinanceShippingOrderStatementDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/schema/ControlItem.h"
#include "Tavo/schema/ControlItemContext.h"
#include "Tavo/schema/TableContainer.h"
#include "platform/CodePage.h"
#include "src/DateTime.h"
#include "src/FixedPoint.h"
#include "src/ParamItem.h"

#include <memory>
#include <string>

namespace
{

constexpr UINT kAlignLeft = 0x10000000;
constexpr UINT kAlignRight = 0x20000000;
constexpr UINT kAlignCentre = 0x40000000;

CControlItem* AddPrintItem(CControlItem& parent, const char* name, const char* caption, const char* kind,
                           const char* valueKind, const CRect& captionRect, const CRect& valueRect, UINT fmt,
                           UINT align)
{
    auto* item = new CControlItem;
    item->name = name;
    item->displayname = caption;
    item->type = kind;
    item->db_type = valueKind;
    item->name_rc = captionRect;
    item->value_rc = valueRect;
    item->fmt = fmt;
    item->namealign = align;
    item->valuealign = align;
    if (!parent.AddChild(item)) {
        delete item;
        return nullptr;
    }
    return item;
}

// The amount of a form field at 2 decimals; 0 when it is empty or unreadable.
INT64 FormAmount(const CString& text)
{
    INT64 value = 0;
    return ParseFixedPointChecked(text.str().c_str(), 2, value) ? value : 0;
}

// The text of the tax rate's constant, looked up by its code; the code itself without one.
CString TaxRateText(const CString& code)
{
    if (const CAPPParamItem* constants = ControlItemContext().FindConstantGroup("tax_rate")) {
        for (const auto& entry : constants->children) {
            if (entry->GetChildValue("code") == code.str())
                return CString(entry->GetChildValue("descr").c_str());
        }
    }
    return code;
}

} // namespace

CControlItem* CRZFinanceShippingOrderStatementDlg::BuildPrintLayout(const CString& /*printType*/, int landscape)
{
    const int W = landscape ? 2970 : 2100;
    const int H = landscape ? 2100 : 2970;
    auto root = std::make_unique<CControlItem>();
    root->name = m_tableName;
    root->type = "note";
    root->db_type = "table";
    root->name_rc.SetRect(0, 0, W, 0);
    root->value_rc.SetRect(0, 0, W, H);
    root->name_font_name = "微软雅黑";
    root->value_font_name = "微软雅黑";
    root->name_font_size = 9;
    root->value_font_size = 9;
    root->name_font_weight = 400;
    root->value_font_weight = 400;
    root->namealign = kAlignCentre;
    root->valuealign = kAlignCentre;

    // The title: the branch's, or the customer's when the statement asks for it.
    std::string title = theSession != nullptr ? platform::Utf8ToGbkString(theSession->departmentTitle.str()) : "";
    const CControlItem* custom = FindItem("title_use_custom");
    if (custom != nullptr && custom->GetValue() == "1" && FindItemIn(m_tableName, "customer_name") != nullptr)
        title = platform::Utf8ToGbkString(GetItemValue(m_tableName, "customer_name").str());
    title += "客户";
    title += "【对账单】";
    if (CControlItem* heading = AddPrintItem(*root, "title", title.c_str(), "text", "string",
                                             CRect(100, 50, W - 100, 190), CRect(), 0, kAlignCentre)) {
        heading->name_font_name = "微软雅黑";
        heading->value_font_name = "微软雅黑";
        heading->name_font_size = 18;
        heading->value_font_size = 18;
        heading->name_font_weight = 600;
        heading->value_font_weight = 600;
    }
    (void)AddPrintItem(*root, "statement_start_date", "账单周期:", "edit", "string", CRect(80, 190, 230, 260),
                       CRect(230, 190, 422, 260), 0x280, kAlignLeft);
    (void)AddPrintItem(*root, "statement_date", "至", "edit", "string", CRect(422, 190, 459, 260),
                       CRect(459, 190, 651, 260), 0x280, kAlignLeft);
    const bool taxed = FormAmount(GetItemValue(m_tableName, "tax_value")) > 0;
    (void)AddPrintItem(*root, taxed ? "tax_value" : "receivable", "应收:", "edit", "money", CRect(651, 190, 761, 260),
                       CRect(761, 190, 881, 260), 0x280, kAlignRight);
    int x = 881;
    if (taxed) {
        if (CControlItem* rate = AddPrintItem(*root, "tax_rate", "税率:", "edit", "string", CRect(881, 190, 1031, 260),
                                              CRect(1031, 190, 1181, 260), 0x202, kAlignRight)) {
            rate->length = 16;
            rate->value = TaxRateText(GetItemValue(m_tableName, "tax_rate"));
        }
        x = 1181;
    }
    int y = x;
    if (FormAmount(GetItemValue(m_tableName, "collect_fee")) > 0) {
        (void)AddPrintItem(*root, "collect_fee", "代收款:", "edit", "money", CRect(x, 190, x + 130, 260),
                           CRect(x + 130, 190, x + 250, 260), 0x280, kAlignRight);
        y = x + 250;
    }
    (void)AddPrintItem(*root, "customer_name", "客户名称:", "edit", "string", CRect(y, 190, y + 150, 260),
                       CRect(y + 150, 190, W - 690, 260), 0, kAlignCentre);
    (void)AddPrintItem(*root, "customer_phone", "客户电话:", "edit", "string", CRect(W - 690, 190, W - 540, 260),
                       CRect(W - 540, 190, W - 300, 260), 0x200, kAlignRight);
    (void)AddPrintItem(*root, "number", "单号:", "edit", "string", CRect(W - 380, 190, W - 230, 260),
                       CRect(W - 230, 190, W + 10, 260), 0x200, kAlignRight);

    if (CControlItem* list = AddPrintItem(*root, m_itemTable, "对账单明细", "list", "table", CRect(100, 260, 100, 260),
                                          CRect(100, 260, W - 100, H - 100), 0x1110, kAlignLeft)) {
        list->ui_table = kLineLayout;
        list->row_height = m_minLineHeight;
        BuildListColumns(list);
        AlignListColumns(list);
        // The columns fill the list's width; the last one takes what is left.
        const int width = list->value_rc.Width();
        int used = 0;
        const int count = list->GetChildCount();
        for (int i = 0; i < count; ++i) {
            CControlItem* column = list->GetChild(i);
            const int share = i + 1 < count ? width / count : width - used;
            column->name_rc.SetRect(used, 0, used + share, 0);
            used += share;
        }
    }

    auto* bar = new CControlItem;
    bar->name = "bottom_bar";
    bar->type = "container";
    bar->name_rc.SetRect(100, H - 100, 0, 280);
    bar->value_rc.SetRect(100, H - 100, W - 100, H + 180);
    if (!root->AddChild(bar)) {
        delete bar;
        bar = nullptr;
    }
    if (bar != nullptr) {
        (void)AddPrintItem(*bar, "customer_sign", "客户签章:", "text", "string", CRect(100, H - 100, 250, H - 30),
                           CRect(), 0x280, kAlignLeft);
        (void)AddPrintItem(*bar, "brokerage", "经手人:", "text", "string", CRect(437, H - 100, 587, H - 30), CRect(),
                           0x280, kAlignLeft);
        if (CControlItem* op = AddPrintItem(*bar, "op_name", "制表人:", "edit", "string", CRect(774, H - 100, 924, H - 30),
                                            CRect(924, H - 100, 1074, H - 30), 0x280, kAlignLeft)) {
            op->value = theSession != nullptr ? theSession->employeeName : CString();
            op->raw_value = op->value;
        }
        if (CControlItem* date = AddPrintItem(*bar, "print_date", "打印日期: ", "edit", "string",
                                              CRect(W - 437, H - 100, W - 287, H - 30),
                                              CRect(W - 287, H - 100, W - 100, H - 30), 0x280, kAlignLeft)) {
            date->value = GetTodayString().c_str();
            date->raw_value = date->value;
        }
        if (CControlItem* bank = AddPrintItem(*bar, "bank_account_info", "", "edit", "string", CRect(),
                                              CRect(100, H - 30, 1150, H + 40), 0, kAlignLeft))
            bank->length = 64;
    }
    return root.release();
}
