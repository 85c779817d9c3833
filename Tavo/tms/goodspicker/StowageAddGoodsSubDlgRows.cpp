// The goods picker's rows: the stock list filled from the service, rows moved into the loaded
// list and given back, each record owned by exactly one side at a time (the stock map, or the
// result set), and found again through an index rather than by scanning.

#include "Tavo/tms/goodspicker/StowageAddGoodsSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <vector>

// Row id 0 stands for no selection, so a missing grid and an empty selection both give a null
// record. rowId is written in every case, which lets SplitCurrentRow redraw the same row later
// without asking the grid again.
CRZTable* CStowageAddGoodsSubDlg::SelectedStockRecord(int* rowId) const
{
    CMyListCtrl* grid = StockGrid();
    const int selected = grid ? grid->GetSelectedItem() : 0;
    if (rowId)
        *rowId = selected;
    return selected != 0 ? grid->GetItemData(selected) : nullptr;
}

// stockByKey owns the records, so clearing it frees them. The grid rows and the stock container
// hold bare pointers to the same records and must be emptied first, as FillListFromReply does.
void CStowageAddGoodsSubDlg::DeleteStockRecords()
{
    m_stockRows.clear();
    stockByKey.clear();
}

// Shows a record that stockByKey already owns; the grid and m_stockRows only borrow the pointer.
// When no row can be inserted the record stays in stock without an index entry, which is why the
// other methods look the row up before they touch it.
void CStowageAddGoodsSubDlg::ShowInStock(CRZTable* record, int position)
{
    CControlItem* list = StockList();
    CMyListCtrl* grid = StockGrid();
    if (list == nullptr || grid == nullptr)
        return;
    const int rowId = item_windows::InsertListRow(*list, record, position);
    if (rowId == 0)
        return;
    grid->SetItemData(rowId, record);
    FormatRow(grid, rowId, record);
    m_stockRows[record] = rowId;
}

void CStowageAddGoodsSubDlg::FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset)
{
    CMyListCtrl* grid = StockGrid();
    // Any list other than the stock list takes the base class path; only stock rows need owning
    // and checking against the loaded keys.
    if (list == nullptr || list != StockList() || grid == nullptr || rows == nullptr) {
        CRZBaseDlg::FillListFromReply(list, rows, offset);
        return;
    }
    CRZTableContainer* container = FindTableContainer(list->name);
    // Offset 0 starts a new result, so the old rows go. A higher offset adds to what is shown, and
    // the stockByKey check below then also drops repeats across replies.
    if (offset == 0) {
        m_checkedCount = 0;
        grid->DeleteAllItems();
        if (container)
            container->ClearList();
        // Comes last because the grid and the container still point at the records this frees.
        DeleteStockRecords();
    }
    grid->BeginUpdate();
    while (!rows->children.empty()) {
        std::unique_ptr<CAPPParamItem> row(rows->PopFirstChild());
        if (row->name != "item")
            continue;
        FormatRecord(row.get());
        auto record = std::make_unique<CRZTable>();
        record->LoadFromItem(row.get());
        const std::string id = record->GetValue("id").str();
        // Rows loaded already, by the opener or in this run, are never offered; a row the
        // service repeats keeps its first record.
        if (!IsPositiveIntString(id) || loadedByKey.count(id) != 0 || stockByKey.count(id) != 0)
            continue;
        // The old_ copies remember the quantities as they arrived. Splitting changes only the
        // plain fields, so a returned part can be undone from these without any adding up.
        for (const char* field : {"piece", "weight", "volume"})
            record->SetValue(CString("old_") + field, record->GetValue(field));
        CRZTable* shown = record.get();
        stockByKey.emplace(id, std::move(record));
        ShowInStock(shown, -1);
        if (container)
            container->AddTable(shown);
    }
    grid->EndUpdate();
}

// Hands ownership from the stock map to the caller, so dropping the result deletes the record. The
// lookup goes by "id" and must therefore run before MoveToLoaded renames that field. A caller that
// passes detach as false has to bring the stock container up to date itself, as AddAllRows does.
std::unique_ptr<CRZTable> CStowageAddGoodsSubDlg::ForgetStockRow(CRZTable* record, bool detach)
{
    auto found = stockByKey.find(record->GetValue("id").str());
    // A split part carries the same id as its remainder, so the pointer is compared too; a key
    // match alone could take out the wrong record.
    if (found == stockByKey.end() || found->second.get() != record)
        return nullptr;
    std::unique_ptr<CRZTable> taken = std::move(found->second);
    stockByKey.erase(found);
    if (auto row = m_stockRows.find(record); row != m_stockRows.end()) {
        if (CMyListCtrl* grid = StockGrid())
            grid->DeleteItem(row->second);
        m_stockRows.erase(row);
    }
    if (CRZTableContainer* container = FindTableContainer(m_mainListName); container && detach)
        container->DetachTable(record);
    return taken;
}

