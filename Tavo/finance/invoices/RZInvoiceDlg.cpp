// The invoice editor: its form from the invoice layout, the customer's titles offered in the
// title combo, the postal fields by the posting flag and the bill lines of a saved invoice.

#include "Tavo/finance/invoices/RZInvoiceDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/invoices/RZInvoiceDetailDlg.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/forms/RecordEditorSetUp.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace
{

constexpr int kInvoiceRowHeight = 34;
constexpr int kInvoiceCaption = 90;

// A row holds two cells: a field takes one (span 1) or the whole row.
constexpr int kInvoiceWholeRow = 2;

const FormField kInvoiceFields[] = {
    {.name = "customer_name", .span = kInvoiceWholeRow, .fmt = kFmtReadOnly},
    {.name = "bill_no", .span = kInvoiceWholeRow, .fmt = kFmtReadOnly},
    {.name = "inv_date", .kind = "date", .span = kInvoiceWholeRow},
    {.name = "inv_amt"},
    {.name = "inv_type", .kind = "combo", .fmt = kFmtReadOnly | kFmtCoded},
    {.name = "inv_no", .span = kInvoiceWholeRow},
    {.name = "inv_title", .kind = "combo", .span = kInvoiceWholeRow},
    {.name = "tax_code", .span = kInvoiceWholeRow},
    {.name = "dep_bank", .span = kInvoiceWholeRow},
    {.name = "bank_account", .span = kInvoiceWholeRow},
    // The box's own text is its caption; it starts at the value column.
    {.name = "is_post", .kind = "checkbox", .span = kInvoiceWholeRow},
    {.name = "addressee", .span = kInvoiceWholeRow},
    {.name = "addressee_phone", .span = kInvoiceWholeRow},
    {.name = "addressee_addr", .span = kInvoiceWholeRow},
    {.name = "remark", .span = kInvoiceWholeRow},
};

// The invoice's own figures, in a red a shade off the one the save check looks for.
constexpr std::string_view kHighlightedFields[] = {"inv_date", "inv_amt",   "inv_type",
                                                   "inv_no",   "inv_title", "tax_code"};

constexpr const char* kPostalFields[] = {"addressee", "addressee_phone", "addressee_addr"};

void AddHiddenValue(CControlItem& form, const char* name, const char* kind)
{
    auto* field = new CControlItem;
    field->name = name;
    field->type = kind;
    field->db_type = kind;
    field->fmt |= kFmtNotPrinted;
    if (!form.AddChild(field))
        delete field;
}

} // namespace

CRZInvoiceDlg::CRZInvoiceDlg(CWnd* pParentWnd) : CInvoiceBookingDlg(pParentWnd)
{
    SetUpRecordEditor(*this, "开票信息", kTable, "/api/queryRZInvoice", "/api/insertRZInvoice",
                      "/api/updateRZInvoice");
    m_attachmentType = "invoice";
    m_buttonMargin[3] = 50;
}

BOOL CRZInvoiceDlg::OnInitDialog()
{
    m_record.SetValue("inv_date", GetDateAfterDays(0).c_str());
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    CControlItem* form = FindItem(kTable);
    if (form != nullptr) {
        for (CControlItem* child : form->GetChildren())
            if (m_record.FindValue(child->name.str()) != nullptr)
                child->SetValue(m_record.GetValue(child->name));
        item_windows::Enable(*form, IsEditing() ? TRUE : FALSE);
    }
    UpdateCaption();
    AddHolderItem(kTitles);
    if (m_editNew) {
        const CString customer = m_record.GetValue("customer_id");
        const CString name = m_record.GetValue("customer_name");
        if (!customer.IsEmpty())
            QueryCustomers(kTitles, customer, CString());
        else if (!name.IsEmpty())
            QueryCustomers(kTitles, CString(), name);
    } else {
        ReloadRecord(CString());
    }
    if (CControlItem* post = FindItemIn(kTable, "is_post"); post != nullptr && post->window != nullptr)
        EnableAddresseeItems(IsEditing() && post->GetValue() == "1" ? TRUE : FALSE);
    if (CControlItem* date = FindItemIn(kTable, "inv_date"); date != nullptr && date->window != nullptr)
        date->window->SetFocus();
    UpdateButtons();
    return TRUE;
}

