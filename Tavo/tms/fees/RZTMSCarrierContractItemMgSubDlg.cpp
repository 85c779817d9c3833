#include "Tavo/tms/fees/RZTMSCarrierContractItemMgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/fees/TmsContractKinds.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "src/params/ParamItem.h"

#include <algorithm>

namespace
{

constexpr const char* kQuantityColumns[] = {"length",        "width",          "height",
                                            "item_weight",   "item_volume",    "package_piece",
                                            "package_weight", "package_volume"};

// Quantities are edited by those who may change the carrier's contracts.
constexpr TmsToolButton kQuantityTools[] = {{kCmdEnterFees, "修改数量", "tms_carrier_contract_update"},
                                            {kCmdSaveFees, "保存数量", "tms_carrier_contract_update"}};

} // namespace

CRZTMSCarrierContractItemMgSubDlg::CRZTMSCarrierContractItemMgSubDlg(CWnd* parent)
    : CRZTMSContractListDlg(parent, TmsCarrierContractKind(), true)
{
    m_apiPaths[kPathUpdate] = TmsCarrierContractKind().itemUpdatePath;
}

BOOL CRZTMSCarrierContractItemMgSubDlg::OnInitDialog()
{
    CRZTMSContractListDlg::OnInitDialog();
    if (CControlItem* list = FindItem(m_mainListName))
        item_windows::Enable(*list, FALSE);
    return TRUE;
}

int CRZTMSCarrierContractItemMgSubDlg::AddItemTools(CControlItem* list, int x)
{
    x = AddShowSelectedOnlyCheck(x, list->value_rc.top - 26);
    MakeItemWindow(FindItem("show_select_only"));
    const CSize size = TmsToolButtonSize(*this, true);
    // Each button 10 after the last.
    return AddTmsToolButtons(*this, kQuantityTools, x + 10, list->value_rc.top - size.cy - 4, size, 10) - 10;
}

void CRZTMSCarrierContractItemMgSubDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr || list->name != m_mainListName)
        return;
    for (CControlItem* column : list->GetChildren()) {
        if (std::find_if(std::begin(kQuantityColumns), std::end(kQuantityColumns),
                         [&](const char* name) { return column->name == name; }) != std::end(kQuantityColumns))
            column->type = "edit";
    }
}

int CRZTMSCarrierContractItemMgSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdEnterFees) {
        if (CControlItem* list = FindItem(m_mainListName))
            item_windows::Enable(*list, TRUE);
        m_editingQuantities = 1;
        UpdateButtons();
        return 1;
    }
    if (id == kCmdSaveFees) {
        SaveQuantities();
        m_editingQuantities = 0;
        UpdateButtons();
        return 1;
    }
    return CRZTMSContractListDlg::OnCommandId(code, id);
}

void CRZTMSCarrierContractItemMgSubDlg::SaveQuantities()
{
    CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr)
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddChild("items", "");
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        CRZTable* record = grid->GetItemData(rowId);
        if (record == nullptr || record->GetValue("is_dirty") != "1" ||
            !IsSavedRecordId(record->GetValue("id").str()))
            continue;
        CAPPParamItem* item = items->AddChild("item", "");
        item->AddChild("id", record->GetValue("id").str());
        for (const char* column : kQuantityColumns) {
            const CString shown = grid->GetItemTextByName(rowId, column);
            record->SetValue(column, shown);
            item->AddChild(column, shown.str());
        }
        // Sent once: the reply's failure, if any, is shown by the save handling.
        record->SetValue("is_dirty", "");
    }
    if (!items->children.empty())
        PostSave(m_apiPaths[kPathUpdate], m_mainListName, &request, 0);
}
