#include "Tavo/admin/settings/RZMemoryMgSubDlg.h"

#include "Tavo/admin/settings/MemoryListRows.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <vector>

namespace
{

// The 删除 button's strip under the list.
constexpr int kMemoryPageButtonStrip = 32;

struct MemoryPageDocument {
    const char* table;
    const char* caption;
    const char* right;
};

constexpr MemoryPageDocument kMemoryPageDocuments[] = {
    {"RZ_SHIPPING_ORDER", "托运单", "rz_s_order_mg"},
    {"RZ_TRANSPORT_ORDER", "运输单", "rz_transport_order_mg"},
    {"RZ_TRANSFER_ORDER", "中转单", "rz_transfer_order_mg"},
};

struct MemoryPageKind {
    const char* table;
    const char* code;
    const char* caption;
    // The layout the rows are shown in; null keeps the columns as they are.
    const char* uiTable;
};

constexpr MemoryPageKind kMemoryPageKinds[] = {
    {"RZ_SHIPPING_ORDER", "consignor_name", "发货单位", "ui_table_rz_shipping_order_consignor_name"},
    {"RZ_SHIPPING_ORDER", "consignee_name", "收货单位", "ui_table_rz_shipping_order_consignee_name"},
    {"RZ_SHIPPING_ORDER", "goods_name", "货物名称", "ui_table_rz_goods_name"},
    {"RZ_SHIPPING_ORDER", "package_name", "包装", "ui_table_rz_package_name"},
    {"RZ_SHIPPING_ORDER", "origin", "发站", nullptr},
    {"RZ_SHIPPING_ORDER", "via", "经由", nullptr},
    {"RZ_SHIPPING_ORDER", "dest", "到站", "ui_table_rz_dest_station_name"},
    {"RZ_TRANSPORT_ORDER", "dispatch_station_name", "发货网点", "ui_table_rz_dispatch_station_name"},
    {"RZ_TRANSPORT_ORDER", "dest_station_name", "目的网点", "ui_table_rz_dest_station_name"},
    {"RZ_TRANSFER_ORDER", "carrier_dest", "承运商到站", "ui_table_transfer_order_carrier_dest"},
    {"RZ_TRANSFER_ORDER", "departure", "发站", "ui_table_rz_dispatch_station_name"},
    {"RZ_TRANSFER_ORDER", "dest", "到站", "ui_table_rz_dest_station_name"},
};

const MemoryPageKind* FindMemoryPageKind(const CString& table, const CString& code)
{
    for (const MemoryPageKind& kind : kMemoryPageKinds)
        if (table == kind.table && code == kind.code)
            return &kind;
    return nullptr;
}

CMyListCtrl* MemoryPageGrid(const CControlItem* list)
{
    return list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
}

// The document types, each for holders of its list right; the first shows from the start,
// without a change: the kinds wait for a pick.
void FillMemoryDocuments(CControlItem* combo)
{
    for (const MemoryPageDocument& entry : kMemoryPageDocuments)
        if (HasPermission(entry.right))
            (void)combo->AddItem(entry.table, entry.caption, entry.table, nullptr, nullptr, 0);
    if (!combo->GetChildren().empty())
        combo->value = combo->GetChildren().front()->value;
}

const QueryFieldDef kMemoryBar[] = {
    {.name = CRZMemoryMgSubDlg::kDocument,
     .caption = "单据类型:",
     .kind = "combo",
     .fill = &FillMemoryDocuments,
     .readOnly = true,
     .framed = true,
     .ownField = true,
     .length = 32,
     .rightCaption = true},
    // Filled with the kinds of the document type picked.
    {.name = CRZMemoryMgSubDlg::kKind,
     .caption = "记忆类型:",
     .kind = "combo",
     .pickOnly = true,
     .framed = true,
     .ownField = true,
     .length = 32,
     .rightCaption = true},
    {.name = "name", .caption = "名称:", .halfCaption = true, .framed = true, .ownField = true, .length = 32},
};

const ApiPathDef kMemoryPaths[] = {
    {kPathMainQuery, "/api/queryMemory"},
    {kPathDelete, "/api/deleteMemory"},
};

// Remembered values are never invalidated first; the columns come with the kind picked, and
// the kinds with the document type.
const ListPageDef kMemoryPage{
    .table = "MEMORY_INFO",
    .mainList = CRZMemoryMgSubDlg::kList,
    .uiTable = nullptr,
    .caption = "记忆信息列表:",
    .profileSection = "/pub/memory_mg",
    .paths = kMemoryPaths,
    .queryFields = kMemoryBar,
    .excel = {.kind = 0},
    .bar = {.captionWidth = 80, .heard = true},
    .deleteInvalidOnly = false,
    .paletteGridLines = false,
    .listFlags = kFmtListFilterRow | kFmtFramed,
};

} // namespace

