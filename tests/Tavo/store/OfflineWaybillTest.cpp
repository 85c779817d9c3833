/*
 * Stores whole waybills in the local file and checks saving, listing, editing and the upload mark.
 * One save spreads a record over the waybill, fee, receipt and goods tables and the name
 * histories, and must do so entirely or not at all; the list joins the parts again, page by page.
 * Several tests trace SQLite itself to bound the work of a request, not just its answer. Others
 * write past the store, by SQL on its own or on a second connection, so that kept totals,
 * durability and reading are tested against a file the store did not change itself.
 */
#include "StoreFixture.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/LocalDefinitions.h"
#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"
#include "Tavo/store/StoreTransaction.h"

namespace
{

// Adds to the store fixture a standard waybill, a list request that checks its return code, and a
// reader for the numbers in a reply.
class OfflineWaybillTest : public StoreFixture
{
  protected:
    // The fields belong to different tables: freight goes to the fee row, receipt_state to the
    // receipt row, stations and parties also to the histories. With two goods lines of 60.25 the
    // freight of 120.5 adds up. No id is set, since the save writes it back; goodsLines 0 leaves
    // the goods array empty.
    std::unique_ptr<CAPPParamItem> Waybill(const std::string& number, int goodsLines = 2)
    {
        auto waybill = std::make_unique<CAPPParamItem>();
        waybill->AddChild("company_id", "7");
        waybill->AddChild("department_id", "3");
        waybill->AddChild("number", number);
        waybill->AddChild("accept_date", "2024-05-01");
        waybill->AddChild("origin_station", "北京");
        waybill->AddChild("dest_station", "上海");
        waybill->AddChild("consignor_name", "华东物流");
        waybill->AddChild("consignor_contact", "张三");
        waybill->AddChild("consignor_phone", "13800000000");
        waybill->AddChild("consignee_name", "上海仓");
        waybill->AddChild("consignee_contact", "李四");
        waybill->AddChild("freight", "120.5");
        waybill->AddChild("receipt_state", "waiting");
        waybill->AddChild("piece", "3");
        CAPPParamItem* goods = waybill->AddArray("RZ_SHIPPING_ORDER_GOODS_LIST");
        for (int i = 0; i < goodsLines; ++i) {
            CAPPParamItem* line = goods->AddObject("item");
            line->AddChild("goods_name", "货物" + std::to_string(i));
            line->AddChild("piece", "1");
            line->AddChild("freight", "60.25");
        }
        return waybill;
    }

    // Each call gets a fresh request and reply, so nothing carries over from one list to the next.
    // The keys are plain pointers and are used during the call only, which lets callers pass
    // c_str() of a temporary string.
    std::unique_ptr<CAPPParamItem> List(std::initializer_list<std::pair<const char*, const char*>> keys,
                                        int expected = 0)
    {
        CAPPParamItem request;
        for (const auto& key : keys)
            request.AddChild(key.first, key.second);
        auto reply = std::make_unique<CAPPParamItem>();
        EXPECT_EQ(db.QueryLocalShippingOrders(&request, reply.get()), expected);
        return reply;
    }

    // The level of the store's own connection (a second connection has a level of its own).
    long long SynchronousLevel()
    {
        // SQLite reports 0 for OFF, 1 for NORMAL and 2 for FULL, so -1 can only mean that the
        // query gave no row.
        CSqlStatement stmt(db, CSqlText("PRAGMA synchronous"));
        return stmt.IsPrepared() && stmt.NextRow() ? stmt.Int64(0) : -1;
    }

    static std::vector<std::string> Numbers(const CAPPParamItem& reply)
    {
        std::vector<std::string> numbers;
        // A reply without "items" counts as an empty list, so a refused request and an empty page
        // look alike here; the return code tells them apart.
        if (const CAPPParamItem* items = reply.FindChild("items"); items != nullptr) {
            for (const auto& item : items->children)
                numbers.push_back(item->GetChildValue("number"));
        }
        return numbers;
    }
};

} // namespace

TEST_F(OfflineWaybillTest, AWaybillIsStoredWithItsFeeReceiptGoodsAndHistories)
{
    auto waybill = Waybill("W-1");
    ASSERT_EQ(db.SaveLocalShippingOrder(waybill.get()), 0);
    // The save writes the new id into the waybill; on a fresh file it is 1.
    const std::string id = waybill->GetChildValue("id");
    EXPECT_EQ(id, "1");
    EXPECT_EQ(RawValue("select shipping_order_state from RZ_SHIPPING_ORDER"), "waiting");
    EXPECT_EQ(RawValue("select shipping_order_id||'/'||freight from RZ_SHIPPING_ORDER_FEE"), "1/120.5");
    EXPECT_EQ(RawValue("select shipping_order_id||'/'||receipt_state from RZ_SHIPPING_ORDER_RECEIPT"),
              "1/waiting");
    EXPECT_EQ(RawValue("select count(*) from RZ_SHIPPING_ORDER_GOODS_LIST where shipping_order_id=1"), "2");
    EXPECT_EQ(RawValue("select name from RZ_ORIGIN_STATION where company_id=7"), "北京");
    EXPECT_EQ(RawValue("select consignor_name from RZ_SHIPPING_ORDER_CONSIGNOR_NAME"), "华东物流");
    // The consignor's id is written back too, and the consignee row below must refer to it.
    EXPECT_EQ(waybill->GetChildValue("customer_id"),
              RawValue("select id from RZ_SHIPPING_ORDER_CONSIGNOR_NAME"));
    EXPECT_EQ(RawValue("select consignee_name from RZ_SHIPPING_ORDER_CONSIGNEE_NAME where "
                       "consignor_id=" +
                       waybill->GetChildValue("customer_id")),
              "上海仓");

    const auto reply = List({{"id", id.c_str()}});
    const CAPPParamItem* items = reply->FindChild("items");
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->children.size(), 1u);
    const CAPPParamItem* item = items->children[0].get();
    EXPECT_EQ(item->GetChildValue("freight"), "120.5");
    // "seq" is the position in the list, counted from 1, and not a stored column.
    EXPECT_EQ(item->GetChildValue("seq"), "1");
    const CAPPParamItem* lines = item->FindChild("RZ_SHIPPING_ORDER_GOODS_LIST");
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->children.size(), 2u);
    EXPECT_EQ(lines->children[1]->GetChildValue("goods_name"), "货物1");
    // A lookup by id brings no total; "sum" belongs to the first page of a list.
    EXPECT_EQ(reply->FindChild("sum"), nullptr);
}

