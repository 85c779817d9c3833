// The transport orders of a warehouse order: the list and its two buttons, the relation query,
// adding from the T-order picker and removing rows, the relations in the editor's save, and the
// T-order editor of a row.

#include "Tavo/wms/orders/RZWMSOrderTOrderListSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/wms/orders/RZWMSOrderDlg.h"
#include "Tavo/wms/orders/WmsSeamPickers.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

// The one name serves as list item, query and save tag, and array name in the editor's save, so
// the answer handlers can tell their own replies by comparing the tag with OwnListName.
constexpr const char* kRelateList = "WMS_ORDER_RELATE_ORDER";
constexpr UINT kRelateListFlags =
    kFmtSequenceName | kFmtListNoSorting | kFmtFramed | kFmtOwnColumns | kFmtNumeric;

// A picked row without a positive id cannot name a T order, so AddTOrders skips it; CollectForSave
// uses the same test to choose whether a blank "id" goes out.
bool HasPositiveRowId(const CRZTable& record)
{
    return IsPositiveIntString(record.GetValue("id").str());
}

} // namespace

CRZWMSOrderTOrderListSubDlg::CRZWMSOrderTOrderListSubDlg(CWnd* pParentWnd) : CRZWMSOrderListSubDlg(pParentWnd)
{
    m_apiPaths[kPathMainQuery] = "/api/v1/wms/order/relate/query";
    m_apiPaths[kPathInsert] = "/api/v1/wms/order/relate/insert";
    // The methods below do not post to this path; they hand it to AfterRequest, which publishes
    // changed ids under it.
    m_apiPaths[kPathUpdate] = "/api/v1/wms/out/update";
    m_apiPaths[kPathDelete] = "/api/v1/wms/order/relate/delete";
    m_mainListName = kRelateList;
    m_tableName = "RZ_T_ORDER";
    m_stateField = "w_state";
    m_backgroundColor = kPaletteCanvas;
    m_buttonMargin[0] = 8;
    m_deleteInvalidOnly = false;
}

CRZWMSOrderTOrderListSubDlg::~CRZWMSOrderTOrderListSubDlg() = default;

// The items are built before the base initialises, and the query comes after both because its
// answer needs the list's row container. The buttons are set last, from the parent record.
BOOL CRZWMSOrderTOrderListSubDlg::OnInitDialog()
{
    BuildUI();
    (void)CRZWMSOrderListSubDlg::OnInitDialog();
    if (parentRecord)
        QueryForParentRecord();
    UpdateButtons();
    return TRUE;
}

// Each item is looked up before it is made, so a second call adds no duplicate buttons or list.
void CRZWMSOrderTOrderListSubDlg::BuildUI()
{
    const int x = m_buttonMargin[0];
    const int y = m_buttonMargin[1];
    if (!FindItemById(kCmdAddOrder))
        (void)AddButtonItem("add_button", "添加订单", kCmdAddOrder, x + 300, y + 4, 70, 22);
    // The first button ends at x + 370, so this one starts 8 further on.
    if (!FindItemById(kCmdDeleteOrder))
        (void)AddButtonItem("delete_button", "删除订单", kCmdDeleteOrder, x + 378, y + 4, 70, 22);
    CControlItem* list = FindItem(kRelateList);
    if (!list) {
        list = new CControlItem;
        list->name = kRelateList;
        list->table_name = "RZ_T_ORDER";
        list->ui_table = "ui_table_rz_t_order";
        list->type = "list";
        list->db_type = "table";
        list->fmt |= kRelateListFlags;
        list->grid_color = kPaletteGridLine;
        // The caption rectangle is empty; the grid takes the space from below the buttons to the
        // requested size.
        list->name_rc = CRect(x, y + 32, x, y + 32);
        list->value_rc = CRect(x, y + 32, m_requestedWidth - x, m_requestedHeight - 2);
        AddItem(list);
    }
    (void)GetOrAddTableContainer(*list);
    // A grid needs a window to live in and must not be created twice. The columns and the layout
    // and export buttons belong to that one creation, so they stay in the same branch.
    if (GetSafeHwnd() && !GridOfList(list)) {
        CreateItem(list);
        SetupEditableColumns(list);
        AddLayoutButtons(list, HasPermission("ui_table_user_mg"));
        AddExcelButtons(list, 1, y + 4, 0, kCmdExportWorkbook, 0, 0, true);
    }
}

