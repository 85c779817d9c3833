/*
 * Builds and shows two pages about a dispatch order, one for its fees and statement, one for the
 * stages of its receipt. Both share one class: the constructor is given a kind, whose member
 * pointer picks the method that lays the page out and whose flag turns on the receipt stamps.
 * OnInitDialog builds the form before anything is shown, ApplyRecord merges a record and puts its
 * values into that form, and OnPaintDialog draws the items and then the stamps. BuildReceipt also
 * sets the stamp positions, so layout and painting go together.
 */
#include "Tavo/fleet/operations/FleetDispatchRecordPage.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/text/Encoding.h"

#include <span>

namespace
{

constexpr int kRecordRow = 30;
// From one bar to the next: 37 down to the first row, two rows of 30, and a gap of 10. A section
// with a third row would run into the next bar.
constexpr int kSectionStep = 107;

const FleetDispatchRecordKind kFeeKind{&CFleetDispatchRecordPage::BuildFees, false};
const FleetDispatchRecordKind kReceiptKind{&CFleetDispatchRecordPage::BuildReceipt, true};

struct PaymentKind {
    const char* fee;
    const char* caption;
};

const PaymentKind kPaymentKinds[] = {
    {"prepay", "现付"}, {"collect", "到付"},      {"receipt_pay", "回付"},  {"monthly", "月结"},
    {"rebate", "回扣"}, {"increase_fee", "增款"}, {"decrease_fee", "减款"},
};

// A section's fields in two rows of three cells; a remark across two cells.
const FormField kSignedFields[] = {
    {.name = "receipt_signed_date", .caption = "签收日期:", .dbType = "string"},
    {.name = "receipt_signer", .caption = "签收人:", .at = {0, 1}, .dbType = "string"},
    {.name = "number_of_signed", .caption = "签收份数:", .at = {0, 2}, .dbType = "string"},
    {.name = "receipt_signer_idnumber", .caption = "身份证号:", .at = {1, 0}, .dbType = "string"},
    {.name = "receipt_signed_remark", .caption = "备注:", .at = {1, 1}, .dbType = "string"},
};
const FormField kRecvedFields[] = {
    {.name = "receipt_recved_date", .caption = "收回日期:", .dbType = "string"},
    {.name = "receipt_recved_op_name", .caption = "经手人:", .at = {0, 1}, .dbType = "string"},
    {.name = "number_of_recved", .caption = "收回份数:", .at = {0, 2}, .dbType = "int"},
    {.name = "receipt_recved_remark", .caption = "备注:", .span = 2, .at = {1, 0}, .dbType = "string"},
};
const FormField kReturnedFields[] = {
    {.name = "receipt_returned_date", .caption = "返厂日期:", .dbType = "string"},
    {.name = "receipt_returned_op_name", .caption = "经手人:", .at = {0, 1}, .dbType = "string"},
    {.name = "number_of_returned", .caption = "返厂份数:", .at = {0, 2}, .dbType = "int"},
    {.name = "receipt_returned_remark", .caption = "备注:", .span = 2, .at = {1, 0}, .dbType = "string"},
};

struct ReceiptSection {
    const char* caption;
    std::span<const FormField> fields;
};

const ReceiptSection kReceiptSections[] = {
    {"回单签收信息", kSignedFields},
    {"回单收回信息", kRecvedFields},
    {"回单返厂信息", kReturnedFields},
};

// A read-only field, its caption captionWidth wide and its value valueWidth wide from x.
void AddShownField(CControlItem& parent, const char* name, const char* caption, const char* dbType, int x,
                   int y, int captionWidth, int valueWidth, bool leftCaption = false)
{
    // Belongs to the parent once AddChild accepts it, and is deleted here if it does not.
    auto* item = new CControlItem;
    item->name = name;
    item->displayname = caption;
    item->type = "edit";
    item->db_type = dbType;
    item->fmt |= kFmtReadOnly;
    if (leftCaption)
        item->namealign = kAlignLeft;
    item->name_rc.SetRect(x, y, x + captionWidth, y + kRecordRow);
    item->value_rc.SetRect(x + captionWidth, y, x + captionWidth + valueWidth, y + kRecordRow);
    if (!parent.AddChild(item))
        delete item;
}

} // namespace