TEST_F(OfflineWaybillTest, HostileTextsAreStoredAndListedUnchanged)
{
    const std::vector<std::string> hostile = {"O'Brien \"x\"", "50%_off", std::string("a\0b", 3),
                                              "\x95\x5C\xB1\x5C", "'; drop table x;--"};
    for (size_t i = 0; i < hostile.size(); ++i) {
        // Without goods lines, so the hostile text is the only thing that varies. It goes into a
        // free field and into the consignor name, which is also filed in the history.
        auto waybill = Waybill("N" + std::to_string(i), 0);
        waybill->SetChildValue("remark", hostile[i]);
        waybill->SetChildValue("consignor_name", hostile[i]);
        ASSERT_EQ(db.SaveLocalShippingOrder(waybill.get()), 0) << i;
        const auto reply = List({{"id", waybill->GetChildValue("id").c_str()}});
        EXPECT_EQ(reply->FindChild("items")->children[0]->GetChildValue("remark"), hostile[i]);
    }
    // A consignor name searched with LIKE matches only itself: % and _ are literal.
    const auto found = List({{"consignor_name", "%_"}});
    // Taken as wildcards, "%_" would match every name of at least one character. Taken literally
    // it occurs only in "50%_off", which is N1.
    EXPECT_EQ(Numbers(*found), (std::vector<std::string>{"N1"}));
    const auto gbk = List({{"consignor_name", "\x95\x5C"}});
    // The second byte searched for is 0x5C, the backslash; it has to be compared as part of its
    // character.
    EXPECT_EQ(Numbers(*gbk), (std::vector<std::string>{"N3"}));
}

TEST_F(OfflineWaybillTest, AFailingGoodsLineUndoesTheWholeSaveHistoriesIncluded)
{
    // Only the second goods line is refused. 货物0 passes, so the save fails midway with rows
    // already written that have to be undone.
    ASSERT_TRUE(db.Execute("create trigger refuse before insert on RZ_SHIPPING_ORDER_GOODS_LIST "
                           "when new.goods_name='货物1' begin select raise(abort,'t'); end"));
    auto waybill = Waybill("W-1");
    EXPECT_EQ(db.SaveLocalShippingOrder(waybill.get()), -1);
    // The histories are checked as well: a name remembered from a waybill that was never stored
    // would show that they were saved outside its transaction.
    for (const char* table :
         {"RZ_SHIPPING_ORDER", "RZ_SHIPPING_ORDER_FEE", "RZ_SHIPPING_ORDER_RECEIPT",
          "RZ_SHIPPING_ORDER_GOODS_LIST", "RZ_ORIGIN_STATION", "RZ_SHIPPING_ORDER_CONSIGNOR_NAME"})
        EXPECT_EQ(RawValue(std::string("select count(*) from ") + table), "0") << table;
}

TEST_F(OfflineWaybillTest, ASaveThatCannotBeginReportsFailureAndWritesNothing)
{
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // The exclusive lock keeps the store from starting its transaction, so the save fails before
    // its first write. That gives 500, where a failure inside the transaction gives -1.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto waybill = Waybill("W-1");
    EXPECT_EQ(db.SaveLocalShippingOrder(waybill.get()), 500);
    // The lock must go before RawValue reads the table, or the check itself would be locked out.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(RawValue("select count(*) from RZ_SHIPPING_ORDER"), "0");
}

