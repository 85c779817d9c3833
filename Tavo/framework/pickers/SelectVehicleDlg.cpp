#include "Tavo/framework/pickers/SelectVehicleDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <vector>

CSelectVehicleDlg::CSelectVehicleDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "选择车辆";
    m_buttonMargin[3] = 50;
    m_apiPaths[kPathMainQuery] = "/api/queryVehicle";
    m_mainListName = kList;
    m_queryType = "driver";
}

void CSelectVehicleDlg::SetExistingVehicles(const CRZTableContainer& vehicles, const char* keyColumn)
{
    m_existing.clear();
    for (const CRZTable* record : vehicles.Records()) {
        const CString key = record->GetValue(keyColumn);
        if (!key.IsEmpty())
            m_existing.insert(key.str());
    }
}

bool CSelectVehicleDlg::IsExisting(const CString& vehicleNumber) const
{
    return m_existing.count(vehicleNumber.str()) != 0;
}

BOOL CSelectVehicleDlg::OnInitDialog()
{
    BuildUI();
    CRZBaseDlg::OnInitDialog();
    OnQuery(0, 0);
    return TRUE;
}

void CSelectVehicleDlg::BuildUI()
{
    UseRequestedSizeForLayout();
    const int margin = 10;
    CControlItem* bar = FindItem(m_queryContainerName);
    if (bar == nullptr) {
        bar = new CControlItem;
        bar->type = "container";
        bar->name = m_queryContainerName;
        bar->db_type = "table";
        bar->bk_color = kPaletteWhiteBack;
        AddItem(bar);
    }
    const int dateEnd = margin + AddDateRange(bar, "派车日期从:", 80, 120, margin, 40, 32, false);
    const CControlItem* department = AddDepartmentCombo(dateEnd + margin, 40, 60, 120, 32, FALSE, FALSE);
    AddQueryButtons(dateEnd + margin + (department != nullptr ? 188 : 8), 40, 32);
    const int q = 40;
    CControlItem* list = FindItem(kList);
    if (list == nullptr) {
        list =
            MakePickerList(kList, "车辆信息列表:", "ui_table_vehicle", m_tableName,
                           kFmtListFilterRow | kFmtColumnList | kFmtFramed | kFmtListCheckBoxes | kFmtNumeric,
                           m_itemFrameColor);
        AddPickerList(*this, list);
    }
    list->name_rc.SetRect(margin, q + 40, margin + 100, q + 60);
    list->value_rc.SetRect(margin, q + 60, m_requestedWidth - margin - 4,
                           m_requestedHeight - m_buttonMargin[3] - m_buttonMargin[2] - 30);
    AddLayoutButtons(list, true);
    AddOkCancelButtons(true);
}

void CSelectVehicleDlg::OnQueryData(CAPPParamItem* reply)
{
    CAPPParamItem* items = reply != nullptr ? reply->FindChild("items") : nullptr;
    if (items != nullptr && GetParamValue(reply, "tag") == kList) {
        erase_if(items->children, [this](const auto& child) {
            return child->name == "item" &&
                   IsExisting(CString(child->GetChildValue("vehicle_number").c_str()));
        });
    }
    CRZBaseDlg::OnQueryData(reply);
}

BOOL CSelectVehicleDlg::ValidateForm()
{
    CControlItem* list = FindItem(kList);
    CMyListCtrl* grid = ListGridOf(list);
    CRZTableContainer* records = list != nullptr ? FindTableContainer(list->name) : nullptr;
    if (grid == nullptr || records == nullptr)
        return TRUE;
    std::vector<CRZTable*> chosen;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        if (CRZTable* record = grid->GetItemData(rowId); record != nullptr && grid->GetCheck(rowId, 0) != 0)
            chosen.push_back(record);
    }
    if (chosen.empty())
        if (CRZTable* current = GetCurrentRecord(list))
            chosen.push_back(current);
    // The rows let go of the records they hand over: the opener owns them now.
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        if (std::find(chosen.begin(), chosen.end(), grid->GetItemData(rowId)) != chosen.end())
            (void)grid->SetItemData(rowId, nullptr);
    }
    for (CRZTable* record : chosen) {
        records->DetachTable(record);
        m_chosen.AddTable(record);
    }
    return TRUE;
}
