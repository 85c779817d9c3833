/*
 * Builds the form of one fee line as a table item full of fields and hands it to the dialog. The
 * geometry comes from the dialog's requested width and the values from the dialog's record, with
 * defaults only where the record is empty. The record and the edit mode therefore have to be set
 * before the call, since both decide what is laid out.
 */
#include "Tavo/finance/charges/FeeLineForm.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/dates/DateTime.h"

#include <string_view>

namespace
{

constexpr int kFeeLineCaption = 90;
// A field is 4 px shorter than its row. The options button takes row 13, which leaves rows 0 to 12
// for fields; with a top of 10 the button sits at y = 426.
constexpr int kFeeLineRow = 32;

} // namespace

void BuildFeeLineForm(CRZBaseDlg& dialog, const FeeLineFormSetup& setup)
{
    dialog.UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(dialog, 800);
    const int margin = dialog.m_buttonMargin[0] > 0 ? dialog.m_buttonMargin[0] : 20;
    const int top = dialog.m_buttonMargin[1] > 0 ? dialog.m_buttonMargin[1] : 10;
    // At a width of 800 and a margin of 20 this is (800 - 40) / 2 - 90 = 290, which puts the
    // columns at x = 20 and x = 400. A field of span 2 gets 2 * 290 + 90 = 670 and ends at 780,
    // the right margin.
    const int cellValueWidth = (width - 2 * margin) / 2 - kFeeLineCaption;
    const bool editNew = dialog.m_editNew != 0;
    const CRZTable& record = dialog.m_record;
    const UITableDef* table = theTableContainer.FindUITable(setup.uiTable);
    auto* form = new CControlItem;
    form->name = setup.table;
    form->table_name = setup.table;
    form->displayname = setup.title;
    form->type = "table";
    form->db_type = "table";
    (void)form->AddHiddenId("id", record.GetValue("id"));
    CString department = record.GetValue("department_id");
    if (department.IsEmpty() && (editNew || !setup.departmentOnlyWhenNew))
        department = SessionOrDefaults().departmentId;
    (void)form->AddHiddenId("department_id", department);
    for (const char* name : {setup.partyIdField, "transaction_id", "transaction_type"})
        (void)form->AddHiddenId(name, record.GetValue(name));
    const std::string_view partyField = setup.partyField;
    for (const FormField& field : setup.fields) {
        const std::string_view name = field.name;
        const bool savedFee = name == "fee_code" && !editNew;
        // A copy, because the fields are a shared constant table and the changes for a saved fee
        // concern this form alone.
        FormField laid = field;
        if (savedFee && setup.savedFeeAsText)
            laid.kind = "edit";
        if (savedFee)
            laid.fmt |= kFmtReadOnly;
        const int x = margin + field.at.column * (kFeeLineCaption + cellValueWidth);
        const int valueWidth = field.span == 2 ? 2 * cellValueWidth + kFeeLineCaption : cellValueWidth;
        CControlItem* item = PlaceFormField(
            dialog, *form, table, laid,
            {x, top + field.at.row * kFeeLineRow, kFeeLineCaption, valueWidth, kFeeLineRow - 4});
        if (item == nullptr)
            continue;
        // The list shows code and name, while the code serves as both the item's value and its
        // shown text. default_value holds the names of the list's columns here, not a starting
        // value.
        if (name == "fee_code" && editNew) {
            item->fmt |= kFmtColumnList;
            item->table_code_item_name = "fee_code";
            item->table_descr_item_name = "fee_code";
            item->default_value = "fee_code|fee_name";
        }
        if (name == partyField) {
            item->table_code_item_name = "name";
            item->table_descr_item_name = "name";
        }
        // The record handed over by the opener shows in the form (a new line's defaults too).
        if (const CString handed = record.GetValue(field.name); !handed.IsEmpty())
            item->value = handed;
        else if (editNew) {
            if (name == "billing_date")
                item->value = GetTodayString().c_str();
            else if (name == "currency")
                item->value = "CNY";
            else if (name == "op_name")
                item->value = SessionOrDefaults().employeeName.IsEmpty() ? SessionOrDefaults().userName
                                                                         : SessionOrDefaults().employeeName;
        }
    }
    ColourFormFields(*form, setup.fields);
    dialog.AddItem(form);
    // Only a field that ended up as a combo gets a table container; a saved fee laid as plain text
    // is passed over.
    for (const char* name : {setup.partyField, "fee_code"})
        if (CControlItem* lookup = form->FindItemSz(name);
            lookup != nullptr && lookup->type == ControlKind::Combo)
            dialog.GetOrAddTableContainer(*lookup);
    dialog.StyleFormItems(form);
    (void)dialog.AddButtonItem("small_button", "选项设置", kCmdOptions, margin, top + 13 * kFeeLineRow, 70,
                               24);
    dialog.AddEditExitButtons(true, false);
}
