/*
 * Shows the goods behind a drayage statement in one grid, filled by the statement's own query or
 * order by order, and takes the goods of one order out again. Orders wait in a queue; the front
 * one is fetched in chunks, and OnLookupReply asks for the next chunk or moves on to the next
 * order. An index from order number to grid rows and records spares a search on every removal: it
 * is built when a removal first needs it, extended after a merge, and dropped when a reply may
 * have changed more than it can follow.
 */
#include "Tavo/finance/drayage/RZFinanceDrayageOrderStatementGoodsListSubPage.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <vector>

namespace
{

constexpr const char* kGoodsUiTable = "ui_table_rz_drayage_order_goods_list";
constexpr const char* kOrderGoodsPath = "/api/queryRZDrayageOrderRelateGoods";

constexpr const char* kGoodsColumns[] = {
    "number",
    "consignor_name",
    "consignor_contact",
    "consignee_name",
    "consignee_contact",
    "goods_name",
    "r_piece",
    "package_name",
    "r_weight",
    "r_volume",
    "d_total_fee",
    "d_freight",
    "d_forklift_fee",
    "d_loading_fee",
    "d_other_fee",
    "d_warehouse_in_fee",
    "collect_freight",
    "collection_fee",
    "remark",
};

} // namespace

CRZFinanceDrayageOrderStatementGoodsListSubPage::CRZFinanceDrayageOrderStatementGoodsListSubPage(
    CWnd* pParentWnd)
    : CRZSubSheetPage(pParentWnd)
{
    m_mainListName = kGoodsList;
    m_buttonMargin[1] = 32;
    m_pagingMode = 0;
    // QueryStatementGoods sends this page size, so it asks for as many rows at a time as the order
    // queries do.
    m_pageSize = kChunk;
    m_autoLoadLimit = kGoodsCap;
    m_apiPaths[kPathMainQuery] = "/api/queryRZDrayageOrderStatementGoods";
}

void CRZFinanceDrayageOrderStatementGoodsListSubPage::OnLayout()
{
    if (GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    CControlItem* list = FindItem(kGoodsList);
    // The list item is described once, on the first layout that does not find it; later layouts
    // only move its window.
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = kGoodsList;
        list->ui_table = kGoodsUiTable;
        list->table_name = kGoodsList;
        list->displayname = "运单列表:";
        list->fmt |= kFmtOwnColumns; // its own columns, not every column of the goods table
        AddItem(list);
    }
    const int side = 10;
    list->name_rc.SetRect(side, 8, side + 200, 30);
    // In a client area of 1180 by 600 the grid runs from 10 to 1170 across and from 32 to 580
    // down, below its caption at 8 to 30.
    list->value_rc.SetRect(side, 32, client.Width() - side, client.Height() - 10 - 10);
    if (list->window == nullptr) {
        CreateItem(list);
        GetOrAddTableContainer(*list);
        AlignListColumns(list);
    } else {
        list->window->MoveWindow(list->value_rc.left, list->value_rc.top, list->value_rc.Width(),
                                 list->value_rc.Height(), TRUE);
    }
    // Placed again on every layout: they sit at the grid's right end.
    AddLayoutButtons(list, true);
    AddExcelButtons(list, 1, list->value_rc.top, 0, kCmdExportWorkbook, kCmdImportWorkbook, 0, true);
}

void CRZFinanceDrayageOrderStatementGoodsListSubPage::BuildListColumns(CControlItem* list)
{
    // The columns depend on this table definition; without it the list gets none.
    const UITableDef* table = list != nullptr ? theTableContainer.FindUITable(kGoodsUiTable) : nullptr;
    if (table == nullptr)
        return;
    // A name the goods table does not hold adds no column.
    for (const char* name : kGoodsColumns) {
        // The second test keeps a repeated call from adding a column twice. The columns are added
        // in the order of kGoodsColumns.
        if (table->HasColumn(name) && list->FindItemSz(name) == nullptr)
            (void)AddTableItem(list, table, name);
    }
}

namespace
{

// The number a digit string spells, without leading zeros; false for anything else.
bool GoodsOrderKey(const std::string& text, std::string& key)
{
    // An empty text is no number; on each false return the caller's key is left as it was.
    if (text.empty())
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    // "007" gives "7", and "000", which has no other digit, gives "0". The key stays text, so a
    // number too long for an int still compares correctly.
    const size_t first = text.find_first_not_of('0');
    key = first == std::string::npos ? std::string("0") : text.substr(first);
    return true;
}

} // namespace

void CRZFinanceDrayageOrderStatementGoodsListSubPage::FillListFromReply(CControlItem* list,
                                                                        CAPPParamItem* rows, int offset)
{
    // A fill may replace rows and records, so the index is given up before the base touches them;
    // the next removal builds it again.
    m_indexValid = false;
    CRZSubSheetPage::FillListFromReply(list, rows, offset);
}

