// 客户合同明细: the items of all customer contracts in force in one list, each with its
// business form as a word, its part, goods and package.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace contract_items_walk
{

// Shows: 客户合同明细 lists the items of all contracts in force with their kinds as words
TEST(ContractItemsWalk, ItemsOfAllContractsAreListedWithWords)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("project3pl");
        OpenFarTile(w, "客户合同明细");
        const HWND grid = w.Grid("TH-35-0012");
        ASSERT_NE(grid, nullptr);
        // The items in force, of both sample contracts.
        const std::vector<GridRow> rows = w.ExpectRows(grid, 4);
        w.ExpectInRow(grid, RowOf(w, grid, "TH-35-0012"), "空调压缩机");
        w.ExpectInRow(grid, RowOf(w, grid, "出口零件整箱"), "40HQ");
        // Kinds as words, never the service's codes.
        for (const GridRow& row : rows) {
            for (const char* code : {"distribution", "milk_run", "ltll", "back_box", "ocean", "vehicle"})
                EXPECT_FALSE(row.Has(code)) << "a row shows the code " << code;
        }
        w.ExpectInRow(grid, RowOf(w, grid, "TH-35-0012"), "零部件");
        w.ExpectInRow(grid, RowOf(w, grid, "出口零件整箱"), "海运集装箱");
        w.SavePng(w.Root(grid), "contract-items");
    });
}

} // namespace contract_items_walk
