// The stock modification records against the fake service: the list query and the supplier
// lookup at opening without any hidden state, the bar's values going out, the warehouse choice
// only for several warehouses, and the default columns without the location the layout lacks.

#include "tests/Tavo/pss/PssPageSample.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/pss/stock/RZPSSInventoryModifyListSubDlg.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr const char* kModifyPath = "/api/v1/pss/modify/query";

class PssModifyListTest : public PssPageTest
{
  protected:
    std::unique_ptr<CRZPSSInventoryModifyListSubDlg> Open(size_t rows)
    {
        auto page = std::make_unique<CRZPSSInventoryModifyListSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return static_cast<size_t>(page->GetMainListControl()->GetItemCount()) == rows; }, 10000));
        return page;
    }
    std::unique_ptr<CAPPParamItem> LastQuery()
    {
        auto params = std::make_unique<CAPPParamItem>();
        const auto calls = fake.CallsTo(kModifyPath);
        if (!calls.empty())
            (void)ParseJsonText(params.get(), calls.back().json.c_str(),
                                static_cast<int>(calls.back().json.size()));
        return params;
    }
};

TEST_F(PssModifyListTest, OpeningAsksForTheRecordsAndTheSuppliersWithoutAHiddenState)
{
    auto page = Open(3);
    EXPECT_EQ(fake.CallsTo(kModifyPath).size(), 1u);
    const auto first = LastQuery();
    for (const char* field : {"rz_start_date", "rz_stop_date"})
        EXPECT_NE(first->FindChild(field), nullptr) << field;
    for (const char* hidden : {"pss_state", "shipping_order_state", "rz_query_type"})
        EXPECT_EQ(first->FindChild(hidden), nullptr) << hidden;
    EXPECT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryRZSupplier").empty(); }, 5000));

    // A goods code typed into the bar narrows the list.
    page->FindItemIn(page->m_queryContainerName, "number")->SetValue("FZ-");
    page->OnCommandId(0, 1978);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() == 2; }, 10000));
    EXPECT_EQ(LastQuery()->GetChildValue("number"), "FZ-");
    page->DestroyWindow();
}

TEST_F(PssModifyListTest, DefaultColumnsSkipTheLocationTheLayoutLacks)
{
    auto page = Open(3);
    std::vector<std::string> columns;
    for (const CControlItem* column : page->FindItem(CRZPSSInventoryModifyListSubDlg::kList)->GetChildren())
        columns.push_back(column->name.str());
    ASSERT_GT(columns.size(), 5u);
    EXPECT_EQ(std::find(columns.begin(), columns.end(), "lc"), columns.end());
    EXPECT_EQ(std::find(columns.begin(), columns.end(), "warehouse_location_code"), columns.end());
    // The fixed order: the time first, the goods before the stock figures.
    const auto at = [&](const char* name) {
        return std::find(columns.begin(), columns.end(), name) - columns.begin();
    };
    EXPECT_LT(at("op_time"), at("number"));
    EXPECT_LT(at("number"), at("new_stock"));
    EXPECT_LT(at("new_stock"), at("stock"));
    EXPECT_EQ(page->FindItemIn(page->m_queryContainerName, "warehouse_id"), nullptr);
    page->DestroyWindow();
}

TEST_F(PssModifyListTest, SeveralWarehousesAddTheWarehouseChoice)
{
    session.multiWarehouse = "multi";
    auto page = Open(3);
    EXPECT_NE(page->FindItemIn(page->m_queryContainerName, "warehouse_id"), nullptr);
    // The framework sends the empty choice too.
    EXPECT_NE(LastQuery()->FindChild("warehouse_id"), nullptr);
    page->DestroyWindow();
}

} // namespace
