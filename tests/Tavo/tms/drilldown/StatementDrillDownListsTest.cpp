// The transfer-order and drayage lists of a statement line against the stand-in: what each query
// carries for the line's carrier, driver, run and transport order, the unpaid paths, and the
// per-line drayage list that has no unpaid query and asks for nothing then.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/framework/items/ItemWindows.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/tms/drilldown/RZTMSDrayageOrderGoodsListDlg.h"
#include "Tavo/tms/drilldown/RZTMSDrayageOrderListDlg.h"
#include "Tavo/tms/drilldown/RZTMSTransferOrderListDlg.h"
#include "src/dates/DateTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{

using StatementListMaker = std::function<std::unique_ptr<CMyDialog>(const DialogOpenArgs&)>;

class StatementDrillDownListsTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        // The grids are the program's, column bands included.
        itemWindows.Install(&fieldWindows);
        TOrderPageTest::SetUp();
        env.departmentId = "7";
        login->departmentId = "7";
    }
    // Opens the list and returns the query it sent to the path; empty when none came.
    std::string QueryOf(const StatementListMaker& make, const DialogOpenArgs& args, const char* path,
                        std::unique_ptr<CMyDialog>* kept = nullptr)
    {
        const size_t before = fake.CallsTo(path).size();
        std::unique_ptr<CMyDialog> list = make(args);
        EXPECT_TRUE(list->Create(CRZBaseDlg::kEmptyTemplate, &host));
        const bool sent = platform::test::PumpUntil([&] { return fake.CallsTo(path).size() > before; }, 3000);
        // The newest call is the one wanted, hence back(). If none came within the 3 seconds the
        // result is an empty string, in which no expected part can be found.
        const std::string json = sent ? fake.CallsTo(path).back().json : std::string();
        // With kept, the window stays open and ownership passes to the caller, who then calls
        // DestroyWindow once the grid has been read. Without it the list is closed here, before
        // its object goes out of scope.
        if (kept != nullptr)
            *kept = std::move(list);
        else
            list->DestroyWindow();
        return json;
    }
    // A field that is not listed is absent from the arguments, not present and empty. Mode 0 opens
    // the ordinary list and mode 1 the unpaid one. No owner is set here, since QueryOf gives the
    // parent window to Create.
    static DialogOpenArgs LineArgs(std::initializer_list<std::pair<const char*, std::string>> fields,
                                   int mode = 0)
    {
        DialogOpenArgs args;
        args.width = 1200;
        args.height = 700;
        args.mode = mode;
        for (const auto& [name, value] : fields)
            args.SetField(name, value.c_str());
        return args;
    }
    // Has to be declared before itemWindows, which receives its address in SetUp. Members are
    // destroyed in reverse order, so the scope goes first and never outlives what it points to.
    CTestMadeWindows<CItemWindowsContext, &CreatePageControls> fieldWindows;
    ItemWindowsScope itemWindows;
};

// A plain text search, not a JSON parse. A part with its closing quote pins the whole value:
// "department_id":"7" does not match a department 70. A bare name matches wherever it occurs,
// whatever its value.
bool StatementSends(const std::string& json, const std::string& part)
{
    return json.find(part) != std::string::npos;
}

} // namespace

// Sends four queries from the same opener, changing one condition at a time: carrier with a
// one-day period, no carrier, a stop date too far off, and the unpaid mode.
TEST_F(StatementDrillDownListsTest, TheTransferListSendsTheCarrierWithStrictOnlyWhenTheLineNamesOne)
{
    const std::string day = GetDateAfterDays(-3);
    // Held as UTF-8 because the sent JSON is compared with it byte by byte.
    const std::string carrier = Utf8Text(u8"德邦物流萧山站");
    // The daily statement gives the line's day as both ends of the period.
    std::string json = QueryOf(&CRZTMSTransferOrderListDlg::MakeForOpener,
                               LineArgs({{"department_id", "7"},
                                         {"carrier_name", carrier},
                                         {"rz_start_date", day},
                                         {"rz_stop_date", day}}),
                               CRZTMSTransferOrderListDlg::kQueryPath);
    // The raw strings end in an opening quote, so each sum gives a complete pair, such as
    // "rz_start_date":" followed by the day and a closing quote. The name and its value are thus
    // checked together.
    for (const std::string& part : {R"("rz_start_date":")" + day + "\"", R"("rz_stop_date":")" + day + "\"",
                                    R"("carrier_name":")" + carrier + "\"", std::string(R"("strict":"1")"),
                                    std::string(R"("rz_query_type":"fee|finance")")})
        EXPECT_TRUE(StatementSends(json, part)) << part << " in " << json;
    // No carrier: neither the carrier nor strict, every carrier's orders of the period.
    json = QueryOf(&CRZTMSTransferOrderListDlg::MakeForOpener,
                   LineArgs({{"rz_start_date", day}, {"rz_stop_date", day}}),
                   CRZTMSTransferOrderListDlg::kQueryPath);
    // Only the name is searched for, so a carrier sent with an empty value would fail here as
    // well.
    EXPECT_FALSE(StatementSends(json, "carrier_name")) << json;
    EXPECT_FALSE(StatementSends(json, "strict")) << json;
    // The department goes whatever it is.
    EXPECT_TRUE(StatementSends(json, R"("department_id")")) << json;
    // A stop date past 3600 days drops the period.
    json = QueryOf(
        &CRZTMSTransferOrderListDlg::MakeForOpener,
        LineArgs(
            {{"carrier_name", carrier}, {"rz_start_date", day}, {"rz_stop_date", GetDateAfterDays(3700)}}),
        CRZTMSTransferOrderListDlg::kQueryPath);
    // The start date, three days ago, is within the limit by itself. It is still left out, because
    // the stop date at 3700 days spoils the period as a whole.
    EXPECT_FALSE(StatementSends(json, "rz_start_date")) << json;
    // The unpaid statement's line: the unpaid path with the same conditions.
    json = QueryOf(&CRZTMSTransferOrderListDlg::MakeForOpener,
                   LineArgs({{"carrier_name", carrier}, {"rz_start_date", day}, {"rz_stop_date", day}}, 1),
                   CRZTMSTransferOrderListDlg::kUnpaidQueryPath);
    // QueryOf watched the unpaid path only. Had the list used the ordinary path, the JSON would be
    // empty and this check would fail.
    EXPECT_TRUE(StatementSends(json, R"("strict":"1")")) << json;
}

