// The stock move dialog: the stock row's form, the target grid with its location type-ahead and
// quantity arithmetic, the over-stock notice, and the one move request.

#include "Tavo/wms/moves/RZWMSMovingDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/orders/GoodsLineArithmetic.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/wms/moves/MoveLineChecks.h"
#include "Tavo/wms/moves/MoveLinePainter.h"
#include "src/Encoding.h"
#include "src/FixedPoint.h"
#include "src/ParamItem.h"

#include <string>
#include <vector>

namespace
{

constexpr const char* kMoveTable = "WMS_MOVING_LIST";
constexpr const char* kMoveUITable = "ui_table_wms_moving_list";
constexpr const char* kMovePath = "/api/moveWarehouse";
constexpr const char* kLocationPath = "/api/searchWMSLocation";
constexpr int kMoveMargin = 10;
constexpr int kMoveRow = 32;
constexpr int kMoveBox = 28;
constexpr int kMoveCaption = 80;
constexpr int kSaveButton = 1901;
// Quiet, and no busy pop-up while the user types.
constexpr int kLookupFlags = 3;
constexpr int kLookupRows = 200;
constexpr int kLookupPageSize = 300;
// Read-only for good, framed.
constexpr UINT kShownOnly = 0x1200;
constexpr UINT kFramed = 0x1000;
constexpr COLORREF kNoticeRed = RGB(255, 0, 0);

const char kOverStockNotice[] = "移库总数量已经超出库位库存数量!";

INT64 SixOf(const CString& text)
{
    return ParseFixedPoint(text.str(), 6);
}

CString Utf8Of(CString text)
{
    GbkToUtf8(text);
    return text;
}

CString GbkOf(CString text)
{
    Utf8ToGbk(text);
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(CRZWMSMovingDlg, CRZBaseDlg)
ON_WM_TIMER()
END_MESSAGE_MAP()

CRZWMSMovingDlg::CRZWMSMovingDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "移库";
    m_tableName = kMoveTable;
    m_mainListName = kMoveList;
    m_apiPaths[2] = kMovePath;
    m_buttonMargin[3] = 50;
    m_buttonMargin[2] = 0;
}

CRZWMSMovingDlg::~CRZWMSMovingDlg()
{
    // The grid's rows point at the container's records; they go first.
    if (CMyListCtrl* grid = MoveGrid(); grid != nullptr && grid->GetSafeHwnd() != nullptr)
        grid->DeleteAllItems();
}

std::unique_ptr<CMyDialog> CRZWMSMovingDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<CRZWMSMovingDlg>(args.owner);
    dialog->m_editNew = 1;
    dialog->m_editModify = 0;
    if (args.width > 0 && args.height > 0)
        dialog->SetDialogSize(args.width, args.height);
    CRZTable row;
    for (const auto& [name, value] : args.fields)
        row.SetValue(name, value);
    // The location tab hands the row over already linked by its stock id.
    if (row.GetValue("id").IsEmpty() && row.Has("wms_goods_stock_id"))
        row.SetValue("id", row.GetValue("wms_goods_stock_id"));
    dialog->SetStockRecord(row);
    return dialog;
}

void CRZWMSMovingDlg::SetStockRecord(const CRZTable& row)
{
    m_stockRecord.CopyFrom(row);
    m_stockRecord.SetValue("wms_goods_stock_id", row.GetValue("id"));
    m_stockRecord.SetValue("id", "");
}

CControlItem* CRZWMSMovingDlg::MoveList() const
{
    CControlItem* list = FindItem(kMoveList);
    return list != nullptr && list->type == "list" ? list : nullptr;
}

CMyListCtrl* CRZWMSMovingDlg::MoveGrid() const
{
    return ListGridOf(MoveList());
}

bool CRZWMSMovingDlg::MultiWarehouse() const
{
    return DialogEnvironment().GetMultiWarehouse() == "multi";
}