// Takes over the record and makes resultSet its owner; loadedByKey, the list's container and the
// grid row only borrow it. A null record is ignored, so the result of ForgetStockRow can be passed
// straight in.
void CStowageAddGoodsSubDlg::MoveToLoaded(std::unique_ptr<CRZTable> record, int position)
{
    CControlItem* list = LoadedList();
    CMyListCtrl* grid = LoadedGrid();
    if (record == nullptr || list == nullptr || grid == nullptr)
        return;
    const CString key = record->GetValue("id");
    const char* keyField = GetKeyField();
    // The opener expects the key under the mode's field. In a mode whose field is "id" nothing is
    // renamed, since removing "id" would then lose the key itself.
    if (CString("id") != keyField) {
        record->SetValue(keyField, key);
        record->RemoveValue("id");
    }
    CRZTable* shown = record.get();
    // The place is kept so that ReturnRowToStock can detach the record without a search. An entry
    // here also marks the record as loaded in this run rather than brought by the opener.
    m_resultPlaces[shown] = resultSet.AddTable(record.release());
    loadedByKey[key.str()] = shown;
    if (CRZTableContainer* container = FindTableContainer(loadedListName))
        container->AddTable(shown);
    const int rowId = item_windows::InsertListRow(*list, shown, position);
    if (rowId != 0) {
        grid->SetItemData(rowId, shown);
        FormatRow(grid, rowId, shown);
    }
    list->SetModified(TRUE);
}

void CStowageAddGoodsSubDlg::AddCurrentRow()
{
    if (StockGrid() == nullptr || LoadedGrid() == nullptr)
        return;
    CRZTable* record = SelectedStockRecord();
    if (record == nullptr)
        return;
    // A remainder still shown in stock has the key of its loaded part, so it is refused here until
    // that part is given back.
    if (!IsNotLoaded(record->GetValue("id"))) {
        ShowWarning(kStowageAlreadyLoaded);
        return;
    }
    ResetSplit();
    MoveToLoaded(ForgetStockRow(record), 0);
    UpdateButtons();
}

void CStowageAddGoodsSubDlg::AddAllRows()
{
    CMyListCtrl* stock = StockGrid();
    CMyListCtrl* loaded = LoadedGrid();
    if (stock == nullptr || loaded == nullptr)
        return;
    // Rows a filter hides stay on offer with their records.
    std::vector<CRZTable*> taken;
    // Records and row ids are gathered before anything is deleted, because positions shift as rows
    // go.
    std::vector<int> rowIds;
    for (int pos = 0; pos < stock->GetItemCount(); ++pos) {
        CRZTable* record = stock->GetRowRecord(pos);
        if (record == nullptr || !IsNotLoaded(record->GetValue("id")))
            continue;
        taken.push_back(record);
        rowIds.push_back(stock->GetRowId(pos));
    }
    stock->BeginUpdate();
    stock->DeleteItems(rowIds);
    stock->EndUpdate();
    loaded->BeginUpdate();
    for (CRZTable* record : taken) {
        // The grid row went above; the record leaves the map and the stock container.
        m_stockRows.erase(record);
        MoveToLoaded(ForgetStockRow(record, false), -1);
    }
    loaded->EndUpdate();
    // The stock container keeps the rows that stay, rebuilt at once rather than one unlink a row.
    if (CRZTableContainer* container = FindTableContainer(m_mainListName)) {
        container->ClearList();
        // The container is refilled in the order of the map's text keys, so "10" comes before "9",
        // whatever order the rows arrived in.
        for (const auto& [key, record] : stockByKey)
            container->AddTable(record.get());
    }
    if (CControlItem* list = LoadedList())
        list->SetModified(TRUE);
    UpdateButtons();
    ResetSplit();
}

void CStowageAddGoodsSubDlg::RemoveCurrentRow()
{
    CMyListCtrl* loaded = LoadedGrid();
    if (StockGrid() == nullptr || loaded == nullptr)
        return;
    const int rowId = loaded->GetSelectedItem();
    CRZTable* record = rowId != 0 ? loaded->GetItemData(rowId) : nullptr;
    // Without a key value the record could not be filed in stock again, so its row is left in
    // place.
    if (record == nullptr || record->GetValue(GetKeyField()).IsEmpty())
        return;
    // The row goes before its record may be merged away.
    loaded->DeleteItem(rowId);
    (void)ReturnRowToStock(record);
    UpdateButtons();
}