TEST_F(OfflineWaybillTest, ListFiltersNarrowAndNeverWiden)
{
    const char* numbers[] = {"A1", "A2", "B3", "A4"};
    for (const char* number : numbers) {
        auto waybill = Waybill(number, 0);
        ASSERT_EQ(db.SaveLocalShippingOrder(waybill.get()), 0);
    }
    // These updates give each waybill one distinguishing trait: A2 is void, B3 has is_new 2, A4 is
    // two days younger. A1 is marked uploaded, which takes it out of every list below.
    ASSERT_TRUE(db.Execute("update RZ_SHIPPING_ORDER set is_invalid=1 where number='A2'"));
    ASSERT_TRUE(db.Execute("update RZ_SHIPPING_ORDER set is_new=2 where number='B3'"));
    ASSERT_TRUE(db.Execute("update RZ_SHIPPING_ORDER set accept_date='2024-05-03' where number='A4'"));
    ASSERT_TRUE(db.MarkLocalShippingOrderUploaded("1"));

    struct Case {
        std::initializer_list<std::pair<const char*, const char*>> keys;
        std::vector<std::string> expected;
    };
    // "A" occurs in three numbers but finds A4 alone, since A1 is uploaded and A2 void. Asking by
    // id does show the void A2. An id or company that is not a number yields an empty list and not
    // an unfiltered one. The stop date includes its whole day, and offset 1 skips A4, the newest.
    const Case cases[] = {
        {{}, {"A4", "B3"}},
        {{{"shipping_order_state", "invalid"}}, {"A2"}},
        {{{"is_invalid", "1"}}, {"A2"}},
        {{{"is_new", ""}}, {"A4"}},
        {{{"number", "A"}}, {"A4"}},
        {{{"id", "abc"}}, {}},
        {{{"id", "2"}}, {"A2"}},
        {{{"company_id", "7x"}}, {}},
        {{{"rz_start_date", "2024-05-03"}}, {"A4"}},
        {{{"rz_stop_date", "2024-05-01"}}, {"B3"}},
        {{{"offset", "1"}, {"rows", "5"}}, {"B3"}},
    };
    for (const Case& c : cases) {
        CAPPParamItem request;
        for (const auto& key : c.keys)
            request.AddChild(key.first, key.second);
        CAPPParamItem reply;
        ASSERT_EQ(db.QueryLocalShippingOrders(&request, &reply), 0);
        EXPECT_EQ(Numbers(reply), c.expected) << (c.keys.size() ? c.keys.begin()->first : "none");
    }
    const auto all = List({});
    // The total covers the whole list. It comes with the first page only: the request at offset 1
    // below has no "sum", while its "seq" goes on at 2.
    EXPECT_EQ(all->FindChild("sum")->GetChildValue("total_rows"), "2");
    EXPECT_EQ(all->GetChildValue("rows"), "2");
    const auto page = List({{"offset", "1"}, {"rows", "5"}});
    EXPECT_EQ(page->FindChild("items")->children[0]->GetChildValue("seq"), "2");
    EXPECT_EQ(page->FindChild("sum"), nullptr);
}

TEST_F(OfflineWaybillTest, PagesOfManyWaybillsComeNewestFirstEachOnceWithTheirFees)
{
    // Dates repeat, so the id decides the order within a day.
    for (int i = 0; i < 23; ++i) {
        auto waybill = Waybill("N" + std::to_string(i), 0);
        // The remainder by 4 spreads 23 waybills over four dates, so each date has five or six and
        // their order rests on the id.
        waybill->SetChildValue("accept_date", "2024-05-0" + std::to_string(1 + i % 4));
        // The freight encodes the number, N7 having 107, so a fee row joined to the wrong waybill
        // is noticed.
        waybill->SetChildValue("freight", std::to_string(100 + i));
        ASSERT_EQ(db.SaveLocalShippingOrder(waybill.get()), 0);
    }
    ASSERT_TRUE(db.Execute("update RZ_SHIPPING_ORDER set is_invalid=1 where number='N5'"));
    std::vector<std::string> expected;
    for (const auto& row : Raw("select number from RZ_SHIPPING_ORDER where is_invalid=0 "
                               "order by accept_date desc,id desc"))
        expected.push_back(row[0]);
    ASSERT_EQ(expected.size(), 22u);

    std::vector<std::string> paged;
    // Runs past the end on purpose: 22 rows in fours are five full pages, one of 2 at offset 20,
    // and empty ones at 24 and 28.
    for (int offset = 0; offset < 30; offset += 4) {
        const auto reply = List({{"offset", std::to_string(offset).c_str()}, {"rows", "4"}});
        const auto numbers = Numbers(*reply);
        EXPECT_LE(numbers.size(), 4u);
        paged.insert(paged.end(), numbers.begin(), numbers.end());
        int seq = offset;
        for (const auto& item : reply->FindChild("items")->children) {
            // Each waybill's own fee row is joined, and "seq" counts on from the offset.
            const int n = std::stoi(item->GetChildValue("number").substr(1));
            // The fee column is a floating-point one, so a stored 107 is listed as "107.0".
            EXPECT_EQ(item->GetChildValue("freight"), std::to_string(100 + n) + ".0");
            EXPECT_EQ(item->GetChildValue("seq"), std::to_string(++seq));
        }
    }
    // Equality with one unpaged query shows that no waybill is lost or repeated where two pages
    // meet.
    EXPECT_EQ(paged, expected);
}

namespace
{

// The SQLite machine steps of the list's page statement, measured when it completes.
int PageStatementSteps(void* steps, sqlite3_stmt* stmt)
{
    // The list's page statement is recognised by its limit clause; other statements leave the
    // figure alone. The last argument resets SQLite's counter, so a prepared statement that is
    // used again is measured for its latest run and not for all runs together.
    const std::string sql = sqlite3_sql(stmt);
    if (sql.find(" limit ") != std::string::npos)
        *static_cast<int*>(steps) = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_VM_STEP, 1);
    return 0;
}

} // namespace

