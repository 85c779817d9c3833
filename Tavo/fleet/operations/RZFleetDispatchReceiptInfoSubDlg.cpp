#include "Tavo/fleet/operations/RZFleetDispatchReceiptInfoSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/text/Encoding.h"

namespace
{

constexpr int kReceiptRow = 30;
constexpr int kSectionStep = 107;

struct ReceiptField {
    const char* name;
    const char* caption;
    int slot; // 0 to 2 across the row; 3 a remark five columns wide
    const char* dbType;
};

struct ReceiptSection {
    const char* caption;
    ReceiptField first[3];
    ReceiptField second[2];
};

const ReceiptSection kReceiptSections[] = {
    {"回单签收信息",
     {{"receipt_signed_date", "签收日期:", 0, "string"},
      {"receipt_signer", "签收人:", 1, "string"},
      {"number_of_signed", "签收份数:", 2, "string"}},
     {{"receipt_signer_idnumber", "身份证号:", 0, "string"}, {"receipt_signed_remark", "备注:", 1, "string"}}},
    {"回单收回信息",
     {{"receipt_recved_date", "收回日期:", 0, "string"},
      {"receipt_recved_op_name", "经手人:", 1, "string"},
      {"number_of_recved", "收回份数:", 2, "int"}},
     {{"receipt_recved_remark", "备注:", 3, "string"}, {nullptr, nullptr, 0, nullptr}}},
    {"回单返厂信息",
     {{"receipt_returned_date", "返厂日期:", 0, "string"},
      {"receipt_returned_op_name", "经手人:", 1, "string"},
      {"number_of_returned", "返厂份数:", 2, "int"}},
     {{"receipt_returned_remark", "备注:", 3, "string"}, {nullptr, nullptr, 0, nullptr}}},
};

} // namespace

CRZFleetDispatchReceiptInfoSubDlg::CRZFleetDispatchReceiptInfoSubDlg(CWnd* pParentWnd)
    : CMyDialog(kTemplate, pParentWnd)
{
    m_tableName = "DISPATCH";
    m_buttonMargin[1] = 40;
    m_buttonMargin[0] = 20;
    m_backgroundColor = kPaletteFleetDispatchPageBack;
    m_textColor = kPaletteValueText;
}

BOOL CRZFleetDispatchReceiptInfoSubDlg::OnInitDialog()
{
    BuildForm();
    CMyDialog::OnInitDialog();
    return TRUE;
}

void CRZFleetDispatchReceiptInfoSubDlg::BuildForm()
{
    const int M = m_buttonMargin[0];
    const int T = m_buttonMargin[1];
    const int U = (m_requestedWidth - 2 * M - 24) / 12;
    auto* form = new CControlItem;
    form->name = m_tableName;
    form->table_name = m_tableName;
    form->db_type = "table";
    form->type = "note";
    form->value_rc.SetRect(0, 0, m_requestedWidth, m_requestedHeight);
    form->bk_color = m_backgroundColor;
    form->SetFontSpec("微软雅黑", 10, 400, TRUE, FALSE);
    form->SetFontSpec("微软雅黑", 11, 800, FALSE, FALSE);
    form->text_color = kPaletteValueText;

    const int captionLeft[4] = {M, M + 3 * U, M + 6 * U, M};
    const int valueRight[4] = {M + 3 * U, M + 6 * U, M + 9 * U, M + 6 * U};
    auto field = [&](const ReceiptField& shape, int top) {
        if (shape.name == nullptr)
            return;
        auto* item = new CControlItem;
        item->name = shape.name;
        item->displayname = shape.caption;
        item->type = "edit";
        item->db_type = shape.dbType;
        item->fmt |= kFmtReadOnly;
        item->namealign = kAlignLeft;
        const int left = captionLeft[shape.slot];
        item->name_rc.SetRect(left, top, left + U, top + kReceiptRow);
        item->value_rc.SetRect(left + U, top, valueRight[shape.slot], top + kReceiptRow);
        if (!form->AddChild(item))
            delete item;
    };
    int Y = T;
    int stamp = 2;
    for (const ReceiptSection& section : kReceiptSections) {
        auto* bar = new CControlItem;
        bar->name = "bar";
        bar->displayname = section.caption;
        bar->type = "bar";
        bar->name_rc.SetRect(M, Y, m_requestedWidth - M, Y + kReceiptRow);
        bar->text_color = kPaletteBarText;
        bar->namealign = kAlignLeft;
        AddItem(bar);
        for (const ReceiptField& shape : section.first)
            field(shape, Y + 37);
        for (const ReceiptField& shape : section.second)
            field(shape, Y + 67);
        m_stampPositions[stamp] = 150;
        m_stampPositions[stamp + 1] = Y - 20;
        stamp += 2;
        Y += kSectionStep;
    }
    const int countTop = T + 37;
    CString initial = "电子回单0份";
    GbkToUtf8(initial);
    auto* count = new CControlItem;
    count->name = "receipt_count";
    count->type = "edit";
    count->db_type = "string";
    count->fmt |= kFmtReadOnly;
    count->namealign = kAlignLeft;
    count->name_rc.SetRect(M + 9 * U, countTop, M + 9 * U, countTop + kReceiptRow);
    count->value_rc.SetRect(M + 9 * U, countTop, M + 10 * U + 20, countTop + kReceiptRow);
    count->value_font_size = 12;
    count->value_font_weight = 500;
    count->text_color = kPaletteText;
    count->default_value = initial;
    count->value = initial;
    if (!form->AddChild(count))
        delete count;
    AddItem(form);
    AddButtonItem("small_button", "查看回单", kCmdViewReceipt, M + 10 * U + 46, countTop + 5, 70, 20);
}

void CRZFleetDispatchReceiptInfoSubDlg::ApplyRecord(const CRZTable& record)
{
    m_record.MergeFrom(record);
    if (CControlItem* form = FindItem(m_tableName))
        item_windows::SetValuesFromRecord(*form, &m_record);
    if (GetSafeHwnd())
        Invalidate(TRUE);
}

void CRZFleetDispatchReceiptInfoSubDlg::OnPaintDialog(CDC* dc)
{
    DrawItems(GetItems(), dc, 0);
    DrawReceiptStateStamp(dc);
    DrawReceiptStamp(dc);
    DrawReturnedStamp(dc);
}
