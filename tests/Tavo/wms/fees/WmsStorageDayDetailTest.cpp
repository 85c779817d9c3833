// 客户仓储费日报明细 on the fake service: the day and customer of the row asked for, the warehouse
// only when it is a positive id, the path by right, and the further chunks of 40 after a first
// reply of 100, stopping at a short reply.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/fees/WmsFeeSample.h"

#include "Tavo/wms/fees/storage/RZWMSStorageFeeDayDetailDlg.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

class WmsStorageDayDetailTest : public WmsFeeTest
{
  protected:
    // A null warehouse leaves the record without the field, while "0" sets it to an id that is not
    // positive; the cases use both, and neither may be sent. The day, customer and warehouse are
    // set before Create, as the query on opening reads them.
    std::unique_ptr<CRZWMSStorageFeeDayDetailDlg> OpenDetail(const char* warehouse)
    {
        auto detail = std::make_unique<CRZWMSStorageFeeDayDetailDlg>(&host);
        detail->m_day = "2024-03-05";
        detail->m_customerName = "A";
        if (warehouse != nullptr)
            detail->m_record.SetValue("warehouse_id", warehouse);
        detail->SetDialogSize(1200, 800);
        EXPECT_TRUE(detail->Create(CRZBaseDlg::kEmptyTemplate, &host));
        return detail;
    }
};

TEST_F(WmsStorageDayDetailTest, TheRowsDayAndCustomerAreAskedOnTheRightsPath)
{
    // The right alone decides the path, and the warehouse alone decides whether an id is sent.
    const struct {
        const char* right;
        const char* warehouse;
        const char* path;
        const char* sentWarehouse;
    } cases[] = {{nullptr, "301", "/api/v1/wms/stock/snapshot/query", "301"},
                 {"wms_day_stock_query", "0", "/api/v1/wms/day/stock/query", ""},
                 {nullptr, nullptr, "/api/v1/wms/stock/snapshot/query", ""}};
    for (const auto& c : cases) {
        // Cleared each round, or the right granted in the second case would still steer the third
        // to the other path.
        fees.rights.Clear();
        if (c.right != nullptr)
            fees.Grant(c.right);
        // The first and third cases share a path. Without this count the third would be satisfied
        // by the first one's request and would read its warehouse, 301.
        const size_t before = fake.CallsTo(c.path).size();
        auto detail = OpenDetail(c.warehouse);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return fake.CallsTo(c.path).size() > before; }, 10000))
            << c.path;
        // Both ends of the range are the row's day, so the query covers that single day.
        EXPECT_EQ(SentField(c.path, "rz_start_date"), "2024-03-05");
        EXPECT_EQ(SentField(c.path, "rz_stop_date"), "2024-03-05");
        EXPECT_EQ(SentField(c.path, "customer_name"), "A");
        EXPECT_EQ(SentField(c.path, "warehouse_id"), c.sentWarehouse) << c.path;
        EXPECT_EQ(SentField(c.path, "rows"), "100");
        detail->DestroyWindow();
    }
}

TEST_F(WmsStorageDayDetailTest, AFullFirstReplyIsFollowedByChunksOfFortyUntilAShortOne)
{
    std::vector<std::pair<int, int>> asked;
    // The service holds 170 rows: it sends what is asked for, cut to what is left after the
    // offset, and none past the end. The handler notes each request in a local that outlives the
    // page.
    fake.ServePath("/api/v1/wms/stock/snapshot/query", [&asked](const CAPPParamItem& params) {
        const int offset = std::atoi(params.GetChildValue("offset").c_str());
        const int rows = std::atoi(params.GetChildValue("rows").c_str());
        asked.emplace_back(offset, rows);
        // 170 goods rows in all.
        const int sent = std::max(0, std::min(rows, 170 - offset));
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* items = reply.AddArray("items");
        for (int n = offset; n < offset + sent; ++n) {
            CAPPParamItem* item = items->AddObject("item");
            item->AddChild("id", std::to_string(1000 + n));
            item->AddChild("number", "SP-" + std::to_string(n));
            item->AddChild("date_mark", "2024-03-05");
        }
        reply.AddChild("offset", std::to_string(offset));
        // The reply states the rows really sent, not those asked for, so a short reply can be
        // recognised.
        reply.AddChild("rows", std::to_string(sent));
        return reply.ToJson();
    });
    auto detail = OpenDetail(nullptr);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return detail->GetMainListControl() && detail->GetMainListControl()->GetItemCount() == 170; },
        10000));
    // All 170 rows may show before loading has settled; waiting here lets a needless fourth
    // request turn up in the list.
    EXPECT_TRUE(WaitUntilDone());
    // 100 rows from 0, then 40 from 100, then 40 asked from 140 with only 30 left. That short
    // reply ends the loading.
    const std::vector<std::pair<int, int>> expected = {{0, 100}, {100, 40}, {140, 40}};
    EXPECT_EQ(asked, expected);
    detail->DestroyWindow();
}

} // namespace