TEST_F(OfflineWaybillTest, AFirstPageCostsTheSameWhateverTheNumberOfStoredWaybills)
{
    int steps = 0;
    // SQLite takes a plain function pointer, so the lambda may capture nothing and gets "steps" as
    // its context. The trace has to be switched off before that variable goes out of scope.
    sqlite3_trace_v2(
        db.GetHandle(), SQLITE_TRACE_PROFILE,
        [](unsigned, void* context, void* stmt, void*) {
            return PageStatementSteps(context, static_cast<sqlite3_stmt*>(stmt));
        },
        &steps);
    const auto firstPageSteps = [&](std::initializer_list<std::pair<const char*, const char*>> scope) {
        // Cleared first so that an earlier figure cannot stand in for this one. The check for five
        // rows makes sure a real page was measured.
        steps = 0;
        const auto reply = List(scope);
        EXPECT_EQ(Numbers(*reply).size(), 5u);
        return steps;
    };
    const auto store = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            auto waybill = Waybill("P" + std::to_string(i), 0);
            waybill->SetChildValue("accept_date", "2024-05-" + std::to_string(10 + i % 20));
            ASSERT_EQ(db.SaveLocalShippingOrder(waybill.get()), 0);
        }
    };
    store(0, 40);
    // The cost with 40 waybills is the yardstick, so both figures must be taken before the other
    // 360 are stored.
    const int companyFew = firstPageSteps({{"company_id", "7"}, {"rows", "5"}});
    const int departmentFew = firstPageSteps({{"company_id", "7"}, {"department_id", "3"}, {"rows", "5"}});
    store(40, 400);
    // The page is read from an index in the list's order and the walk stops at its end, so ten
    // times the waybills leave the page's cost alone, with or without a department.
    EXPECT_LT(firstPageSteps({{"company_id", "7"}, {"rows", "5"}}), companyFew * 3 / 2);
    EXPECT_LT(firstPageSteps({{"company_id", "7"}, {"department_id", "3"}, {"rows", "5"}}),
              departmentFew * 3 / 2);
    sqlite3_trace_v2(db.GetHandle(), 0, nullptr, nullptr);
}

namespace
{

// The work of list requests: the count statements run and the steps of the last page statement.
struct ListWork {
    int counts = 0;
    int pageSteps = 0;
};

int RecordListWork(unsigned kind, void* context, void* stmt)
{
    auto* work = static_cast<ListWork*>(context);
    const std::string sql = sqlite3_sql(static_cast<sqlite3_stmt*>(stmt));
    // Statements are counted when they start, steps are read when they finish, as the counter is
    // complete only then. One callback serves both events and tells them apart by kind.
    if (kind == SQLITE_TRACE_STMT && sql.find("count(*)") != std::string::npos)
        ++work->counts;
    if (kind == SQLITE_TRACE_PROFILE)
        (void)PageStatementSteps(&work->pageSteps, static_cast<sqlite3_stmt*>(stmt));
    return 0;
}

} // namespace

// The list's total: a list narrowed by the scope, state and dates alone reads it from the counts
// the file keeps, without counting the table; a list narrowed further (here by number) counts
// its waybills once while paging, and again after a change to the file or under another filter.
// A late page is read from the far end: the last page costs about what the first does, and every
// page holds the rows the order gives it.
TEST_F(OfflineWaybillTest, PagingCountsAListOnceAndLatePagesCostWhatTheFirstDoes)
{
    constexpr int kStored = 200;
    for (int i = 0; i < kStored; ++i) {
        auto waybill = Waybill("L" + std::to_string(i), 0);
        // Two hundred waybills over 20 dates make ten to a day, so pages regularly begin in the
        // middle of a day.
        waybill->SetChildValue("accept_date", "2024-05-" + std::to_string(10 + i % 20));
        ASSERT_EQ(db.SaveLocalShippingOrder(waybill.get()), 0);
    }
    std::vector<std::string> expected;
    for (const auto& row : Raw("select number from RZ_SHIPPING_ORDER order by accept_date desc,id desc"))
        expected.push_back(row[0]);
    struct Narrowing {
        const char* key; // beyond the kept counts' keys, or none
        int counts; // the table's counts after the first page, after the file changed, under another filter
        int countsLater;
        int countsOther;
    };
    // By scope alone the table is never counted. With a number filter the figures are running
    // totals: 1 after the first page, 2 once a save has changed the file, 3 after a department is
    // added to the filter.
    const Narrowing narrowings[] = {{nullptr, 0, 0, 0}, {"number", 1, 2, 3}};
    // Lives outside the loop together with "expected": the first pass adds a waybill, so the
    // second starts from 201.
    int saved = kStored;
    for (const Narrowing& narrowing : narrowings) {
        SCOPED_TRACE(narrowing.key != nullptr ? narrowing.key : "scope alone");
        ListWork work;
        sqlite3_trace_v2(
            db.GetHandle(), SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE,
            [](unsigned kind, void* context, void* stmt, void*) {
                return RecordListWork(kind, context, stmt);
            },
            &work);
        const auto list = [&](int offset, int rows, const char* department = nullptr) {
            CAPPParamItem request;
            request.AddChild("offset", std::to_string(offset));
            request.AddChild("rows", std::to_string(rows));
            // Every number contains "L", so this filter keeps the same rows and only changes how
            // the total has to be found.
            if (narrowing.key != nullptr)
                request.AddChild(narrowing.key, "L");
            if (department != nullptr)
                request.AddChild("department_id", department);
            auto reply = std::make_unique<CAPPParamItem>();
            EXPECT_EQ(db.QueryLocalShippingOrders(&request, reply.get()), 0);
            return reply;
        };
        const auto page = [&](int offset, int rows, const std::string& total) {
            SCOPED_TRACE(offset);
            const auto reply = list(offset, rows);
            // Clamped so that an offset beyond the end expects an empty page.
            const size_t from = std::min(expected.size(), static_cast<size_t>(offset));
            const size_t to = std::min(expected.size(), from + static_cast<size_t>(rows));
            EXPECT_EQ(Numbers(*reply),
                      std::vector<std::string>(expected.begin() + static_cast<std::ptrdiff_t>(from),
                                               expected.begin() + static_cast<std::ptrdiff_t>(to)));
            const CAPPParamItem* sum = reply->FindChild("sum");
            // An empty total stands for a page without "sum", which is what pages after the first
            // give.
            EXPECT_EQ(sum != nullptr ? sum->GetChildValue("total_rows") : "", total);
            if (const CAPPParamItem* items = reply->FindChild("items");
                items != nullptr && !items->children.empty()) {
                // The last item's "seq" is the end of the page: offset 196 with 200 stored gives
                // four items, the last numbered 200.
                EXPECT_EQ(items->children.back()->GetChildValue("seq"), std::to_string(to));
            }
            return work.pageSteps;
        };
        const int firstSteps = page(0, 5, std::to_string(saved));
        EXPECT_EQ(work.counts, narrowing.counts);
        const int lastSteps = page(saved - 5, 5, "");
        // Walking from the start to offset 195 would cost many times the first page, so this bound
        // fails unless the page is read from the far end.
        EXPECT_LE(lastSteps, 2 * firstSteps);
        // The offsets crowd round the middle, where reading from the other end becomes shorter,
        // and round the end, where pages are cut short or empty. A slip by one at the turn would
        // show as a shifted page.
        for (const int offset : {5, 60, 96, 99, 100, 101, 190, 196, 199, 200, 250})
            page(offset, 7, "");
        // Back on the first page under the same filter with the file unchanged: the total is given
        // again without a further count.
        page(0, 5, std::to_string(saved));
        EXPECT_EQ(work.counts, narrowing.counts);

        auto later = Waybill("L" + std::to_string(saved), 0);
        // Later than every other date, so the new waybill heads the list. In the second pass it
        // shares the date with the one added in the first and leads by its higher id.
        later->SetChildValue("accept_date", "2024-05-31");
        ASSERT_EQ(db.SaveLocalShippingOrder(later.get()), 0);
        expected.insert(expected.begin(), "L" + std::to_string(saved));
        ++saved;
        page(0, 5, std::to_string(saved));
        EXPECT_EQ(work.counts, narrowing.countsLater);
        page(saved - 3, 5, "");
        // All waybills are in department 3, so the rows do not change, but the filter does, and a
        // remembered total must not be taken over from another filter.
        EXPECT_EQ(Numbers(*list(0, 1, "3")), std::vector<std::string>{expected.front()});
        EXPECT_EQ(work.counts, narrowing.countsOther);
        // "work" ends with this pass, so the trace must let go of it here.
        sqlite3_trace_v2(db.GetHandle(), 0, nullptr, nullptr);
    }
}