// Looks at the opened list and not at its query: the row count first, then the order of the
// columns, read from the grid by index.
TEST_F(StatementDrillDownListsTest, TheTransferListShowsTheLinesOrdersWithTheirPaidParts)
{
    std::unique_ptr<CMyDialog> list;
    (void)QueryOf(&CRZTMSTransferOrderListDlg::MakeForOpener,
                  LineArgs({{"carrier_name", Utf8Text(u8"顺丰快运杭州分部")},
                            {"rz_start_date", GetDateAfterDays(-14)},
                            {"rz_stop_date", GetDateAfterDays(0)}}),
                  CRZTMSTransferOrderListDlg::kQueryPath, &list);
    CMyListCtrl* grid = list->GetMainListControl();
    // The rows arrive after the query has been recorded, so the grid is pumped until it holds the
    // two orders of this carrier.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 2; }, 5000));
    std::vector<std::string> columns;
    for (int index = 0; index < grid->GetColumnCount(); ++index)
        if (const ColumnInfo* column = grid->GetColumn(index))
            columns.push_back(column->Name().str());
    // Each fee the layout has stands before its paid part, where the layout has that too.
    size_t paired = 0;
    for (const char* fee : {"total_fee", "prepay", "receipt_pay", "collect", "monthly", "card", "c_collect",
                            "c_collection_fee"}) {
        const auto at = std::find(columns.begin(), columns.end(), fee);
        const auto paid = std::find(columns.begin(), columns.end(), std::string("v_") + fee);
        // A fee that lacks either column is skipped. This also keeps at + 1 valid below, since at
        // is then a real column and not the end.
        if (at == columns.end() || paid == columns.end())
            continue;
        EXPECT_EQ(paid, at + 1) << fee;
        ++paired;
    }
    // Without this floor a list with none of the pairs would pass, as the loop skips whatever is
    // absent. At least four of the eight fees must have been compared.
    EXPECT_GE(paired, 4u);
    // The columns are the list's own, not the whole layout's.
    EXPECT_EQ(std::find(columns.begin(), columns.end(), "increase_fee"), columns.end());
    list->DestroyWindow();
}

