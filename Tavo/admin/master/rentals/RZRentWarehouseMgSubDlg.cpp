#include "Tavo/admin/master/rentals/RZRentWarehouseMgSubDlg.h"

#include "Tavo/admin/master/MasterListLayout.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

#include <iterator>

namespace
{

const MasterBarField kRentWarehouseBar[] = {
    {.name = "name", .caption = "名称:", .kind = "combo"},
    {.name = "code", .caption = nullptr},
    {.name = "state", .caption = nullptr, .kind = "combo", .pickOnly = true},
};

const MasterListButton kRentWarehouseButtons[] = {
    {.id = 1900, .caption = "新建", .right = "rent_warehouse_new"},
    {.id = 1450, .caption = "作废", .right = "rent_warehouse_invalid"},
    {.id = 1903, .caption = "删除", .right = "rent_warehouse_delete"},
    {.id = 1671, .caption = "启用", .right = "rent_warehouse_enable", .roomBefore = 8},
    {.id = 1670, .caption = "停用", .right = "rent_warehouse_disable"},
    {.id = 1541, .caption = "出租", .right = "rent_warehouse_rent", .roomBefore = 8},
    {.id = 1518, .caption = "停止出租", .right = "rent_warehouse_unrent"},
    {.id = 1912, .caption = "收租", .right = "rent_renew_new"},
};

// Colours as the grid takes them (0x00BBGGRR).
constexpr COLORREF kRentText = 0x0A0A0A;
constexpr COLORREF kRentStopped = 0xCCCCCC;
constexpr COLORREF kRentFree = 0xCCCCFF;
constexpr COLORREF kRentOther = 0x98F598;

struct RentCellColour {
    const char* column;
    COLORREF background;
};

const RentCellColour kRentCells[] = {
    {"state", 0xA4B8FF},
    {"price", 0xEAFFE0},
    {"price_type", 0xFFCCCC},
};

} // namespace

CRZRentWarehouseMgSubDlg::CRZRentWarehouseMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "R_WAREHOUSE";
    m_mainListName = kList;
    m_stateField = "state";
    m_apiPaths[kPathMainQuery] = "/api/queryRWarehouse";
    m_apiPaths[kPathInvalidate] = "/api/invalidRWarehouse";
    m_apiPaths[kPathDelete] = "/api/deleteRWarehouse";
    m_apiPaths[kPathEnableUsed] = "/api/enableRWarehouse";
    m_apiPaths[kPathDisable] = "/api/disableRWarehouse";
    m_profileSection = "/pub/rent_warehouse_mg";
}

BOOL CRZRentWarehouseMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    // The branch's warehouse names for the query bar.
    CAPPParamItem params;
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    (void)SendQuery(m_apiPaths[kPathMainQuery], "name", &params, 0, GetPageSize(), kFlagQuiet);
    return TRUE;
}

void CRZRentWarehouseMgSubDlg::OnLayout()
{
    MasterListShape shape{kList,   kUITable, "仓库信息：", kRentWarehouseBar, std::size(kRentWarehouseBar),
                          nullptr, 0};
    shape.excelKind = 1;
    CControlItem* list = LayoutMasterList(*this, shape);
    // Phone numbers are shown as text: a leading zero or a dash is part of the number.
    if (CControlItem* phone = list != nullptr ? list->FindItemSz("phone") : nullptr)
        phone->db_type = "string";
    AddToolButtons(list);
    CRZMainClientSubDlg::OnLayout();
}

void CRZRentWarehouseMgSubDlg::AddToolButtons(CControlItem* list)
{
    if (list == nullptr)
        return;
    (void)PlaceMasterButtons(*this, list->name_rc.right + 10, list->name_rc.top + 3, kRentWarehouseButtons,
                             std::size(kRentWarehouseButtons));
}

int CRZRentWarehouseMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdAdd:
        OpenRentRenewDlg(1);
        return 1;
    case 1541:
        OpenRentWarehouseDlg(2, 1);
        return 1;
    case 1518:
        StopRenting();
        return 1;
    case kCmdEnable:
    case kCmdDisable:
        SwitchWarehouses(id == kCmdEnable);
        return 1;
    default:
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}

void CRZRentWarehouseMgSubDlg::StopRenting()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr || !IsPositiveId(row->GetValue("id")))
        return;
    if (AskYesNo("您确认要停止出租该仓库吗？") != 1)
        return;
    CAPPParamItem params;
    CAPPParamItem* item = params.AddChild("items", "")->AddChild("item", "");
    item->AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    item->AddChild("id", row->GetValue("id").str());
    (void)PostSave("/api/unrentRWarehouse", kList, &params, 0);
}

void CRZRentWarehouseMgSubDlg::SwitchWarehouses(bool enable)
{
    CAPPParamItem conditions;
    conditions.AddChild("is_disabled", enable ? "1" : "0");
    PostRowsMatching(m_apiPaths[enable ? kPathEnableUsed : kPathDisable], &conditions, nullptr,
                     enable ? "您确认要【启用】所选的%d条记录吗？" : "您确认要【禁用】所选的%d条记录吗？");
}

void CRZRentWarehouseMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenRentWarehouseDlg(3, 0);
}

void CRZRentWarehouseMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenRentWarehouseDlg(1, 0);
}

void CRZRentWarehouseMgSubDlg::UpdateButtons()
{
}

void CRZRentWarehouseMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr)
        return;
    const CString state = record->GetValue("state");
    grid->SetRowTextColor(rowId, kRentText);
    grid->SetRowBkColor(rowId, state == "3" ? kRentStopped : state == "1" ? kRentFree : kRentOther);
    for (int index = 0; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        if (column == nullptr)
            continue;
        for (const RentCellColour& cell : kRentCells) {
            if (column->Name() == cell.column) {
                grid->SetItemTextColor(rowId, index, kRentText);
                grid->SetItemBkColor(rowId, index, cell.background);
            }
        }
    }
}