// The list's total under the scope, state and date filters follows every write to the file (this
// connection's or another's), saves, state changes, voids, deletions and a new accept date, and is
// right again in a file from before the kept counts; none of it counts the waybill table.
TEST_F(OfflineWaybillTest, TheListTotalFollowsEveryWriteWithoutCountingTheTable)
{
    for (int i = 0; i < 40; ++i) {
        auto waybill = Waybill("T" + std::to_string(i), 0);
        waybill->SetChildValue("accept_date", "2024-05-1" + std::to_string(i % 5));
        // Ten of the forty go to department 4, and the remainder by 13 picks i = 12, 25 and 38 to
        // have no date.
        if (i % 4 == 0)
            waybill->SetChildValue("department_id", "4");
        if (i % 13 == 12)
            waybill->SetChildValue("accept_date", ""); // stored without a date
        ASSERT_EQ(db.SaveLocalShippingOrder(waybill.get()), 0);
    }
    // An empty accept date is stored as NULL, which the kept counts must handle as a key of its
    // own.
    ASSERT_EQ(Raw("select count(*) from RZ_SHIPPING_ORDER where accept_date is null")[0][0], "3");
    struct Filter {
        const char* name;
        std::vector<std::pair<const char*, const char*>> keys;
        const char* where; // the same waybills, for a count on a second connection
    };
    // The conditions are written out by hand, independent of the list's own statement. A state
    // filter does not leave out void waybills, so "waiting" includes them, while the plain list
    // excludes them. The stop date reaches to the last second of its day.
    const Filter filters[] = {
        {"all", {}, "is_deleted=0 and is_invalid=0"},
        {"waiting", {{"shipping_order_state", "waiting"}}, "is_deleted=0 and shipping_order_state='waiting'"},
        {"loaded", {{"shipping_order_state", "loaded"}}, "is_deleted=0 and shipping_order_state='loaded'"},
        {"void", {{"shipping_order_state", "invalid"}}, "is_deleted=0 and is_invalid=1"},
        {"void by flag", {{"is_invalid", "1"}}, "is_deleted=0 and is_invalid=1"},
        {"department 4",
         {{"company_id", "7"}, {"department_id", "4"}},
         "is_deleted=0 and is_invalid=0 and company_id=7 and department_id=4"},
        {"other company", {{"company_id", "8"}}, "is_deleted=0 and is_invalid=0 and company_id=8"},
        {"two days",
         {{"rz_start_date", "2024-05-11"}, {"rz_stop_date", "2024-05-12"}},
         "is_deleted=0 and is_invalid=0 and accept_date>='2024-05-11' and accept_date<='2024-05-12 "
         "23:59:59'"},
        {"from a day on, waiting",
         {{"rz_start_date", "2024-05-13"}, {"shipping_order_state", "waiting"}},
         "is_deleted=0 and shipping_order_state='waiting' and accept_date>='2024-05-13'"},
    };
    ListWork work;
    // Runs every filter after each kind of write and compares the reported total with a real
    // count.
    const auto check = [&](const char* step) {
        SCOPED_TRACE(step);
        sqlite3_trace_v2(
            db.GetHandle(), SQLITE_TRACE_STMT,
            [](unsigned kind, void* context, void* stmt, void*) {
                return RecordListWork(kind, context, stmt);
            },
            &work);
        for (const Filter& filter : filters) {
            CAPPParamItem request;
            for (const auto& key : filter.keys)
                request.AddChild(key.first, key.second);
            // Three rows are fewer than most totals here, so the size of the page cannot pass for
            // the total.
            request.AddChild("rows", "3");
            CAPPParamItem reply;
            ASSERT_EQ(db.QueryLocalShippingOrders(&request, &reply), 0) << filter.name;
            // Raw counts on a connection of its own, which the trace does not see, so this count
            // leaves work.counts at 0.
            const std::string counted =
                Raw(std::string("select count(*) from RZ_SHIPPING_ORDER where ") + filter.where)[0][0];
            EXPECT_EQ(reply.GetGrandchildValue("sum", "total_rows"), counted) << filter.name;
        }
        sqlite3_trace_v2(db.GetHandle(), 0, nullptr, nullptr);
        // The figure is never reset and thus covers all steps so far.
        EXPECT_EQ(work.counts, 0);
    };
    check("saved");
    (void)Raw("update RZ_SHIPPING_ORDER set shipping_order_state='loaded' where id%3=0");
    (void)Raw("update RZ_SHIPPING_ORDER set is_invalid=1 where id%7=0");
    (void)Raw("update RZ_SHIPPING_ORDER set accept_date='2024-05-12' where id%5=1");
    (void)Raw("update RZ_SHIPPING_ORDER set company_id=8 where id=2");
    (void)Raw("update RZ_SHIPPING_ORDER set number=number||'x'"); // no key changes
    // The changes came from outside the store's connection, so the totals can follow only if the
    // counts are kept up in the file itself. The last update touched every row without changing a
    // key and must leave them as they were.
    check("changed on a second connection");
    ASSERT_TRUE(db.Execute("update RZ_SHIPPING_ORDER set is_deleted=1 where id%6=1"));
    ASSERT_TRUE(db.Execute("delete from RZ_SHIPPING_ORDER where id%8=3"));
    // Of the waybills without a date this removes number 13 (i = 12). The update above has already
    // marked it deleted, 13 being 6 * 2 + 1, so removing the row must not lower the visible total
    // a second time.
    ASSERT_TRUE(db.Execute("delete from RZ_SHIPPING_ORDER where accept_date is null and id<20"));
    check("deleted");
    auto late = Waybill("T40", 0);
    late->SetChildValue("accept_date", "2024-05-11");
    ASSERT_EQ(db.SaveLocalShippingOrder(late.get()), 0);
    check("saved after deletions");
    // A file of an earlier version: no kept counts, and rows written since.
    for (const char* statement :
         {"drop trigger RZ_SHIPPING_ORDER_tally_insert", "drop trigger RZ_SHIPPING_ORDER_tally_delete",
          "drop trigger RZ_SHIPPING_ORDER_tally_update", "drop table RZ_SHIPPING_ORDER_TALLY",
          "update RZ_SHIPPING_ORDER set shipping_order_state='loaded' where id%4=0"})
        ASSERT_TRUE(db.Execute(statement)) << statement;
    // The last update ran with the triggers and the table of counts gone, so nothing recorded it.
    // After reopening, the migration has to build the counts from the waybills themselves.
    db.Close();
    ASSERT_TRUE(db.Open(path.c_str()));
    ASSERT_EQ(db.MigrateLocalTables(), 0);
    check("a file from before the counts");
}

