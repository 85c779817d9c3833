// The service's side of the accounting items: the branch's chart, starting as the sample chart
// (children listed before their parents, and one item whose parent is gone), listed in chunks;
// a new item gets an id of its own and a code the chart already has is refused; items are
// deleted by id, and the reset puts the default chart in place and answers with it.

#include "tests/support/FakeServiceAccountingItems.h"

#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

// Keeps a chart of accounting items in a record store and answers the requests that list, add to,
// delete from and reset it. AccountingItemAnswer chooses the handler by path, and an empty answer
// tells the caller that the path belongs elsewhere. ReplaceChart is the one way a whole chart is
// swapped, used both by the reset request and by SetAccountingItemChart. Items refer to their
// parent by code and not by id, and the handlers do not check that the parent exists.
const StoreTable kAccountingItemRecords = {"rz_accounting_item",
                                           "科目",
                                           "api_queryRZAccountingItem.json",
                                           nullptr,
                                           "",
                                           nullptr,
                                           nullptr,
                                           {"code"},
                                           9101};

namespace accounting_items
{

using Record = FakeRecordStore::Record;
using store_replies::Field;
using store_replies::Wire;

// A u8 literal is made of char8_t, which std::string does not accept. The cast only changes the
// pointer's type, so the UTF-8 bytes stay as they are; the text must end in a null character.
std::string ChartU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// The chart the service restores: the common top-level items and a few children.
std::vector<Record> DefaultChart()
{
    // An empty parent marks a top-level item. Each child's code is its parent's code with two
    // digits added, as 100201 under 1002, and parent repeats that code for the stored parent_code.
    const struct {
        const char* code;
        const char* parent;
        const char8_t* name;
        const char* dir;
    } defaults[] = {
        {"1001", "", u8"库存现金", "in"},          {"1002", "", u8"银行存款", "in"},
        {"100201", "1002", u8"基本户", "in"},      {"100202", "1002", u8"一般户", "in"},
        {"1122", "", u8"应收账款", "in"},          {"112201", "1122", u8"运费收入", "in"},
        {"112202", "1122", u8"仓储收入", "in"},    {"2202", "", u8"应付账款", "out"},
        {"220201", "2202", u8"承运商运费", "out"}, {"6601", "", u8"销售费用", "out"},
        {"660101", "6601", u8"运输费", "out"},     {"660102", "6601", u8"燃油费", "out"},
        {"660103", "6601", u8"路桥费", "out"},     {"6602", "", u8"管理费用", "out"},
        {"660201", "6602", u8"办公费", "out"},
    };
    std::vector<Record> rows;
    // The counter is raised before use, so 1001 gets id 9501 and the fifteenth row, 660201, gets
    // 9515. The ids are the same after every reset.
    int id = 9500;
    for (const auto& d : defaults)
        rows.push_back({{"id", std::to_string(++id)},
                        {"code", d.code},
                        {"parent_code", d.parent},
                        {"name", ChartU8(d.name)},
                        {"dir", d.dir},
                        {"department_id", "12"}});
    return rows;
}

// Removal comes first because the new rows bring their own ids, which may be those of the old
// chart. Empty rows leave an empty chart.
void ReplaceChart(FakeRecordStore& store, const std::vector<Record>& rows)
{
    for (const Record& item : store.Query(kAccountingItemRecords, {}, 0, 0, nullptr, {"id"}))
        (void)store.Remove(kAccountingItemRecords, Field(item, "id"));
    store_replies::Adopt(store, kAccountingItemRecords, rows);
}

std::string ListChart(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<FakeRecordStore::Condition> where;
    if (const std::string id = params.GetChildValue("id"); !id.empty())
        where.push_back({"id", {id}});
    // The query is not limited; the offset and count are applied when the reply is built from all
    // the matching rows.
    const auto [offset, count] = store_replies::PageOf(params);
    return store_replies::RowsReply(store.Query(kAccountingItemRecords, where), offset, count);
}

std::string InsertItem(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* sent = store_replies::FirstItem(params);
    if (sent == nullptr)
        return FakeRecordStore::MissingField(kAccountingItemRecords, "items");
    const std::string code = sent->GetChildValue("code");
    // An empty code skips this check and goes on to Insert, whose refusal is handed back below if
    // it stores nothing.
    if (!code.empty() && AccountingItemsCoded(store, code) != 0)
        return FakeRecordStore::Refusal("409", Wire("科目代码已存在(") + code + ")");
    Record fields = store_replies::FieldsOf(*sent);
    // A sent id is dropped so that the store gives the item its own.
    fields.erase("id");
    std::string refusal;
    const std::optional<Record> stored =
        store.Insert(kAccountingItemRecords, *store_replies::NodeOf(fields), &refusal);
    if (!stored)
        return refusal;
    return store_replies::RowsReply({*stored}, 0, 0);
}

// Every item named is checked before any goes.
std::string DeleteItems(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kAccountingItemRecords, "id");
    // One unknown id refuses the whole request with nothing removed. Children are not looked at:
    // deleting 1002 alone leaves 100201 stored with 1002 as its parent_code.
    for (const std::string& id : ids)
        if (!store.Find(kAccountingItemRecords, id))
            return FakeRecordStore::UnknownRecord(kAccountingItemRecords, id);
    std::vector<Record> gone;
    for (const std::string& id : ids) {
        (void)store.Remove(kAccountingItemRecords, id);
        gone.push_back({{"id", id}, {"is_deleted", "1"}});
    }
    return store_replies::RowsReply(gone, 0, 0);
}

} // namespace accounting_items

std::string AccountingItemAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    using namespace accounting_items;
    if (path == "/api/queryRZAccountingItem")
        return ListChart(store, params);
    if (path == "/api/insertRZAccountingItem")
        return InsertItem(store, params);
    if (path == "/api/deleteRZAccountingItem")
        return DeleteItems(store, params);
    if (path == "/api/resetRZAccountingItem") {
        // The chart is replaced before it is queried, so the answer holds the restored items with
        // the ids they are stored under.
        ReplaceChart(store, DefaultChart());
        return store_replies::RowsReply(store.Query(kAccountingItemRecords, {}), 0, 0);
    }
    return {};
}

int AccountingItemsCoded(FakeRecordStore& store, const std::string& code)
{
    using namespace accounting_items;
    // Only the total is wanted, so the rows carry just their id. InsertItem takes a total other
    // than 0 as a code already in use.
    int total = 0;
    (void)store.Query(kAccountingItemRecords, {{"code", {code}}}, 0, 0, &total, {"id"});
    return total;
}

bool AccountingItemHeld(FakeRecordStore& store, const std::string& id)
{
    using namespace accounting_items;
    return store.Find(kAccountingItemRecords, id).has_value();
}

void SetAccountingItemChart(FakeRecordStore& store,
                            const std::vector<std::map<std::string, std::string>>& rows)
{
    using namespace accounting_items;
    ReplaceChart(store, rows);
}