void CRZWMSMovingDlg::BuildForm()
{
    if (FindItem(m_tableName) != nullptr)
        return;
    UseRequestedSizeForLayout();
    const int W = m_requestedWidth > 0 ? m_requestedWidth : 800;
    const int H = m_requestedHeight > 0 ? m_requestedHeight : 600;
    const int M = kMoveMargin;
    const int V = (W - 2 * M - 20) / 2 - kMoveCaption;
    const bool packageBulk = DialogEnvironment().GetWmsEditorOptions().packageBulk;
    const bool multi = MultiWarehouse();
    const UITableDef* table = theTableContainer.FindUITable(kMoveUITable);

    auto* form = new CControlItem;
    form->name = m_tableName;
    form->table_name = m_tableName;
    form->type = "table";
    form->db_type = "table";
    for (const char* hidden : {"warehouse_id", "wms_goods_stock_id", "to_wms_goods_stock_id"}) {
        auto* item = new CControlItem;
        item->name = hidden;
        item->db_type = "id";
        if (!form->AddChild(item))
            delete item;
    }
    std::vector<std::vector<const char*>> rows = {
        {"number", "name"}, {"spec", "model"}, {"batch", "pallet_number"}, {"warehouse_name", "warehouse_location_code"}};
    if (packageBulk)
        rows.push_back({"package_stock", "bulk_stock"});
    rows.push_back({"stock", "r_stock"});
    rows.push_back({"quality", "remark"});
    rows.push_back({"op_time"});
    int y = 10;
    for (const auto& row : rows) {
        int x = M;
        for (const char* name : row) {
            auto* item = new CControlItem;
            item->name = name;
            const bool date = std::string(name) == "op_time";
            if (std::string(name) == "warehouse_name") {
                // The source warehouse under a caption of its own, not the UI table's.
                item->displayname = "移库仓库:";
                item->db_type = "string";
                item->type = "edit";
                item->name_rc.SetRect(x, y, x + kMoveCaption, y + kMoveBox);
                item->value_rc.SetRect(x + kMoveCaption, y, x + kMoveCaption + V, y + kMoveBox);
                x += kMoveCaption + V;
            } else {
                x = ApplyColumnDef(item, table, date ? "datetime" : "edit", x, y, kMoveCaption, V, kMoveBox, true);
            }
            item->fmt |= date ? kFramed : kShownOnly;
            if (std::string(name) == "stock")
                item->text_color = kNoticeRed;
            if (!form->AddChild(item))
                delete item;
        }
        y += kMoveRow;
    }
    auto* notice = new CControlItem;
    notice->name = "notice";
    notice->type = "text";
    notice->db_type = "string";
    notice->text_color = kNoticeRed;
    notice->value_color = kNoticeRed;
    notice->name_font_size = 12;
    notice->name_font_weight = 700;
    notice->name_rc.SetRect(M, y, W - M, y + kMoveRow);
    notice->value_rc = notice->name_rc;
    if (!form->AddChild(notice))
        delete notice;
    y += kMoveRow;
    StyleFormItems(form);
    // A line of text, not a box: empty until the lines exceed the stock.
    notice->fmt &= ~kFramed;
    AddItem(form);

    const int K = (W - 2 * M - 30) / (multi ? 9 : 7);
    auto* list = new CControlItem;
    list->name = kMoveList;
    list->type = "list";
    list->db_type = "table";
    list->table_name = kMoveTable;
    list->ui_table = kMoveUITable;
    list->displayname = "移入信息:";
    list->grid_color = RGB(230, 230, 230);
    list->namealign = 0x10000000;
    list->name_rc.SetRect(M, y, M + 120, y + 20);
    list->value_rc.SetRect(M, y + 20, W - M, H - 50 - 30);
    const auto column = [&](const char* name, const char* caption, const char* kind, const char* editor, int length,
                            int width) {
        if (CControlItem* added = list->AddItem(name, caption, "", kind, editor, length))
            added->name_rc = CRect(0, 0, width, 0);
    };
    if (multi)
        column("warehouse_name", "移入仓库", "string", "combo", 32, 2 * K);
    column("to_warehouse_location_code", "移入库位", "string", "combo", 16, 2 * K);
    if (packageBulk) {
        column("package_quantity", "移入箱数", "int", "edit", 12, K);
        column("bulk_quantity", "移入散数", "float", "edit", 12, K);
    }
    column("quantity", "移入数量", "float", packageBulk ? "" : "edit", 12, K);
    column("quality", "品质", "string", "edit", 64, K);
    column("remark", "备注", "string", "edit", 255, K);
    AddItem(list);
    CreateItem(list);
    GetOrAddTableContainer(*list);

    AddHolderItem(kLocationHolder);
    AddSaveExitButtons(true);
}

