// The rate-settings dialog of a customer or goods item on the fake service's sample rates: the
// customer's rates in chunks, a goods item's rates alone, the customer asked for first, the
// buttons by the current rate, the apply of checked rates to other customers through the real
// customer and period pickers, and the period picker's check.

#include "tests/Tavo/wms/fees/WmsFeeSample.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/fees/WarehouseSelectCustomDlg.h"
#include "Tavo/wms/fees/pickers/SelectStartStopDateDlg.h"
#include "Tavo/wms/fees/rates/RZWMSRateMgDlg.h"
#include "src/dates/DateTime.h"
#include "tests/support/FakeRecordStore.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

class WmsRateSettingsTest : public WmsFeeTest
{
  protected:
    // The base setup runs first, as the right is granted and the customer path is served on what
    // it prepares.
    void SetUp() override
    {
        WmsFeeTest::SetUp();
        fees.Grant("wms_rate_apply");
        // The customers the pickers list: the dialog's own twice (once with a leading zero).
        fake.ServePath("/api/queryRZCustomer", [](const CAPPParamItem&) {
            // Four rows, the number the picker scripts below wait for; a customer added here
            // changes those counts too.
            return std::string(R"({"code":"0","items":[)"
                               R"({"id":"3001","name":"HD"},{"id":"3002","name":"NB"},)"
                               R"({"id":"3101","name":"TH"},{"id":"03001","name":"HD2"}],"rows":"4"})");
        });
    }
    // Opens the dialog and waits until it lists the given number of rates. A negative number skips
    // the wait, for a dialog that is expected to load none.
    std::unique_ptr<CRZWMSRateMgDlg> OpenRates(GridFields fields, int rows)
    {
        auto rates = std::make_unique<CRZWMSRateMgDlg>(&host);
        DialogOpenArgs args;
        args.width = 1200;
        args.height = 700;
        for (const auto& [name, value] : fields)
            args.SetField(name, value);
        ApplyDialogOpenArgs(*rates, args);
        EXPECT_TRUE(rates->Create(CRZBaseDlg::kEmptyTemplate, &host));
        if (rows >= 0) {
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] {
                    // The list may not have been made yet, so it is tested before its rows are
                    // counted.
                    return rates->GetMainListControl() && rates->GetMainListControl()->GetItemCount() == rows;
                },
                10000));
        }
        return rates;
    }
    // Gives the grid's row id of a rate, or 0 if it is not listed. Selecting the row takes its
    // index, which callers get through GetRowIndex.
    static int RateRow(CMyListCtrl& grid, const char* id)
    {
        for (int pos = 0; pos < grid.GetItemCount(); ++pos)
            if (grid.GetItemData(grid.GetRowId(pos))->GetValue("id") == id)
                return grid.GetRowId(pos);
        return 0;
    }
    // The customer picker's next run: these customers ticked, then OK (or cancel).
    void PickCustomers(std::vector<std::string> ids, bool ok = true)
    {
        // The ids are captured by value because the action runs later, when the picker opens and
        // this method has long returned.
        platform::test::PushModalAction([ids, ok](HWND box) {
            // The cast is not checked: the action takes whichever box opens next for the customer
            // picker. Actions must therefore be pushed in the order in which the boxes appear.
            auto* picker = static_cast<CWarehouseSelectCustomDlg*>(CWnd::FromHandle(box));
            CMyListCtrl* grid = nullptr;
            (void)platform::test::PumpUntil(
                [&] { return (grid = picker->GetMainListControl()) != nullptr && grid->GetItemCount() == 4; },
                20000);
            // The grid is tested as well, since a wait that timed out is not reported here and may
            // leave it null.
            for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
                const int rowId = grid->GetRowId(pos);
                const std::string id = grid->GetItemData(rowId)->GetValue("id").str();
                if (std::find(ids.begin(), ids.end(), id) != ids.end())
                    grid->SetCheck(rowId, 0, 1);
            }
            if (ok)
                picker->OnCommandId(0, 1911);
            else
                picker->EndDialog(IDCANCEL);
        });
    }
    // Pushed after PickCustomers, because the period is asked for once the customers are chosen.
    // The two dates are kept as pointers, so they have to be literals or text that lives until the
    // box opens.
    void PickPeriod(const char* begin, const char* end)
    {
        platform::test::PushModalAction([begin, end](HWND box) {
            auto* period = static_cast<CSelectStartStopDateDlg*>(CWnd::FromHandle(box));
            period->FindItem("begin_date")->SetValue(begin);
            period->FindItem("end_date")->SetValue(end);
            period->OnCommandId(0, 1911);
        });
    }
};

} // namespace

