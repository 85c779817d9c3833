// The T-order summary page against the stand-in: its query, the order's columns by the place
// option, and the income and expense groups built from the fee tables' definitions.

#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/tms/torders/RZTMSTOrderSummarySubDlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// Opens the T-order summary page on the sample rows and checks its request, its column tree and
// the look of its query fields. Options and fee table definitions are changed before OpenSummary,
// because the column tree is examined as it stands once the page is open. Names flattens one level
// of that tree into a list in column order, which the group and position checks rely on.
class TOrderSummaryPageTest : public TOrderPageTest
{
  protected:
    std::unique_ptr<CRZTMSTOrderSummarySubDlg> OpenSummary()
    {
        auto page = std::make_unique<CRZTMSTOrderSummarySubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        // The rows arrive after creation, so the page is handed out once the grid holds them. The
        // check is not fatal, as a function returning a value can't use a fatal one; after a
        // timeout the page is still returned.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                // The list control is tested first because the condition may run before it exists.
                return page->GetMainListControl() &&
                       page->GetMainListControl()->GetItemCount() == kSampleRows;
            },
            10000));
        return page;
    }
    static std::vector<std::string> Names(const CControlItem* parent)
    {
        std::vector<std::string> names;
        // A null parent gives an empty list, so a missing group shows up as a failed name check
        // and not as a crash.
        for (const CControlItem* child :
             parent != nullptr ? parent->GetChildren() : std::vector<CControlItem*>{})
            names.push_back(child->name.str());
        return names;
    }
    static bool Has(const std::vector<std::string>& names, const char* name)
    {
        return std::find(names.begin(), names.end(), name) != names.end();
    }
};

} // namespace

TEST_F(TOrderSummaryPageTest, AsksTheSummaryPathAndShowsTheSumsTheServiceMade)
{
    auto page = OpenSummary();
    ASSERT_FALSE(fake.CallsTo("/api/queryTOrderSummary").empty());
    CMyListCtrl* grid = page->GetMainListControl();
    // Zero stands for not found. Positions and row ids are different things: the loop walks
    // positions, while the cell text is read by row id.
    int rowId = 0;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos)
        if (grid->GetItemData(grid->GetRowId(pos))->GetValue("order_number") == "TO2612100101")
            rowId = grid->GetRowId(pos);
    ASSERT_NE(rowId, 0);
    EXPECT_EQ(grid->GetItemTextByName(rowId, "profit"), CString("36.72"));
}

TEST_F(TOrderSummaryPageTest, TheOrdersPlacesFollowTheOption)
{
    struct PlaceCase {
        bool places;
        std::vector<const char*> shown;
        std::vector<const char*> absent;
    };
    const PlaceCase cases[] = {
        {true,
         {"consignor_province", "consignor_city", "consignor_county", "consignee_province", "consignee_city",
          "consignee_county"},
         {"origin_station", "dest_station"}},
        {false, {"origin_station", "dest_station"}, {"consignor_province", "consignee_county"}},
    };
    for (const PlaceCase& c : cases) {
        // Set before the page is opened, and each case gets its own page, so no columns carry over
        // from the other option.
        env.gridOptions.tOrderPlaces = c.places;
        auto page = OpenSummary();
        const std::vector<std::string> names = Names(page->FindItem(CRZTMSTOrderSummarySubDlg::kMainList));
        for (const char* name : c.shown)
            EXPECT_TRUE(Has(names, name)) << name;
        for (const char* name : c.absent)
            EXPECT_FALSE(Has(names, name)) << name;
        page->DestroyWindow();
    }
}