BOOL CRZWMSMovingDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    if (CControlItem* form = FindItem(m_tableName)) {
        const std::unique_ptr<CAPPParamItem> fields(m_stockRecord.ToItem(true));
        form->SetValuesFromParams(fields.get());
    }
    CControlItem* list = MoveList();
    AddGoodsRow(list);
    CMyListCtrl* grid = MoveGrid();
    if (grid != nullptr && grid->GetItemCount() == 1) {
        const int rowId = grid->GetRowId(0);
        grid->SetItemTextByName(rowId, "quality", GbkOf(GetItemValue(m_tableName, "quality")));
        grid->SetItemTextByName(rowId, "remark", GbkOf(GetItemValue(m_tableName, "remark")));
    }
    if (MultiWarehouse() && list != nullptr)
        FillWarehouseCombo(list->FindItemSz("warehouse_name"));
    SetTimer(kLookupTimer, kLookupPeriod);
    UpdateCaption();
    UpdateButtons();
    return TRUE;
}

void CRZWMSMovingDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    if (m_posted)
        EnableItemById(kSaveButton, FALSE);
}

void CRZWMSMovingDlg::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* /*record*/)
{
    if (grid != nullptr)
        PaintMoveLine(*grid, rowId);
}

void CRZWMSMovingDlg::OnListEditNextRow(int /*code*/, int listId)
{
    CControlItem* list = MoveList();
    CMyListCtrl* grid = MoveGrid();
    if (!IsEditing() || list == nullptr || grid == nullptr || listId != list->id)
        return;
    if (grid->GetItemCount() > 0) {
        const int last = grid->GetRowId(grid->GetItemCount() - 1);
        bool entered = false;
        for (int column = 0; column < grid->GetColumnCount() && !entered; ++column) {
            const ColumnInfo* info = grid->GetColumn(column);
            const CControlItem* item = info != nullptr ? info->m_item : nullptr;
            const CString text = grid->GetItemText(last, column);
            if (item == nullptr || text.IsEmpty() || (item->fmt & 0x200) != 0 ||
                (item->type != "edit" && item->type != "combo"))
                continue;
            if (item->db_type != "int" && item->db_type != "float" && item->db_type != "money")
                entered = true;
            else
                entered = SixOf(text) != SixOf(GbkOf(item->default_value));
        }
        if (!entered)
            return;
    }
    const std::unique_ptr<CAPPParamItem> schema(list->GetListSchema());
    auto* record = new CRZTable;
    if (schema != nullptr)
        record->LoadFromItem(schema.get());
    record->SetValue("quality", GetItemValue(m_tableName, "quality"));
    record->SetValue("remark", GetItemValue(m_tableName, "remark"));
    const int rowId = AddRecordToList(record, list, -1);
    if (rowId == 0) {
        delete record;
        return;
    }
    (void)grid->SetCurSel(grid->GetRowIndex(rowId));
    grid->EditFirstCell();
}

void CRZWMSMovingDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    CControlItem* list = MoveList();
    CMyListCtrl* grid = MoveGrid();
    if (IsEditing() && list != nullptr && grid != nullptr && static_cast<int>(listId) == list->id) {
        const int rowId = GridParamRowId(lParam);
        const CString name = grid->GetColumnName(GridParamColumn(lParam));
        if (name == "to_warehouse_location_code") {
            m_lookup.MarkDue(Utf8Of(grid->GetItemTextByName(rowId, "to_warehouse_location_code")), kLocationHolder,
                             rowId);
        } else if (name == "package_quantity" || name == "bulk_quantity") {
            RecalcLineQuantity(*grid, rowId);
            UpdateNotice();
        }
    }
    CRZBaseDlg::OnListRowChanged(listId, lParam);
}

void CRZWMSMovingDlg::OnListCellChanged(WPARAM listId, LPARAM lParam)
{
    CControlItem* list = MoveList();
    CMyListCtrl* grid = MoveGrid();
    if (IsEditing() && list != nullptr && grid != nullptr && static_cast<int>(listId) == list->id) {
        const int rowId = GridParamRowId(lParam);
        if (grid->GetItemData(rowId) != nullptr &&
            grid->GetColumnName(GridParamColumn(lParam)) == "warehouse_name")
            m_chosenWarehouse = Utf8Of(grid->GetItemTextByName(rowId, "warehouse_name"));
    }
    CRZBaseDlg::OnListCellChanged(listId, lParam);
}

void CRZWMSMovingDlg::RecalcLineQuantity(CMyListCtrl& grid, int rowId)
{
    // Worked on a copy: the stock row keeps describing the whole row, whatever one line moves.
    CRZTable line;
    line.CopyFrom(m_stockRecord);
    CString quantity;
    if (!CalcMoveLineFees(&line, grid.GetItemTextByName(rowId, "package_quantity"),
                          grid.GetItemTextByName(rowId, "bulk_quantity"), quantity)) {
        (void)ShowWarning(kGoodsQuantityOutOfRange);
        return;
    }
    grid.SetItemTextByName(rowId, "quantity", quantity);
}

void CRZWMSMovingDlg::UpdateNotice()
{
    CMyListCtrl* grid = MoveGrid();
    if (grid == nullptr)
        return;
    INT64 total = 0;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        INT64 sum = 0;
        // A total past the range stays at the largest number, which is over any stock.
        total = FixedCheckedAdd(total, SixOf(grid->GetItemTextByName(grid->GetRowId(pos), "quantity")), sum)
                    ? sum
                    : INT64_MAX;
    }
    CString notice;
    if (total > SixOf(m_stockRecord.GetValue("stock")))
        notice = Utf8Of(kOverStockNotice);
    SetItemValue(m_tableName, "notice", notice);
}

void CRZWMSMovingDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kLookupTimer) {
        CRZBaseDlg::OnTimer(nIDEvent);
        return;
    }
    if (m_lookup.IsDue()) {
        m_lookup.ClearDue();
        SendLocationLookup();
    }
}

void CRZWMSMovingDlg::SendLocationLookup()
{
    CAPPParamItem params;
    if (MultiWarehouse()) {
        if (m_chosenWarehouse.IsEmpty())
            return;
        params.AddChild("warehouse_name", m_chosenWarehouse.str());
    } else {
        const CString warehouseId = m_stockRecord.GetValue("warehouse_id");
        if (warehouseId.IsEmpty())
            return;
        params.AddChild("warehouse_id", warehouseId.str());
    }
    if (!m_lookup.PendingCode().IsEmpty())
        params.AddChild("code", m_lookup.TakeCode().str());
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    m_pageSize = kLookupPageSize;
    const std::string tag = m_lookup.PendingTag();
    (void)PostRequest(m_lookup.NextSequence(tag), kLocationPath, tag.c_str(), kLookupFlags, &params, 0,
                      kLookupRows);
}