void CRZInvoiceDlg::BuildForm()
{
    if (FindItem(kTable) != nullptr)
        return;
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 500);
    const int side = m_buttonMargin[0] > 0 ? m_buttonMargin[0] : 10;
    const int top = (m_buttonMargin[1] > 0 ? m_buttonMargin[1] : 10) + 30;
    const int full = width - 2 * side - 110;
    const int half = (full - kInvoiceCaption) / 2;
    const UITableDef* layout = theTableContainer.FindUITable("ui_invoice");

    auto* form = NewFormItem(kTable, "table");
    AddHiddenValue(*form, "id", "id");
    AddHiddenValue(*form, "order_id", "id");
    AddHiddenValue(*form, "order_type", "string");
    int row = 0;
    int column = 0;
    for (const FormField& field : kInvoiceFields) {
        if (column + field.span > kInvoiceWholeRow) {
            ++row;
            column = 0;
        }
        const int y = top + row * kInvoiceRowHeight;
        const int x = side + column * (kInvoiceCaption + half);
        column += field.span;
        const bool box = std::string_view(field.kind) == "checkbox";
        // A check box's caption stands in its value's place, with no colon, drawn to the right.
        const FieldPlace place =
            box ? FieldPlace{.x = side + kInvoiceCaption,
                             .y = y,
                             .valueWidth = full,
                             .height = kInvoiceRowHeight - 6,
                             .colon = false,
                             .captionAlign = kAlignRight}
                : FieldPlace{x, y, kInvoiceCaption, field.span == kInvoiceWholeRow ? full : half,
                             kInvoiceRowHeight - 6};
        CControlItem* item = PlaceFormField(*this, *form, layout, field, place);
        if (item == nullptr)
            continue;
        if (box) {
            item->name_rc.SetRect(side + kInvoiceCaption, y, side + kInvoiceCaption + full,
                                  y + kInvoiceRowHeight - 6);
            item->value_rc = item->name_rc;
        }
        const std::string_view name = field.name;
        if (name == "inv_title") {
            // Typed freely, or one of the customer's stored titles picked.
            item->table_code_item_name = "inv_title";
            item->table_descr_item_name = "inv_title";
        }
        if (std::find(std::begin(kHighlightedFields), std::end(kHighlightedFields), name) !=
            std::end(kHighlightedFields))
            item->value_color = kPaletteInvoiceHighlight;
    }
    AddItem(form);
    StyleFormItems(form);
    if (CControlItem* title = form->FindItemSz("inv_title"))
        GetOrAddTableContainer(*title);
    const int buttons = top + (row + 1) * kInvoiceRowHeight;
    (void)AddButtonItem("small_button", "发票明细", kCmdInvoiceLines, side, buttons, 70, 24);
    (void)AddButtonItem("small_button", "上传照片", kCmdUploadPictures, side + full + 20, buttons, 70, 24);
    if (m_editNew)
        AddSaveExitButtons(true);
    else
        AddEditExitButtons(true, false);
}

void CRZInvoiceDlg::EnableAddresseeItems(BOOL enable)
{
    CControlItem* form = FindItem(kTable);
    if (form == nullptr)
        return;
    for (const char* name : kPostalFields)
        item_windows::EnableItem(*form, name, enable);
}

void CRZInvoiceDlg::FollowPostingFlag(int id)
{
    CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "is_post" && IsEditing())
        EnableAddresseeItems(GetItemValue(kTable, "is_post") == "1" ? TRUE : FALSE);
}

