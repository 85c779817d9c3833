/*
 * Shows one account set in a form built from a field table, for viewing, changing or creating it.
 * A stored set is loaded by its id once the form exists; a new one starts with the values handed
 * over and a few defaults. Saves pass through a guard that lets one run at a time. When a save
 * fails without a refusal from the service, its outcome is unknown, so the set is queried again
 * and Save stays off until that reply has come. The reply then decides whether a new set has
 * become a stored one.
 */
#include "Tavo/finance/accountsets/AccountSetInfoDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/forms/RecordEditorSetUp.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <string_view>

namespace
{

constexpr int kAccountSetSide = 40;

// The rows of the form stand in the order of this table, and the same table later gives the fields
// their colours.
const FormField kAccountSetFields[] = {
    {.name = "number", .colour = FieldColour::RequiredValue},
    {.name = "name", .colour = FieldColour::RequiredValue},
    {.name = "start_date", .kind = "date"},
    {.name = "init_balance"},
    {.name = "balance", .fmt = kFmtReadOnly},
    {.name = "is_stoped", .kind = "combo"},
    {.name = "remark"},
    {.name = "op_name", .fmt = kFmtReadOnly},
};

} // namespace

CAccountSetInfoDlg::CAccountSetInfoDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpRecordEditor(*this, "帐套信息", kTable, "/api/queryRZAccountSet", "/api/insertRZAccountSet",
                      "/api/updateRZAccountSet");
    m_buttonMargin[3] = 50;
}

// The record is completed before BuildForm, which copies its values into the items. The reload
// comes after it, because the reply needs a form to fill.
BOOL CAccountSetInfoDlg::OnInitDialog()
{
    // A new set belongs to the branch the user works in.
    if (m_editNew && m_record.GetValue("department_id").IsEmpty())
        m_record.SetValue("department_id", DialogEnvironment().GetCurrentDepartmentId());
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    // A new set has no id yet and keeps the values BuildForm gave it.
    if (IsPositiveIntString(m_record.GetValue("id").str()))
        ReloadRecord(CString());
    // Outside the new and modify modes the whole form is disabled and only shows the set.
    if (CControlItem* form = FindItem(kTable))
        item_windows::Enable(*form, IsEditing() ? TRUE : FALSE);
    UpdateButtons();
    return TRUE;
}

void CAccountSetInfoDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 320);
    const int inner = width - 2 * kAccountSetSide;
    // At the default width of 320 the side margins leave 240: 80 for the caption and 160 for the
    // value.
    const int captionWidth = inner / 3;
    const int valueWidth = inner - captionWidth;
    CSize line;
    MeasureText("帐套信息", line);
    // Rows are at least 30 high and grow with the font: a text height of 26 gives 34, with fields
    // 28 high.
    const int rowHeight = std::max(30, static_cast<int>(line.cy) + 8);
    const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_account_set");
    auto* form = new CControlItem;
    form->name = kTable;
    form->table_name = kTable;
    form->displayname = "财务帐套";
    form->type = "table";
    form->db_type = "table";
    (void)form->AddHiddenId("id", m_record.GetValue("id"));
    AddDepartmentItem(form);
    const bool newSet = m_editNew != 0;
    int y = m_buttonMargin[1] > 0 ? m_buttonMargin[1] : 20;
    for (const FormField& field : kAccountSetFields) {
        const std::string_view name = field.name;
        CControlItem* item = PlaceFormField(*this, *form, table, field,
                                            {kAccountSetSide, y, captionWidth, valueWidth, rowHeight - 6});
        // The line is counted before the null test, so a field that could not be placed leaves its
        // row empty and the others keep their positions.
        y += rowHeight;
        if (item == nullptr)
            continue;
        // The opening balance is typed once, when the set is made; afterwards the service keeps it.
        if (name == "init_balance" && !newSet)
            item->fmt |= kFmtReadOnly;
        // A value handed over in the record wins. Today's date and "0", not stopped, are filled in
        // only for a new set.
        if (const CString handed = m_record.GetValue(field.name); !handed.IsEmpty())
            item->value = handed;
        else if (newSet && name == "start_date")
            item->value = GetTodayString().c_str();
        else if (newSet && name == "is_stoped")
            item->value = "0";
        // The operator falls back to the session's employee name, and to the user name when that
        // is empty.
        if (name == "op_name" && item->value.IsEmpty())
            item->value = SessionOrDefaults().employeeName.IsEmpty() ? SessionOrDefaults().userName
                                                                     : SessionOrDefaults().employeeName;
    }
    ColourFormFields(*form, kAccountSetFields);
    AddItem(form);
    StyleFormItems(form);
    if (newSet)
        AddSaveExitButtons(true);
    else
        AddEditExitButtons(true, false);
}