void CStowageAddGoodsSubDlg::RemoveAllRows()
{
    CMyListCtrl* stock = StockGrid();
    CMyListCtrl* loaded = LoadedGrid();
    if (stock == nullptr || loaded == nullptr)
        return;
    // The records are reached through the grid rows, so they are collected before the rows are
    // deleted. The rows in turn must be gone before ReturnRowToStock, which may free a record by
    // merging it.
    std::vector<CRZTable*> records;
    for (int pos = 0; pos < loaded->GetItemCount(); ++pos) {
        if (CRZTable* record = loaded->GetRowRecord(pos))
            records.push_back(record);
    }
    loaded->BeginUpdate();
    loaded->DeleteAllItems();
    loaded->EndUpdate();
    stock->BeginUpdate();
    for (CRZTable* record : records)
        (void)ReturnRowToStock(record);
    stock->EndUpdate();
    if (CRZTableContainer* container = FindTableContainer(loadedListName))
        container->ClearList();
    UpdateButtons();
}

// Undoes MoveToLoaded: renames the key back, takes the record from resultSet, then merges it into
// a waiting remainder or shows it as a stock row. The caller removes the loaded grid row
// beforehand and must not use the record afterwards, since a merged part is freed.
bool CStowageAddGoodsSubDlg::ReturnRowToStock(CRZTable* record)
{
    const char* keyField = GetKeyField();
    const CString key = record->GetValue(keyField);
    if (key.IsEmpty())
        return false;
    if (CString("id") != keyField) {
        record->SetValue("id", key);
        record->RemoveValue(keyField);
    }
    std::unique_ptr<CRZTable> owned;
    // Only records loaded in this run have a place here. The entry leaves resultSet before the
    // unique_ptr takes the pointer, so there are never two owners.
    if (auto place = m_resultPlaces.find(record); place != m_resultPlaces.end()) {
        resultSet.DetachEntry(place->second);
        m_resultPlaces.erase(place);
        owned.reset(record);
    }
    loadedByKey.erase(key.str());
    // The container lets go of the record before the merge below can free it.
    if (CRZTableContainer* container = FindTableContainer(loadedListName))
        container->DetachTable(record);
    if (owned == nullptr)
        return true; // not ours to keep: the opener's record never enters the picker's lists
    // A record with the same key still in stock means this one was split off it.
    if (auto remainder = stockByKey.find(key.str()); remainder != stockByKey.end()) {
        MergeIntoRemainder(remainder->second.get(), std::move(owned));
        return true;
    }
    // A part whose remainder a new query dropped comes back as the row it arrived as.
    const auto differs = [record](const char* field) {
        return ParseFixedPoint(record->GetValue(field).str(), 6) !=
               ParseFixedPoint(record->GetValue(CString("old_") + field).str(), 6);
    };
    const bool isPart = differs("piece") || differs("weight") || differs("volume");
    // An empty old_piece means there is no snapshot to go back to; restoring would then blank the
    // quantities.
    if (isPart && !record->GetValue("old_piece").IsEmpty()) {
        for (const char* field : {"weight", "volume", "piece", "split_type"})
            record->SetValue(field, record->GetValue(CString("old_") + field));
    }
    CRZTable* shown = owned.get();
    stockByKey.emplace(key.str(), std::move(owned));
    ShowInStock(shown, 0);
    if (CRZTableContainer* container = FindTableContainer(m_mainListName))
        container->AddTable(shown);
    return true;
}

// Restores the snapshot instead of adding the part's amounts. With 10 pieces split into 3 loaded
// and 7 left, the remainder goes back to old_piece, 10. This holds because IsNotLoaded allows one
// loaded part per key at a time. The part itself is destroyed when the call ends.
void CStowageAddGoodsSubDlg::MergeIntoRemainder(CRZTable* remainder, std::unique_ptr<CRZTable> /*part*/)
{
    for (const char* field : {"weight", "volume", "piece", "split_type"})
        remainder->SetValue(field, remainder->GetValue(CString("old_") + field));
    CControlItem* list = StockList();
    CMyListCtrl* grid = StockGrid();
    if (list == nullptr || grid == nullptr)
        return;
    // The quantities are already restored at this point, so a remainder without a grid row merely
    // skips the redraw.
    if (auto row = m_stockRows.find(remainder); row != m_stockRows.end()) {
        item_windows::FillRowCells(*list, grid, row->second, remainder, TRUE);
        FormatRow(grid, row->second, remainder);
    }
    list->SetModified(TRUE);
    grid->SetCurSel(-1);
}