TEST_F(WmsRateSettingsTest, TheCustomersRatesComeInChunksAndTheButtonsFollowTheCurrentRate)
{
    // Waiting for 56 rows makes sure that the later chunks have arrived and not just the first.
    auto rates =
        OpenRates({{"t", "1"}, {"relate_id", "3001"}, {"customer_id", "3001"}, {"customer_name", "HD"}}, 56);
    EXPECT_EQ(SentField("/api/queryWMSRate", "customer_id"), "3001");
    EXPECT_EQ(rates->FindItem("customer_name")->GetValue(), "HD");
    CMyListCtrl& grid = *rates->GetMainListControl();
    // One column serves two buttons: 1903 and 1671 are both on for a disabled rate and off for one
    // in force, and 1670 is the reverse. 1913 and 1569 do not depend on the state.
    const struct {
        const char* state;
        bool deleteOn;
        bool disableOn;
    } cases[] = {{"0", false, true}, {"1", true, false}};
    for (const auto& c : cases) {
        const int row = RateRow(grid, "5002");
        // The state is set in the row's own data without asking the service, so the row must be
        // made current and the buttons updated by hand afterwards.
        grid.GetItemData(row)->SetValue("is_disabled", c.state);
        (void)grid.SetCurSel(grid.GetRowIndex(row));
        rates->UpdateButtons();
        EXPECT_EQ(Enabled(*rates, 1903), c.deleteOn) << c.state;
        EXPECT_EQ(Enabled(*rates, 1671), c.deleteOn) << c.state;
        EXPECT_EQ(Enabled(*rates, 1670), c.disableOn) << c.state;
        EXPECT_TRUE(Enabled(*rates, 1913));
        EXPECT_TRUE(Enabled(*rates, 1569));
    }
}

TEST_F(WmsRateSettingsTest, AGoodsItemsDialogListsOnlyThatGoodsItemsRates)
{
    // The customer is passed as well, yet the three rows must be those of goods item 9101: t 2
    // with its relate_id narrows the query.
    auto rates = OpenRates({{"t", "2"},
                            {"relate_id", "9101"},
                            {"goods_id", "9101"},
                            {"customer_id", "3001"},
                            {"customer_name", "HD"}},
                           3);
    EXPECT_EQ(SentField("/api/queryWMSRate", "relate_id"), "9101");
    EXPECT_EQ(SentField("/api/queryWMSRate", "t"), "2");
    CMyListCtrl& grid = *rates->GetMainListControl();
    // With the row count already at three, finding these three ids proves that no other rate is
    // listed.
    for (const char* id : {"5049", "5050", "5051"})
        EXPECT_NE(RateRow(grid, id), 0) << id;
}

