// The stock picker of outbound goods lines: the customer's stock (or goods) in the upper list,
// typed quantities split into packages, the query manner kept in the local settings, and the
// picked rows in the lower list.

#include "Tavo/wms/fees/pickers/WarehouseSelectGoodsForOutDlg.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/store/EntryPoints.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdlib>
#include <memory>

namespace
{

constexpr const char* kStockSourceList = "WAREHOUSE_SELECT_GOODS_STOCK_SOURCE_LIST";
constexpr const char* kStockChosenList = "WAREHOUSE_SELECT_GOODS_STOCK_DEST_LIST";
constexpr const char* kStockUITable = "ui_table_wms_goods_stock_with_goods";
constexpr const char* kQueryManner = "query_goods_type";
constexpr const char* kStockCapNotice = "库存已达7000行上限，其后的行未显示！";
constexpr const char* kQuantityColumns[] = {"bulk_quantity", "package_quantity", "quantity"};

} // namespace

CWarehouseSelectGoodsForOutDlg::CWarehouseSelectGoodsForOutDlg(CWnd* pParentWnd)
    : CWarehouseSelectGoodsDlg(pParentWnd)
{
    SetUpListDialog(*this, "客户商品挑选", "WMS_GOODS_STOCK", kStockSourceList, "/api/queryWMSStock");
    m_selectedListName = kStockChosenList;
    m_pageSize = 100;
    m_autoLoadLimit = kRowCap;
    m_appendSelected = 1;
}

std::optional<CWarehouseSelectGoodsDlg::GoodsPickerRow> CWarehouseSelectGoodsForOutDlg::PickerRow() const
{
    return GoodsPickerRow{
        .sourceList = kStockSourceList,
        .chosenList = kStockChosenList,
        .startPath = IsGoodsMode() ? "/api/queryWMSGoods" : nullptr,
        .goodsEvent = IsGoodsMode() ? "wms_goods" : nullptr,
        .nameField = "customer_name",
        .nameCaption = "客户名称:",
        .name = customerName,
        .nameWidth = 270,
        .notice = "请挑选【物品】 到 【下面】的列表进入【出库单】",
        .addGoods = IsGoodsMode() && HasPermission("wms_goods_new"),
        .uiTable = kStockUITable,
        .sourceTable = "WMS_GOODS_STOCK",
        .chosenTable = "WMS_GOODS",
        .listFlags = 0x100,
    };
}

void CWarehouseSelectGoodsForOutDlg::AddPickerQueryItems(int listTop)
{
    if (IsGoodsMode())
        return;
    auto* manner = new CControlItem;
    manner->name = kQueryManner;
    manner->displayname = "查询方式:";
    manner->type = "combo";
    manner->db_type = "string";
    manner->fmt |= kFmtCoded;
    const CString kept = GetConfigValue(kQueryManner);
    manner->value = kept.IsEmpty() ? CString("number") : kept;
    manner->name_rc.SetRect(250, listTop - 24, 330, listTop - 2);
    manner->value_rc.SetRect(330, listTop - 24, 470, listTop - 2);
    AddItem(manner);
    CreateItem(manner);
    if (auto* box = dynamic_cast<CMyComboBox*>(manner->window)) {
        (void)box->AddItem("按商品编码", "number", nullptr, FALSE);
        (void)box->AddItem("按商品批号", "batch", nullptr, FALSE);
        (void)box->SelectCode(manner->value.str().c_str(), FALSE);
    }
}

void CWarehouseSelectGoodsForOutDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = list ? theTableContainer.FindUITable(list->ui_table.str()) : nullptr;
    if (!layout)
        return;
    const CDialogEnvironment& session = DialogEnvironment();
    const bool packageBulk = session.GetWmsEditorOptions().packageBulk;
    const auto add = [&](const char* name) { (void)AddTableItem(list, layout, name); };
    for (const char* name : {"number", "name", "spec", "batch"})
        add(name);
    if (session.GetMultiWarehouse() == "multi")
        add("warehouse_name");
    if (packageBulk) {
        add("package_stock");
        add("bulk_stock");
    }
    if (!IsGoodsMode())
        add("stock");
    const int width = (m_requestedWidth - 2 * m_buttonMargin[0]) / 15;
    const auto quantity = [&](const char* name, const char* caption, const char* kind, const char* editor) {
        if (CControlItem* column = list->AddItem(name, caption, "", kind, editor, 12))
            column->name_rc = CRect(0, 0, width, 0);
    };
    if (packageBulk) {
        quantity("package_quantity", "箱数", "int", "edit");
        quantity("bulk_quantity", "散数", "float", "edit");
        quantity("quantity", "数量", "float", "");
    } else {
        quantity("quantity", "数量", "float", "edit");
    }
    if (!IsGoodsMode())
        add("op_time");
    for (const char* name : {"unit", "piece", "weight", "volume"})
        add(name);
}

