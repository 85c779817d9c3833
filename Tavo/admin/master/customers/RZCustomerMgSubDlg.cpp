#include "Tavo/admin/master/customers/RZCustomerMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/text/FieldHelpers.h"

#include <cstdlib>

namespace
{

const QueryFieldDef kCustomerBar[] = {
    {.name = "name", .caption = "客户名称:", .wide = true},
    {.name = "code", .caption = "客户代码:"},
};

using Page = CRZCustomerMgSubDlg;

// 删除, the warehouse rates and the interface settings need a selected row; the others look for
// the row they need themselves.
const ToolButtonDef kCustomerTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "rz_customer_new"},
    {.id = kCmdDelete, .caption = "删除", .right = "rz_customer_delete", .enable = ToolEnable::WithRow},
    {.id = kCmdSettlementBranch,
     .caption = "结算网点",
     .right = "rz_customer_sdp",
     .handler = PageCommand(&Page::SetSettlementBranch),
     .roomAfter = 16},
    {.id = kCmdSendSms, .caption = "发送短信", .handler = PageCommand(&Page::SendOrderSMS), .roomAfter = 8},
    {.id = kCmdShareFees,
     .caption = "设置费率",
     .right = "wms_rate_mg",
     .handler = PageCommand(&Page::OpenWarehouseRates),
     .enable = ToolEnable::WithRow},
    {.id = kCmdTransportTariffs,
     .caption = "设置费率",
     .right = "customer_tms_rate_mg",
     .handler = PageCommand(&Page::OpenTransportTariffs)},
    {.id = kCmdImportConsignees,
     .caption = "导入收货信息",
     .handler = PageCommand(&Page::ImportConsigneeBook),
     .fixedWidth = 100,
     .fixedAdvance = 108},
    {.id = kCmdCalculateFees,
     .caption = "重算存储费",
     .right = "recalc_storage_fee",
     .handler = PageCommand(&Page::RecalcStorageFees),
     .fixedWidth = 100,
     .fixedAdvance = 108},
    {.id = kCmdCleanStock, .caption = "清除库存", .right = "cleanup_insert"},
    {.id = kCmdCleanGoods, .caption = "清除货品", .right = "cleanup_insert"},
    {.id = kCmdCleanupRecords,
     .caption = "清除记录",
     .right = "cleanup_mg",
     .handler = PageCommand(&Page::OpenCleanupRecords),
     .roomAfter = 8},
    {.id = kCmdDataMigration, .caption = "数据迁移", .right = "customer_transfer"},
    {.id = kCmdInterfaceSettings,
     .caption = "接口配置",
     .right = "customer_if_set",
     .handler = PageCommand(&Page::OpenInterfaceSettings),
     .enable = ToolEnable::WithRow},
    {.id = kCmdOrderInterface,
     .caption = "订单接口",
     .right = "order_if_mg",
     .handler = PageCommand(&Page::RequestOrderInterface)},
};

const ApiPathDef kCustomerPaths[] = {
    {kPathMainQuery, "/api/queryRZCustomer"},
    {kPathImport, "/api/importRZCustomer"},
    {kPathInvalidate, "/api/invalidRZCustomer"},
    {kPathDelete, "/api/deleteRZCustomer"},
};

const char* const kCustomerEvents[] = {"rz_customer"};

// A customer is deleted without being invalidated first; rows are selected and ticked, never
// edited in place.
const ListPageDef kCustomerPage{
    .table = "RZ_CUSTOMER",
    .mainList = Page::kList,
    .uiTable = Page::kUITable,
    .caption = "客户列表：",
    .stateField = "customer_state",
    .profileSection = "/pub/customer_mg",
    .paths = kCustomerPaths,
    .events = kCustomerEvents,
    .tools = kCustomerTools,
    .queryFields = kCustomerBar,
    .excel = {.importKind = "rz_customer", .importUITable = Page::kUITable},
    .deleteInvalidOnly = false,
    .readOnlyList = true,
};

struct CellColour {
    const char* column;
    COLORREF background;
};
constexpr CellColour kCustomerCells[] = {
    {"customer_state", kPaletteStateCell},
    {"s_dp_name", kPaletteLavenderCell},
    {"is_virtual", kPaletteDarkSeaGreenCell},
};

} // namespace

CRZCustomerMgSubDlg::CRZCustomerMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kCustomerPage)
{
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

void CRZCustomerMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr)
        return;
    COLORREF text = kPaletteText;
    COLORREF background = 0;
    if (record->GetValue("is_virtual") == "1") {
        background = kPalettePaleGreenBack;
    } else if (std::atoll(record->GetValue("rate_expires").GetString()) > 0) {
        text = kPaletteWhiteText;
        background = kPaletteRedBack;
    } else if (record->GetValue("customer_state") == "off") {
        text = kPaletteGrey128Text;
        background = kPaletteBackground;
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
    OpenPlainEditor("CRZCustomerInfoDlg", mode, CSize(1000, 760));
}

template <>
const PageRegistration kPageRegistration<CRZCustomerMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 219,
                                       .keys = "rz_customer_mg",
                                       .title = "客户管理",
                                       .className = "CRZCustomerMgSubDlg",
                                       .tile = {.icon = 383, .iconColor = kPaletteDodgerBlue4Tile}};
    RegisterPage<CRZCustomerMgSubDlg>(kRow);
}};