CFleetDispatchRecordPage::CFleetDispatchRecordPage(const FleetDispatchRecordKind& kind, CWnd* pParentWnd)
    : CMyOrderDlg(kTemplate, pParentWnd), m_kind(kind)
{
    // BuildForm names the form by this and ApplyRecord looks it up by the same name, so it must
    // not change in between.
    m_tableName = "DISPATCH";
    m_buttonMargin[1] = 40;
    m_buttonMargin[0] = 20;
    m_backgroundColor = kPaletteFleetDispatchPageBack;
    m_textColor = kPaletteValueText;
}

CRZFleetDispatchFeeInfoSubDlg::CRZFleetDispatchFeeInfoSubDlg(CWnd* pParentWnd)
    : CFleetDispatchRecordPage(kFeeKind, pParentWnd)
{
}

CRZFleetDispatchReceiptInfoSubDlg::CRZFleetDispatchReceiptInfoSubDlg(CWnd* pParentWnd)
    : CFleetDispatchRecordPage(kReceiptKind, pParentWnd)
{
}

BOOL CFleetDispatchRecordPage::OnInitDialog()
{
    // Comes first, so that the base class's initialisation finds the items in place.
    BuildForm();
    CMyOrderDlg::OnInitDialog();
    return TRUE;
}

void CFleetDispatchRecordPage::BuildForm()
{
    // Not yet part of the page: the build method has to pass it to AddItem once it has filled it.
    CControlItem* form = NewFormItem(m_tableName, "note");
    form->value_rc.SetRect(0, 0, m_requestedWidth, m_requestedHeight);
    form->bk_color = m_backgroundColor;
    form->SetFontSpec("微软雅黑", 10, 400, TRUE, FALSE);
    form->SetFontSpec("微软雅黑", 11, 800, FALSE, FALSE);
    form->text_color = kPaletteValueText;
    (this->*m_kind.build)(*form);
}

void CFleetDispatchRecordPage::AddBar(const char* caption, int top, int right)
{
    auto* item = new CControlItem;
    item->name = "bar";
    item->displayname = caption;
    item->type = "bar";
    // The last parameter is the x of the right edge, not a width, so callers add the margin
    // themselves.
    item->name_rc.SetRect(m_buttonMargin[0], top, right, top + kRecordRow);
    item->text_color = kPaletteBarText;
    item->namealign = kAlignLeft;
    AddItem(item);
}

void CFleetDispatchRecordPage::BuildFees(CControlItem& form)
{
    const int margin = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    const int width = m_requestedWidth - 2 * margin;
    const int captionUnit = width / 18;
    // Caption and value unit together make a sixth of the width: 900 gives 50 and 100.
    const int valueUnit = width / 6 - width / 18;
    AddBar("费用核销信息", top, margin + width);
    const int totals = top + 37;
    AddShownField(form, "total_fee", "费用合计:", "money", margin, totals, 80, 100);
    // The 180 is the width of the cell before, 80 of caption and 100 of value, so the two stand
    // edge to edge.
    AddShownField(form, "v_total_fee", "已核金额:", "money", margin + 180, totals, 80, 100);
    int y = totals + kRecordRow;
    for (const PaymentKind& kind : kPaymentKinds) {
        // What the first and third of the sizes taken from valueUnit give up is added to the last,
        // so the three come to exactly three units despite the rounding: 100 gives 75, 50 and 175.
        AddClosingInfoItems(&form, kind.fee, kind.caption, margin, y, valueUnit - valueUnit / 4, captionUnit,
                            valueUnit - valueUnit / 2, valueUnit, valueUnit / 4 + valueUnit / 2 + valueUnit,
                            kRecordRow);
        y += kRecordRow;
    }
    // Leaves one row empty above the bar. From a top of 40 the totals are at 77, the seven kinds
    // run from 107 to 317, and this bar is at 347.
    const int statementBar = y + kRecordRow;
    AddBar("对账信息", statementBar, margin + width);
    AddItem(&form);

    // A second item of the page with a name of its own; its fields are not children of the order's
    // form.
    CControlItem* statement = NewFormItem("DISPATCH_STATEMENT", "table");
    statement->SetFontSpec("微软雅黑", 12, 600, FALSE, FALSE);
    statement->text_color = kPaletteBarText;
    const int row = statementBar + 37;
    AddShownField(*statement, "number", "对账单号:", "string", margin, row, captionUnit + 10, valueUnit);
    AddShownField(*statement, "statement_start_date", "账单周期:", "date",
                  margin + captionUnit + 10 + valueUnit, row, captionUnit + 10, valueUnit);
    AddItem(statement);
}

