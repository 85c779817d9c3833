#include "Tavo/fleet/FleetIncidentDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/fleet/FleetRecordForm.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/dates/DateTime.h"

#include <algorithm>
#include <string_view>

namespace
{

constexpr int kIncidentRowHeight = 34;
constexpr int kIncidentMultiLineHeight = 68;

} // namespace

CFleetIncidentDlg::CFleetIncidentDlg(CWnd* pParentWnd, const FleetIncidentRow& row)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd), m_row(row)
{
    m_captionText = row.caption;
    m_tableName = row.table;
    m_apiPaths[kPathMainQuery] = row.queryPath;
    m_apiPaths[kPathInsert] = row.insertPath;
    m_apiPaths[kPathUpdate] = row.updatePath;
    m_apiPaths[kPathInvalidate] = row.invalidatePath;
    m_buttonMargin[3] = 50;
}

std::unique_ptr<CMyDialog> CFleetIncidentDlg::Opened(std::unique_ptr<CFleetIncidentDlg> editor,
                                                     const DialogOpenArgs& args)
{
    ApplyDialogOpenArgs(*editor, args);
    if (args.HasField("id"))
        editor->SetRecordId(args.GetField("id"));
    return editor;
}

BOOL CFleetIncidentDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    if (m_editNew) {
        QueryDrivers(CString(), "driver_name");
    } else {
        if (CControlItem* form = FindItem(m_row.table))
            item_windows::Enable(*form, FALSE);
        ReloadRecord(CString());
    }
    UpdateButtons();
    return TRUE;
}

void CFleetIncidentDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : m_row.defaultWidth;
    // A cell is its caption and its value field; a right cell stands directly after the left.
    const int cell = (width - m_row.sideRoom) / 2;
    const int caption = m_row.captionWidth;
    const UITableDef* table = theTableContainer.FindUITable(m_row.uiTable);
    // A new record belongs to the user's department, so that no branch loses it.
    CString department = m_record.GetValue("department_id");
    if (department.IsEmpty() && m_editNew)
        department = SessionOrDefaults().departmentId;
    CControlItem* form = NewFleetRecordForm(m_row.table, m_row.alias, m_record.GetValue("id"), department);
    form->displayname = m_row.displayName;
    const FormGrid grid{.left = 20, .captionWidth = caption, .valueWidth = cell - caption};
    for (const IncidentFormRow& row : m_row.rows)
        for (const FormField& field : row.fields) {
            auto* item = new CControlItem;
            item->name = field.name;
            const bool multiLine = (field.fmt & kAlignMultiLine) != 0;
            const int height = multiLine ? kIncidentMultiLineHeight : kIncidentRowHeight - 4;
            const int valueWidth = row.valueFillsCell ? cell : grid.ValueWidth(field.span);
            (void)ApplyColumnDef(item, table, field.kind, grid.CellLeft(field.at.column), row.top, caption,
                                 valueWidth, height, true);
            item->namealign = kAlignRight;
            item->fmt |= field.fmt;
            if (std::find(m_row.yesNoFields.begin(), m_row.yesNoFields.end(), std::string_view(field.name)) !=
                m_row.yesNoFields.end()) {
                item->RemoveAllChildren();
                item->AddItem("0", "否", "0", nullptr, nullptr, 0);
                item->AddItem("1", "是", "1", nullptr, nullptr, 0);
            }
            if (std::string_view(field.name) == "driver_name") {
                item->table_code_item_name = "name";
                item->table_descr_item_name = "name";
            }
            if (m_editNew && m_row.startsNow != nullptr && std::string_view(field.name) == m_row.startsNow)
                item->value = GetDateTimeAfter(0, 0).c_str();
            if (!form->AddChild(item))
                delete item;
        }
    AddItem(form);
    if (CControlItem* driver = form->FindItemSz("driver_name"))
        GetOrAddTableContainer(*driver);
    StyleFormItems(form);
    if (!m_row.buttonsByMode)
        AddEditExitButtons(true, false);
    else if (m_editNew)
        AddSaveExitButtons(true);
    else if (m_record.GetValue("is_verified") == "1")
        AddOkButton(true, false);
    else
        AddEditExitButtons(true, false);
}

void CFleetIncidentDlg::OnModify(int code, int id)
{
    CRZBaseDlg::OnModify(code, id);
    if (m_row.driversOnModify)
        QueryDrivers(CString(), "driver_name");
}

void CFleetIncidentDlg::OnItemChanged(int code, int id)
{
    if (!m_row.driversOnModify) {
        CRZBaseDlg::OnItemChanged(code, id);
        return;
    }
    if (!m_editNew && !m_editModify)
        return;
    CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "driver_name" && FindItemIn(m_row.table, "driver_name") == item &&
        (m_editNew || m_record.GetValue("vehicle_number").IsEmpty()))
        OnVehicleSelected(item);
    CRZBaseDlg::OnItemChanged(code, id);
}
