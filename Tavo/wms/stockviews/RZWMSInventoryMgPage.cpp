#include "Tavo/wms/stockviews/RZWMSInventoryMgPage.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/RZMainSheetSubPage.h"
#include "Tavo/wms/locationmap/RZWMSInventoryLocationViewSubDlg.h"

#include <string_view>

namespace
{

// One inner tab: the rights that allow it (either), its caption, width and view class. The
// views are reached by class name, so that a view not built into this program leaves no tab.
struct StockTab {
    const char* right;
    const char* orRight;
    const char* caption;
    int width;
    const char* className;
};

constexpr StockTab kStockTabs[] = {
    {"wms_inventory_view", nullptr, "总库存", 80, "CRZWMSInventoryTotalSubDlg"},
    {"wms_location_inventory_view", nullptr, "库位库存", 80, "CRZWMSInventoryLocationSubDlg"},
    {"wms_location_view", nullptr, "库位视图", 80, "CRZWMSInventoryLocationViewSubDlg"},
    {"wms_take_stock", nullptr, "动态盘点", 80, "CRZWMSInventoryTakeStockSubDlg"},
    {"wms_in_list", "wms_in_list_query", "入库明细", 80, "CRZWMSInventoryInListSubDlg"},
    {"wms_out_list", "wms_out_list_query", "出库明细", 80, "CRZWMSInventoryOutListSubDlg"},
    {"wms_in_out_list_query", nullptr, "进出库明细", 100, "CRZWMSInventoryInOutListSubDlg"},
    {"wms_movement_list", nullptr, "移库记录", 80, "CRZWMSInventoryMovementListSubDlg"},
    {"wms_modify_stock_list", nullptr, "修改记录", 80, "CRZWMSInventoryModifyListSubDlg"},
    {"wms_take_stock_list", nullptr, "盘点记录", 80, "CRZWMSInventoryTakeStockListSubDlg"},
    {"wms_unpack_list", nullptr, "拆包记录", 80, "CRZWMSInventoryUnpackListSubDlg"},
};

// The tab strip's own height, which the hosted view does not get.
constexpr int kStockTabAllowance = 22;

} // namespace

CRZWMSInventoryMgPage::CRZWMSInventoryMgPage() : m_sheet(this)
{
}

CRZWMSInventoryMgPage::~CRZWMSInventoryMgPage()
{
    if (m_sheet.GetSafeHwnd() != nullptr)
        m_sheet.DestroyWindow();
}

std::unique_ptr<CMyDialog> CRZWMSInventoryMgPage::MakeForOpener(const DialogOpenArgs& /*args*/)
{
    return std::make_unique<CRZWMSInventoryMgPage>();
}

BOOL CRZWMSInventoryMgPage::OnInitDialog()
{
    CRZManageSubDlg::OnInitDialog();
    m_sheet.m_stripColor = m_backgroundColor;
    if (!m_sheet.Create(CRZSheet::kTemplate, this))
        return TRUE;
    CRZMainSheetSubPage* first = nullptr;
    for (const StockTab& tab : kStockTabs) {
        const bool byFirst = HasPermission(tab.right);
        const bool byQuery = tab.orRight != nullptr && HasPermission(tab.orRight);
        if ((!byFirst && !byQuery) || !HasDialogCreator(tab.className))
            continue;
        DialogOpenArgs args;
        // The in and out lists take their order-goods form for holders of the query right.
        if (tab.orRight != nullptr && std::string_view(tab.orRight).ends_with("_query") && byQuery)
            args.mode = 1;
        args.SetField("warehouse_id", DialogEnvironment().GetCurrentWarehouseId());
        std::unique_ptr<CMyDialog> view = CreateDialogByName(tab.className, args);
        if (!view)
            continue;
        CMyDialog* shown = view.get();
        auto* holder = new CRZMainSheetSubPage(&m_sheet);
        holder->SetHostedDialog(std::move(view));
        CRect client;
        GetClientRect(&client);
        const int width = m_requestedWidth > 0 ? m_requestedWidth : client.Width();
        const int height = m_requestedHeight > 0 ? m_requestedHeight : client.Height();
        holder->SetDialogSize(width - 2 * m_sideMargin, height - m_topMargin - m_bottomMargin - kStockTabAllowance);
        if (!holder->Create(CRZMainSheetSubPage::kTemplate, &m_sheet) ||
            m_sheet.AddPage(tab.width, tab.caption, holder, 0, 0, 0, m_added) == nullptr) {
            if (holder->GetSafeHwnd() != nullptr)
                holder->DestroyWindow();
            delete holder;
            continue;
        }
        if (std::string_view(tab.className) == "CRZWMSInventoryLocationViewSubDlg") {
            m_locationView = shown;
            // The map shows the session's warehouse from the start.
            if (auto* locations = dynamic_cast<CRZWMSInventoryLocationViewSubDlg*>(shown))
                locations->ShowWarehouse(DialogEnvironment().GetCurrentWarehouseId());
        }
        if (first == nullptr)
            first = holder;
        ++m_added;
    }
    if (first != nullptr)
        m_sheet.SelectTabByWindow(first);
    m_sheet.ShowWindow(SW_SHOW);
    RecalcLayout();
    return TRUE;
}

int CRZWMSInventoryMgPage::TabCount() const
{
    return m_added;
}

void CRZWMSInventoryMgPage::OnLayout()
{
    if (m_sheet.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    m_sheet.MoveWindow(m_sideMargin, m_topMargin, client.Width() - 2 * m_sideMargin,
                       client.Height() - m_topMargin - m_bottomMargin, TRUE);
    m_sheet.Invalidate();
}