TEST_F(TOrderSummaryPageTest, IncomeAndExpenseGroupTheFeeColumnsOfTheirTables)
{
    auto page = OpenSummary();
    const CControlItem* list = page->FindItem(CRZTMSTOrderSummarySubDlg::kMainList);
    const std::vector<std::string> top = Names(list);
    // The groups stand between the goods and the profit.
    const auto at = [&](const char* name) { return std::find(top.begin(), top.end(), name) - top.begin(); };
    EXPECT_LT(at("vehicle_type"), at("income"));
    EXPECT_LT(at("income"), at("expense"));
    EXPECT_LT(at("expense"), at("profit"));
    // Fee columns belong inside the groups and must not also appear at the top level.
    EXPECT_FALSE(Has(top, "freight"));
    const std::vector<std::string> income = Names(list->FindItemSz("income"));
    const std::vector<std::string> expense = Names(list->FindItemSz("expense"));
    for (const char* name : {"freight", "pickup_fee", "delivery_fee"})
        EXPECT_TRUE(Has(income, name)) << name;
    for (const std::string& name : income) {
        // rfind with position 0 tests only the start of the name, so this rejects the prefix and
        // not a "v_" further in.
        EXPECT_NE(name.rfind("v_", 0), 0u) << name;
        EXPECT_NE(name.rfind("n_", 0), 0u) << name;
        for (const char* paidOut : {"rebate", "info_fee", "tax_amount"})
            EXPECT_NE(name, paidOut);
    }
    // Guards the step back by three below and demands at least one column besides the paid-out
    // fees.
    ASSERT_GE(expense.size(), 4u);
    EXPECT_TRUE(Has(expense, "r_freight"));
    // The order's paid-out fees close the expense group, after its own columns.
    EXPECT_EQ(std::vector<std::string>(expense.end() - 3, expense.end()),
              (std::vector<std::string>{"rebate", "info_fee", "tax_amount"}));
    // The header is tall enough for the group captions over their columns.
    EXPECT_EQ(list->GetChild(0)->name_rc.Height(), 50);
}

TEST_F(TOrderSummaryPageTest, AFeeTheLayoutDoesNotDefineIsNotShown)
{
    CControlItem* fees = theTableContainer.FindTable("RZ_T_ORDER_FEE");
    ASSERT_NE(fees, nullptr);
    // The table definitions are shared beyond this test, so the extra fee has to be taken out
    // again at the end. It is added before the page opens, so that the page meets it while
    // building its columns.
    CControlItem* extra = fees->AddItem("harbour_fee", "港杂费", "", "money", "", 0);
    auto page = OpenSummary();
    const std::vector<std::string> income =
        Names(page->FindItem(CRZTMSTOrderSummarySubDlg::kMainList)->FindItemSz("income"));
    EXPECT_FALSE(Has(income, "harbour_fee"));
    EXPECT_TRUE(Has(income, "freight"));
    // The page goes first, so that it no longer exists when the definition is deleted.
    page->DestroyWindow();
    // Deleted only if it was really detached; otherwise the table still holds the pointer.
    if (fees->RemoveChild(extra))
        delete extra;
}

TEST_F(TOrderSummaryPageTest, TheQueryFieldsKeepTheirLookWhenLaidOutAgain)
{
    auto page = OpenSummary();
    const char* const fields[] = {"order_number", "customer_name", "tos"};
    // Each width lays the page out again, a narrow one wrapping the bar.
    for (const int width : {1340, 1574, 1000}) {
        page->MoveWindow(0, 0, width, 620);
        platform::test::ProcessEvents();
        for (const char* name : fields) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(width));
            // Looked up anew after each resize, so the check doesn't depend on a pointer from an
            // earlier layout.
            const CControlItem* item = page->FindItemIn(page->m_queryContainerName, name);
            ASSERT_NE(item, nullptr);
            // Comparing with the whole mask requires all its bits and ignores other format flags.
            EXPECT_EQ(item->fmt & kFmtFramed, kFmtFramed);
            EXPECT_EQ(item->namealign & kAlignRight, kAlignRight);
        }
        // The customer is still chosen by name.
        const CControlItem* customer = page->FindItemIn(page->m_queryContainerName, "customer_name");
        EXPECT_EQ(customer->table_code_item_name, "name");
        EXPECT_EQ(customer->table_descr_item_name, "name");
    }
    page->DestroyWindow();
}
