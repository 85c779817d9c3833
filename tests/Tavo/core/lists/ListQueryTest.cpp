// List pages against the fake service: the query bar's parameters, automatic continuation of an
// unpaged list up to its limit, superseded replies, paging with the page bar, and failures.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageHarness.h"

#include <gtest/gtest.h>

namespace
{

using Pages = std::vector<std::pair<std::string, std::string>>;

class ListQueryTest : public ListPageTestBase
{
};

// A chunk of 40 rows is a full one, so the list asks for the next. The replies hold 40, 40 and 0
// rows, and the empty third one ends the loading.
TEST_F(ListQueryTest, UnpagedListLoadsChunksUntilAShortOne)
{
    CListPageDlg page(false);
    ASSERT_TRUE(page.Create(kTestTemplate));
    fake.QueueJson(PageJson(0, 40));
    fake.QueueJson(PageJson(40, 40));
    fake.QueueJson(PageJson(80, 0));
    page.OnQuery(0, 0);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !page.finished.empty(); }, 10000));
    platform::test::ProcessEvents();
    // Each offset is the number of rows already loaded. The 80 rows take three requests, because a
    // full second chunk does not tell whether more rows follow.
    EXPECT_EQ(RequestedPages(), (Pages{{"0", "40"}, {"40", "40"}, {"80", "40"}}));
    // The end is reported once for the whole load, with code 0 and the table's tag, not once per
    // chunk.
    EXPECT_EQ(page.finished, (std::vector<std::pair<int, std::string>>{{0, "waybills"}}));
    const std::vector<std::string> shown = page.ShownNumbers();
    ASSERT_EQ(shown.size(), 80u);
    EXPECT_EQ(shown.front(), "r1");
    EXPECT_EQ(shown.back(), "r80");
    page.DestroyWindow();
}

TEST_F(ListQueryTest, UnpagedListStopsAtItsLimitWithoutFinishing)
{
    CListPageDlg page(false);
    // The limit is three chunks of 40, so loading stops at a chunk border although the last chunk
    // was full.
    page.m_autoLoadLimit = 120;
    ASSERT_TRUE(page.Create(kTestTemplate));
    // A fourth chunk is queued on purpose: a request beyond the limit would get real rows and show
    // up in the checks below.
    for (int offset : {0, 40, 80, 120})
        fake.QueueJson(PageJson(offset, 40));
    page.OnQuery(0, 0);
    // The wait counts rows, since a list stopped by its limit adds no entry to finished that could
    // be waited for.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return page.ShownNumbers().size() == 120; }, 10000));
    EXPECT_TRUE(WaitUntilDone()); // nothing further comes
    EXPECT_EQ(RequestedPages(), (Pages{{"0", "40"}, {"40", "40"}, {"80", "40"}}));
    EXPECT_TRUE(page.finished.empty());
    page.DestroyWindow();
}

TEST_F(ListQueryTest, RepliesOfASupersededQueryShowNoRows)
{
    CListPageDlg page(false);
    ASSERT_TRUE(page.Create(kTestTemplate));
    // The first query's answer is late: the second query is sent before it arrives.
    HttpReply late = HttpReply::Sized(200, PageJson(0, 3, -1, "old"), "Content-Type: application/json\r\n");
    // The pause goes in front of the reply's own steps, so nothing of the first answer leaves the
    // server before it.
    late.steps.insert(late.steps.begin(), HttpStep{HttpStep::Kind::Pause, "", 400, nullptr});
    fake.Server().Push(late);
    fake.QueueJson(PageJson(0, 2, -1, "new"));
    page.OnQuery(0, 0);
    // The second query may start only once the server holds the first request; otherwise the late
    // reply would not be certain to belong to the first query.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return fake.Server().Requests().size() == 1; }, 10000));
    page.OnQuery(0, 0);
    // The superseded query reports its end as well. Waiting for two entries therefore means that
    // both replies have been handled before the rows are checked.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return page.finished.size() == 2; }, 10000));
    EXPECT_EQ(page.ShownNumbers(), (std::vector<std::string>{"new1", "new2"}));
    page.DestroyWindow();
}

