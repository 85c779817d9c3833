#include "Tavo/finance/claims/RZExpenseTypeDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/forms/RecordEditorSetUp.h"

#include "Tavo/core/Session.h"
#include "Tavo/finance/accountingitems/AccountingItemPick.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/text/StrUtil.h"

#include <string_view>

namespace
{

constexpr int kTypeCaption = 90;
constexpr int kTypeRow = 40;

void AddTypeHidden(CControlItem& form, const char* name, const char* kind, const CString& value)
{
    auto* field = new CControlItem;
    field->name = name;
    field->type = kind;
    field->db_type = kind;
    field->value = value;
    if (!form.AddChild(field))
        delete field;
}

} // namespace

CRZExpenseTypeDlg::CRZExpenseTypeDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpRecordEditor(*this, "新建报销类型", kTable, "/api/queryExpenseType", "/api/insertExpenseType",
                      "/api/updateExpenseType");
    m_buttonMargin[1] = 20;
    m_buttonMargin[3] = 50;
}

BOOL CRZExpenseTypeDlg::OnInitDialog()
{
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    if (!m_editNew && IsPositiveIntString(m_record.GetValue("id").str())) {
        if (CControlItem* form = FindItem(kTable))
            item_windows::Enable(*form, FALSE);
        ReloadRecord(CString());
    }
    UpdateButtons();
    return TRUE;
}

void CRZExpenseTypeDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 380);
    const int margin = 10;
    const int top = m_buttonMargin[1];
    const int fieldWidth = width - 2 * margin - 130;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_expense_type");
    auto* form = new CControlItem;
    form->name = kTable;
    form->table_name = kTable;
    form->displayname = "报销类型表";
    form->type = "table";
    form->db_type = "table";
    AddTypeHidden(*form, "id", "id", m_record.GetValue("id"));
    // A new type belongs to the user's branch.
    CString department = m_record.GetValue("department_id");
    if (department.IsEmpty())
        department = SessionOrDefaults().departmentId;
    AddTypeHidden(*form, "department_id", "id", department);
    AddTypeHidden(*form, "accounting_item_code", "string", m_record.GetValue("accounting_item_code"));
    const struct {
        const char* name;
        const char* kind;
        bool colon;
        bool readOnly;
    } fields[] = {{"expense_type", "combo", true, false},
                  {"name", "edit", true, false},
                  {"accounting_item_name", "edit", false, true},
                  {"dir", "edit", false, true}};
    int y = top;
    for (const auto& field : fields) {
        auto* item = new CControlItem;
        item->name = field.name;
        // The accounting item's field leaves room for its 选择 button inside the dialog.
        const bool withButton = std::string_view(field.name) == "accounting_item_name";
        (void)ApplyColumnDef(item, table, field.kind, margin, y, kTypeCaption,
                             withButton ? fieldWidth - 64 : fieldWidth, kTypeRow - 8, true);
        if (field.colon && !item->displayname.IsEmpty() && item->displayname.Right(1) != ":")
            item->displayname += ":";
        item->namealign = kAlignRight;
        if (field.readOnly)
            item->fmt |= kFmtReadOnly;
        if (const CString handed = m_record.GetValue(field.name); !handed.IsEmpty())
            item->value = handed;
        if (withButton) {
            const int right = item->value_rc.right;
            (void)AddButtonItem("small_button", "选择", kCmdSelect, right + 4, y + 9 - 4, 60, 22);
        }
        if (!form->AddChild(item))
            delete item;
        y += kTypeRow;
    }
    AddItem(form);
    StyleFormItems(form);
    AddEditExitButtons(true, false);
}

int CRZExpenseTypeDlg::OnCommandId(int code, int id)
{
    if (id == kCmdSelect) {
        ChooseAccountingItem();
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

void CRZExpenseTypeDlg::ChooseAccountingItem()
{
    PickedAccountingItem picked;
    if (!PickAccountingItem(*this, GetItemValue(kTable, "department_id"), picked))
        return;
    SetItemValue(kTable, "accounting_item_code", picked.code);
    SetItemValue(kTable, "accounting_item_name", picked.name);
    SetItemValue(kTable, "dir", picked.dir);
}
