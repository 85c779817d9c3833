/*
 * Ties the query bar, the location map and the stock cards of one tab together. OnInitDialog
 * creates both child windows, and until then Map() returns null, so the code that talks to the map
 * tests for that. OnQuery turns the bar's conditions into a stock query that the map sends and
 * draws itself. A location clicked on the map arrives at OnLocationClicked, which sends a query of
 * the tab's own; OnQueryData knows the reply by kCardsTag and fills the cards.
 */
#include "Tavo/wms/locationmap/RZWMSInventoryLocationViewSubDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/locationmap/RZWMSLocationViewSubDlg.h"
#include "Tavo/wms/locationmap/Warehouse.h"
#include "Tavo/wms/locationmap/WarehouseGoodsLocationStockListSubDlg.h"
#include "Tavo/wms/locationmap/WarehouseLocation.h"
#include "Tavo/wms/locationmap/WarehouseLocationViewSubDlg.h"
#include "Tavo/wms/stockviews/StockViewLayout.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{

constexpr int kSideMargin = 4;
constexpr UINT kCardsId = 100;

const QueryFieldDef kLocationViewBar[] = {kStockCustomer, kStockGoodsCode, kStockGoodsName, kStockBatch};

const ApiPathDef kLocationViewPaths[] = {{kPathCustomerLookup, "/api/queryRZCustomer"}};

// No list of its own: the map and the cards show everything at once, with no page bar.
const ListPageDef kLocationViewPage{
    .table = "WMS_GOODS_STOCK",
    .mainList = "",
    .uiTable = "",
    .paths = kLocationViewPaths,
    .layout = ListLayout::Own,
    .paged = false,
    .baseButtonRules = true,
    .margins = {.side = kSideMargin},
};

} // namespace

// Only the two objects are made here, so Cards() is valid from the start; their windows follow in
// OnInitDialog.
CRZWMSInventoryLocationViewSubDlg::CRZWMSInventoryLocationViewSubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, kLocationViewPage),
      m_cards(std::make_unique<CWarehouseGoodsLocationStockListSubDlg>()),
      m_mapHost(std::make_unique<CRZWMSLocationViewSubDlg>())
{
}

// The child windows are destroyed while their objects still exist; the unique_ptr members free the
// objects after this body.
CRZWMSInventoryLocationViewSubDlg::~CRZWMSInventoryLocationViewSubDlg()
{
    if (m_mapHost && m_mapHost->GetSafeHwnd() != nullptr)
        m_mapHost->DestroyWindow();
    if (m_cards && m_cards->GetSafeHwnd() != nullptr)
        m_cards->DestroyWindow();
}

CWarehouseLocationViewSubDlg* CRZWMSInventoryLocationViewSubDlg::Map() const
{
    return m_mapHost && m_mapHost->GetSafeHwnd() != nullptr ? m_mapHost->Map() : nullptr;
}

BOOL CRZWMSInventoryLocationViewSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    m_cards->BuildForm();
    CRect client;
    GetClientRect(&client);
    (void)m_cards->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_GROUP | WS_TABSTOP,
                          CRect(kSideMargin, 64, kSideMargin + kListWidth, client.bottom), this, kCardsId);
    (void)m_mapHost->Create(kScrollViewTemplateId, this);
    m_mapHost->ShowWindow(SW_SHOW);
    if (CWarehouseLocationViewSubDlg* map = Map()) {
        // Without this link a click would select a cell on the map but the tab would not hear of
        // it.
        map->m_tab = this;
        map->SetCurrentWarehouseId(DialogEnvironment().GetCurrentWarehouseId());
    }
    // Replaces the provisional top of 64 used at creation with kBarHeight + 4 = 44.
    PlaceChildren();
    ShowWarehouse(DialogEnvironment().GetCurrentWarehouseId());
    QueryCustomerNameCondition();
    return TRUE;
}

void CRZWMSInventoryLocationViewSubDlg::ShowWarehouse(const CString& id)
{
    if (CWarehouseLocationViewSubDlg* map = Map())
        map->ShowWarehouse(id);
}

void CRZWMSInventoryLocationViewSubDlg::OnLayout()
{
    PlaceStockQueryRow(*this, kLocationViewBar, {.row = {0, kBarHeight}});
    PlaceChildren();
    CRZMainClientSubDlg::OnLayout();
}