void CRZFinanceDrayageOrderStatementGoodsListSubPage::ApplyReplyRows(CControlItem* list, CAPPParamItem* items)
{
    CRZTableContainer* container = list != nullptr ? FindTableContainer(list->name) : nullptr;
    auto* grid = list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    bool removes = false;
    // One deleted row in the reply is enough to rule out extending the index, since additions are
    // told only by the change in the record count.
    if (items != nullptr)
        for (const auto& item : items->children)
            removes = removes || item->GetChildValue("is_deleted") == "1";
    // Counted on both sides of the base call, because the difference is the only sign of how many
    // goods are new. Two added and one deleted would turn 10 into 11 and look like a single
    // addition, which is why deletions are looked for separately.
    const size_t before = container != nullptr ? container->Records().size() : 0;
    CRZSubSheetPage::ApplyReplyRows(list, items);
    const size_t after = container != nullptr ? container->Records().size() : 0;
    // An index that is already out of date is not worth extending, and fewer records than before
    // mean that entries it points to may be gone.
    if (!m_indexValid || removes || grid == nullptr || after < before) {
        m_indexValid = false;
        return;
    }
    // A merge keeps the goods it knew; the new ones sit at the records' end and the grid's top.
    const size_t added = after - before;
    // Walks back from the end over just the new records: when 100 have become 103, the last three.
    auto record = container->Records().end();
    std::unordered_map<const CRZTable*, CRZTableContainer::RecordList::const_iterator> fresh;
    for (size_t n = 0; n < added; ++n) {
        --record;
        fresh.emplace(*record, record);
    }
    std::string key;
    size_t found = 0;
    // New rows stand at the top, so the scan normally ends after about as many rows as were added,
    // however long the grid is.
    for (int pos = 0; pos < grid->GetItemCount() && found < added; ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* shown = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
        const auto entry = shown != nullptr ? fresh.find(shown) : fresh.end();
        if (entry == fresh.end())
            continue;
        // Counted before the order number is checked: a new row without a usable number is found
        // all the same, and merely stays out of the index.
        ++found;
        if (GoodsOrderKey(shown->GetValue("drayage_order_id").str(), key))
            m_byOrder[key].push_back({rowId, entry->second});
    }
    // A new record with no row in the grid leaves the index incomplete, so it is rebuilt when next
    // needed.
    if (found != added)
        m_indexValid = false;
}

// Builds the index afresh from the grid and the container. An entry holds both the row id and the
// record's place in the container, because a removal has to clear both.
void CRZFinanceDrayageOrderStatementGoodsListSubPage::IndexGoods()
{
    m_byOrder.clear();
    m_indexValid = true;
    CControlItem* list = FindItem(kGoodsList);
    auto* grid = list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    CRZTableContainer* container = list != nullptr ? FindTableContainer(kGoodsList) : nullptr;
    if (grid == nullptr || container == nullptr)
        return;
    // Maps each record to its place first, so that the grid can be read in one pass; otherwise
    // each row would need its own search through the records.
    std::unordered_map<const CRZTable*, CRZTableContainer::RecordList::const_iterator> entries;
    auto& records = container->Records();
    for (auto it = records.begin(); it != records.end(); ++it)
        entries.emplace(*it, it);
    const int count = grid->GetItemCount();
    std::string key;
    for (int pos = 0; pos < count; ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* record = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
        const auto entry = record != nullptr ? entries.find(record) : entries.end();
        // Rows without a record in the container, or whose order number is not all digits, are
        // left out, so RemoveOrderGoods does not find them.
        if (entry == entries.end() || !GoodsOrderKey(record->GetValue("drayage_order_id").str(), key))
            continue;
        m_byOrder[key].push_back({rowId, entry->second});
    }
    // Adds up over all rebuilds and is not reset here.
    m_rowsIndexed += count;
}