TEST_F(OfflineWaybillTest, OutsideWordsInTheRequestAreRefusedBeforeAnyStatement)
{
    auto waybill = Waybill("A1", 0);
    ASSERT_EQ(db.SaveLocalShippingOrder(waybill.get()), 0);
    // The time column is named by the request, and a column name cannot be bound as a value, so a
    // word that is not a known column is refused with 500.
    List({{"time_type", "accept_date) or 1=1 --"}, {"rz_start_date", "2000-01-01"}}, 500);
    List({{"rows", "1; drop table CONFIG"}}, 500);
    List({{"offset", "-1"}}, 500);
    // Numbers beyond any row count are a refused query, not the end of the program.
    List({{"offset", "1234567890123456789012345"}}, 500);
    List({{"rows", "99999999999999999999"}}, 500);
    // The largest signed 64-bit number is still a valid offset and gives an empty page. Adding the
    // row count to it would overflow, so the end of the page cannot simply be computed as offset
    // plus rows.
    EXPECT_EQ(Numbers(*List({{"offset", "9223372036854775807"}, {"rows", "1"}})), std::vector<std::string>{});
    const auto byColumn = List({{"time_type", "created_time"}, {"rz_stop_date", "2999-01-01"}});
    // A known column is accepted. The waybill was built without a created_time, so a bound on it
    // finds nothing.
    EXPECT_EQ(Numbers(*byColumn), std::vector<std::string>{});
}

