#include "Tavo/admin/master/customers/RZCustomerInfoDlg.h"

#include "Tavo/admin/DialogItems.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

namespace
{

constexpr int kInfoMargin = 20;
constexpr int kInfoCaption = 148;
// The rows' height, where the dialog is tall enough for the form and its buttons.
constexpr int kInfoRow = 30;
constexpr int kHalfCaption = 74;
// The unit text behind a rate edit.
constexpr int kUnitWidth = 45;

// A combo of the form is picked from its codes only.
constexpr UINT kPickedCode = kFmtReadOnly | kFmtCoded;

// The form's fields up to the title bar, three cells a row.
constexpr FormField kUpperFields[] = {
    {.name = "name", .at = {0, 0}},
    {.name = "short_name", .at = {0, 1}},
    {.name = "code", .at = {0, 2}},
    {.name = "invoice_title", .span = 2, .at = {1, 0}},
    {.name = "tax_number", .at = {1, 2}},
    {.name = "invoice_title2", .span = 2, .at = {2, 0}},
    {.name = "tax_number2", .at = {2, 2}},
    {.name = "uni_credit_code", .at = {3, 0}},
    {.name = "credit", .kind = "combo", .fmt = kPickedCode, .at = {3, 1}},
    {.name = "classify", .kind = "combo", .fmt = kPickedCode, .at = {3, 2}},
    {.name = "phone", .at = {4, 0}},
    {.name = "mobile", .at = {4, 1}},
    {.name = "fax", .at = {4, 2}},
    {.name = "email", .at = {5, 0}},
    {.name = "head", .at = {5, 1}},
    {.name = "enquiry_phone", .at = {5, 2}},
    {.name = "bank_name", .at = {6, 0}},
    {.name = "bank_account", .at = {6, 1}},
    {.name = "goods_code", .at = {6, 2}},
    {.name = "contact", .at = {7, 0}},
    {.name = "address", .span = 2, .at = {7, 1}},
    {.name = "warehouse_in_fee_rate", .at = {8, 0}},
    {.name = "advanced_fee_rate", .at = {8, 1}},
    {.name = "pallet_limit", .at = {8, 2}},
    {.name = "remark", .span = 2, .at = {9, 0}},
    {.name = "is_virtual", .kind = "checkbox", .at = {9, 2}},
    {.name = "settlement_type", .kind = "combo", .fmt = kPickedCode, .at = {10, 0}},
    {.name = "delivery_type", .kind = "combo", .fmt = kPickedCode, .at = {10, 1}},
    {.name = "sn_rule", .at = {11, 0}},
    {.name = "sn_prefix", .at = {11, 1}},
    {.name = "bar_rule", .at = {12, 0}},
    {.name = "bar_prefix", .at = {12, 1}},
    {.name = "snumber_rule", .at = {13, 0}},
    {.name = "snumber_prefix", .at = {13, 1}},
};
constexpr int kUpperRows = 14;
// The charging fields below the title bar.
constexpr FormField kChargingFields[] = {
    {.name = "warehouse_charge_type", .kind = "combo", .fmt = kPickedCode, .at = {0, 0}},
    {.name = "tax_rate", .kind = "combo", .fmt = kPickedCode, .at = {0, 1}},
    {.name = "storage_price", .at = {0, 2}},
    {.name = "mon_days", .at = {1, 0}},
    {.name = "rent_area", .at = {2, 0}},
    {.name = "rent_location", .at = {2, 1}},
    {.name = "start_fee", .at = {3, 0}},
    {.name = "start_value", .at = {3, 1}},
    {.name = "manage_fee", .at = {4, 0}},
    {.name = "loading_rate", .at = {4, 1}},
    {.name = "forklift_rate", .at = {4, 2}},
    {.name = "unloading_rate", .at = {5, 0}},
    {.name = "forklift_u_rate", .at = {5, 1}},
};
constexpr int kChargingRows = 6;

// A number's prefix and its suffix share a cell, each with half a caption.
struct AffixPair {
    const char* prefix;
    const char* suffix;
};
constexpr AffixPair kAffixPairs[] = {
    {"sn_prefix", "sn_suffix"}, {"bar_prefix", "bar_suffix"}, {"snumber_prefix", "snumber_suffix"}};
// The rates per ton, their unit behind the edit.
constexpr std::string_view kRatesPerTon[] = {"loading_rate", "forklift_rate", "unloading_rate",
                                             "forklift_u_rate"};

// A text item of the dialog itself, made once and placed.
CControlItem* DialogText(CMyDialog& dialog, const char* name, const char* text, const CRect& area)
{
    CControlItem* item = dialog.FindItem(name);
    if (item == nullptr) {
        item = NewTextItem(name, "text", text);
        dialog.AddItem(item);
    }
    item->name_rc = area;
    item->value_rc = area;
    return item;
}

// Places a field at its cell of the grid from (left, top), cells cellWidth wide and rowHeight high.
void PlaceInfoField(CMyDialog& dialog, CControlItem& form, const UITableDef* table, const FormField& field,
                    int left, int cellWidth, int top, int rowHeight)
{
    const int valueWidth = cellWidth - kInfoCaption;
    const int x = left + field.at.column * cellWidth;
    const int y = top + field.at.row * rowHeight;
    const std::string_view name = field.name;
    const auto pair = std::find_if(std::begin(kAffixPairs), std::end(kAffixPairs),
                                   [&](const AffixPair& affix) { return name == affix.prefix; });
    CControlItem* item = nullptr;
    if (std::string_view(field.kind) == "checkbox") {
        // The box's caption starts where the column's values start.
        item = PlaceFormField(
            dialog, form, table, field,
            {.x = x + kInfoCaption, .y = y, .valueWidth = valueWidth, .height = rowHeight, .colon = false});
    } else if (pair != std::end(kAffixPairs)) {
        const int half = valueWidth / 2;
        item = PlaceFormField(dialog, form, table, field, {x, y, kHalfCaption, half, rowHeight});
        (void)PlaceFormField(dialog, form, table, {.name = pair->suffix},
                             {x + kHalfCaption + half, y, kHalfCaption, half, rowHeight});
    } else if (std::find(std::begin(kRatesPerTon), std::end(kRatesPerTon), name) != std::end(kRatesPerTon)) {
        item = PlaceFormField(dialog, form, table, field,
                              {x, y, kInfoCaption, valueWidth - kUnitWidth, rowHeight});
        (void)DialogText(dialog, (std::string(field.name) + "_unit").c_str(), "元/吨",
                         CRect(x + cellWidth - kUnitWidth, y, x + cellWidth, y + rowHeight));
    } else if (name == "storage_price") {
        // The price leaves room for whether it includes the tax.
        item = PlaceFormField(dialog, form, table, field, {x, y, kInfoCaption, valueWidth - 40, rowHeight});
        (void)PlaceFormField(
            dialog, form, table, {.name = "is_tax_price", .kind = "checkbox", .caption = "含税"},
            {.x = x + cellWidth - 40, .y = y, .valueWidth = 80, .height = rowHeight, .colon = false});
    } else {
        item = PlaceFormField(dialog, form, table, field,
                              {x, y, kInfoCaption, field.span * cellWidth - kInfoCaption, rowHeight});
    }
    // The code's red caption marks it for the eye; the save does not require it.
    if (item != nullptr && name == "code")
        item->text_color = kPaletteRed250Text;
}

} // namespace

