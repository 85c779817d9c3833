// 修改库存 on the fake service: the row's batch and pallet as the new ones and the count time now,
// 保存 only once a count comes to a stock, new_stock from package and loose counts by the stock
// meter, the warehouse and purchase-sales-stock requests naming their stock row, and the close
// after a good save only.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/fees/WmsFeeSample.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/fees/WmsFeeCreators.h"
#include "Tavo/wms/fees/stock/WarehouseModifyStockDlg.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

class WmsModifyStockTest : public WmsFeeTest
{
  protected:
    // The dialog as the stock-count page opens it for a row (pss: the purchase-sales-stock page).
    std::unique_ptr<CMyDialog> OpenCount(bool pss,
                                         std::initializer_list<std::pair<const char*, const char*>> row)
    {
        RegisterWmsFeeCreators();
        DialogOpenArgs args;
        args.owner = &host;
        args.width = 700;
        args.height = 640;
        args.options = pss ? 1U : 0U;
        for (const auto& [name, value] : row)
            args.SetField(name, value);
        // A row of the warehouse's stock, or of the purchase-sales-stock for that variant.
        args.SetField("wms_goods_stock_id", pss ? "95101" : "8101");
        args.SetField("id", "");
        args.SetField("new_batch", "B2611");
        args.SetField("new_pallet_number", "P-07");
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CWarehouseModifyStockDlg", args);
        EXPECT_NE(made, nullptr);
        if (made) {
            EXPECT_TRUE(made->Create(CRZBaseDlg::kEmptyTemplate, &host));
        }
        return made;
    }
    static CString Value(CMyDialog& count, const char* name)
    {
        return count.GetItemValue(count.m_tableName, name);
    }
    static void Type(CMyDialog& count, const char* name, const char* text)
    {
        CControlItem* item = count.FindItemIn(count.m_tableName, name);
        ASSERT_NE(item, nullptr) << name;
        item->SetValue(platform::GbkToUtf8String(text).c_str());
        count.OnItemModified(EN_CHANGE, item->id);
    }
};

} // namespace

TEST_F(WmsModifyStockTest, TheRowOpensWithItsBatchAndPalletAndSaveWaitsForACount)
{
    auto count = OpenCount(false, {{"batch", "B2611"},
                                   {"pallet_number", "P-07"},
                                   {"stock", "40"},
                                   {"stock_meter", "piece"},
                                   {"number", "SP-1001"}});
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(Value(*count, "new_batch"), "B2611");
    EXPECT_EQ(Value(*count, "new_pallet_number"), "P-07");
    EXPECT_EQ(Value(*count, "op_time").GetLength(), 19);
    EXPECT_TRUE(Value(*count, "new_stock").IsEmpty());
    EXPECT_FALSE(Enabled(*count, 1901));
    EXPECT_TRUE(Enabled(*count, 1936));
    Type(*count, "new_stock", "38");
    EXPECT_TRUE(Enabled(*count, 1901));
    Type(*count, "new_stock", "");
    EXPECT_FALSE(Enabled(*count, 1901));
    count->DestroyWindow();
}

TEST_F(WmsModifyStockTest, PackageAndLooseCountsMakeTheStockByTheStockMeter)
{
    fees.options.packageBulk = true;
    const struct {
        const char* meter;
        const char* packages;
        const char* loose;
        const char* stock; // empty: no stock, and nothing may be saved
    } cases[] = {
        {"piece", "3", "5", "41"},
        // A package count is whole, rounded half up.
        {"piece", "2.5", "0", "36"},
        {"weight", "2", "1.5", "51.5"},
        {"volume", "4", "0", "2"},
        {"box", "3", "5", ""},
    };
    for (const auto& c : cases) {
        auto count = OpenCount(false, {{"stock_meter", c.meter},
                                       {"package_piece", "12"},
                                       {"package_weight", "25"},
                                       {"package_volume", "0.5"},
                                       {"stock", "40"}});
        ASSERT_NE(count, nullptr);
        Type(*count, "new_package_stock", c.packages);
        Type(*count, "new_bulk_stock", c.loose);
        EXPECT_EQ(Value(*count, "new_stock"), c.stock) << c.meter << " " << c.packages;
        // A count that comes to no stock is not sent.
        EXPECT_EQ(Enabled(*count, 1901), *c.stock != '\0') << c.meter;
        Type(*count, "new_package_stock", "");
        Type(*count, "new_bulk_stock", "");
        EXPECT_TRUE(Value(*count, "new_stock").IsEmpty()) << c.meter;
        EXPECT_FALSE(Enabled(*count, 1901)) << c.meter;
        count->DestroyWindow();
    }
}

TEST_F(WmsModifyStockTest, EachVariantPostsToItsPathNamingTheStockRowAndClosesOnlyWhenSaved)
{
    const struct {
        bool pss;
        const char* path;
        const char* stockId;
        const char* party;
        const char* place;
    } cases[] = {
        {false, "/api/modifyStock", "wms_goods_stock_id=8101", "customer_name=", "warehouse_location_code="},
        {true, "/api/v1/pss/modify", "pss_goods_stock_id=95101", "supplier_name=", "lc="}};
    for (const auto& c : cases) {
        auto count = OpenCount(c.pss, {{"stock_meter", "piece"},
                                       {"stock", "40"},
                                       {"customer_name", "x"},
                                       {"supplier_name", "y"},
                                       {"warehouse_location_code", "A-01"},
                                       {"lc", "A-01"}});
        ASSERT_NE(count, nullptr);
        Type(*count, "new_stock", "38");
        Type(*count, "m_remark", "月底盘点");
        count->SaveForm(0, 1901);
        ASSERT_TRUE(AwaitPost(c.path)) << c.path;
        const SentItems sent = ItemsSentTo(c.path);
        ASSERT_EQ(sent.size(), 1u);
        const auto has = [&](const std::string& prefix) {
            return std::any_of(sent[0].begin(), sent[0].end(),
                               [&](const std::string& f) { return f.rfind(prefix, 0) == 0; });
        };
        EXPECT_TRUE(has(c.stockId)) << c.path;
        EXPECT_TRUE(has("new_stock=38")) << c.path;
        EXPECT_TRUE(has(c.party)) << c.path;
        EXPECT_TRUE(has(c.place)) << c.path;
        EXPECT_TRUE(has("m_remark=" + platform::GbkToUtf8String("月底盘点")));
        EXPECT_FALSE(has("id=")) << c.path;
        // A good save ends the dialog.
        EXPECT_TRUE(platform::test::PumpUntil([&] { return !count->m_editModify; }, 5000));
        count->DestroyWindow();
    }
    // A refused save keeps the dialog in edit mode with its values.
    fake.WithholdRight("wms_take_stock");
    auto refused = OpenCount(false, {{"stock_meter", "piece"}, {"stock", "40"}});
    ASSERT_NE(refused, nullptr);
    Type(*refused, "new_stock", "38");
    CatchWarning();
    refused->SaveForm(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/modifyStock", 2));
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(refused->m_editModify);
    EXPECT_EQ(Value(*refused, "new_stock"), "38");
    platform::test::ClearModalScript();
    refused->DestroyWindow();
}