TEST_F(OfflineWaybillTest, ALaterSaveRewritesTheWaybillAndItsGoodsLines)
{
    auto waybill = Waybill("W-1", 3);
    ASSERT_EQ(db.SaveLocalShippingOrder(waybill.get()), 0);
    // With the fee row gone the update cannot merely change it; it has to create one.
    ASSERT_TRUE(db.Execute("delete from RZ_SHIPPING_ORDER_FEE"));

    CAPPParamItem stored;
    ASSERT_EQ(db.QueryLocalRows("RZ_SHIPPING_ORDER_GOODS_LIST_ALL", &stored, "shipping_order_id", "1"), 0);
    const auto& lines = stored.FindChild("items")->children;
    ASSERT_EQ(lines.size(), 3u);

    CAPPParamItem edit;
    edit.AddChild("id", "1");
    // Company and state are sent along but must not take effect: the stored row stays at 7 and
    // "waiting" while the remark changes.
    edit.AddChild("company_id", "99");
    edit.AddChild("shipping_order_state", "done");
    edit.AddChild("remark", "改");
    edit.AddChild("freight", "99");
    // Three kinds of line: one with an id is rewritten, one with an id and is_deleted is removed,
    // one without an id is inserted. The third stored line is not mentioned and is gone afterwards
    // too, so a list that is sent must hold every line to be kept.
    CAPPParamItem* goods = edit.AddArray("RZ_SHIPPING_ORDER_GOODS_LIST");
    CAPPParamItem* kept = goods->AddObject("item");
    kept->AddChild("id", lines[0]->GetChildValue("id"));
    kept->AddChild("goods_name", "改名");
    CAPPParamItem* removed = goods->AddObject("item");
    removed->AddChild("id", lines[1]->GetChildValue("id"));
    removed->AddChild("is_deleted", "1");
    CAPPParamItem* added = goods->AddObject("item");
    added->AddChild("goods_name", "新货");
    ASSERT_EQ(db.UpdateLocalShippingOrder(&edit), 0);

    EXPECT_EQ(edit.GetChildValue("id"), "1");
    EXPECT_EQ(RawValue("select company_id||'/'||shipping_order_state||'/'||remark from RZ_SHIPPING_ORDER"),
              "7/waiting/改");
    EXPECT_EQ(RawValue("select shipping_order_id||'/'||freight from RZ_SHIPPING_ORDER_FEE"), "1/99.0");
    EXPECT_EQ(RawValue("select group_concat(goods_name) from (select goods_name from "
                       "RZ_SHIPPING_ORDER_GOODS_LIST order by id)"),
              "改名,新货");
    // The inserted line gets its new id written back, so the next edit can refer to it.
    EXPECT_EQ(added->GetChildValue("id"), RawValue("select max(id) from RZ_SHIPPING_ORDER_GOODS_LIST"));

    CAPPParamItem bad;
    bad.AddChild("id", "0");
    // An id that is not positive names no waybill and is refused with a code of its own.
    EXPECT_EQ(db.UpdateLocalShippingOrder(&bad), 438);
}

TEST_F(OfflineWaybillTest, AFailingGoodsInsertUndoesTheWholeUpdate)
{
    auto waybill = Waybill("W-1", 1);
    ASSERT_EQ(db.SaveLocalShippingOrder(waybill.get()), 0);
    // Created after the first save, since it refuses every goods insert. The update then fails
    // only when it reaches the new line.
    ASSERT_TRUE(db.Execute("create trigger refuse before insert on RZ_SHIPPING_ORDER_GOODS_LIST "
                           "begin select raise(abort,'t'); end"));
    CAPPParamItem edit;
    edit.AddChild("id", "1");
    edit.AddChild("remark", "changed");
    edit.AddArray("RZ_SHIPPING_ORDER_GOODS_LIST")->AddObject("item")->AddChild("goods_name", "x");
    EXPECT_EQ(db.UpdateLocalShippingOrder(&edit), -1);
    EXPECT_EQ(RawValue("select remark from RZ_SHIPPING_ORDER"), "");
    // The edit did not list the stored line, which a completed update would have removed; it has
    // to be back along with the old remark.
    EXPECT_EQ(RawValue("select count(*) from RZ_SHIPPING_ORDER_GOODS_LIST"), "1");
}

// The upload mark is durable whether or not the caller already holds a transaction:
// inside one SQLite ignores a new synchronous level, so the connection must already be FULL.
TEST_F(OfflineWaybillTest, TheUploadMarkIsDurableInsideTheCallersTransaction)
{
    for (const char* number : {"M1", "M2", "M3"}) {
        auto waybill = Waybill(number, 0);
        ASSERT_EQ(db.SaveLocalShippingOrder(waybill.get()), 0);
    }
    // The lowest level is set first, so that reading 2 afterwards shows that the mark raised it.
    ASSERT_TRUE(db.Execute("PRAGMA synchronous=OFF"));
    ASSERT_TRUE(db.MarkLocalShippingOrderUploaded("1")); // outside: the level is raised first
    EXPECT_EQ(SynchronousLevel(), 2);

    {
        // Here the mark runs inside a transaction that is already open. It works because the call
        // before left the connection at FULL.
        CStoreTransaction outer(db);
        ASSERT_TRUE(outer.IsOpen());
        ASSERT_TRUE(db.MarkLocalShippingOrderUploaded("2"));
        EXPECT_EQ(SynchronousLevel(), 2);
        ASSERT_TRUE(outer.Commit());
    }
    // The mark sets is_deleted, which is also what takes an uploaded waybill out of the list.
    EXPECT_EQ(RawValue("select group_concat(number) from RZ_SHIPPING_ORDER where is_deleted=1"), "M1,M2");

    // A level lowered again cannot be raised inside a transaction: the mark is refused, not promised.
    ASSERT_TRUE(db.Execute("PRAGMA synchronous=NORMAL"));
    {
        // Opened while the level is NORMAL, so it stays there until the commit.
        CStoreTransaction outer(db);
        ASSERT_TRUE(outer.IsOpen());
        EXPECT_FALSE(db.MarkLocalShippingOrderUploaded("3"));
        // The refusal leaves the caller's transaction usable: it still commits, just without the
        // mark.
        ASSERT_TRUE(outer.Commit());
    }
    EXPECT_EQ(RawValue("select is_deleted from RZ_SHIPPING_ORDER where number='M3'"), "0");
}

