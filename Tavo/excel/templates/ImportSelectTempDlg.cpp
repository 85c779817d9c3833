/*
 * Lists the templates of one import kind, or of one export code, and lets the user manage them or
 * pick one. The flags, kind and record that the opener sets before OnInitDialog decide which
 * service paths are queried, which buttons appear and what activating a row does. As a manager,
 * the dialog leads through OpenEditor to the template editor; as a chooser, it confirms the form,
 * and ValidateForm copies the current row's fields into m_record. The current row of the single
 * list is the state that the commands and the buttons depend on.
 */
#include "Tavo/excel/templates/ImportSelectTempDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr const char* kTemplateList = "ui_import_temp_mg_list";
constexpr int kDeletePath = 9;

} // namespace

CImportSelectTempDlg::CImportSelectTempDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "模版管理";
    m_buttonMargin[3] = 50;
    m_tableName = "IMPORT_TEMP";
    m_mainListName = kTemplateList;
    m_apiPaths[kPathMainQuery] = "/api/queryTemp";
    m_apiPaths[kDeletePath] = "/api/deleteTemp";
    m_deleteInvalidOnly = false;
}

void CImportSelectTempDlg::OnLayout()
{
    UseRequestedSizeForLayout();
    const int left = m_buttonMargin[0];
    // The lookup by id keeps a repeated layout pass from adding the buttons twice; the chooser
    // gets neither of them.
    if (m_chooserFlag == 0 && FindItemById(kCmdNew) == nullptr) {
        AddButtonItem("small_button", "新建", kCmdNew, left + 150, 16, 60, 22);
        AddButtonItem("small_button", "删除", kCmdDelete, left + 150 + 67, 16, 60, 22);
    }
    CControlItem* list = FindItem(kTemplateList);
    // The list is created on the first pass only; later passes reuse it and just set its
    // rectangles again.
    if (list == nullptr) {
        list =
            MakePickerList(kTemplateList, "模版列表:", "ui_table_import_temp", "IMPORT_TEMP",
                           kFmtListFilterRow | kFmtColumnList | kFmtFramed | kFmtListCheckBoxes | kFmtNumeric,
                           m_itemFrameColor);
        AddPickerList(*this, list);
    }
    const int labelBottom = m_chooserFlag ? 40 : 42;
    list->name_rc.SetRect(left, labelBottom - 20, left + 500, labelBottom);
    // The list's right edge keeps the left margin plus 4 free: a requested width of 600 with a
    // margin of 10 ends it at 586.
    list->value_rc.SetRect(left, labelBottom, m_requestedWidth - left - 4,
                           m_requestedHeight - m_buttonMargin[3] - m_buttonMargin[2] - m_captionHeight);
    AddOkCancelButtons(true);
}

BOOL CImportSelectTempDlg::OnInitDialog()
{
    if (m_chooserFlag)
        m_captionText = "模板选择";
    CAPPParamItem params;
    // Query and delete paths are switched together, so that a row is deleted through the same kind
    // of template it was listed from. Exports are found by the record's code, imports by their
    // kind.
    if (m_exportFlag) {
        m_apiPaths[kPathMainQuery] = "/api/queryExpTemp";
        m_apiPaths[kDeletePath] = "/api/deleteExpTemp";
        params.AddChild("code", m_record.GetValue("code").str());
    } else {
        params.AddChild("type", m_importKind.str());
    }
    CRZBaseDlg::OnInitDialog();
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    SendQuery(m_apiPaths[kPathMainQuery], kTemplateList, &params, 0, m_pageSize, kFlagQuiet);
    RecalcLayout();
    UpdateButtons();
    return TRUE;
}

int CImportSelectTempDlg::OnCommandId(int code, int id)
{
    if (id == kCmdNew) {
        OnNew(code, id);
        return 1;
    }
    if (id == kCmdDelete) {
        // Without a current row nothing is deleted, yet the command still counts as handled.
        if (GetCurrentRecord(FindItem(kTemplateList)) != nullptr)
            DeleteRecord(code, id);
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

void CImportSelectTempDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenEditor(false);
}

void CImportSelectTempDlg::OnListActivate(int code, int listId)
{
    CControlItem* list = FindItemById(listId);
    if (list == nullptr || list->name != kTemplateList || GetCurrentRecord(list) == nullptr)
        return;
    if (m_chooserFlag)
        ConfirmForm(code, kCmdOk);
    else
        OpenEditor(true);
}

void CImportSelectTempDlg::OnListSelChanged(int /*code*/, int /*listId*/)
{
    UpdateButtons();
}

void CImportSelectTempDlg::OpenEditor(bool edit)
{
    DialogOpenArgs args = FittedOpenArgs(*this, 600, 620);
    args.SetField("type", m_importKind);
    args.SetField("is_export", m_exportFlag ? "1" : "0");
    args.SetField("ui_table", m_uiTableName);
    args.SetField("code", m_record.GetValue("code"));
    if (edit) {
        const CRZTable* row = GetCurrentRecord(FindItem(kTemplateList));
        if (row == nullptr)
            return;
        // The editor gets a copy of the whole row, with this dialog's import kind.
        for (const auto& [name, value] : row->Fields())
            args.SetField(("row." + name).c_str(), value);
        // This has to follow the loop, which has just copied the row's own type under the same
        // name. The "row." prefix keeps the row's code apart from the opener's "code" set above.
        args.SetField("row.type", m_importKind);
        args.mode = 2;
    } else {
        args.newRecord = true;
    }
    (void)OpenDialogModal("CImportCreateTempDlg", args);
}

BOOL CImportSelectTempDlg::ValidateForm()
{
    // The four fields are emptied first, so that confirming without a current row does not leave
    // an earlier choice in the record.
    for (const char* field : {"id", "type", "code", "name"})
        m_record.SetValue(field, CString());
    if (const CRZTable* row = GetCurrentRecord(FindItem(kTemplateList))) {
        for (const char* field : {"code", "type", "name", "id"})
            m_record.SetValue(field, row->GetValue(field));
    }
    return TRUE;
}

void CImportSelectTempDlg::UpdateButtons()
{
    EnableItemById(kCmdCancel, TRUE);
    // Only the chooser ties OK to a current row; the manager leaves that button's state alone.
    if (m_chooserFlag)
        EnableItemById(kCmdOk, GetCurrentRecord(FindItem(kTemplateList)) != nullptr ? TRUE : FALSE);
}
