// The TMS contracts. 客户合同 (the second tile of that caption) lists the customer contracts;
// one opened shows its own items, an item opens with its prices, and 油价联动 shows the
// contract's oil-price ranges, where one range is taken out. 供应商合同 lists the supplier
// contracts; one opened gets a new item with range prices, saved to it and read back with the
// contract's other item, and its 油价联动 asks for and shows the supplier contract's own ranges.

#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/MenuTiles.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tms_contract_walk
{

// The row that shows the text, opened by a double click in its third cell.
void OpenRow(Walkthrough& w, HWND grid, const std::string& text)
{
    ExpectIdle(w, grid);
    const std::vector<GridRow> rows = w.Rows(grid);
    const GridRow& row = rows[RowOf(w, grid, text)];
    w.DoubleClickAt(row.cells[row.cells.size() > 2 ? 2 : 0].Centre());
}

// The contract list of the tile (the index-th of its caption), once its list came in.
HWND OpenContractList(Walkthrough& w, const std::string& caption, size_t index, const std::string& path,
                      const std::string& shown)
{
    const std::vector<Spot> tiles = MenuTilesNamed(w, caption, index);
    if (tiles.size() <= index) {
        ADD_FAILURE() << "no tile " << platform::GbkToUtf8String(caption);
        return nullptr;
    }
    w.MarkCalls();
    w.ClickAt(tiles[index].Centre());
    (void)w.ExpectCall(path);
    return w.Grid(shown);
}

// Shows: TMS 客户合同 opens with its items and range prices; 油价联动's 删除区间 takes one out
TEST(TmsContractWalk, ACustomerContractShowsItsItemsItsPricesAndItsOilPriceRanges)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("tmsclerk");
        HWND contracts = OpenContractList(w, "客户合同", 0, "/api/v1/queryCustomerContract", "2026-06-01");
        ASSERT_NE(contracts, nullptr);
        w.ExpectRows(contracts, 5);
        // States as words.
        w.ExpectInRow(contracts, RowOf(w, contracts, "2026-01-01"), "有效");
        w.ExpectInRow(contracts, RowOf(w, contracts, "2027-06-30"), "待审批");
        w.SavePng(w.Root(contracts), "tms-customer-contracts");

        // The contract in force with its own two items.
        w.MarkCalls();
        OpenRow(w, contracts, "2026-01-01");
        HWND editor = w.Root(w.Expect("客户合同信息").window);
        ASSERT_NE(editor, nullptr);
        const FakeCall itemQuery = w.ExpectCall("/api/v1/queryCustomerContractItem");
        EXPECT_NE(itemQuery.json.find(R"("contract_id":"6101")"), std::string::npos) << itemQuery.json;
        HWND items = w.Grid("TH-AC-35");
        ASSERT_NE(items, nullptr);
        w.ExpectRows(items, 2);
        w.ExpectInRow(items, RowOf(w, items, "TH-WM-70"), "洗衣机");
        EXPECT_FALSE(w.Find("9.6米厢式", editor)) << "another contract's item shows";
        w.Expect("杭州天禾电器有限公司", editor);
        w.SavePng(editor, "tms-customer-contract");

        // An item with range prices opens with them.
        w.MarkCalls();
        OpenRow(w, items, "TH-WM-70");
        HWND item = w.Root(w.Expect("合同明细").window);
        ASSERT_NE(item, nullptr);
        (void)w.ExpectCall("/api/v1/queryCustomerContractItem");
        w.Expect("区间单价", item);
        w.Expect("110", item);
        w.Expect("XQB70", item);
        w.SavePng(item, "tms-customer-contract-item");
        w.Click("退出", item);
        w.ExpectGone("合同明细");

        // 油价联动: the contract's three ranges, each with the oil price between its operators.
        w.MarkCalls();
        w.Click("油价联动", editor);
        HWND ranges = w.Root(w.Expect("油价联动管理").window);
        ASSERT_NE(ranges, nullptr);
        const FakeCall rangeQuery = w.ExpectCall("/api/queryOilLink");
        for (const char* field : {R"("contract_id":"6101")", R"("type":"customer")"})
            EXPECT_NE(rangeQuery.json.find(field), std::string::npos) << field << rangeQuery.json;
        HWND rangeGrid = w.Grid("0.98");
        ASSERT_NE(rangeGrid, nullptr);
        const std::vector<GridRow> rows = w.ExpectRows(rangeGrid, 3);
        for (const GridRow& row : rows)
            EXPECT_TRUE(row.Has("油价"));
        w.ExpectInRow(rangeGrid, RowOf(w, rangeGrid, "0.98"), "<=");
        w.SavePng(ranges, "tms-customer-oil-ranges");

        // The open-ended top range taken out.
        FleetClickRow(w, rangeGrid, "1.03");
        w.MarkCalls();
        w.Click("删除区间", ranges);
        const Spot question = ExpectTextHolding(w, "您真的要删除该条记录吗?");
        ASSERT_TRUE(question);
        w.Click("是", w.Root(question.window));
        const FakeCall removed = w.ExpectCall("/api/deleteOilLink");
        EXPECT_NE(removed.json.find(R"("id":"9303")"), std::string::npos) << removed.json;
        EXPECT_EQ(removed.json.find("9301"), std::string::npos) << removed.json;
        w.ExpectGone("1.03", rangeGrid);
        w.Click("退出", ranges);
        w.ExpectGone("油价联动管理");
        w.Click("退出", editor);
        w.ExpectGone("客户合同信息");
    });
}

