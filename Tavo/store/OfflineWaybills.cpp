// Offline waybills: a waybill with its fee, receipt and goods rows, stored while the program
// works without the service and listed in the service's reply shape.
#include "Tavo/store/LogisticsDB.h"

#include <algorithm>
#include <charconv>
#include <ctime>

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/CutColumns.h"
#include "Tavo/store/DurableCommits.h"
#include "Tavo/store/GoodsLineBook.h"
#include "Tavo/store/LocalDefinitions.h"
#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"
#include "Tavo/store/StoreTransaction.h"
#include "platform/system/SysTime.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/text/StrUtil.h"

namespace
{

// The goods lines go by two names. kGoodsAll is the name used to read, insert and update line
// rows, while kGoods names the table the deletes and the goods line book address, and is also the
// node name under which the lines hang in a waybill's tree.
constexpr const char kWaybill[] = "RZ_SHIPPING_ORDER";
constexpr const char kFee[] = "RZ_SHIPPING_ORDER_FEE";
constexpr const char kReceipt[] = "RZ_SHIPPING_ORDER_RECEIPT";
constexpr const char kGoods[] = "RZ_SHIPPING_ORDER_GOODS_LIST";
constexpr const char kGoodsAll[] = "RZ_SHIPPING_ORDER_GOODS_LIST_ALL";

// Takes a request key: its value, and the key is gone from the request.
std::string TakeKey(CAPPParamItem* request, const char* key)
{
    // The value is copied out before the key is removed, so the caller's request really loses the
    // key. A missing key and an empty one look the same afterwards, and the filters below treat
    // both as not asked for.
    const std::string value = GetParamValue(request, key);
    request->RemoveChildren(std::string_view(key));
    return value;
}

// A count from the request: digits only and within the range of a row number.
bool ReadRowCount(const std::string& text, long long& value)
{
    // from_chars alone would accept "-1", so signs are turned away here, along with blanks and
    // empty text. A digit string too large for long long, such as "9223372036854775808", fails in
    // from_chars instead. On failure value keeps what the caller put there, which is how the
    // defaults survive an empty field.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// A statement with its bound values as one text: two equal ones ask the same question.
std::string QueryKey(const CSqlText& sql)
{
    std::string key = sql.Text();
    for (const SqlValue& value : sql.Values()) {
        // The zero byte marks where one value ends and the next begins, so "ab","c" and "a","bc"
        // give different keys. The kind digit keeps an integer 1 apart from the text "1".
        key += '\0';
        key += static_cast<char>('0' + static_cast<int>(value.kind));
        key += value.kind == SqlValue::Kind::Text   ? value.text
               : value.kind == SqlValue::Kind::Int  ? std::to_string(value.intValue)
               : value.kind == SqlValue::Kind::Real ? std::to_string(value.realValue)
                                                    : std::string();
    }
    return key;
}

// What the file holds as this connection sees it: its own row changes, the commits of other
// connections and the tables' shapes (a table dropped and made again changes no row). All three
// stay put exactly while nothing changed. The caller holds the lock.
CLogisticsDB::ContentStamp ReadContentStamp(CLogisticsDB& db)
{
    CLogisticsDB::ContentStamp stamp;
    stamp.changes = db.TotalChanges();
    CSqlStatement stmt(db, CSqlText("select * from pragma_data_version, pragma_schema_version"));
    if (stmt.IsPrepared() && stmt.NextRow()) {
        stamp.version = stmt.Int64(0);
        stamp.schema = stmt.Int64(1);
    }
    return stamp;
}

// Writes the waybill's goods line book from the lines the store holds for it now; inside the
// transaction that wrote them.
bool WriteGoodsLineBook(CLogisticsDB& db, const std::string& waybillId)
{
    CSqlText book("insert or replace into RZ_SHIPPING_ORDER_GOODS_BOOK"
                  "(waybill_id,line_count,line_ids,piece,weight,volume) select ");
    book.BindNumber(waybillId).Add(",count(id),ifnull(group_concat(id),''),total(piece),total(weight),"
                                   "total(volume) from (select id,piece,weight,volume from "
                                   "RZ_SHIPPING_ORDER_GOODS_LIST where shipping_order_id=");
    book.BindNumber(waybillId).Add(" order by id)");
    // The book's create statement runs first because the insert needs the table. A false from
    // either makes the caller return before its commit.
    return db.Execute(kCreateGoodsLineBook) && db.Execute(book);
}

} // namespace

// Adds SQLite's "limit offset,count" to the clause: offset 40 and rows 20 give "limit 40,20", and
// with neither given it is "limit 2000". Returns false when a given number is not a plain row
// number, and then the clause is left as it was.
bool CLogisticsDB::BuildLimitClause(const CAPPParamItem* request, CAPPParamItem* reply, CSqlText& clause)
{
    const std::string offset = GetParamValue(request, "offset");
    const std::string rows = GetParamValue(request, "rows");
    // The offset is echoed as it was sent, even when empty or about to be refused.
    // QueryLocalShippingOrders reads it back from the reply after this call.
    reply->AddChild("offset", "")->value = offset;
    long long first = 0;
    long long count = 2000;
    if ((!offset.empty() && !ReadRowCount(offset, first)) || (!rows.empty() && !ReadRowCount(rows, count)))
        return false;
    clause.Add(" limit ");
    if (!offset.empty())
        clause.BindNumber(std::to_string(first)).Add(",");
    clause.BindNumber(std::to_string(count));
    return true;
}

// Adds up to four conditions, joined with the rest of the list's filters. Without time_type they
// fall on defaultColumn, which is compared as a date column. False means an unknown time_type, and
// the list then answers 500 rather than ignoring the range.
bool CLogisticsDB::BuildTimeRangeFilter(const char* defaultColumn, const char* prefix,
                                        const CAPPParamItem* request, CSqlConditions& where)
{
    const std::string timeType = GetParamValue(request, "time_type");
    std::string column = defaultColumn;
    std::string columnType = "date";
    if (!timeType.empty()) {
        // The column comes from the request: only a column of the waybill's definition is taken.
        const CControlItem* definition = FindLocalDefinition(kWaybill);
        const CControlItem* defined = definition != nullptr ? FindLocalColumn(definition, timeType) : nullptr;
        if (defined == nullptr) {
            theLog.Write(kLogError, "%s,%d\n no waybill column %s", "LogisticsDB", __LINE__,
                         timeType.c_str());
            return false;
        }
        // A column name cannot be bound as a value and becomes part of the SQL text, so this line
        // must stay behind the definition check above.
        column = std::string(prefix) + timeType;
        columnType = defined->db_type.str();
    }
    const std::string startDate = GetParamValue(request, "rz_start_date");
    const std::string startTime = GetParamValue(request, "rz_start_time");
    const std::string stopDate = GetParamValue(request, "rz_stop_date");
    const std::string stopTime = GetParamValue(request, "rz_stop_time");
    // A date column holds "YYYY-MM-DD", which sorts below the same day's " 00:00:00".
    if (!startDate.empty()) {
        where.Next().Add(column + ">=").BindText(columnType == "date" ? startDate : startDate + " 00:00:00");
    }
    if (!startTime.empty())
        where.Next().Add(column + ">=").BindText(startTime);
    // One form of the end bound serves both kinds of column, because the comparison is between
    // texts: "2024-05-01" and "2024-05-01 18:30:00" both sort below "2024-05-01 23:59:59", so the
    // last day is included whole.
    if (!stopDate.empty())
        where.Next().Add(column + "<=").BindText(stopDate + " 23:59:59");
    if (!stopTime.empty())
        where.Next().Add(column + "<=").BindText(stopTime);
    return true;
}

// Lists waybills by the request's filters, newest accept_date first, and returns 0 or an error
// code. It consumes most filter keys from the request as it goes. With an id it acts as a detail
// query: no total is counted, and the goods lines are hung below the waybill found.
int CLogisticsDB::QueryLocalShippingOrders(CAPPParamItem* request, CAPPParamItem* reply)
{
    struct JoinedTable {
        const char* table;
        const char* alias;
        bool withIds;
    };
    const JoinedTable parts[] = {{kWaybill, "s.", true}, {kFee, "sf.", false}, {kReceipt, "sr.", false}};
    // Each text is read cut to its column: a stored text far beyond it costs what the column allows.
    CCutColumns columns(*this);
    // names runs parallel to the columns added to the select list: names[i] labels result column
    // i. A column must be added to both or to neither, or the values after it land under the wrong
    // names.
    std::vector<std::string> names;
    for (const JoinedTable& part : parts) {
        const CControlItem* definition = FindLocalDefinition(part.table);
        if (definition == nullptr)
            continue;
        for (const CControlItem* column : LocalColumns(definition)) {
            // The three tables end up in one flat item, so columns of kind Id are taken from the
            // waybill alone; the keys of the fee and receipt rows would otherwise stand beside the
            // waybill's own.
            if (!part.withIds && column->db_type == ValueKind::Id)
                continue;
            columns.Add(part.table, part.alias, column->name.str(), StoredTextCap(column));
            names.push_back(column->name.str());
        }
    }
    if (names.empty())
        return 0;

    CSqlConditions where;
    where.Next().Add("s.is_deleted=0");
    // Whether every condition is on a column the file's tally keeps counts by.
    bool tallied = true;
    // The id is taken out of the request but kept here, since it later decides whether invalid
    // waybills show, whether a total is counted and whether goods lines are read.
    const std::string id = TakeKey(request, "id");
    // An empty value means no filter, but a malformed one such as "abc" or "0" must match nothing.
    // Skipping it instead would widen the list to every company or department.
    const auto idFilter = [&where](const char* column, const std::string& value) {
        if (value.empty())
            return;
        if (IsPositiveIntString(value))
            where.Next().Add(column).BindNumber(value);
        else
            where.MatchNothing();
    };
    idFilter("s.id=", id);
    const std::string company = TakeKey(request, "company_id");
    const std::string department = TakeKey(request, "department_id");
    // Without a department the scope index cannot give the list's order, yet SQLite takes it
    // for the company's equality and sorts every row; "+" keeps the company off the index, so
    // the page is read from the date index in order and the walk stops at the page's end.
    idFilter(department.empty() ? "+s.company_id=" : "s.company_id=", company);
    idFilter("s.department_id=", department);
    const std::string state = TakeKey(request, "shipping_order_state");
    // "invalid" is a flag of its own, not a stored state. Any state given overrides is_invalid, so
    // that key is dropped unread. With neither key the list hides invalid waybills, unless one is
    // asked for by id: then it is returned whether invalid or not.
    if (!state.empty()) {
        if (state == "invalid")
            where.Next().Add("s.is_invalid=1");
        else
            where.Next().Add("s.shipping_order_state=").BindText(state);
        request->RemoveChildren(std::string_view("is_invalid"));
    } else if (const std::string invalid = TakeKey(request, "is_invalid"); !invalid.empty()) {
        where.Next().Add("s.is_invalid=").BindNumber(invalid);
    } else if (id.empty()) {
        where.Next().Add("s.is_invalid=0");
    }
    // The key is joined into the column name, which works because these are fixed names from the
    // code and not text from the request. Filters here and in the next loop fall outside the
    // tally, so any one of them forces a real count.
    for (const char* key : {"settlement_type", "delivery_type", "receipt_type"}) {
        const std::string value = TakeKey(request, key);
        if (!value.empty()) {
            where.Next().Add(std::string("s.") + key + "=").BindText(value);
            tallied = false;
        }
    }
    for (const char* key : {"consignor_name", "number", "global_number"}) {
        const std::string value = TakeKey(request, key);
        if (!value.empty()) {
            where.Next().AddContains(std::string("s.") + key, value);
            tallied = false;
        }
    }
    // The key's presence is what switches this filter on; its value is not looked at.
    if (request->FindChild("is_new") != nullptr) {
        request->RemoveChildren(std::string_view("is_new"));
        where.Next().Add("s.is_new<2");
        tallied = false;
    }
    // An absent time_type means accept_date to BuildTimeRangeFilter, so a range on it still leaves
    // the tally usable. A range on another column does not.
    if (const std::string timeType = GetParamValue(request, "time_type");
        !timeType.empty() && timeType != "accept_date")
        tallied = false;
    CSqlText page;
    if (!BuildTimeRangeFilter("s.accept_date", "s.", request, where) ||
        !BuildLimitClause(request, reply, page))
        return 500;
    // The offset and the rows were range-checked with the limit clause.
    long long offset = 0;
    long long limit = 2000;
    (void)ReadRowCount(GetParamValue(reply, "offset"), offset);
    (void)ReadRowCount(GetParamValue(request, "rows"), limit);

    CSqlText count("select count(*) from RZ_SHIPPING_ORDER s");
    where.AppendWhere(count);
    // -1 stands for an unknown total. The tally is tried first, and a negative answer from it
    // falls through to MatchingWaybills, which runs a fresh count only for the first page. If the
    // total stays unknown, the page is walked from the front.
    long long total = -1;
    if (id.empty() && tallied)
        total = TalliedWaybills(where);
    if (id.empty() && total < 0)
        total = MatchingWaybills(count, offset == 0);

    // The page's waybills are found first, on the waybill table alone (its index holds the order
    // and the usual filters), so a page does not join and read every row before it. A page past
    // the middle of a counted list is walked from the far end, so that the last page costs what
    // the first does.
    CSqlText pageIds("select s.id from RZ_SHIPPING_ORDER s");
    where.AppendWhere(pageIds);
    // True when more rows lie before the page than after it. With total 100, offset 80 and limit
    // 15, 80 rows precede and 5 follow, so end is 95 and the ascending walk uses "limit 5,15".
    // Testing offset < total first keeps total - offset positive, and std::min trims a last page
    // that is not full.
    if (total >= 0 && offset < total && offset > total - offset - std::min(limit, total - offset)) {
        const long long end = offset + std::min(limit, total - offset);
        // This must be the exact mirror of the descending order below, s.id included. Without the
        // id as tie-breaker, waybills sharing an accept_date could be repeated on one page and
        // lost from another.
        pageIds.Add(" order by s.accept_date,s.id limit ")
            .BindInt(total - end)
            .Add(",")
            .BindInt(end - offset);
    } else {
        pageIds.Add(" order by s.accept_date desc,s.id desc").Append(page);
    }
    // The inner select yields ids only, possibly in ascending order, so the outer "order by" is
    // needed to put the page back newest first. The left joins keep a waybill that has no fee or
    // receipt row in the list.
    CSqlText sql("select " + columns.SelectList() + " from (");
    sql.Append(pageIds).Add(") p join RZ_SHIPPING_ORDER s on s.id=p.id"
                            " left join RZ_SHIPPING_ORDER_FEE sf on sf.shipping_order_id=s.id"
                            " left join RZ_SHIPPING_ORDER_RECEIPT sr on sr.shipping_order_id=s.id"
                            " order by s.accept_date desc,s.id desc");
    theLog.Write(kLogInfo, "%s,%d\n%s", "LogisticsDB", __LINE__, sql.Text().c_str());

    // Numbering continues across pages: with offset 40 the first item gets seq 41.
    long long seq = offset;
    {
        // The lock covers preparing and stepping through the statement. The block ends before the
        // goods lines are read, so that query runs after this guard is released.
        CLockGuard guard(m_lock);
        CSqlStatement stmt(*this, sql);
        if (!stmt.IsPrepared()) {
            theLog.Write(kLogError, "%s,%d\n %s", "LogisticsDB", __LINE__, stmt.ErrorMessage());
            return 500;
        }
        CAPPParamItem* items = reply->AddArray("items");
        unsigned long count = 0;
        while (stmt.NextRow()) {
            CAPPParamItem* item = items->AddChild("item", "");
            for (size_t i = 0; i < names.size(); ++i)
                item->AddChild(names[i], "")->value = columns.Text(stmt, i).str();
            item->AddChild("seq", std::to_string(++seq));
            ++count;
        }
        columns.CloseStored();
        reply->AddChild("rows", std::to_string(count));
    }

    if (!id.empty()) {
        CAPPParamItem goods;
        const int read = QueryLocalRows(kGoodsAll, &goods, "shipping_order_id", CString(id));
        CAPPParamItem* lines = goods.FindChild("items");
        CAPPParamItem* items = reply->FindChild("items");
        // Lines are attached only when exactly one waybill came back. With an unknown id the items
        // stay empty and the lines read are dropped with goods.
        if (read == 0 && lines != nullptr && items != nullptr && items->children.size() == 1) {
            // The list belongs to the local goods tree and would be destroyed with it. It is
            // detached first, then renamed and handed to the waybill, so the rows move without
            // being copied.
            goods.DetachChild(lines);
            lines->name = kGoods;
            items->children[0]->AppendChild(lines);
        }
        return read;
    }
    // The total goes out with the first page alone; a later page carries no sum even when its
    // total was known.
    if (offset == 0 && total >= 0)
        reply->AddObject("sum")->AddChild("total_rows", std::to_string(total));
    return 0;
}

// Returns the number of rows the count statement finds, or -1 when it is unknown. A single count
// is kept, so a different filter replaces it. With countNow false it answers from the kept count
// or not at all, which spares later pages a full count.
long long CLogisticsDB::MatchingWaybills(const CSqlText& count, bool countNow)
{
    CLockGuard guard(m_lock);
    const std::string query = QueryKey(count);
    // The stamp is read before the counting, and that order matters. If another connection commits
    // in between, the new count is kept under the old stamp and the next call merely counts again.
    // Read afterwards, the stamp could vouch for a count that is already out of date.
    const ContentStamp stamp = ReadContentStamp(*this);
    KeptCount& kept = m_waybillCount;
    if (stamp.version >= 0 && kept.query == query && kept.stamp == stamp)
        return kept.rows;
    if (!countNow)
        return -1;
    long long rows = -1;
    (void)ReadRows(count, [&rows](CSqlStatement& row) { rows = row.Int64(0); });
    // A failed count leaves rows at -1 and is not kept, so it cannot displace a good one. Zero is
    // a real answer and is kept.
    if (rows >= 0)
        kept = KeptCount{query, stamp, rows};
    return rows;
}

// Moves the stored goods lines of a waybill into its tree under the kGoods name. Returns 500 if
// they cannot be read; if the read gives no items node, the waybill is left unchanged and the
// result is 0.
int CLogisticsDB::AttachLocalGoodsLists(const CString& waybillId, CAPPParamItem* waybill)
{
    CAPPParamItem goods;
    if (QueryLocalRows(kGoodsAll, &goods, "shipping_order_id", waybillId) != 0)
        return 500;
    if (CAPPParamItem* lines = goods.FindChild("items"); lines != nullptr) {
        goods.DetachChild(lines);
        lines->name = kGoods;
        waybill->AppendChild(lines);
    }
    return 0;
}

// Stores a new waybill from one flat tree that feeds the waybill, fee and receipt tables in turn.
// Every return before the final commit abandons the unit. The tree is changed on the way: any id
// sent in is discarded, both states are reset, and on success it carries the new waybill's id.
int CLogisticsDB::SaveLocalShippingOrder(CAPPParamItem* waybill)
{
    const std::string now = std::to_string(static_cast<unsigned long long>(GetWallClockTime()));
    waybill->RemoveChildren(std::string_view("id"));
    SetNodeValue(waybill, "shipping_order_state", "waiting");
    SetNodeValue(waybill, "statement_state", "not");

    // Either the whole waybill is stored, histories included, or nothing is.
    CStoreTransaction unit(*this);
    if (!unit.IsOpen())
        return 500;
    const CString companyId(GetParamValue(waybill, "company_id"));
    const CString departmentId(GetParamValue(waybill, "department_id"));
    const std::pair<const char*, const char*> stations[] = {
        {"origin_station", "RZ_ORIGIN_STATION"},
        {"dest_station", "RZ_DEST_STATION"},
        {"via_station", "RZ_VIA_STATION"},
    };
    for (const auto& station : stations) {
        const std::string name = GetParamValue(waybill, station.first);
        // The name histories are a convenience, so their failures do not stop the save. The same
        // holds for the consignor and consignee below, where the consignee is tried only after the
        // consignor was stored.
        if (!name.empty())
            (void)SaveNameHistory(station.second, companyId, departmentId, CString(name), CString(now));
    }
    if (SaveConsignor(waybill) == 0)
        (void)SaveConsignee(waybill);

    int result = InsertLocalRow(kWaybill, waybill);
    if (result != 0)
        return result;
    // The insert leaves the new row's id in the tree, and the fee, receipt and goods rows are all
    // tied to it. It is copied now because the inserts that follow put their own ids in the same
    // node.
    const std::string waybillId = GetParamValue(waybill, "id");
    if (!IsPositiveIntString(waybillId))
        return 438;
    for (const char* table : {kFee, kReceipt}) {
        SetNodeValue(waybill, "shipping_order_id", waybillId);
        // The id in the tree belongs to the row inserted before, so it is removed ahead of each
        // insert.
        waybill->RemoveChildren(std::string_view("id"));
        // A fee or receipt row already standing under this waybill id would make the list's left
        // join return the waybill twice, so the table is cleared for the id first.
        CSqlText clear("delete from " + std::string(table) + " where shipping_order_id=");
        clear.BindNumber(waybillId);
        (void)Execute(clear);
        result = InsertLocalRow(table, waybill);
        if (result != 0)
            return result;
        if (!IsPositiveIntString(GetParamValue(waybill, "id")))
            return 438;
    }
    // After the loop the tree holds the receipt row's id; the waybill's own is put back for the
    // caller.
    waybill->RemoveChildren(std::string_view("id"));
    waybill->AddChild("id", waybillId);
    if (CAPPParamItem* goods = waybill->FindChild(kGoods); goods != nullptr) {
        CSqlText clear("delete from RZ_SHIPPING_ORDER_GOODS_LIST where shipping_order_id=");
        clear.BindNumber(waybillId);
        (void)Execute(clear);
        for (const auto& line : goods->children) {
            SetNodeValue(line.get(), "shipping_order_id", waybillId);
            result = InsertLocalRow(kGoodsAll, line.get());
            if (result != 0)
                return result;
        }
    }
    // The book is computed from the stored rows, so it comes after the last line insert and before
    // the commit. It is written for a waybill without goods as well.
    if (!WriteGoodsLineBook(*this, waybillId))
        return 500;
    return unit.Commit() ? 0 : 500;
}

// Changes a stored waybill in one transaction and returns 0, 438 for an id that is not a positive
// number, or another error code. Fee and receipt rows are updated or created as needed. A goods
// list in the tree replaces the stored one; without it the lines and their book stay untouched.
int CLogisticsDB::UpdateLocalShippingOrder(CAPPParamItem* waybill)
{
    const std::string waybillId = GetParamValue(waybill, "id");
    if (!IsPositiveIntString(waybillId))
        return 438;
    CStoreTransaction unit(*this);
    if (!unit.IsOpen())
        return 500;
    // These keys are dropped so that an edit cannot move the waybill to another company or
    // department, or change its state. The id was copied above and serves as the row's key.
    for (const char* key : {"company_id", "department_id", "id", "shipping_order_state"})
        waybill->RemoveChildren(std::string_view(key));
    const CString id(waybillId);
    int result = UpdateRow(kWaybill, waybill, "id", id);
    for (const char* table : {kFee, kReceipt}) {
        // Checked at the top of the loop, this catches a failed waybill update before the fee and
        // a failed fee before the receipt. The receipt's own result is checked after the loop.
        if (result != 0)
            return result;
        waybill->RemoveChildren(std::string_view("id"));
        CAPPParamItem stored;
        if (QueryLocalRows(table, &stored, "shipping_order_id", id) != 0)
            return 500;
        const CAPPParamItem* rows = stored.FindChild("items");
        if (rows != nullptr && !rows->children.empty()) {
            result = UpdateRow(table, waybill, "shipping_order_id", id);
        } else {
            SetNodeValue(waybill, "shipping_order_id", waybillId);
            result = InsertLocalRow(table, waybill);
        }
    }
    if (result != 0)
        return result;
    waybill->RemoveChildren(std::string_view("id"));
    waybill->AddChild("id", waybillId);

    if (CAPPParamItem* goods = waybill->FindChild(kGoods); goods != nullptr) {
        CAPPParamItem stored;
        // Starts as the ids of all stored lines and loses each one the request names; what remains
        // is deleted. With 4, 7 and 9 stored, a request holding 4, 9 marked is_deleted and one
        // line without an id updates 4, deletes 9, inserts the new line and then deletes 7. An
        // empty list removes them all.
        std::vector<std::string> leftovers;
        if (QueryLocalRows(kGoodsAll, &stored, "shipping_order_id", id) == 0) {
            if (const CAPPParamItem* rows = stored.FindChild("items"); rows != nullptr) {
                for (const auto& row : rows->children)
                    leftovers.push_back(row->GetChildValue("id"));
            }
        }
        for (const auto& line : goods->children) {
            const std::string lineId = line->GetChildValue("id");
            if (IsPositiveIntString(lineId)) {
                result = line->GetChildValue("is_deleted") == "1"
                             ? DeleteById(kGoods, CString(lineId))
                             : UpdateRow(kGoodsAll, line.get(), "id", CString(lineId));
                std::erase(leftovers, lineId);
            } else {
                SetNodeValue(line.get(), "shipping_order_id", waybillId);
                // An id that is not a positive number names no stored line, so it is removed and
                // the insert supplies a new one, which is checked below.
                line->RemoveChildren(std::string_view("id"));
                result = InsertLocalRow(kGoodsAll, line.get());
                if (result == 0 && !IsPositiveIntString(line->GetChildValue("id")))
                    result = 438;
            }
            if (result != 0)
                return result;
        }
        for (const std::string& leftover : leftovers) {
            if (IsPositiveIntString(leftover))
                (void)DeleteById(kGoods, CString(leftover));
        }
        // Written after the leftovers are deleted, because the book's totals come from the rows
        // still in the store.
        if (!WriteGoodsLineBook(*this, waybillId))
            return 500;
    }
    return unit.Commit() ? 0 : 500;
}

// Marks a waybill as handed over by setting is_deleted, which takes it out of the local list,
// since that reads rows with is_deleted=0. True means the mark was committed; an id without a row
// also gives true, as an update that touches no row is not an error.
bool CLogisticsDB::MarkLocalShippingOrderUploaded(const CString& waybillId)
{
    if (!IsPositiveIntString(waybillId.str()))
        return false;
    // The service has the waybill now: the mark must survive a crash, or it would be sent twice.
    // Inside the caller's transaction the connection must already run durable; otherwise the
    // mark is refused, not promised.
    if (!MakeCommitsDurable(*this)) {
        theLog.Write(kLogError, "%s,%d\n waybill %s: the mark cannot be made durable", "LogisticsDB",
                     __LINE__, waybillId.GetString());
        return false;
    }
    // Opened only after durability is settled, so that the commit carrying the mark already runs
    // under it.
    CStoreTransaction unit(*this);
    if (!unit.IsOpen())
        return false;
    CSqlText mark("update RZ_SHIPPING_ORDER set is_deleted=1 where id=");
    mark.BindNumber(waybillId.str());
    return Execute(mark) && unit.Commit();
}