// A store written by something else (or damaged) may hold a text far longer than its column:
// it is read cut to the column, at a whole character, so that listing and uploading it costs
// what the column allows.
TEST_F(OfflineWaybillTest, ATextStoredBeyondItsColumnIsReadCutToTheColumn)
{
    auto waybill = Waybill("W-64", 1);
    ASSERT_EQ(db.SaveLocalShippingOrder(waybill.get()), 0);
    const std::string id = waybill->GetChildValue("id");
    // The single letter in front puts every two-byte character at an odd offset, so a cut at a
    // multiple of four falls inside a character. The loop then fills up to 64 MiB.
    std::string huge = "a";
    huge.reserve(64u << 20);
    while (huge.size() < (64u << 20))
        huge += "备";
    // Written by SQL past the save, as a foreign program might do it. Binding keeps the huge text
    // out of the statement's own text.
    CSqlText grow("update RZ_SHIPPING_ORDER set remark=");
    grow.BindText(huge).Add(",consignee_name=").BindText(huge).Add(" where id=").BindNumber(id);
    ASSERT_TRUE(db.Execute(grow));
    // Needs no condition, because the waybill has just one goods line.
    CSqlText line("update RZ_SHIPPING_ORDER_GOODS_LIST set goods_name=");
    line.BindText(huge);
    ASSERT_TRUE(db.Execute(line));

    const auto reply = List({{"id", id.c_str()}});
    const CAPPParamItem* items = reply->FindChild("items");
    ASSERT_TRUE(items != nullptr && items->children.size() == 1);
    const CAPPParamItem* item = items->children[0].get();
    // Four bytes for each character a column is declared of at most, the cut before a character
    // it would split ("a" and then pairs: an odd length).
    const CControlItem* waybillTable = FindLocalDefinition("RZ_SHIPPING_ORDER");
    ASSERT_NE(waybillTable, nullptr);
    for (const char* name : {"remark", "consignee_name"}) {
        SCOPED_TRACE(name);
        const CControlItem* column = FindLocalColumn(waybillTable, name);
        ASSERT_TRUE(column != nullptr && column->length > 0);
        // For a column of length 50 the limit is 200 bytes: the letter and 99 pairs make 199, and
        // the next character would be split, so the text ends one byte short.
        const size_t expected = static_cast<size_t>(column->length) * 4 - 1;
        const std::string text = item->GetChildValue(name);
        EXPECT_EQ(text.size(), expected);
        EXPECT_TRUE(text == huge.substr(0, expected));
    }
    const CAPPParamItem* goods = item->FindChild("RZ_SHIPPING_ORDER_GOODS_LIST");
    ASSERT_NE(goods, nullptr);
    ASSERT_EQ(goods->children.size(), 1u);
    // A loose bound is enough here: the line's text must be cut as well, far below its 64 MiB.
    EXPECT_LT(goods->children[0]->GetChildValue("goods_name").size(), 1024u);
    // The rest of the waybill reads as stored.
    EXPECT_EQ(item->GetChildValue("number"), "W-64");
    EXPECT_EQ(item->GetChildValue("consignor_name"), "华东物流");
}

// A waybill's fee and receipt rows have ids of their own (they part from the waybill's once a
// row is written again): a text of theirs read by the waybill's id would be another waybill's,
// or none.
TEST_F(OfflineWaybillTest, EachWaybillListsItsOwnFeeAndReceiptTexts)
{
    struct Stored {
        const char* number;
        const char* priceType;
        const char* signer;
        std::string id;
    };
    std::vector<Stored> stored = {{"F-1", "weight", "王五", ""}, {"F-2", "volume", "赵六", ""}};
    for (Stored& each : stored) {
        auto waybill = Waybill(each.number, 1);
        waybill->AddChild("price_type", each.priceType);
        waybill->AddChild("receipt_signer", each.signer);
        ASSERT_EQ(db.SaveLocalShippingOrder(waybill.get()), 0);
        each.id = waybill->GetChildValue("id");
    }
    // Moves the fee rows to ids 101 and 102 and, below, the receipts to 201 and 202. Only their
    // shipping_order_id still leads to the waybill, so a lookup by the wrong id finds nothing.
    ASSERT_TRUE(db.Execute("update RZ_SHIPPING_ORDER_FEE set id=id+100"));
    ASSERT_TRUE(db.Execute("update RZ_SHIPPING_ORDER_RECEIPT set id=id+200"));
    for (const Stored& each : stored) {
        SCOPED_TRACE(each.number);
        // Both ways of asking are tried, a single waybill by id and the whole list, where two
        // waybills are read together and their texts could be swapped.
        for (const bool alone : {true, false}) {
            const auto reply = alone ? List({{"id", each.id.c_str()}}) : List({});
            const CAPPParamItem* items = reply->FindChild("items");
            ASSERT_NE(items, nullptr);
            const CAPPParamItem* item = nullptr;
            // Picked by number, so the check does not depend on the order of the list.
            for (const auto& listed : items->children)
                if (listed->GetChildValue("number") == each.number)
                    item = listed.get();
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->GetChildValue("price_type"), each.priceType);
            EXPECT_EQ(item->GetChildValue("receipt_signer"), each.signer);
        }
    }
}