TEST_F(ListQueryTest, PageBarStepsThroughPagesWithExactOffsetsAndTexts)
{
    CListPageDlg page(true);
    ASSERT_TRUE(page.Create(kTestTemplate));
    CRZPaginationSubDlg& bar = page.m_pageBar;
    ASSERT_EQ(bar.GetPageSize(), 40);
    // The reply carries a total of 123 rows. At 40 rows a page that makes three full pages and one
    // of 3 rows, hence the 4 pages expected below.
    fake.QueueJson(PageJson(0, 40, 123));
    page.OnQuery(0, 0);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return page.ShownNumbers().size() == 40; }, 10000));
    EXPECT_EQ(page.m_totalRows, 123);
    EXPECT_EQ(ItemText(bar, "page_info"), Utf8Text(u8"共4页"));
    EXPECT_EQ(ItemText(bar, "total_rows"), Utf8Text(u8"共123条记录"));
    EXPECT_EQ(ItemText(bar, "cur_page"), "1");
    EXPECT_EQ(page.GetMainListControl()->GetTotalRows(), 123);
    // The key column's total shows the row count.
    EXPECT_EQ(page.GetMainListControl()->FindColumnByName("number")->m_serverTotal, "123");

    // Page 2 starts at offset 40, so its first row is r41. Both pages hold 40 rows, which is why
    // the waits look at the first row and not at the count.
    fake.QueueJson(PageJson(40, 40));
    bar.OnCommandId(30, kCmdNextPage);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return page.ShownNumbers().front() == "r41"; }, 10000));
    EXPECT_EQ(ItemText(bar, "cur_page"), "2");
    EXPECT_EQ(page.ShownNumbers().size(), 40u);

    fake.QueueJson(PageJson(0, 40));
    bar.OnCommandId(30, kCmdPreviousPage);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return page.ShownNumbers().front() == "r1"; }, 10000));
    EXPECT_EQ(ItemText(bar, "cur_page"), "1");
    // Going back asks the service again: offset 0 appears twice, as rows of a page shown earlier
    // are not reused.
    EXPECT_EQ(RequestedPages(), (Pages{{"0", "40"}, {"40", "40"}, {"0", "40"}}));
    // A paged list never continues by itself.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.Calls().size(), 3u);
    page.DestroyWindow();
}

TEST_F(ListQueryTest, QueryBarConditionsBecomeParameters)
{
    listEnvironment.warehouseId = "9";
    listEnvironment.userType = "custom";
    listEnvironment.customerName = CString(Utf8Text(u8"华东物流"));
    CListPageDlg page(false);
    // Naming order_state as the state field gives its value "invalid" a special meaning: it is
    // sent as is_invalid=1, and order_state itself is left out.
    page.m_stateField = "order_state";
    page.m_queryType = "mine";
    auto* bar = new CControlItem;
    bar->name = "query_condition";
    bar->type = "container";
    // The fields cover four cases: a state that is translated, a flag whose value stands for no
    // filter, a plain text that is sent as typed, and an empty text that is dropped.
    const struct {
        const char* name;
        const char* dbType;
        const char* value;
    } fields[] = {{"order_state", "string", "invalid"},
                  {"is_closed", "bool", "2"},
                  {"number", "string", "A100"},
                  {"consignee", "string", ""}};
    for (const auto& field : fields) {
        CControlItem* item = bar->AddItem(field.name, field.name, field.value, field.dbType, "edit", 20);
        item->value_rc = CRect(0, 0, 80, 24);
    }
    page.AddItem(bar);
    ASSERT_TRUE(page.Create(kTestTemplate));
    fake.QueueJson(PageJson(0, 0));
    page.QueryList(0, 1, 0, "detail", "");
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !page.finished.empty(); }, 10000));
    const std::vector<FakeCall> calls = fake.Calls();
    ASSERT_EQ(calls.size(), 1u);
    CAPPParamItem sent;
    ASSERT_TRUE(ParseJsonText(&sent, calls[0].json.c_str(), static_cast<int>(calls[0].json.size())));
    EXPECT_EQ(sent.GetChildValue("is_invalid"), "1");
    EXPECT_EQ(sent.FindChild("order_state"), nullptr);
    EXPECT_EQ(sent.FindChild("is_closed"), nullptr); // "2" means all
    EXPECT_EQ(sent.GetChildValue("number"), "A100");
    EXPECT_EQ(sent.FindChild("consignee"), nullptr);
    // The bar has no warehouse field here, so the session's warehouse is sent.
    EXPECT_EQ(sent.GetChildValue("warehouse_id"), "9");
    EXPECT_EQ(sent.GetChildValue("strict"), "1");
    EXPECT_EQ(sent.GetChildValue("customer_name"), Utf8Text(u8"华东物流"));
    // The page's own query type and the type passed to QueryList are joined with a bar, the page's
    // first.
    EXPECT_EQ(sent.GetChildValue("rz_query_type"), "mine|detail");
    EXPECT_EQ(sent.GetChildValue("department_id"), "12");
    // The bar's conditions travel twice, at the top level and again inside "condition". The page
    // also keeps them in m_listParams after sending.
    ASSERT_NE(sent.FindChild("condition"), nullptr);
    EXPECT_EQ(sent.FindChild("condition")->GetChildValue("number"), "A100");
    EXPECT_EQ(page.m_listParams.GetChildValue("number"), "A100");
    page.DestroyWindow();
}