void CRZWMSMovingDlg::OnQueryData(CAPPParamItem* reply)
{
    const std::string tag = GetParamValue(reply, "tag");
    if (tag != kLocationHolder) {
        CRZBaseDlg::OnQueryData(reply);
        return;
    }
    // Only the newest lookup counts, and only for the row it was typed in.
    const int rowId = m_lookup.RowOfReply(tag, std::atoi(GetParamValue(reply, "q_seq").c_str()));
    if (rowId == 0)
        return;
    // The combo first: the holder takes the rows out of the reply.
    CMyListCtrl* grid = MoveGrid();
    CAPPParamItem* items = reply != nullptr ? reply->FindChild("items") : nullptr;
    if (grid != nullptr && rowId > 0 && items != nullptr && !items->children.empty())
        FillMoveLocationCombo(*grid, rowId, "to_warehouse_location_code", items);
    CRZBaseDlg::OnQueryData(reply);
}

void CRZWMSMovingDlg::SaveForm(int /*code*/, int /*id*/)
{
    CControlItem* list = MoveList();
    CMyListCtrl* grid = MoveGrid();
    if (grid == nullptr || grid->GetSafeHwnd() == nullptr)
        return;
    EnableItemById(kSaveButton, FALSE);
    if (m_posted)
        return;
    const bool multi = MultiWarehouse();
    const CString departmentId = DialogEnvironment().GetCurrentDepartmentId();
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    std::vector<int> removed;
    int n = 0;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const MoveLineTexts texts{multi ? grid->GetItemTextByName(rowId, "warehouse_name") : CString(),
                                  grid->GetItemTextByName(rowId, "to_warehouse_location_code"),
                                  grid->GetItemTextByName(rowId, "quantity")};
        const MoveLineCheck check = CheckMoveLine(texts, multi);
        if (check.verdict == MoveLineVerdict::Refuse) {
            (void)ShowWarning(check.message);
            return;
        }
        if (check.verdict == MoveLineVerdict::Remove)
            removed.push_back(rowId);
        if (check.verdict != MoveLineVerdict::Send)
            continue;
        ++n;
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("department_id", departmentId.str());
        if (multi)
            item->AddChild("warehouse_name", Utf8Of(texts.warehouse).str());
        else
            item->AddChild("warehouse_id", m_stockRecord.GetValue("warehouse_id").str());
        item->AddChild("wms_goods_stock_id", m_stockRecord.GetValue("wms_goods_stock_id").str());
        item->AddChild("number", m_stockRecord.GetValue("number").str());
        item->AddChild("quantity", MoveQuantityText(check.quantity).str());
        item->AddChild("to_warehouse_location_code", Utf8Of(texts.location).str());
        for (const char* name : {"remark", "quality"}) {
            CString text = grid->GetItemTextByName(rowId, name);
            text.Trim();
            if (!text.IsEmpty())
                item->AddChild(name, Utf8Of(text).str());
        }
        const std::string seq = std::to_string(n);
        item->AddChild("iseq", seq);
        if (CRZTable* record = grid->GetItemData(rowId))
            record->SetValue("iseq", seq.c_str());
    }
    if (n == 0)
        return;
    (void)PostSave(kMovePath, kMoveList, &request, 0);
    for (const int rowId : removed) {
        if (CRZTable* record = grid->GetItemData(rowId); record != nullptr && list != nullptr)
            RemoveRecordFromList(list, record);
        else
            (void)grid->DeleteItem(rowId);
    }
}

void CRZWMSMovingDlg::OnSaveFinished(int code, const char* /*tag*/, const char* /*api*/)
{
    if (code != 0)
        return;
    m_posted = true;
    if (CControlItem* list = MoveList())
        item_windows::Enable(*list, FALSE);
    if (CControlItem* form = FindItem(m_tableName))
        form->ClearModified();
    ResetItemStates();
}