CRZCustomerInfoDlg::CRZCustomerInfoDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_tableName = kTable;
    m_apiPaths[kPathMainQuery] = "/api/queryRZCustomer";
    m_apiPaths[kPathInsert] = "/api/insertRZCustomer";
    m_apiPaths[kPathUpdate] = "/api/updateRZCustomer";
    m_buttonMargin[0] = kInfoMargin;
    m_buttonMargin[1] = kInfoMargin;
    m_buttonMargin[2] = 0;
    m_buttonMargin[3] = 50;
    m_editNew = 0;
    m_editModify = 0;
}

std::unique_ptr<CMyDialog> CRZCustomerInfoDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto editor = std::make_unique<CRZCustomerInfoDlg>(args.owner);
    editor->m_profileSection = kPagePath;
    ApplyDialogOpenArgs(*editor, args);
    return editor;
}

BOOL CRZCustomerInfoDlg::OnInitDialog()
{
    m_captionText = m_editNew != 0 ? "新建客户信息" : "客户信息";
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    const CString id = m_record.GetValue("id");
    if (m_editNew == 0 && !id.IsEmpty()) {
        CAPPParamItem params;
        params.AddChild("id", id.str());
        params.AddChild("department_id", m_record.GetValue("department_id").str());
        (void)SendQuery(m_apiPaths[kPathMainQuery], kTable, &params, 0, 1, 1);
        if (CControlItem* form = FindItem(kTable))
            item_windows::Enable(*form, FALSE);
    }
    UpdateButtons();
    return TRUE;
}