TEST_F(ListQueryTest, EmptiedWarehouseOverridesTheSessionWarehouse)
{
    listEnvironment.warehouseId = "9";
    CListPageDlg page(false);
    auto* bar = new CControlItem;
    bar->name = "query_condition";
    bar->type = "container";
    // Unlike an ordinary empty field, which is dropped, an empty warehouse_id must be sent.
    bar->AddItem("warehouse_id", "", "", "string", "edit", 20)->value_rc = CRect(0, 0, 80, 24);
    page.AddItem(bar);
    ASSERT_TRUE(page.Create(kTestTemplate));
    CAPPParamItem params;
    EXPECT_EQ(page.CollectQueryParams(&params), 1);
    // The exact text matters: the key is present with an empty value, and the session's "9" does
    // not replace it.
    EXPECT_EQ(params.ToJson(), R"({"warehouse_id":""})");
    page.DestroyWindow();
}

TEST_F(ListQueryTest, FailedQueryIsReportedByItsFlags)
{
    CListPageDlg page(false);
    page.m_tableName = "waybills";
    ASSERT_TRUE(page.Create(kTestTemplate));
    // With mflag 1 a failure leaves the status text empty; with 0 it writes the notice. The reply
    // has no msg, so the notice is the page's own text.
    const struct {
        int mflag;
        bool notice;
        const char* status;
    } cases[] = {{1, false, ""}, {0, true, "查询失败！服务器内部错误"}};
    for (const auto& c : cases) {
        page.m_statusText = "";
        // A row count left from earlier makes the check for 0 meaningful: a failed query must
        // clear it, whether or not it shows a notice.
        page.m_tableRows = 5;
        CAPPParamItem reply;
        reply.AddChild("code", "500");
        reply.AddChild("tag", "waybills");
        reply.AddChild("mflag", std::to_string(c.mflag));
        page.OnQueryReply(&reply);
        EXPECT_EQ(page.m_statusText.str(), c.status) << c.mflag;
        EXPECT_EQ(page.m_tableRows, 0);
        // Even the silent failure is reported in finished, with the service's code.
        EXPECT_EQ(page.finished.back(), (std::pair<int, std::string>{500, "waybills"}));
    }
    // A message of the service is shown as it came, in the program's code page.
    CAPPParamItem reply;
    reply.AddChild("code", "480");
    reply.AddChild("msg", Utf8Text(u8"单号重复"));
    reply.AddChild("tag", "waybills");
    page.OnQueryReply(&reply);
    EXPECT_EQ(page.m_statusText.str(), "单号重复");
    page.DestroyWindow();
}

TEST(DateOffsets, EachCallOwnsItsText)
{
    // Offsets are in seconds, so -86400 is one day back.
    const std::string today = FormatDateOffset(0);
    const std::string yesterday = FormatDateOffset(-86400);
    EXPECT_EQ(today.size(), 10u);
    EXPECT_NE(today, yesterday); // two results alive at once stay apart
    EXPECT_EQ(FormatDateTimeOffset(0).substr(0, 10), FormatDateOffset(0));
    // The 16 characters are the 10 of the date, a separator and 5 for hours and minutes.
    EXPECT_EQ(FormatDateMinuteOffset(0).size(), 16u);
    // In a date such as 2026-03-01 the year is the first 4 characters and the month the 2 from
    // position 5.
    EXPECT_EQ(CurrentYearText(), today.substr(0, 4));
    EXPECT_EQ(CurrentMonthText(), today.substr(5, 2));
}

} // namespace

