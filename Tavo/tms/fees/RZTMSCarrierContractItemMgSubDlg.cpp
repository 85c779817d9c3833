/*
 * Lets the quantity cells of the TMS carrier contract items be edited in the list and saved
 * together. The column list drives both halves: it decides which cells take typing and which
 * values are sent. One command enables the list and sets the editing flag; the other collects the
 * dirty rows, posts them in one request and clears the flag. All other commands fall through to
 * the contract list page.
 */
#include "Tavo/tms/fees/RZTMSCarrierContractItemMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/fees/TmsContractKinds.h"
#include "src/params/ParamItem.h"

#include <algorithm>

namespace
{

// A name added here becomes both editable and part of the update request, so the server's update
// path has to accept it too.
constexpr const char* kQuantityColumns[] = {"length",         "width",         "height",
                                            "item_weight",    "item_volume",   "package_piece",
                                            "package_weight", "package_volume"};

} // namespace

CRZTMSCarrierContractItemMgSubDlg::CRZTMSCarrierContractItemMgSubDlg(CWnd* parent)
    : CRZTMSContractListDlg(parent, TmsCarrierContractKind(), true)
{
}

void CRZTMSCarrierContractItemMgSubDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr || list->name != m_mainListName)
        return;
    // Columns are matched by exact name; one that is not in the table keeps the type it came with.
    for (CControlItem* column : list->GetChildren()) {
        if (std::find_if(std::begin(kQuantityColumns), std::end(kQuantityColumns), [&](const char* name) {
                return column->name == name;
            }) != std::end(kQuantityColumns))
            column->type = "edit";
    }
}

int CRZTMSCarrierContractItemMgSubDlg::OnCommandId(int code, int id)
{
    // 修改数量 and 保存数量 need the update right however they are started.
    if (ToolRefused(Def()->tools, id))
        return 1;
    if (id == kCmdEnterFees) {
        if (CControlItem* list = FindItem(m_mainListName))
            item_windows::Enable(*list, TRUE);
        // The flag changes before UpdateButtons, so that the buttons are worked out for the new
        // mode; saving keeps the same order.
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
        // Rows are addressed by row id, not by position, so the position is translated first.
        const int rowId = grid->GetRowId(pos);
        CRZTable* record = grid->GetItemData(rowId);
        // A row is sent only if it was edited and already has a saved id, since the update finds
        // its record by that id.
        if (record == nullptr || record->GetValue("is_dirty") != "1" ||
            !IsSavedRecordId(record->GetValue("id").str()))
            continue;
        CAPPParamItem* item = items->AddChild("item", "");
        item->AddChild("id", record->GetValue("id").str());
        // All eight values go out even if one changed: with ten rows and one edited, the request
        // holds one item with its id and eight columns. The shown text is also copied into the
        // record, so both agree after the save.
        for (const char* column : kQuantityColumns) {
            const CString shown = grid->GetItemTextByName(rowId, column);
            record->SetValue(column, shown);
            item->AddChild(column, shown.str());
        }
        // Sent once: the reply's failure, if any, is shown by the save handling.
        record->SetValue("is_dirty", "");
    }
    // With no dirty row nothing is posted, but the caller still leaves the editing mode.
    if (!items->children.empty())
        PostSave(m_apiPaths[kPathUpdate], m_mainListName, &request, 0);
}

template <>
const PageRegistration kPageRegistration<CRZTMSCarrierContractItemMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 152,
                                       .keys = "tms_carrier_contract_mg",
                                       .title = "供应商合同明细",
                                       .width = 140,
                                       .className = "CRZTMSCarrierContractItemMgSubDlg",
                                       .tile = {.icon = 461, .iconColor = kPaletteDodgerBlueTile}};
    RegisterPage<CRZTMSCarrierContractItemMgSubDlg>(kRow);
}};