void CRZCustomerInfoDlg::OnModify(int /*code*/, int /*id*/)
{
    EnableAllItems(TRUE);
    ResetItemStates();
    m_editNew = 0;
    m_editModify = 1;
    CRZBaseDlg::UpdateButtons();
}

void CRZCustomerInfoDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 1000);
    const int margin = m_buttonMargin[0];
    const int cellWidth = (width - 3 * margin) / 3;
    const UITableDef* table = theTableContainer.FindUITable(kUITable);

    CControlItem* form = FindItem(kTable);
    const bool newForm = form == nullptr;
    if (newForm) {
        form = NewFormItem(kTable, "table");
        for (const char* hidden : {"id", "department_id"}) {
            CControlItem* key = form->AddItem(hidden, "", "", "id", "id", 0);
            if (key != nullptr)
                key->value = m_record.GetValue(hidden);
        }
        if (CControlItem* department = form->FindItemSz("department_id");
            department != nullptr && department->value.IsEmpty())
            department->value = DialogEnvironment().GetCurrentDepartmentId();
    }

    // On a screen too short for the form at full rows, the rows close up so that the form ends
    // above the bottom buttons' bar (the caption is drawn at the top of the same height).
    const int rows = kUpperRows + 1 + kChargingRows;
    const int formHeight = RequestedHeightOr(*this, 760) - m_captionHeight - m_buttonMargin[1] -
                           m_buttonMargin[2] - m_buttonMargin[3] - 16;
    const int rowHeight = std::min(kInfoRow, formHeight / rows);
    int y = m_buttonMargin[1];
    for (const FormField& field : kUpperFields)
        PlaceInfoField(*this, *form, table, field, margin, cellWidth, y, rowHeight);
    y += kUpperRows * rowHeight + 8;
    CControlItem* title = FindItem("price_info");
    if (title == nullptr) {
        title = NewTextItem("price_info", "title_bar", "计费信息");
        title->text_color = kPaletteRedText;
        title->name_font_size = 12;
        title->namealign = kAlignBottom | kAlignLeft;
        title->fmt |= kFmtTransparent;
        AddItem(title);
    }
    title->name_rc.SetRect(margin, y, margin + 3 * cellWidth, y + rowHeight);
    title->value_rc = title->name_rc;
    y += rowHeight + 8;
    for (const FormField& field : kChargingFields) {
        PlaceInfoField(*this, *form, table, field, margin, cellWidth, y, rowHeight);
        if (std::string_view(field.name) == "mon_days") {
            const int rowTop = y + field.at.row * rowHeight;
            CControlItem* notice =
                DialogText(*this, "mon_day_notice", "每个月的计费天数，填0为按照实际存储天数计算。",
                           CRect(margin + cellWidth, rowTop, width - margin, rowTop + rowHeight));
            notice->text_color = kPaletteRed250Text;
        }
    }
    if (newForm)
        AddItem(form);
    StyleFormItems(form);
    if (HasPermission("rz_customer_update") || HasPermission("rz_customer_new"))
        AddEditExitButtons(true, false);
    else
        AddOkButton(true, false);
}