namespace
{

class DateRangeTest : public ListPageTestBase
{
  protected:
    // A list page whose query bar holds a date range captioned "开单日期从:".
    void AddDateBar(CListPageDlg& page, const char* start, const char* stop, const char* kind = "date")
    {
        auto* bar = new CControlItem;
        bar->name = "query_condition";
        bar->type = "container";
        bar->db_type = "table";
        CControlItem* from = bar->AddItem("rz_start_date", "开单日期从:", start, "date", kind, 20);
        from->value_rc = CRect(0, 0, 120, 24);
        CControlItem* to = bar->AddItem("rz_stop_date", "至", stop, "date", kind, 20);
        to->value_rc = CRect(130, 0, 250, 24);
        page.AddItem(bar);
    }
};

TEST_F(DateRangeTest, StartAfterStopIsRefusedInTheWarningBox)
{
    CListPageDlg page(false);
    AddDateBar(page, "2026-03-02", "2026-03-01");
    ASSERT_TRUE(page.Create(kTestTemplate));
    CString shown;
    // The answer must be queued before the query: the box is modal, so OnQuery does not return
    // until something closes it. The text is copied out before the box is ended.
    platform::test::PushModalAction([&](HWND box) {
        shown = static_cast<CWarningDlg*>(CWnd::FromHandlePermanent(box))->m_text;
        static_cast<CDialog*>(CWnd::FromHandlePermanent(box))->EndDialog(IDOK);
    });
    page.OnQuery(0, 0);
    // The warning takes the field's caption "开单日期从:" without its trailing "从:".
    EXPECT_EQ(shown.str(), "【开单日期】的\r\n【起始时间】2026-03-02，不能大于\r\n【终止时间】2026-03-01"
                           "\r\n请重新选择时间范围后再查询！");
    // The range is checked before sending, so a refused query never reaches the service.
    EXPECT_TRUE(fake.Calls().empty());
    page.DestroyWindow();
}

TEST_F(DateRangeTest, OrderedOrEqualDatesAreSentAsTheRange)
{
    // The second case is a range of a single day: only a start later than the stop is refused.
    const struct {
        const char* start;
        const char* stop;
    } cases[] = {{"2026-03-01", "2026-03-02"}, {"2026-03-01", "2026-03-01"}};
    for (const auto& c : cases) {
        CListPageDlg page(false);
        AddDateBar(page, c.start, c.stop);
        ASSERT_TRUE(page.Create(kTestTemplate));
        EXPECT_EQ(page.ValidateQuery(), 1);
        CAPPParamItem params;
        page.CollectQueryParams(&params);
        EXPECT_EQ(params.GetChildValue("rz_start_date"), c.start);
        EXPECT_EQ(params.GetChildValue("rz_stop_date"), c.stop);
        EXPECT_EQ(params.FindChild("rz_start_time"), nullptr);
        page.DestroyWindow();
    }
}

TEST_F(DateRangeTest, PresetRangeFollowsTheSessionOption)
{
    // A range of 7 gives 7 days. With a range of 0 the business kind decides: 2 days for
    // "warehouse" and "e-commerce", 10 for "LTTL".
    const struct {
        int range;
        const char* kind;
        int days;
    } cases[] = {{7, "", 7}, {0, "warehouse", 2}, {0, "e-commerce", 2}, {0, "LTTL", 10}};
    for (const auto& c : cases) {
        listEnvironment.queryTimeRange = c.range;
        listEnvironment.businessKind = c.kind;
        CListPageDlg page(false);
        AddDateBar(page, "", "");
        ASSERT_TRUE(page.Create(kTestTemplate));
        page.ResetQueryDates(0);
        // The start lies the given days before today, for 7 days an offset of -604800 seconds.
        EXPECT_EQ(ItemText(page, "rz_start_date"), FormatDateOffset(-c.days * 86400)) << c.kind;
        // The stop carries the last second of the day, so that today is covered in full.
        EXPECT_EQ(ItemText(page, "rz_stop_date"), FormatDateOffset(0) + " 23:59:59");
        page.FindItem("rz_start_date")->SetValue("2020-01-01");
        page.ResetQueryDates(0); // a set date stays
        EXPECT_EQ(ItemText(page, "rz_start_date"), "2020-01-01");
        // With 1 the preset also replaces a date that is already set; with 0 it fills only an
        // empty one.
        page.ResetQueryDates(1);
        EXPECT_EQ(ItemText(page, "rz_start_date"), FormatDateOffset(-c.days * 86400));
        page.DestroyWindow();
    }
}

TEST_F(ListPageTestBase, OfflineServerExportLeavesTheExportButtonUsable)
{
    listEnvironment.offline = true;
    CListPageDlg page(false);
    // The id 1402 has to equal kCmdExportWorkbook, by which the button is looked up below.
    page.AddButtonItem("small_button", "导出", 1402, 10, 10, 60, 24);
    ASSERT_TRUE(page.Create(kTestTemplate));
    page.QueryList(1, 0, 0, "", "");
    const CControlItem* button = page.FindItemById(kCmdExportWorkbook);
    ASSERT_NE(button->window, nullptr);
    // No request goes out while offline, so no reply could enable the button again; it has to be
    // usable as soon as QueryList returns.
    EXPECT_TRUE(button->window->IsWindowEnabled());
    EXPECT_TRUE(fake.Calls().empty());
    page.DestroyWindow();
}

} // namespace