void CWarehouseSelectGoodsForOutDlg::SetupEditableColumns(CControlItem* list)
{
    if (!list)
        return;
    for (const char* name : kQuantityColumns) {
        if (CControlItem* column = list->FindItemSz(name)) {
            column->type = "edit";
            column->db_type = "float";
            column->length = 12;
        }
    }
}

int CWarehouseSelectGoodsForOutDlg::CollectQueryParams(CAPPParamItem* params)
{
    if (!params)
        return 0;
    if (IsPositiveIntString(customerId.str()))
        params->SetChildValue("customer_id", customerId.str());
    if (!customerName.IsEmpty()) {
        params->SetChildValue("customer_name", customerName.str());
        if (CControlItem* nameItem = FindItem("customer_name"))
            nameItem->ShowValue(customerName);
    }
    if (IsPositiveIntString(warehouseId.str()))
        params->SetChildValue("warehouse_id", warehouseId.str());
    params->SetChildValue("is_hold", "0");
    params->SetChildValue("is_off", "0");
    params->SetChildValue("strict", "1");
    return 1;
}

void CWarehouseSelectGoodsForOutDlg::AddQueryType(CAPPParamItem* params)
{
    if (!params)
        return;
    std::string type = m_queryType.str();
    if (!type.empty())
        type += "|";
    const CControlItem* manner = FindItem(kQueryManner);
    type += manner && manner->GetValue() == "number" ? "number" : "batch";
    params->SetChildValue("rz_query_type", type);
}

void CWarehouseSelectGoodsForOutDlg::OnItemChanged(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (item && item->name == kQueryManner) {
        (void)SetConfigValue(kQueryManner, item->GetValue() == "number" ? "number" : "batch");
        OnQuery(0, 0);
        return;
    }
    CMyOrderDlg::OnItemChanged(code, id);
}

void CWarehouseSelectGoodsForOutDlg::OnQueryData(CAPPParamItem* reply)
{
    if (!reply || GetParamValue(reply, "tag") != m_mainListName.str()) {
        CWarehouseSelectGoodsDlg::OnQueryData(reply);
        return;
    }
    HideBusyPopup();
    const int offset = std::atoi(GetParamValue(reply, "offset").c_str());
    CAPPParamItem* items = reply->FindChild("items");
    CControlItem* list = FindItem(m_mainListName);
    CMyListCtrl* grid = list ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    if (!items || !grid)
        return;
    CRZTableContainer* container = GetOrAddTableContainer(*list);
    if (offset == 0) {
        grid->DeleteAllItems();
        container->Clear();
    }
    grid->BeginUpdate();
    while (!items->children.empty()) {
        std::unique_ptr<CAPPParamItem> row(items->PopFirstChild());
        if (row->name != "item")
            continue;
        const CString key =
            CString(GetParamValue(row.get(), "number")) + "_" + GetParamValue(row.get(), "batch").c_str();
        FormatRecord(row.get());
        if (IsExistingKey(key))
            continue;
        auto* record = new CRZTable;
        record->LoadFromItem(row.get());
        container->AddTable(record);
        const int rowId = item_windows::InsertListRow(*list, record, -1);
        if (rowId != 0) {
            FormatRow(grid, rowId, record);
            grid->SetItemData(rowId, record);
        }
    }
    grid->EndUpdate();
    grid->ClearCellStates();
}

void CWarehouseSelectGoodsForOutDlg::OnQueryReply(CAPPParamItem* reply)
{
    const bool capped = reply && GetParamValue(reply, "tag") == m_mainListName.str() &&
                        ReplySucceeded(reply) && GetReplyRows(reply) >= m_pageSize &&
                        GetReplyOffset(reply) + GetReplyRows(reply) >= m_autoLoadLimit;
    CWarehouseSelectGoodsDlg::OnQueryReply(reply);
    if (!capped || m_capNoticeShown)
        return;
    // The stock goes on past what one picker holds: the user hears so once.
    m_capNoticeShown = true;
    (void)ShowWarning(kStockCapNotice);
}