// Columns appear in the order they are added here. Without the UI table there are no definitions
// to add from, and the list stays without these columns.
void CRZWMSOrderTOrderListSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* uiTable = list ? theTableContainer.FindUITable(list->ui_table.str()) : nullptr;
    if (!uiTable)
        return;
    const auto add = [&](std::initializer_list<const char*> names) {
        for (const char* name : names)
            (void)AddTableItem(list, uiTable, name);
    };
    add({"order_time", "order_number", "customer_name"});
    // The grid option picks one of two ways to show the route: six province, city and county
    // columns, or just the two stations.
    if (DialogEnvironment().GetWmsGridOptions().tOrderPlaces)
        add({"consignor_province", "consignor_city", "consignor_county", "consignee_province",
             "consignee_city", "consignee_county"});
    else
        add({"origin_station", "dest_station"});
    add({"goods_name", "package_name", "piece", "weight", "volume", "consignee_name", "consignee_contact",
         "consignee_phone", "consignee_address", "consignor_contact", "consignor_phone", "consignor_address",
         "remark"});
}

// Gives the empty string both without a parent record and for an order not saved yet, so callers
// use it as the test for whether relations can be written at once.
CString CRZWMSOrderTOrderListSubDlg::SavedOrderId() const
{
    const CString id = parentRecord ? parentRecord->GetValue("id") : CString();
    return IsPositiveIntString(id.str()) ? id : CString();
}

// A saved order asks for its relations by its own id. A new order made from a T order asks for
// that single T order instead, and any other new order sends nothing.
void CRZWMSOrderTOrderListSubDlg::QueryForParentRecord()
{
    if (!parentRecord)
        return;
    const CString orderId = SavedOrderId();
    if (!orderId.IsEmpty()) {
        // The ids are taken from the rows already held, before the new query goes out. On the
        // first call there are none, and nothing is published.
        if (const CRZTableContainer* rows = GetRowsContainer(); rows && !rows->Records().empty()) {
            CAPPParamItem listed;
            for (const CRZTable* record : rows->Records())
                listed.AddObject("item")->AddChild("id", record->GetValue("id").str());
            AfterRequest("RZ_T_ORDER", m_apiPaths[kPathUpdate], &listed);
        }
        CAPPParamItem params;
        params.AddChild("department_id", parentRecord->GetValue("department_id").str());
        params.AddChild("id", orderId.str());
        (void)SendQuery(m_apiPaths[kPathMainQuery], kRelateList, &params, 0, m_pageSize, 1);
        return;
    }
    const CString tOrderId = parentRecord->GetValue("order_id");
    // Outside a new order, or without a positive "order_id", there is no T order to start from and
    // the list is left as it is.
    if (!m_editNew || !IsPositiveIntString(tOrderId.str()))
        return;
    CAPPParamItem params;
    params.AddChild("department_id", parentRecord->GetValue("department_id").str());
    params.AddChild("id", tOrderId.str());
    (void)SendQuery("/api/queryRZTOrder", kRelateList, &params, 0, m_pageSize, 1);
    // Here the id is known from the parent record, so it is published without looking at the rows.
    CAPPParamItem listed;
    listed.AddObject("item")->AddChild("id", tOrderId.str());
    AfterRequest("RZ_T_ORDER", m_apiPaths[kPathUpdate], &listed);
}

void CRZWMSOrderTOrderListSubDlg::OnQueryFinished(int code, const char* tag)
{
    if (code != 0 || !tag || OwnListName() != tag || !parentDialog)
        return;
    const CRZTableContainer* rows = GetRowsContainer();
    if (!rows || rows->Records().empty())
        return;
    // With several rows the first one supplies the parties.
    parentDialog->FillPartiesFromOrder(*rows->Records().front());
    if (!m_editNew)
        return;
    // Rows can share a goods number, and its rate is asked for once: A, B, A leads to two queries.
    std::set<std::string> asked;
    for (const CRZTable* record : rows->Records()) {
        const CString number = record->GetValue("number");
        if (asked.insert(number.str()).second)
            parentDialog->QueryGoodsRate(number);
    }
}