void CFleetDispatchRecordPage::BuildReceipt(CControlItem& form)
{
    const int margin = m_buttonMargin[0];
    const int receiptTop = m_buttonMargin[1];
    const int column = (m_requestedWidth - 2 * margin - 24) / 12;
    // A cell is three grid columns: a caption of one and a value of two.
    FormGrid grid{.left = margin, .captionWidth = column, .valueWidth = 2 * column, .rowHeight = kRecordRow};
    int sectionTop = receiptTop;
    // Each section fills an x and y pair of m_stampPositions, starting at index 2 and ending at 7;
    // entries 0 and 1 are left alone. With a top of 40 the sections start at 40, 147 and 254, and
    // the stamps at 20, 127 and 234. A further section would need two more entries.
    int stamp = 2;
    for (const ReceiptSection& section : kReceiptSections) {
        AddBar(section.caption, sectionTop, m_requestedWidth - margin);
        grid.top = sectionTop + 37;
        for (const FormField& field : section.fields)
            AddShownField(form, field.name, field.caption, field.dbType, grid.CellLeft(field.at.column),
                          grid.RowTop(field.at.row), grid.captionWidth, grid.ValueWidth(field.span), true);
        m_stampPositions[stamp] = 150;
        m_stampPositions[stamp + 1] = sectionTop - 20;
        stamp += 2;
        sectionTop += kSectionStep;
    }
    const int countTop = receiptTop + 37;
    CString initial = "电子回单0份";
    GbkToUtf8(initial);
    auto* count = new CControlItem;
    count->name = "receipt_count";
    count->type = "edit";
    count->db_type = "string";
    count->fmt |= kFmtReadOnly;
    count->namealign = kAlignLeft;
    // The caption has no width, so the item is all value. It starts after the nine columns of the
    // three cells: with a margin of 20 and columns of 73 it runs from 677 to 770, and the button
    // follows at 796.
    count->name_rc.SetRect(margin + 9 * column, countTop, margin + 9 * column, countTop + kRecordRow);
    count->value_rc.SetRect(margin + 9 * column, countTop, margin + 10 * column + 20, countTop + kRecordRow);
    count->value_font_size = 12;
    count->value_font_weight = 500;
    count->text_color = kPaletteText;
    count->default_value = initial;
    count->value = initial;
    if (!form.AddChild(count))
        delete count;
    AddItem(&form);
    AddButtonItem("small_button", "查看回单", kCmdViewReceipt, margin + 10 * column + 46, countTop + 5, 70,
                  20);
}

void CFleetDispatchRecordPage::ApplyRecord(const CRZTable& record)
{
    // Merged into the page's record rather than put in its place, and the form is then filled from
    // the merged record, not from the argument alone.
    m_record.MergeFrom(record);
    if (CControlItem* form = FindItem(m_tableName))
        item_windows::SetValuesFromRecord(*form, &m_record);
    if (GetSafeHwnd())
        Invalidate(TRUE);
}

void CFleetDispatchRecordPage::OnPaintDialog(CDC* dc)
{
    // The items are drawn first, so the stamps lie on top of them; the fee page stops after the
    // items.
    DrawItems(GetItems(), dc, 0);
    if (!m_kind.receiptStamps)
        return;
    DrawReceiptStateStamp(dc);
    DrawReceiptStamp(dc);
    DrawReturnedStamp(dc);
}
