#include "Tavo/admin/master/customers/RZCustomerInfoDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"

#include <string>
#include <string_view>

namespace
{

constexpr int kInfoMargin = 20;
constexpr int kInfoCaption = 148;
constexpr int kInfoRow = 30;
constexpr int kHalfCaption = 74;
// The unit text behind a rate edit.
constexpr int kUnitWidth = 45;

enum class Slot { kEdit, kCombo, kCheck, kPrefixSuffix, kRate, kShortPrice };

struct InfoField {
    const char* name;
    int column;
    Slot slot = Slot::kEdit;
    int span = 1;
    // kPrefixSuffix: the suffix placed behind the prefix in the same column.
    const char* second = nullptr;
};

// The form's rows up to the title bar, then the charging rows below it.
const InfoField kUpperRows[][3] = {
    {{"name", 0}, {"short_name", 1}, {"code", 2}},
    {{"invoice_title", 0, Slot::kEdit, 2}, {"tax_number", 2}, {}},
    {{"invoice_title2", 0, Slot::kEdit, 2}, {"tax_number2", 2}, {}},
    {{"uni_credit_code", 0}, {"credit", 1, Slot::kCombo}, {"classify", 2, Slot::kCombo}},
    {{"phone", 0}, {"mobile", 1}, {"fax", 2}},
    {{"email", 0}, {"head", 1}, {"enquiry_phone", 2}},
    {{"bank_name", 0}, {"bank_account", 1}, {"goods_code", 2}},
    {{"contact", 0}, {"address", 1, Slot::kEdit, 2}, {}},
    {{"warehouse_in_fee_rate", 0}, {"advanced_fee_rate", 1}, {"pallet_limit", 2}},
    {{"remark", 0, Slot::kEdit, 2}, {"is_virtual", 2, Slot::kCheck}, {}},
    {{"settlement_type", 0, Slot::kCombo}, {"delivery_type", 1, Slot::kCombo}, {}},
    {{"sn_rule", 0}, {"sn_prefix", 1, Slot::kPrefixSuffix, 1, "sn_suffix"}, {}},
    {{"bar_rule", 0}, {"bar_prefix", 1, Slot::kPrefixSuffix, 1, "bar_suffix"}, {}},
    {{"snumber_rule", 0}, {"snumber_prefix", 1, Slot::kPrefixSuffix, 1, "snumber_suffix"}, {}},
};
const InfoField kLowerRows[][3] = {
    {{"warehouse_charge_type", 0, Slot::kCombo},
     {"tax_rate", 1, Slot::kCombo},
     {"storage_price", 2, Slot::kShortPrice}},
    {{"mon_days", 0}, {}, {}},
    {{"rent_area", 0}, {"rent_location", 1}, {}},
    {{"start_fee", 0}, {"start_value", 1}, {}},
    {{"manage_fee", 0}, {"loading_rate", 1, Slot::kRate}, {"forklift_rate", 2, Slot::kRate}},
    {{"unloading_rate", 0, Slot::kRate}, {"forklift_u_rate", 1, Slot::kRate}, {}},
};

// A text item of the dialog itself, made once and placed.
CControlItem* DialogText(CMyDialog& dialog, const char* name, const char* text, const CRect& area)
{
    CControlItem* item = dialog.FindItem(name);
    if (item == nullptr) {
        item = new CControlItem;
        item->name = name;
        item->type = "text";
        item->db_type = "string";
        item->displayname = text;
        dialog.AddItem(item);
    }
    item->name_rc = area;
    item->value_rc = area;
    return item;
}

// Places a field of the grid on the row at y, in cells cellWidth wide from left.
void PlaceInfoField(CMyDialog& dialog, CControlItem& form, const UITableDef* table, const InfoField& field,
                    int left, int cellWidth, int y)
{
    const int valueWidth = cellWidth - kInfoCaption;
    if (field.name == nullptr)
        return;
    const int x = left + field.column * cellWidth;
    CControlItem* item = form.FindOrAddItem(field.name);
    if (item == nullptr)
        return;
    switch (field.slot) {
    case Slot::kEdit:
        (void)dialog.ApplyColumnDef(item, table, "edit", x, y, kInfoCaption,
                                    field.span * cellWidth - kInfoCaption, kInfoRow, true);
        break;
    case Slot::kCombo:
        (void)dialog.ApplyColumnDef(item, table, "combo", x, y, kInfoCaption, valueWidth, kInfoRow, true);
        item->fmt |= kFmtReadOnly | kFmtCoded;
        break;
    case Slot::kCheck:
        // The box's caption starts where the column's values start.
        (void)dialog.ApplyColumnDef(item, table, "checkbox", x + kInfoCaption, y, 0, valueWidth, kInfoRow,
                                    false);
        break;
    case Slot::kRate:
        (void)dialog.ApplyColumnDef(item, table, "edit", x, y, kInfoCaption, valueWidth - kUnitWidth,
                                    kInfoRow, true);
        (void)DialogText(dialog, (std::string(field.name) + "_unit").c_str(), "元/吨",
                         CRect(x + cellWidth - kUnitWidth, y, x + cellWidth, y + kInfoRow));
        break;
    case Slot::kShortPrice: {
        (void)dialog.ApplyColumnDef(item, table, "edit", x, y, kInfoCaption, valueWidth - 40, kInfoRow, true);
        CControlItem* taxed = form.FindOrAddItem("is_tax_price");
        if (taxed != nullptr) {
            (void)dialog.ApplyColumnDef(taxed, table, "checkbox", x + cellWidth - 40, y, 0, 80, kInfoRow,
                                        false);
            taxed->displayname = "含税";
        }
        break;
    }
    case Slot::kPrefixSuffix: {
        const int half = valueWidth / 2;
        (void)dialog.ApplyColumnDef(item, table, "edit", x, y, kHalfCaption, half, kInfoRow, true);
        if (CControlItem* suffix = form.FindOrAddItem(field.second))
            (void)dialog.ApplyColumnDef(suffix, table, "edit", x + kHalfCaption + half, y, kHalfCaption, half,
                                        kInfoRow, true);
        break;
    }
    }
    // The code's red caption marks it for the eye; the save does not require it.
    if (std::string_view(field.name) == "code")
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
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 1000;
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

    int y = m_buttonMargin[1];
    for (const auto& row : kUpperRows) {
        for (const InfoField& field : row)
            PlaceInfoField(*this, *form, table, field, margin, cellWidth, y);
        y += kInfoRow;
    }
    y += 8;
    CControlItem* title = FindItem("price_info");
    if (title == nullptr) {
        title = new CControlItem;
        title->name = "price_info";
        title->type = "title_bar";
        title->db_type = "string";
        title->displayname = "计费信息";
        title->text_color = kPaletteRedText;
        title->name_font_size = 12;
        title->namealign = kAlignBottom | kAlignLeft;
        title->fmt |= kFmtTransparent;
        AddItem(title);
    }
    title->name_rc.SetRect(margin, y, margin + 3 * cellWidth, y + kInfoRow);
    title->value_rc = title->name_rc;
    y += kInfoRow + 8;
    for (const auto& row : kLowerRows) {
        for (const InfoField& field : row)
            PlaceInfoField(*this, *form, table, field, margin, cellWidth, y);
        if (std::string_view(row[0].name) == "mon_days") {
            CControlItem* notice =
                DialogText(*this, "mon_day_notice", "每个月的计费天数，填0为按照实际存储天数计算。",
                           CRect(margin + cellWidth, y, width - margin, y + kInfoRow));
            notice->text_color = kPaletteRed250Text;
        }
        y += kInfoRow;
    }
    if (newForm)
        AddItem(form);
    StyleFormItems(form);
    if (HasPermission("rz_customer_update") || HasPermission("rz_customer_new"))
        AddEditExitButtons(true, false);
    else
        AddOkButton(true, false);
}