// Rows are shown first and, for a saved order, posted afterwards in one request; for a new order
// they wait in the grid for CollectForSave. Nothing happens when the picker is cancelled or
// returns no rows.
void CRZWMSOrderTOrderListSubDlg::AddTOrders()
{
    if (!parentRecord)
        return;
    CControlItem* list = MainList();
    CMyListCtrl* grid = GridOfList(list);
    CRZTableContainer* rows = GetRowsContainer();
    if (!grid || !rows)
        return;
    DialogOpenArgs args;
    args.owner = this;
    args.mode = parentRecord->GetValue("order_type") == "in" ? 17 : 16;
    const CSize size = FitSizeToScreen(1200, 900);
    args.width = size.cx;
    args.height = size.cy;
    args.SetField("department_id", parentRecord->GetValue("department_id"));
    args.SetField("customer_name", parentRecord->GetValue("customer_name"));
    // The picker marks the T orders already listed by their ids.
    std::string listed;
    // The comma goes in front of every id but the first, so rows 12 and 15 give "12,15".
    for (const CRZTable* record : rows->Records())
        listed += (listed.empty() ? "" : ",") + record->GetValue("id").str();
    args.SetField("loaded_ids", listed.c_str());
    std::vector<std::unique_ptr<CRZTable>> picked;
    if (RunSeamPicker("CStowageAddGoodsSubDlg", args, picked) != IDOK || picked.empty())
        return;
    // The rows already listed are renumbered from 1 so that the new ones continue without a gap:
    // after three rows the first new one gets 4.
    int seq = 0;
    for (CRZTable* record : rows->Records())
        record->SetValue("iseq", std::to_string(++seq).c_str());
    const CString orderId = parentRecord->GetValue("id");
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    int added = 0;
    std::set<std::string> asked;
    grid->BeginUpdate();
    for (std::unique_ptr<CRZTable>& record : picked) {
        // The test comes before the counter moves, so a skipped row uses up no number.
        if (!HasPositiveRowId(*record))
            continue;
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", record->GetValue("id").str());
        item->AddChild("wms_order_id", orderId.str());
        // The relation's own quantities start as copies of the T order's, with no freight yet.
        record->SetValue("r_freight", "0");
        record->SetValue("r_piece", record->GetValue("piece"));
        record->SetValue("r_weight", record->GetValue("weight"));
        record->SetValue("r_volume", record->GetValue("volume"));
        const std::string number = std::to_string(++seq);
        record->SetValue("iseq", number.c_str());
        item->SetChildValue("iseq", number);
        // The record stays with its unique_ptr until the list has accepted it. On 0 it is freed
        // with the picked rows; otherwise release() below gives it up to the list, and from then
        // on only "shown" may be used.
        if (AddRecordToList(record.get(), list, -1) == 0)
            continue;
        CRZTable* shown = record.release();
        list->SetModified(TRUE);
        if (parentDialog) {
            parentDialog->FillPartiesFromOrder(*shown);
            if (asked.insert(shown->GetValue("number").str()).second)
                parentDialog->QueryGoodsRate(shown->GetValue("number"));
        }
        ++added;
    }
    grid->EndUpdate();
    // With no row accepted, the selection stays and nothing is posted.
    if (added == 0)
        return;
    (void)grid->SetCurSel(0);
    grid->SetFocus();
    // An unsaved order has no id for the relation to point to, so its request is dropped here.
    if (!SavedOrderId().IsEmpty())
        (void)PostSave(m_apiPaths[kPathInsert], kRelateList, &request, 0);
    UpdateButtons();
}

// For a saved order only the request is sent; the row stays until the answer arrives and
// OnDeleteFinished carries on. For a new order the row is taken out here and the editor's fee
// lines are recalculated directly.
void CRZWMSOrderTOrderListSubDlg::RemoveCurrentTOrder()
{
    CControlItem* list = MainList();
    CMyListCtrl* grid = GridOfList(list);
    CRZTable* current = grid && parentRecord ? GetCurrentRecord(list) : nullptr;
    if (!current)
        return;
    const CString orderId = SavedOrderId();
    if (!orderId.IsEmpty()) {
        CAPPParamItem request;
        CAPPParamItem* item = request.AddArray("items")->AddObject("item");
        item->AddChild("id", current->GetValue("id").str());
        item->AddChild("wms_order_id", orderId.str());
        (void)PostDelete(m_apiPaths[kPathDelete], kRelateList, &request);
        return;
    }
    const int rowId = grid->GetSelectedItem();
    // Row id 0 means no selection. The second test makes sure that the selected row and the
    // current record are the same, since both are handed to RemoveRow.
    if (rowId == 0 || grid->GetItemData(rowId) != current)
        return;
    RemoveRow(grid, rowId, current);
    if (parentDialog)
        parentDialog->RecalcFeeLines();
    UpdateButtons();
}