void CRZInvoiceDlg::OnItemModified(int code, int id)
{
    CInvoiceBookingDlg::OnItemModified(code, id);
    FollowPostingFlag(id);
}

void CRZInvoiceDlg::OnItemChanged(int code, int id)
{
    // A stored title chosen brings its taxpayer number; a typed one leaves it alone.
    CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "inv_title" && item->type == ControlKind::Combo &&
        item->window != nullptr) {
        if (const CRZTable* entry = item_windows::GetSelectedRecord(*item))
            SetItemValue(kTable, "tax_code", entry->GetValue("tax_code"));
    }
    CInvoiceBookingDlg::OnItemChanged(code, id);
    FollowPostingFlag(id);
}

int CRZInvoiceDlg::OnCommandId(int code, int id)
{
    if (id != kCmdInvoiceLines) {
        const int handled = CInvoiceBookingDlg::OnCommandId(code, id);
        // 修改 opens the whole form: the postal fields still follow the posting flag.
        if (id == kCmdModify && IsEditing())
            EnableAddresseeItems(GetItemValue(kTable, "is_post") == "1" ? TRUE : FALSE);
        return handled;
    }
    // The lines of a saved invoice only: without an id the service would list every invoice's.
    const CString invoice = GetItemValue(kTable, "id");
    if (!IsPositiveIntString(invoice.str()))
        return 1;
    CRZInvoiceDetailDlg detail(this);
    detail.m_captionStyle = (m_captionStyle + 1) % 5;
    const CSize size = FitSizeToScreen(1200, 700);
    detail.SetDialogSize(size.cx, size.cy);
    detail.m_record.SetValue("invoice_id", invoice);
    (void)detail.DoModal();
    if (detail.GetSafeHwnd())
        detail.DestroyWindow();
    return 1;
}

void CRZInvoiceDlg::OnQueryFinished(int code, const char* tag)
{
    CInvoiceBookingDlg::OnQueryFinished(code, tag);
    if (code != 0 || tag == nullptr)
        return;
    if (CString(tag) == kTable) {
        UpdateButtons();
        return;
    }
    if (CString(tag) != kTitles || !m_editNew)
        return;
    CControlItem* title = FindItemIn(kTable, "inv_title");
    if (title == nullptr || title->window == nullptr)
        return;
    item_windows::ClearCombo(*title);
    if (CRZTableContainer* entries = FindTableContainer(title->name))
        entries->Clear();
    CAPPParamItem* customers = FindHolderRows(kTitles);
    const CAPPParamItem* customer =
        customers != nullptr && !customers->children.empty() ? customers->children.front().get() : nullptr;
    if (customer == nullptr)
        return;
    CAPPParamItem rows;
    for (const auto& [titleField, taxField] :
         {std::pair{"invoice_title", "tax_number"}, std::pair{"invoice_title2", "tax_number2"}}) {
        const std::string text = customer->GetChildValue(titleField);
        if (text.empty())
            continue;
        CAPPParamItem* entry = rows.AddObject("item");
        entry->AddChild("inv_title", text);
        entry->AddChild("tax_code", customer->GetChildValue(taxField));
    }
    if (!rows.children.empty())
        FillComboFromRows(title, &rows, 0);
}

void CRZInvoiceDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    CInvoiceBookingDlg::OnSaveFinished(code, tag, api);
    // Saved: the invoice is shown, not edited, until 修改.
    if (code == 0 && tag != nullptr && m_tableName == tag && !IsEditing())
        if (CControlItem* form = FindItem(kTable))
            item_windows::Enable(*form, FALSE);
}

void CRZInvoiceDlg::UpdateButtons()
{
    CInvoiceBookingDlg::UpdateButtons();
    if (FindItemById(kCmdInvoiceLines) != nullptr)
        EnableItemById(kCmdInvoiceLines,
                       IsPositiveIntString(GetItemValue(kTable, "id").str()) ? TRUE : FALSE);
}