void CRZWMSInventoryLocationViewSubDlg::PlaceChildren()
{
    if (GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    // In a client area of 900 by 600 the cards get x 4, width 350 and height 556, and the map host
    // gets x 354 and width 900 - 8 - 350 = 542. The max calls keep a very small window from giving
    // negative sizes.
    const int top = kBarHeight + 4;
    const int height = std::max(0, client.Height() - top);
    if (m_cards->GetSafeHwnd() != nullptr)
        m_cards->MoveWindow(kSideMargin, top, kListWidth, height, TRUE);
    if (m_mapHost->GetSafeHwnd() != nullptr)
        m_mapHost->MoveWindow(kSideMargin + kListWidth, top,
                              std::max(0, client.Width() - 2 * kSideMargin - kListWidth), height, TRUE);
}

void CRZWMSInventoryLocationViewSubDlg::OnQuery(int /*code*/, int /*id*/)
{
    CWarehouseLocationViewSubDlg* map = Map();
    if (map == nullptr)
        return;
    CAPPParamItem params;
    for (const char* name : {"customer_name", "number", "name", "spec", "batch"}) {
        const CString value = GetItemValue(m_queryContainerName, name);
        // A blank field is left out of the query instead of being sent as an empty condition.
        if (!value.IsEmpty())
            params.AddChild(name, value.str());
    }
    // A customer's own account sees its own stock only, whatever the bar holds.
    if (DialogEnvironment().GetUserType() == "custom")
        params.SetChildValue("customer_name", DialogEnvironment().GetCustomerName().str());
    params.SetChildValue("warehouse_id", DialogEnvironment().GetCurrentWarehouseId().str());
    // The map adds the department and the query number itself in QueryStock.
    map->QueryStock(params);
}

void CRZWMSInventoryLocationViewSubDlg::OnLocationClicked(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    // The message carries no location, so it is read from the map. The message was posted, and the
    // selection may be gone by the time it arrives; then the cards and m_selectedLocation stay as
    // they are.
    const CWarehouseLocationViewSubDlg* map = Map();
    const CWarehouse* warehouse = map != nullptr ? map->CurrentWarehouse() : nullptr;
    if (warehouse == nullptr || warehouse->selected == nullptr)
        return;
    m_selectedLocation = warehouse->selected->code;
    // The cards show what the clicked location holds, at once.
    CAPPParamItem params;
    params.AddChild("warehouse_location_code", m_selectedLocation.str());
    params.AddChild("warehouse_id", DialogEnvironment().GetCurrentWarehouseId().str());
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    if (DialogEnvironment().GetUserType() == "custom")
        params.AddChild("customer_name", DialogEnvironment().GetCustomerName().str());
    (void)SendQuery("/api/queryWMSLocationStock", kCardsTag, &params, 0,
                    CWarehouseLocationViewSubDlg::kChunkRows, 1);
}

void CRZWMSInventoryLocationViewSubDlg::OnQueryData(CAPPParamItem* reply)
{
    // The base class gets every reply that does not carry the cards' tag, a null one included.
    if (reply == nullptr || GetParamValue(reply, "tag") != kCardsTag) {
        CRZMainClientSubDlg::OnQueryData(reply);
        return;
    }
    CAPPParamItem* items = reply->FindChild("items");
    if (items == nullptr)
        return;
    // Offset 0 starts a new list. The cards are emptied before the rows are read, so a location
    // that holds nothing leaves no cards of the previous one.
    if (std::atoi(GetParamValue(reply, "offset").c_str()) == 0)
        m_cards->RemoveAllItems();
    while (CAPPParamItem* child = items->PopFirstChild()) {
        // The popped child belongs to this loop; holding it at once frees it also when it is
        // skipped.
        std::unique_ptr<CAPPParamItem> row(child);
        if (row->name != "item")
            continue;
        if (CAPPParamItem* stock = row->FindChild("stock")) {
            // At most 24 characters are copied, and the zeroed 25th ends the text.
            char trimmed[25] = {};
            std::strncpy(trimmed, stock->value.c_str(), 24);
            TrimNumberZeros(trimmed);
            const CAPPParamItem* unit = row->FindChild("unit");
            // Number and unit become one text, because the card has no field for the unit. A row
            // without a unit keeps its stock text as received.
            if (trimmed[0] != '\0' && unit != nullptr)
                stock->value = std::string(trimmed) + " " + unit->value;
        }
        m_cards->AddItem(std::move(row));
    }
}