TEST_F(WmsRateSettingsTest, ADialogWithoutACustomerAsksForOneFirst)
{
    // Cancelled: no customer, no rates.
    PickCustomers({}, false);
    // The picker's cancel was queued beforehand, because opening without a customer brings the
    // picker up at once. No rows are awaited, hence -1.
    auto cancelled = OpenRates({{"t", "2"}, {"relate_id", "9101"}}, -1);
    platform::test::ProcessEvents();
    EXPECT_TRUE(fake.CallsTo("/api/queryWMSRate").empty());
    // Closed before the second dialog opens, so that the query checked next can come only from
    // that one.
    cancelled->DestroyWindow();
    // Chosen: its rates.
    platform::test::PushModalAction([](HWND box) {
        auto* picker = static_cast<CWarehouseSelectCustomDlg*>(CWnd::FromHandle(box));
        CMyListCtrl* grid = nullptr;
        // A failure here leaves the scripted action and not the test itself.
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return (grid = picker->GetMainListControl()) != nullptr && grid->GetItemCount() == 4; },
            20000));
        (void)grid->SetCurSel(1);
        // No customer is ticked: OK takes the current row, which is the second of the four, 3002.
        picker->OnCommandId(0, 1911);
    });
    // NB's rates, its two storage rates among them.
    auto rates = OpenRates({{"t", "1"}}, 4);
    EXPECT_EQ(SentField("/api/queryWMSRate", "customer_id"), "3002");
    for (const char* id : {"5056", "5061", "5062"})
        EXPECT_NE(RateRow(*rates->GetMainListControl(), id), 0) << id;
    EXPECT_EQ(rates->FindItem("customer_name")->GetValue(), "NB");
}

TEST_F(WmsRateSettingsTest, CheckedRatesAreAppliedToTheOtherChosenCustomers)
{
    auto rates =
        OpenRates({{"t", "1"}, {"relate_id", "3001"}, {"customer_id", "3001"}, {"customer_name", "HD"}}, 56);
    CMyListCtrl& grid = *rates->GetMainListControl();

    // Nothing checked: the warning, no picker.
    CatchWarning();
    rates->OnCommandId(0, 1569);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "请勾选需要应用的费率后再应用到其他客户！");
    platform::test::ClearModalScript();

    // Ticked out of list order on purpose, as the items must go out in the grid's order and not in
    // that of the ticks.
    for (const char* id : {"5003", "5001", "5006"})
        grid.SetCheck(RateRow(grid, id), 0, 1);
    // Counted before anything is applied, so that the last check can expect this many rates plus
    // the six copies.
    const size_t heldBy3101 = fake.RecordStore().Query(kWmsRateRecords, {{"customer_id", {"3101"}}}).size();
    // Two customers with three rates give six items. When 3001 is among those chosen it is dropped
    // as the rates' own customer, which leaves three items for 3101. 03001 is the same number with
    // a leading zero, so the last case has no target and must send nothing.
    const struct {
        std::vector<std::string> customers;
        std::vector<std::string> targets; // one per item, customer by customer
    } cases[] = {{{"3002", "3101"}, {"3002", "3002", "3002", "3101", "3101", "3101"}},
                 {{"3001", "3101"}, {"3101", "3101", "3101"}},
                 {{"3001", "03001"}, {}}};
    for (const auto& c : cases) {
        // Calls add up over the cases, so each is measured against the count before it.
        const size_t before = fake.CallsTo("/api/applyWMSRate").size();
        PickCustomers(c.customers);
        PickPeriod("2027-01-01", "2027-06-30");
        rates->OnCommandId(0, 1569);
        platform::test::ProcessEvents();
        if (c.targets.empty()) {
            EXPECT_EQ(fake.CallsTo("/api/applyWMSRate").size(), before);
            continue;
        }
        ASSERT_TRUE(AwaitPost("/api/applyWMSRate", static_cast<int>(before) + 1));
        const SentItems sent = ItemsSentTo("/api/applyWMSRate");
        ASSERT_EQ(sent.size(), c.targets.size());
        // The checked rates in list order for each customer.
        std::vector<std::string> order;
        // The expected order is read from the grid, which keeps the test independent of how the
        // list is sorted.
        for (int pos = 0; pos < grid.GetItemCount(); ++pos) {
            const int rowId = grid.GetRowId(pos);
            if (grid.GetCheck(rowId, 0))
                order.push_back(grid.GetItemData(rowId)->GetValue("id").str());
        }
        // Items run customer by customer, three rates apiece, so k % 3 gives the rate. Item 4 of
        // the first case is the second checked rate, order[1], for customer 3101.
        for (size_t k = 0; k < sent.size(); ++k) {
            const std::vector<std::string>& item = sent[k];
            for (const std::string& field : std::vector<std::string>{
                     "from_id=3001", "to_id=" + c.targets[k], "id=" + order[k % 3],
                     std::string("begin_date=2027-01-01"), std::string("end_date=2027-06-30")})
                EXPECT_NE(std::find(item.begin(), item.end(), field), item.end())
                    << field << " in item " << k;
        }
        // Lets the dialog finish this round before the next pickers are scripted and the command
        // is sent again.
        EXPECT_TRUE(WaitUntilDone());
    }
    // TH's own rate page lists the copies it was given, twice the three checked rates, for the
    // period chosen.
    auto copies =
        OpenRates({{"t", "1"}, {"relate_id", "3101"}, {"customer_id", "3101"}, {"customer_name", "TH"}},
                  static_cast<int>(heldBy3101) + 6);
    CMyListCtrl& shown = *copies->GetMainListControl();
    // A multiset, because every fee is expected twice, once from each of the two cases that
    // reached 3101; a plain set would hide a missing copy.
    std::multiset<std::string> inPeriod;
    for (int pos = 0; pos < shown.GetItemCount(); ++pos) {
        // The chosen period tells the copies from the rates that 3101 held before.
        const CRZTable* rate = shown.GetItemData(shown.GetRowId(pos));
        if (rate->GetValue("begin_date") == "2027-01-01" && rate->GetValue("end_date") == "2027-06-30")
            inPeriod.insert(rate->GetValue("fee_name").str());
    }
    EXPECT_EQ(inPeriod, (std::multiset<std::string>{"in_fee", "in_fee", "unloading_fee", "unloading_fee",
                                                    "out_fee", "out_fee"}));
}