// Runs one table of openers through the drayage list and checks for each what was sent, what was
// left out and how many runs came back. The unpaid mode follows separately.
TEST_F(StatementDrillDownListsTest, TheDrayageRunListSendsTheRowsConditionsAndATransportOrdersId)
{
    const std::string start = GetDateAfterDays(-14);
    const std::string stop = GetDateAfterDays(0);
    const std::string driver = Utf8Text(u8"周立军");
    // One opener and its outcome: fields go into the arguments, sent and unsent are parts looked
    // for in the JSON, and rows is the number of runs the grid must reach.
    struct RunCase {
        const char* what;
        std::vector<std::pair<const char*, std::string>> fields;
        std::vector<std::string> sent;
        std::vector<std::string> unsent;
        size_t rows;
    };
    // An unusable condition is dropped, not sent as typed. "80a" alone therefore leaves the query
    // unnarrowed and gives 3 runs, while "80102" gives 1. With only a start date neither end is
    // sent.
    const RunCase cases[] = {
        {"a driver's runs",
         {{"department_id", "7"}, {"driver_name", driver}, {"rz_start_date", start}, {"rz_stop_date", stop}},
         {R"("driver_name":")" + driver + "\"", R"("strict":"1")", R"("department_id":"7")",
          R"("rz_start_date")"},
         {"carrier_name", "drayage_order_id", "transport_order_id"},
         2},
        {"a run id of 0",
         {{"driver_name", driver}, {"drayage_order_id", "0"}},
         {},
         {"drayage_order_id", "rz_start_date"},
         2},
        {"a run id with letters", {{"drayage_order_id", "80a"}}, {}, {"drayage_order_id"}, 3},
        {"one run", {{"drayage_order_id", "80102"}}, {R"("drayage_order_id":"80102")"}, {}, 1},
        {"one date only",
         {{"driver_name", driver}, {"rz_start_date", start}},
         {},
         {"rz_start_date", "rz_stop_date"},
         2},
        // A transport-order page's 查看提送货信息: its order's runs only.
        {"a transport order", {{"transport_order_id", "71001"}}, {R"("transport_order_id":"71001")"}, {}, 3},
        {"another transport order",
         {{"transport_order_id", "71002"}},
         {R"("transport_order_id":"71002")"},
         {},
         0},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from the bare size and mode, then adds the fields one by one, because an
        // initializer_list cannot be built from the vector of a case.
        DialogOpenArgs args = LineArgs({});
        for (const auto& [name, value] : c.fields)
            args.SetField(name, value.c_str());
        std::unique_ptr<CMyDialog> list;
        const std::string json = QueryOf(&CRZTMSDrayageOrderListDlg::MakeForOpener, args,
                                         CRZTMSDrayageOrderListDlg::kQueryPath, &list);
        for (const std::string& part : c.sent)
            EXPECT_TRUE(StatementSends(json, part)) << part << " in " << json;
        for (const std::string& part : c.unsent)
            EXPECT_FALSE(StatementSends(json, part)) << part << " in " << json;
        CMyListCtrl* grid = list->GetMainListControl();
        // Three cases have nothing in sent; their 2, 3 and 2 rows show that the query was answered
        // all the same. A wrong count is reported without ending the loop, so the later cases
        // still run.
        EXPECT_TRUE(
            platform::test::PumpUntil([&] { return grid->GetItemCount() == static_cast<int>(c.rows); }, 3000))
            << grid->GetItemCount();
        list->DestroyWindow();
    }
    // The unpaid statement's row: the unpaid path, the runs still owing.
    const std::string json =
        QueryOf(&CRZTMSDrayageOrderListDlg::MakeForOpener, LineArgs({{"driver_name", driver}}, 1),
                CRZTMSDrayageOrderListDlg::kUnpaidQueryPath);
    EXPECT_TRUE(StatementSends(json, R"("strict":"1")")) << json;
}

// Opens the list twice for the same driver: in the ordinary mode, where it queries and fills, and
// in mode 1, where it must show a warning and send nothing to the payable path.
TEST_F(StatementDrillDownListsTest, TheGoodsLinesListAsksThePayableLinesAndNothingForTheUnpaidOnes)
{
    const std::string driver = Utf8Text(u8"周立军");
    std::unique_ptr<CMyDialog> list;
    const std::string json = QueryOf(&CRZTMSDrayageOrderGoodsListDlg::MakeForOpener,
                                     LineArgs({{"driver_name", driver}, {"department_id", "7"}}),
                                     CRZTMSDrayageOrderGoodsListDlg::kQueryPath, &list);
    EXPECT_TRUE(StatementSends(json, R"("driver_name":")" + driver + "\"")) << json;
    // Unlike the drayage run list, this one names the driver without adding strict.
    EXPECT_FALSE(StatementSends(json, "strict")) << json;
    CMyListCtrl* grid = list->GetMainListControl();
    ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 3; }, 5000));
    list->DestroyWindow();

    // The unpaid lines: the list says it cannot ask, and the payable path is not borrowed.
    const size_t payable = fake.CallsTo(CRZTMSDrayageOrderGoodsListDlg::kQueryPath).size();
    CString shown;
    // Queued before the list is created, because the warning runs its own modal loop and would
    // hold the test until something closes it.
    platform::test::PushModalAction([&](HWND box) {
        // The text is copied while the box exists. Any other kind of box is closed too, but leaves
        // shown empty, and the comparison with kNoUnpaidPath then fails.
        if (auto* warning = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
            shown = warning->m_text;
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    // Opened directly and not through QueryOf, which would spend its 3 seconds waiting for a query
    // that must not come.
    std::unique_ptr<CMyDialog> unpaid =
        CRZTMSDrayageOrderGoodsListDlg::MakeForOpener(LineArgs({{"driver_name", driver}}, 1));
    ASSERT_TRUE(unpaid->Create(CRZBaseDlg::kEmptyTemplate, &host));
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(shown, CRZTMSDrayageOrderGoodsListDlg::kNoUnpaidPath);
    // Compared with the earlier count and not with zero, since the first half of the test has
    // already used this path.
    EXPECT_EQ(fake.CallsTo(CRZTMSDrayageOrderGoodsListDlg::kQueryPath).size(), payable);
    EXPECT_EQ(unpaid->GetMainListControl()->GetItemCount(), 0);
    unpaid->DestroyWindow();
}
