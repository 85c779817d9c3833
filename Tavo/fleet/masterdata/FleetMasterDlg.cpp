#include "Tavo/fleet/masterdata/FleetMasterDlg.h"

#include "Tavo/fleet/masterdata/FleetMasterFamilies.h"
#include "Tavo/fleet/masterdata/MaintenanceForm.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/text/StrUtil.h"

#include <string_view>

namespace
{

constexpr int kMasterRowHeight = 40;
constexpr int kMasterMargin = 10;

} // namespace

CFleetMasterDlg::CFleetMasterDlg(const FleetMasterFamily& family, CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd), m_family(family)
{
    const CString base = CString("/api/v1/") + family.entity;
    m_captionText = family.editorTitle;
    m_tableName = family.table;
    m_apiPaths[kPathMainQuery] = base + "/query";
    m_apiPaths[kPathInsert] = base + "/insert";
    m_apiPaths[kPathUpdate] = base + "/update";
    m_buttonMargin[3] = 50;
}

BOOL CFleetMasterDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    if (IsPositiveIntString(m_record.GetValue("id").str()) && !m_editNew)
        if (CControlItem* form = FindItem(m_tableName))
            item_windows::Enable(*form, FALSE);
    ReloadRecord(CString());
    if (!m_family.lookupWhenEditing || m_editNew)
        QueryLinkedRecords();
    UpdateButtons();
    return TRUE;
}

void CFleetMasterDlg::QueryLinkedRecords()
{
    if (m_family.linkCombo == nullptr)
        return;
    switch (m_family.lookup) {
    case FleetMasterLookup::MaintenanceClassify:
        QueryVehicleMaintenanceClassify(m_family.linkCombo);
        break;
    case FleetMasterLookup::VehicleBrand:
        QueryVehicleBrands(m_family.linkCombo);
        break;
    case FleetMasterLookup::PartsClassify:
        QueryVehiclePartsClassify(m_family.linkCombo);
        break;
    case FleetMasterLookup::None:
        break;
    }
}

void CFleetMasterDlg::OnModify(int code, int id)
{
    if (m_family.lookupWhenEditing)
        QueryLinkedRecords();
    CRZBaseDlg::OnModify(code, id);
}

void CFleetMasterDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : m_family.editorWidth;
    const int margin = kMasterMargin;
    const int valueWidth =
        m_family.twoColumns ? (width - 2 * margin - 20) / 2 - 80 : width - 2 * margin - 100;
    const UITableDef* table = theTableContainer.FindUITable(m_family.uiTable);
    CControlItem* form = AddMaintenanceForm(*this, m_tableName);
    AddMaintenanceHidden(*form, "department_id", "id");
    AddMaintenanceHidden(*form, "id", "id");
    if (CControlItem* id = form->FindItemSz("id"))
        id->value = m_record.GetValue("id");
    if (m_family.linkIdField != nullptr)
        AddMaintenanceHidden(*form, m_family.linkIdField, "id");
    const int top = margin;
    for (std::size_t n = 0; n < m_family.fieldCount; ++n) {
        const FormField& field = m_family.fields[n];
        const bool multiLine =
            m_family.multiLineField != nullptr && std::string_view(field.name) == m_family.multiLineField;
        const int x = margin + field.at.column * (80 + valueWidth + 20);
        const int height = multiLine ? 120 : kMasterRowHeight - 8;
        CControlItem* item = AddMaintenanceField(*this, *form, table, field.name, field.kind, x,
                                                 top + field.at.row * kMasterRowHeight, valueWidth, height);
        if (item == nullptr)
            continue;
        if (multiLine)
            item->valuealign |= kAlignMultiLine;
        if (std::string_view(field.kind) == "combo") {
            item->table_code_item_name = "id";
            item->table_descr_item_name = "name";
            GetOrAddTableContainer(*item);
        }
    }
    StyleFormItems(form);
    // A saved record opens to be read, with 修改 to edit it.
    const bool saved = IsPositiveIntString(m_record.GetValue("id").str());
    if (saved)
        AddEditExitButtons(true, false);
    else
        AddSaveExitButtons(true);
}

void CFleetMasterDlg::OnItemChanged(int code, int id)
{
    const CControlItem* combo = FindItemById(id);
    if (combo != nullptr && m_family.linkCombo != nullptr && combo->name == m_family.linkCombo &&
        combo->window != nullptr) {
        const CRZTable* chosen = item_windows::GetSelectedRecord(*combo);
        const CString linkedId = chosen != nullptr ? chosen->GetValue("id") : CString();
        SetItemValue(m_tableName, m_family.linkIdField, linkedId.IsEmpty() ? CString("0") : linkedId);
    }
    CRZBaseDlg::OnItemChanged(code, id);
}