// Removes the goods of one order from grid and container and returns how many rows went; 0 covers
// an unusable number, an order with no goods here and a grid not yet made.
int CRZFinanceDrayageOrderStatementGoodsListSubPage::RemoveOrderGoods(const CString& orderId)
{
    CControlItem* list = FindItem(kGoodsList);
    auto* grid = list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    CRZTableContainer* container = list != nullptr ? FindTableContainer(kGoodsList) : nullptr;
    std::string key;
    // Both sides use the same key form, so "0015" finds rows stored as "15". Zero in any spelling
    // is turned away, or it would match goods whose order number is 0.
    if (grid == nullptr || container == nullptr || !GoodsOrderKey(orderId.str(), key) || key == "0")
        return 0;
    // Built only when needed, so a run of fills costs no indexing, and several removals in a row
    // share one build.
    if (!m_indexValid)
        IndexGoods();
    const auto found = m_byOrder.find(key);
    if (found == m_byOrder.end())
        return 0;
    // Taken out of the index first: the rows and records below are gone afterwards.
    const std::vector<GoodsRow> doomed = std::move(found->second);
    m_byOrder.erase(found);
    std::vector<int> rows;
    rows.reserve(doomed.size());
    // Pairs with EndUpdate below; a return added between the two would leave the grid in its
    // update state.
    grid->BeginUpdate();
    // The rows go before their records: a row points at its record.
    for (const GoodsRow& row : doomed) {
        // Cuts the row's link first, so that the grid holds no pointer to a record that is about
        // to be deleted. The rows are collected and deleted in one call.
        grid->SetItemData(row.rowId, nullptr);
        rows.push_back(row.rowId);
    }
    grid->DeleteItems(rows);
    for (const GoodsRow& row : doomed) {
        // The pointer is taken before the entry is detached, since the stored iterator must not be
        // read afterwards. The other index entries keep iterators too, so they rely on those
        // staying valid when one entry leaves.
        CRZTable* record = *row.record;
        container->DetachEntry(row.record);
        // A container that only borrows its records does not own them, and deleting one here would
        // pull it from under its owner.
        if (!container->m_borrowsRecords)
            delete record;
    }
    grid->EndUpdate();
    return static_cast<int>(rows.size());
}

void CRZFinanceDrayageOrderStatementGoodsListSubPage::QueryOrderGoods(const CString& orderId,
                                                                      const CString& departmentId)
{
    // An order number that is not a positive integer is dropped before it enters the queue, so it
    // cannot hold up the others.
    if (!IsPositiveIntString(orderId.str()))
        return;
    // The front of the queue is the order being fetched, and it stays there until its last chunk
    // is in. A size of 1 after the push thus means nothing was under way; at 2 or more the new
    // order waits for OnLookupReply to reach it.
    m_orders.push_back({orderId.str(), departmentId.str()});
    // One order at a time: its chunks follow each other, then the next order's.
    if (m_orders.size() == 1)
        SendOrderChunk(0);
}

void CRZFinanceDrayageOrderStatementGoodsListSubPage::SendOrderChunk(int offset)
{
    // Ends the chain: OnLookupReply calls this after taking an order off, without looking whether
    // another is left.
    if (m_orders.empty())
        return;
    const OrderQuery& order = m_orders.front();
    // The page's record id follows the order being fetched; QueryStatementGoods writes the
    // statement's id into the same field.
    m_record.SetValue("id", order.orderId.c_str());
    CAPPParamItem params;
    params.AddChild("drayage_order_id", order.orderId);
    params.AddChild("rz_query_type", "fee|s_order");
    params.AddChild("department_id", order.departmentId);
    SendLookupQuery(kOrderGoodsPath, kGoodsList, &params, offset, kChunk);
}

void CRZFinanceDrayageOrderStatementGoodsListSubPage::OnLookupReply(CAPPParamItem* reply)
{
    // Tag, offset, row count and success are read before the base handles the reply, so the
    // decisions below rest on the reply as it came. Replies with another tag leave the queue
    // alone.
    const bool goods = GetParamValue(reply, "tag") == kGoodsList && !m_orders.empty();
    const int offset = GetReplyOffset(reply);
    const int rows = GetReplyRows(reply);
    const bool ok = ReplySucceeded(reply);
    CRZSubSheetPage::OnLookupReply(reply);
    if (!goods)
        return;
    // A full chunk below the cap asks for the next; otherwise the next order's turn.
    if (ok && rows >= kChunk && offset + rows < kGoodsCap) {
        // The next offset is where this chunk ended: a full first chunk, at offset 0, leads to a
        // request at kChunk.
        SendOrderChunk(offset + rows);
        return;
    }
    // A failed reply gets here as well as a short or last chunk, so one failing order does not
    // block those behind it.
    m_orders.pop_front();
    SendOrderChunk(0);
}

void CRZFinanceDrayageOrderStatementGoodsListSubPage::QueryStatementGoods(const CString& statementId,
                                                                          const CString& departmentId)
{
    // Unlike the order queries, this one is sent at once and does not pass through the queue;
    // orders already waiting stay there.
    if (!IsPositiveIntString(statementId.str()))
        return;
    m_record.SetValue("id", statementId);
    CAPPParamItem params;
    params.AddChild("rz_query_type", "fee");
    params.AddChild("id", statementId.str());
    params.AddChild("department_id", departmentId.str());
    SendQuery(m_apiPaths[kPathMainQuery], kGoodsList, &params, 0, m_pageSize, kFlagQuiet);
}