// Shared end of a successful insert and delete. The editor reloads before the order's id is
// published; without a parent dialog neither happens.
void CRZWMSOrderTOrderListSubDlg::AfterRelationChange()
{
    if (!parentDialog)
        return;
    parentDialog->ReloadOrder(TRUE);
    const CString orderId = SavedOrderId();
    if (orderId.IsEmpty())
        return;
    CAPPParamItem changed;
    changed.AddObject("item")->AddChild("id", orderId.str());
    AfterRequest("WMS_ORDER", m_apiPaths[kPathUpdate], &changed);
}

void CRZWMSOrderTOrderListSubDlg::OnSaveFinished(int code, const char* tag, const char* /*api*/)
{
    if (!tag || OwnListName() != tag)
        return;
    // AddTOrders shows its rows before the answer is known, so a refused insert has to be followed
    // by a fresh query.
    if (code != 0) {
        // The service keeps what it stored; the list shows that again.
        QueryForParentRecord();
        return;
    }
    AfterRelationChange();
}

void CRZWMSOrderTOrderListSubDlg::OnDeleteFinished(int code, const char* tag)
{
    // A failed delete needs no repair, because RemoveCurrentTOrder left the row in place.
    if (code != 0 || !tag || OwnListName() != tag)
        return;
    // The framework has taken out the rows the answer named; a removed relation does not come
    // back with the next save.
    AfterRelationChange();
}

// An empty grid adds no array to the save at all. The result is 0 on every path.
int CRZWMSOrderTOrderListSubDlg::CollectForSave(CAPPParamItem* order)
{
    CMyListCtrl* grid = MainGrid();
    if (!grid || !order || grid->GetItemCount() == 0)
        return 0;
    CAPPParamItem* relations = order->AddArray(kRelateList);
    int seq = 0;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        // Positions are turned into row ids first, so the numbers follow the order on screen.
        CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
        if (!record)
            continue;
        CAPPParamItem* item = relations->AddObject("item");
        // The row's id is not passed on as the relation's id; the field goes out blank.
        if (HasPositiveRowId(*record))
            item->AddChild("id", "");
        // A relation saved with a new order names its T order even when the row has no
        // "order_id" of its own.
        CString tOrder = record->GetValue("order_id");
        // A row with an empty "order_id" and id 57 is saved with "order_id" 57.
        if (tOrder.IsEmpty())
            tOrder = record->GetValue("id");
        item->AddChild("order_id", tOrder.str());
        const std::string number = std::to_string(++seq);
        item->AddChild("iseq", number);
        // The number is written back so that the row and the saved relation agree.
        record->SetValue("iseq", number.c_str());
    }
    return 0;
}

// The base sets its buttons first, so the two states set here are the ones that stand. Removing
// also needs a current row, which adding does not.
void CRZWMSOrderTOrderListSubDlg::UpdateButtons()
{
    CRZWMSOrderListSubDlg::UpdateButtons();
    if (!parentRecord) {
        EnableItemById(kCmdAddOrder, FALSE);
        EnableItemById(kCmdDeleteOrder, FALSE);
        return;
    }
    const CString state = parentRecord->GetValue("wms_order_state");
    const bool open = (state == "draft" || state == "waiting") && IsGridEditable();
    EnableItemById(kCmdAddOrder, open ? TRUE : FALSE);
    EnableItemById(kCmdDeleteOrder, open && MainGrid() && CurrentRecord() ? TRUE : FALSE);
}

void CRZWMSOrderTOrderListSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    const CRZTable* current = MainGrid() ? CurrentRecord() : nullptr;
    if (!current)
        return;
    DialogOpenArgs args;
    const CSize size = FitSizeToScreen(1100, 780);
    args.width = size.cx;
    args.height = size.cy;
    args.SetField("id", current->GetValue("id"));
    std::unique_ptr<CMyDialog> editor = CreateDialogByName("CRZTMSTOrderDlg", args);
    if (!editor)
        return;
    editor->SetRecordId(current->GetValue("id").str().c_str());
    (void)editor->DoModal();
    // The window may outlive the modal loop; it is destroyed while the editor object still exists,
    // before the unique_ptr frees it.
    if (editor->GetSafeHwnd())
        editor->DestroyWindow();
}

// Returns 1 for the two commands handled here; other ids go on to the base list.
int CRZWMSOrderTOrderListSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdAddOrder) {
        AddTOrders();
        return 1;
    }
    if (id == kCmdDeleteOrder) {
        RemoveCurrentTOrder();
        return 1;
    }
    return CRZWMSOrderListSubDlg::OnCommandId(code, id);
}