CRZMemoryMgSubDlg::CRZMemoryMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kMemoryPage)
{
}

void CRZMemoryMgSubDlg::PlaceQueryItem(CControlItem* item, int x, int y)
{
    CRZMainClientSubDlg::PlaceQueryItem(item, x, y);
    // The list leaves its 删除 strip free above the page bar.
    if (item != nullptr && item->name == kList)
        item->value_rc.bottom = std::max(item->value_rc.top, item->value_rc.bottom - kMemoryPageButtonStrip);
}

void CRZMemoryMgSubDlg::OnLayout()
{
    CRZMainClientSubDlg::OnLayout();
    // 删除 in its strip under the list.
    CControlItem* list = FindItem(kList);
    if (list == nullptr || !HasPermission("memory_delete"))
        return;
    CControlItem* button = PlaceMemoryDeleteButton(*this, *list, kMemoryPageButtonStrip);
    if (button->window != nullptr && button->window->GetSafeHwnd() != nullptr)
        button->window->MoveWindow(&button->value_rc, TRUE);
    MakeItemWindow(button);
}

void CRZMemoryMgSubDlg::FillKinds()
{
    CControlItem* kind = FindItemIn(m_queryContainerName, kKind);
    const CControlItem* document = FindItemIn(m_queryContainerName, kDocument);
    if (kind == nullptr || document == nullptr)
        return;
    kind->RemoveAllChildren();
    kind->value.Empty();
    for (const MemoryPageKind& entry : kMemoryPageKinds)
        if (document->GetValue() == entry.table)
            (void)kind->AddItem(entry.code, entry.caption, entry.code, nullptr, nullptr, 0);
    if (auto* box = dynamic_cast<CMyComboBox*>(kind->window))
        box->ResetContent();
    item_windows::FillComboFromLookup(*kind);
}

void CRZMemoryMgSubDlg::ApplyKind(const CString& code)
{
    const CControlItem* document = FindItemIn(m_queryContainerName, kDocument);
    const MemoryPageKind* kind =
        document != nullptr ? FindMemoryPageKind(document->GetValue(), code) : nullptr;
    if (kind == nullptr || kind->uiTable == nullptr)
        return;
    if (CControlItem* list = FindItem(kList))
        RebuildMemoryListColumns(*this, *list, kind->uiTable);
}

void CRZMemoryMgSubDlg::OnItemChanged(int code, int id)
{
    const CControlItem* document = FindItemIn(m_queryContainerName, kDocument);
    const CControlItem* kind = FindItemIn(m_queryContainerName, kKind);
    if (document != nullptr && document->id == id)
        FillKinds();
    else if (kind != nullptr && kind->id == id)
        ApplyKind(kind->GetValue());
    CRZMainClientSubDlg::OnItemChanged(code, id);
}

void CRZMemoryMgSubDlg::OnQuery(int code, int id)
{
    const CControlItem* document = FindItemIn(m_queryContainerName, kDocument);
    const CControlItem* kind = FindItemIn(m_queryContainerName, kKind);
    if (document == nullptr || kind == nullptr || document->GetValue().IsEmpty() ||
        kind->GetValue().IsEmpty())
        return;
    CRZMainClientSubDlg::OnQuery(code, id);
}

void CRZMemoryMgSubDlg::UpdateButtons()
{
    EnableItemById(kCmdDelete, GetCurrentRecord(FindItem(kList)) != nullptr ? TRUE : FALSE);
}

void CRZMemoryMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    // A remembered value has no editor.
}

void CRZMemoryMgSubDlg::DeleteRecord(int /*code*/, int /*id*/)
{
    if (m_apiPaths[kPathDelete].IsEmpty() || m_mainListName.IsEmpty())
        return;
    CMyListCtrl* grid = MemoryPageGrid(FindItem(kList));
    const CControlItem* document = FindItemIn(m_queryContainerName, kDocument);
    const CControlItem* kind = FindItemIn(m_queryContainerName, kKind);
    if (grid == nullptr || document == nullptr || kind == nullptr)
        return;
    const std::vector<const CRZTable*> rows = MemoryRowsToDelete(*grid);
    if (rows.empty())
        return;
    CAPPParamItem request;
    AddMemoryDeleteItems(request, rows, document->GetValue(), kind->GetValue().str().c_str());
    if (AskYesNo(MemoryDeleteQuestion(rows.size())) != 1)
        return;
    (void)PostDelete(m_apiPaths[kPathDelete], kList, &request);
}

template <>
const PageRegistration kPageRegistration<CRZMemoryMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 231,
                                       .keys = "memory_mg",
                                       .title = "记忆维护",
                                       .className = "CRZMemoryMgSubDlg",
                                       .tile = {.icon = 385, .iconColor = kPaletteDodgerBlue2Tile}};
    RegisterPage<CRZMemoryMgSubDlg>(kRow);
}};