// Shows: 供应商合同 gets an item priced by ranges and shows its own oil-price ranges
TEST(TmsContractWalk, ASupplierContractGetsARangePricedItemAndShowsItsOwnOilPriceRanges)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("tmsclerk");
        HWND contracts =
            OpenContractList(w, "供应商合同", 0, "/api/v1/queryCarrierContract", "浙江顺程物流有限公司");
        ASSERT_NE(contracts, nullptr);
        w.ExpectRows(contracts, 5);
        w.ExpectInRow(contracts, RowOf(w, contracts, "2026-01-01"), "有效");
        w.SavePng(w.Root(contracts), "tms-supplier-contracts");

        // The supplement waiting for approval (a verified contract stays locked) with its item.
        w.MarkCalls();
        OpenRow(w, contracts, "2027-06-30");
        HWND editor = w.Root(w.Expect("承运商合同信息").window);
        ASSERT_NE(editor, nullptr);
        const FakeCall itemQuery = w.ExpectCall("/api/v1/queryCarrierContractItem");
        EXPECT_NE(itemQuery.json.find(R"("contract_id":"6203")"), std::string::npos) << itemQuery.json;
        HWND items = w.Grid("整车");
        ASSERT_NE(items, nullptr);
        w.ExpectRows(items, 1);
        EXPECT_FALSE(w.Find("TH-AC-35", editor)) << "another contract's item shows";

        // A new item priced by ranges: the price captions follow the quotation method.
        w.Click("添加", editor);
        HWND item = w.Root(w.Expect("合同明细").window);
        ASSERT_NE(item, nullptr);
        w.ChooseFromDropDown(item, "业务类型:", "零担");
        w.ChooseFromDropDown(item, "计费方式:", "按重量");
        w.TypeInto("货物编码:", "TH-FR-12");
        w.TypeInto("名称:", "冷柜");
        w.ChooseFromDropDown(item, "报价方式:", "区间单价");
        w.Expect("区间价1:", item);
        w.TypeInto("区间1", "0");
        w.TypeInto("区间2", "5");
        w.TypeInto("区间价1:", "0.9");
        w.TypeInto("区间价2:", "0.75");
        w.SavePng(item, "tms-supplier-contract-new-item");
        w.MarkCalls();
        w.Click("保存", item);
        const FakeCall inserted = w.ExpectCall("/api/v1/insertCarrierContractItem");
        for (const char* field :
             {R"("contract_id":"6203")", R"("b_t":"l")", R"("price_type":"weight")", R"("q_type":2)",
              R"("goods_code":"TH-FR-12")", R"("range2":5)", R"("price1":0.9)", R"("price2":0.75)"})
            EXPECT_NE(inserted.json.find(field), std::string::npos) << field << inserted.json;
        w.Click("退出", item);
        w.ExpectGone("合同明细");

        // The contract's items read again hold the one saved beside the one it had.
        w.MarkCalls();
        w.Click("刷新", editor);
        const FakeCall reread = w.ExpectCall("/api/v1/queryCarrierContractItem");
        EXPECT_NE(reread.json.find(R"("contract_id":"6203")"), std::string::npos) << reread.json;
        w.ExpectRows(items, 2);
        w.ExpectInRow(items, RowOf(w, items, "TH-FR-12"), "冷柜");

        // 油价联动 of a supplier contract asks for the supplier contract's ranges, not for a
        // customer contract's of the same number.
        w.MarkCalls();
        w.Click("油价联动", editor);
        HWND ranges = w.Root(w.Expect("油价联动管理").window);
        ASSERT_NE(ranges, nullptr);
        const FakeCall rangeQuery = w.ExpectCall("/api/queryOilLink");
        for (const char* field : {R"("contract_id":"6203")", R"("type":"carrier")"})
            EXPECT_NE(rangeQuery.json.find(field), std::string::npos) << field << rangeQuery.json;
        HWND rangeGrid = w.Grid("0.97");
        ASSERT_NE(rangeGrid, nullptr);
        w.ExpectRows(rangeGrid, 2);
        w.SavePng(ranges, "tms-supplier-oil-ranges");
        w.Click("退出", ranges);
        w.ExpectGone("油价联动管理");
        w.Click("退出", editor);
        w.ExpectGone("承运商合同信息");
    });
}

} // namespace tms_contract_walk