// While the form is being edited, the balance follows the opening balance: typing 500 there shows
// 500 in both. On a stored set the opening balance is read-only, so this matters for new sets.
void CAccountSetInfoDlg::OnItemModified(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    if (IsEditing() && item != nullptr && item == FindItemIn(kTable, "init_balance"))
        SetItemValue(kTable, "balance", GetItemValue(kTable, "init_balance"));
    CMyOrderDlg::OnItemModified(code, id);
}

// The framework may switch Save on, so it is switched off again afterwards while a save or a
// read-back is under way.
void CAccountSetInfoDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    if (m_saveGuard.InFlight() || m_readBackPending)
        EnableItemById(kCmdSave, FALSE);
}

int CAccountSetInfoDlg::PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags)
{
    // One save at a time, and none while the last one's outcome is being read back.
    return m_saveGuard.Send(*this, m_tableName, tag, m_readBackPending,
                            [&] { return CRZBaseDlg::PostSave(api, tag, params, flags); });
}

// OnSaveFinished uses this flag to tell a refusal, which needs no read-back, from a failure that
// may still have stored the set.
void CAccountSetInfoDlg::OnSaveReply(CAPPParamItem* reply)
{
    // The service's own refusal names its reason: nothing was kept.
    m_serviceRefused = IsServiceRefusal(reply);
    CRZBaseDlg::OnSaveReply(reply);
}

void CAccountSetInfoDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    // Finish gets the same table name and tag as Send, so the end of some other request does not
    // start a read-back.
    const bool ours = m_saveGuard.Finish(m_tableName, tag);
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    if (ours && code != 0 && !m_serviceRefused)
        ReadBack();
    UpdateButtons();
}

void CAccountSetInfoDlg::ReadBack()
{
    CAPPParamItem params;
    const CString id = GetItemValue(kTable, "id");
    if (IsPositiveIntString(id.str())) {
        params.AddChild("id", id.str());
    } else {
        const CString number = GetItemValue(kTable, "number");
        // Without an id or a number there is nothing to search by. The flag is not set yet, so
        // Save does not stay blocked.
        if (number.IsEmpty())
            return;
        params.AddChild("number", number.str());
    }
    const CString department = GetItemValue(kTable, "department_id");
    if (IsPositiveIntString(department.str()))
        params.AddChild("department_id", department.str());
    // Set before the query goes out, so that no second save can start while the outcome is open.
    m_readBackPending = true;
    UpdateButtons();
    SendQuery(m_apiPaths[kPathMainQuery], kReadBackTag, &params, 0, 1, kFlagQuiet);
}

void CAccountSetInfoDlg::OnQueryData(CAPPParamItem* reply)
{
    if (GetParamValue(reply, "tag") != kReadBackTag) {
        CRZBaseDlg::OnQueryData(reply);
        return;
    }
    // Cleared whatever the reply says, so a failed read-back does not block Save for good. If no
    // row came back, the form keeps what was typed and a new set stays new.
    m_readBackPending = false;
    const CAPPParamItem* items = reply->FindChild("items");
    CAPPParamItem* row =
        items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
    CControlItem* form = FindItem(kTable);
    if (ReplySucceeded(reply) && row != nullptr && form != nullptr &&
        IsPositiveIntString(row->GetChildValue("id"))) {
        // The form takes the row's fields over; its id is kept first.
        const CString storedId = row->GetChildValue("id").c_str();
        ShowRowInForm(form, row);
        if (CControlItem* id = form->FindItemSz("id"))
            id->SetValue(storedId);
        // A new set the service kept after all is now a stored set: a further save updates it.
        if (m_editNew) {
            m_record.SetValue("id", storedId);
            m_editNew = 0;
            m_editModify = 0;
            item_windows::Enable(*form, FALSE);
        }
    }
    UpdateButtons();
}
