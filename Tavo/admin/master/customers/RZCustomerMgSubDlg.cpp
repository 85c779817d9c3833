#include "Tavo/admin/master/customers/RZCustomerMgSubDlg.h"

#include "Tavo/admin/master/MasterListLayout.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/text/FieldHelpers.h"

#include <cstdlib>
#include <iterator>

namespace
{

const MasterBarField kCustomerBar[] = {
    {"name", "客户名称:", true},
    {"code", "客户代码:"},
};

const MasterListButton kCustomerButtons[] = {
    {kCmdNew, "新建", "rz_customer_new"},
    {kCmdDelete, "删除", "rz_customer_delete"},
    {.id = CRZCustomerMgSubDlg::kSettlementBranch,
     .caption = "结算网点",
     .right = "rz_customer_sdp",
     .roomAfter = 16},
    {.id = kCmdSendSms, .caption = "发送短信", .right = nullptr, .roomAfter = 8},
    {kCmdShareFees, "设置费率", "wms_rate_mg"},
    {CRZCustomerMgSubDlg::kTransportTariffs, "设置费率", "customer_tms_rate_mg"},
    {CRZCustomerMgSubDlg::kConsigneeImport, "导入收货信息", nullptr, 100, 108},
    {kCmdCalculateFees, "重算存储费", "recalc_storage_fee", 100, 108},
    {CRZCustomerMgSubDlg::kCleanStock, "清除库存", "cleanup_insert"},
    {CRZCustomerMgSubDlg::kCleanGoods, "清除货品", "cleanup_insert"},
    {.id = CRZCustomerMgSubDlg::kCleanupRecords,
     .caption = "清除记录",
     .right = "cleanup_mg",
     .roomAfter = 8},
    {CRZCustomerMgSubDlg::kDataMigration, "数据迁移", "customer_transfer"},
    {CRZCustomerMgSubDlg::kInterfaceSettings, "接口配置", "customer_if_set"},
    {CRZCustomerMgSubDlg::kOrderInterface, "订单接口", "order_if_mg"},
};

struct CellColour {
    const char* column;
    COLORREF background;
};
constexpr CellColour kCustomerCells[] = {
    {"customer_state", RGB(251, 160, 195)},
    {"s_dp_name", RGB(220, 226, 241)},
    {"is_virtual", RGB(155, 200, 150)},
};

} // namespace

CRZCustomerMgSubDlg::CRZCustomerMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_CUSTOMER";
    m_mainListName = kList;
    m_importUITable = kUITable;
    m_stateField = "customer_state";
    m_profileSection = "/pub/customer_mg";
    m_importKind = "rz_customer";
    m_apiPaths[kPathMainQuery] = "/api/queryRZCustomer";
    m_apiPaths[kPathImport] = "/api/importRZCustomer";
    m_apiPaths[kPathInvalidate] = "/api/invalidRZCustomer";
    m_apiPaths[kPathDelete] = "/api/deleteRZCustomer";
    // A customer is deleted without being invalidated first.
    m_deleteInvalidOnly = false;
}

BOOL CRZCustomerMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_customer", GetDialogId());
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->Redraw();
    }
    // Rows are selected and ticked, never edited in place.
    if (CControlItem* list = FindItem(kList))
        item_windows::Enable(*list, FALSE);
    RecalcLayout();
    UpdateButtons();
    return TRUE;
}

void CRZCustomerMgSubDlg::OnLayout()
{
    const MasterListShape shape{kList, kUITable, "客户列表：", kCustomerBar, std::size(kCustomerBar), nullptr, 0};
    AddToolButtons(LayoutMasterList(*this, shape));
    CRZMainClientSubDlg::OnLayout();
}

void CRZCustomerMgSubDlg::AddToolButtons(CControlItem* list)
{
    if (list == nullptr)
        return;
    (void)PlaceMasterButtons(*this, list->name_rc.right + 10, list->name_rc.top + 3, kCustomerButtons,
                             std::size(kCustomerButtons));
}

void CRZCustomerMgSubDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr)
        return;
    for (CControlItem* column : list->GetChildren()) {
        if (column->name == "name" || column->name == "code" || column->name == "short_name") {
            column->type = "edit";
            column->fmt |= kFmtReadOnly;
        }
    }
}

void CRZCustomerMgSubDlg::UpdateButtons()
{
    const CMyListCtrl* grid = GetMainListControl();
    const BOOL selected = grid != nullptr && grid->GetSelectedItem() != 0 ? TRUE : FALSE;
    for (int id : {kCmdDelete, kCmdShareFees, kInterfaceSettings})
        EnableItemById(id, selected);
}

void CRZCustomerMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr)
        return;
    COLORREF text = kPaletteText;
    COLORREF background = 0;
    if (record->GetValue("is_virtual") == "1") {
        background = RGB(152, 245, 152);
    } else if (std::atoll(record->GetValue("rate_expires").GetString()) > 0) {
        text = RGB(255, 255, 255);
        background = RGB(240, 16, 16);
    } else if (record->GetValue("customer_state") == "off") {
        text = RGB(128, 128, 128);
        background = RGB(250, 250, 250);
    }
    grid->SetRowTextColor(rowId, text);
    grid->SetRowBkColor(rowId, background);
    for (int index = 0; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        if (column == nullptr)
            continue;
        for (const CellColour& cell : kCustomerCells) {
            if (column->Name() == cell.column) {
                grid->SetItemTextColor(rowId, index, kPaletteText);
                grid->SetItemBkColor(rowId, index, cell.background);
            }
        }
    }
}

void CRZCustomerMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    const CMyListCtrl* grid = GetMainListControl();
    if (grid != nullptr && grid->GetSafeHwnd() != nullptr && grid->GetSelectedItem() != 0)
        OpenCustomerDlg(3);
}

void CRZCustomerMgSubDlg::OpenCustomerDlg(int mode)
{
    const CControlItem* list = FindItem(kList);
    const CMyListCtrl* grid = GetMainListControl();
    if (list == nullptr || grid == nullptr || grid->GetSafeHwnd() == nullptr)
        return;
    DialogOpenArgs args;
    args.owner = this;
    args.width = 1000;
    args.height = 760;
    if (mode == 1) {
        args.newRecord = true;
    } else {
        const CRZTable* row = GetCurrentRecord(FindItem(kList));
        if (row == nullptr)
            return;
        args.SetField("id", row->GetValue("id"));
    }
    (void)OpenDialogModal("CRZCustomerInfoDlg", args);
}
