// The wave builder against the fake service's e-commerce orders: the reviewed orders of the
// warehouse listed, one wave of the rows shown per query, the warehouse it is filed under, and
// the hidden state condition that 清除 keeps.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/orders/WmsOrderGridSample.h"

#include "Tavo/wms/waves/RZWMSWaveSubDlg.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// The sample's reviewed orders: one in seven, from the second on.
const std::vector<std::string> kReviewedOrders = {"95002", "95009", "95016", "95023", "95030",
                                                  "95037", "95044", "95051", "95058"};

class WaveBuilderTest : public WmsGridTest
{
  protected:
    void SetUp() override
    {
        WmsGridTest::SetUp();
        grids.Grant("wms_wave_new");
    }
    std::unique_ptr<CRZWMSWaveSubDlg> OpenBuilder()
    {
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZWMSWaveSubDlg", {});
        auto* page = dynamic_cast<CRZWMSWaveSubDlg*>(made.get());
        EXPECT_NE(page, nullptr);
        if (page == nullptr)
            return nullptr;
        (void)made.release();
        std::unique_ptr<CRZWMSWaveSubDlg> owned(page);
        EXPECT_TRUE(owned->Create(CRZMainClientSubDlg::kTemplate, &host));
        owned->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                return owned->GetMainListControl()->GetItemCount() ==
                       static_cast<int>(kReviewedOrders.size());
            },
            10000));
        return owned;
    }
    // The wave items the service received last: "warehouse_id", "department_id", then the ids.
    std::vector<std::string> LastWave()
    {
        std::vector<std::string> shown;
        const auto calls = fake.CallsTo("/api/insertWMSWave");
        if (calls.empty())
            return shown;
        CAPPParamItem sent;
        (void)ParseJsonText(&sent, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
        const CAPPParamItem* wave =
            sent.FindChild("items") ? sent.FindChild("items")->FindChild("item") : nullptr;
        if (wave == nullptr)
            return shown;
        shown.push_back(wave->GetChildValue("warehouse_id"));
        shown.push_back(wave->GetChildValue("department_id"));
        if (const CAPPParamItem* orders = wave->FindChild("WMS_E_ORDER")) {
            for (const auto& order : orders->children)
                shown.push_back(order->GetChildValue("id"));
        }
        return shown;
    }
    void Query(CRZWMSWaveSubDlg& page)
    {
        const size_t before = fake.CallsTo("/api/queryWMSEOrder").size();
        page.OnCommandId(0, 1978);
        ASSERT_TRUE(AwaitPost("/api/queryWMSEOrder", before + 1));
        PumpIdle();
    }
};

TEST_F(WaveBuilderTest, OneWaveOfTheRowsShownGoesOutPerQueryUnderTheQueriedWarehouse)
{
    auto page = OpenBuilder();
    ASSERT_TRUE(page);
    const std::string listed = fake.CallsTo("/api/queryWMSEOrder").back().json;
    for (const char* field : {"\"wos\":\"rv\"", "\"warehouse_id\":\"21\""})
        EXPECT_NE(listed.find(field), std::string::npos) << field << "\n" << listed;
    // Ticks choose nothing; the warehouse is the one the rows were asked for.
    CMyListCtrl* grid = page->GetMainListControl();
    grid->SetCheck(grid->GetRowId(2), 0, 1);
    grids.warehouseId = "22";
    EXPECT_TRUE(Enabled(*page, 1900));
    page->OnCommandId(0, 1900);
    ASSERT_TRUE(AwaitPost("/api/insertWMSWave"));
    std::vector<std::string> expected = {"21", "12"};
    expected.insert(expected.end(), kReviewedOrders.begin(), kReviewedOrders.end());
    EXPECT_EQ(LastWave(), expected);
    // A second 新建 before the next query sends nothing.
    EXPECT_FALSE(Enabled(*page, 1900));
    page->OnCommandId(0, 1900);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/insertWMSWave").size(), 1u);
    // The next query lets a wave go out again, now for the warehouse it asked for.
    Query(*page);
    EXPECT_TRUE(Enabled(*page, 1900));
    EXPECT_NE(fake.CallsTo("/api/queryWMSEOrder").back().json.find("\"warehouse_id\":\"22\""),
              std::string::npos);
}

TEST_F(WaveBuilderTest, RowsWithoutAnIdAndAnEmptyListSendNothing)
{
    auto page = OpenBuilder();
    ASSERT_TRUE(page);
    CMyListCtrl* grid = page->GetMainListControl();
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        if (pos != 4)
            grid->GetItemData(grid->GetRowId(pos))->SetValue("id", pos % 2 == 0 ? "" : "0");
    }
    page->OnCommandId(0, 1900);
    ASSERT_TRUE(AwaitPost("/api/insertWMSWave"));
    EXPECT_EQ(LastWave(), (std::vector<std::string>{"21", "12", kReviewedOrders[4]}));

    // No order of that number: nothing listed, nothing sent, 新建 stays on.
    page->SetItemValue("query_condition", "order_number", "XX-NONE");
    Query(*page);
    ASSERT_EQ(grid->GetItemCount(), 0);
    EXPECT_TRUE(Enabled(*page, 1900));
    page->OnCommandId(0, 1900);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/insertWMSWave").size(), 1u);
}

TEST_F(WaveBuilderTest, ClearingTheBarKeepsAskingForReviewedOrdersOnly)
{
    auto page = OpenBuilder();
    ASSERT_TRUE(page);
    page->SetItemValue("query_condition", "order_number", "EO26122800");
    page->OnCommandId(0, 1565);
    Query(*page);
    const std::string listed = fake.CallsTo("/api/queryWMSEOrder").back().json;
    EXPECT_NE(listed.find("\"wos\":\"rv\""), std::string::npos) << listed;
    EXPECT_EQ(listed.find("\"order_number\":\"EO26122800\""), std::string::npos) << listed;
    EXPECT_EQ(page->GetMainListControl()->GetItemCount(), static_cast<int>(kReviewedOrders.size()));
}

} // namespace

// Without the right to make waves the page shows no 新建, and the command from a key or a post
// sends nothing.
TEST_F(WaveBuilderTest, WithoutTheRightNoNewButtonShowsAndNoWaveGoesOut)
{
    grids.rights.children.clear();
    auto page = OpenBuilder();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->FindItemById(1900), nullptr);
    page->OnCommandId(0, 1900);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/insertWMSWave").empty());
}
