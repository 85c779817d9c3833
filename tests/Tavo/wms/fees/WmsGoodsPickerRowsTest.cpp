// The two goods pickers are laid out and started from a row each: the customer-goods picker of a
// stock-in order and the stock picker of a stock-out order each ask their own path, name their
// own lists, say their own notice and give the customer's name its own width.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/fees/WmsFeeSample.h"

#include "Tavo/wms/fees/pickers/WarehouseSelectGoodsForOutDlg.h"
#include "Tavo/wms/stock/WarehouseSelectGoodsForInDlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{

using WmsGoodsPickerRowsTest = WmsFeeTest;

TEST_F(WmsGoodsPickerRowsTest, EachPickerAsksNamesAndSaysThroughItsOwnRow)
{
    struct Case {
        const char* what;
        std::function<std::unique_ptr<CWarehouseSelectGoodsDlg>()> make;
        const char* path;
        const char* otherPath;
        const char* sourceList;
        const char* chosenList;
        const char* notice;
        int nameWidth;
    };
    const Case cases[] = {
        {"stock-in goods", [&] { return std::make_unique<CWarehouseSelectGoodsForInDlg>(&host); },
         "/api/queryWMSGoods", "/api/queryWMSStock", "WAREHOUSE_SELECT_GOODS_SOURCE_LIST",
         "WAREHOUSE_SELECT_GOODS_DEST_LIST", "请挑选【物品】 到 【下面】的列表进入【入库单】", 200},
        {"stock-out stock", [&] { return std::make_unique<CWarehouseSelectGoodsForOutDlg>(&host); },
         "/api/queryWMSStock", "/api/queryWMSGoods", "WAREHOUSE_SELECT_GOODS_STOCK_SOURCE_LIST",
         "WAREHOUSE_SELECT_GOODS_STOCK_DEST_LIST", "请挑选【物品】 到 【下面】的列表进入【出库单】", 270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t asked = fake.CallsTo(c.path).size();
        const size_t others = fake.CallsTo(c.otherPath).size();
        std::unique_ptr<CWarehouseSelectGoodsDlg> picker = c.make();
        picker->customerId = "3001";
        picker->customerName = "HD";
        picker->warehouseId = "21";
        picker->SetDialogSize(1200, 900);
        ASSERT_TRUE(picker->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(platform::test::PumpUntil([&] { return fake.CallsTo(c.path).size() > asked; }, 5000));
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_EQ(fake.CallsTo(c.otherPath).size(), others);

        EXPECT_NE(picker->FindItem(c.sourceList), nullptr);
        EXPECT_NE(picker->FindItem(c.chosenList), nullptr);
        ASSERT_NE(picker->FindItem("notice"), nullptr);
        EXPECT_EQ(picker->FindItem("notice")->displayname, c.notice);
        const CControlItem* name = picker->FindItem("customer_name");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->displayname, "客户名称:");
        EXPECT_EQ(name->value_rc.Width(), c.nameWidth);
        picker->DestroyWindow();
    }
}

} // namespace