TEST_F(WmsRateSettingsTest, ThePeriodPickerTakesOnlyTwoDatesInOrder)
{
    CSelectStartStopDateDlg period(&host);
    period.SetDialogSize(400, 400);
    ASSERT_TRUE(period.Create(CRZBaseDlg::kEmptyTemplate, &host));
    // The picker opens on the whole current year, so it can be confirmed without typing.
    EXPECT_EQ(period.FindItem("begin_date")->GetValue(), CString(FirstDayOfYear()));
    EXPECT_EQ(period.FindItem("end_date")->GetValue(), CString(LastDayOfYear()));
    // Begin and end may be the same day. 2027-02-30 would pass a plain text comparison with
    // 2027-03-01, so its refusal shows that the dates themselves are checked.
    const struct {
        const char* begin;
        const char* end;
        bool taken;
    } cases[] = {{"2027-03-01", "2027-03-01", true},
                 {"2027-03-02", "2027-03-01", false},
                 {"", "2027-03-01", false},
                 {"2027-02-30", "2027-03-01", false}};
    for (const auto& c : cases) {
        // Clears the dates accepted in an earlier case, which would otherwise look like a result
        // of this one.
        period.m_record.ClearValues();
        period.FindItem("begin_date")->SetValue(c.begin);
        period.FindItem("end_date")->SetValue(c.end);
        // Set for the accepted case too, so that an unexpected warning fails the test and does not
        // hold it up.
        CatchWarning();
        EXPECT_EQ(period.ValidateForm() != FALSE, c.taken) << c.begin << " " << c.end;
        platform::test::ClearModalScript();
        // The dates reach the record only through a successful check; after a refusal the typed
        // values stay in the fields and the record stays empty.
        EXPECT_EQ(period.m_record.GetValue("begin_date"), c.taken ? c.begin : "") << c.begin;
        if (!c.taken) {
            // Fatal, because reading the last entry of an empty list is undefined.
            ASSERT_FALSE(warnings.empty());
            EXPECT_EQ(warnings.back(), "输入日期有误，请重新输入！");
        }
    }
    period.DestroyWindow();
}
