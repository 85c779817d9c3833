// Fee entry in the cells of the transfer, order-task and transport-line lists, by clicks and
// keys: 中转记录 takes the carrier's own number typed into its cell and makes an order's total
// again from a typed fee; in 发包记录 and 运输明细 the supplier cell opens a drop-down of the
// suppliers the service answered, and the one picked goes with 费用保存.

#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace fee_cell_entry_walk
{

bool Sent(const FakeCall& call, const std::string& part)
{
    return call.json.find(part) != std::string::npos;
}

// Opens a cell's editor in place: a press on a cell without an editor selects the row, the
// next press on the cell opens its editor. Pressing the cell twice would put the caret where the
// second press landed, inside the text the editor had selected whole.
void OpenCell(Walkthrough& w, HWND grid, const std::string& rowText, const std::string& plainHeading,
              const std::string& heading)
{
    ExpectIdle(w, grid);
    w.ClickAt(w.CellOf(grid, rowText, plainHeading).Centre());
    // Apart by more than a double click's time, so that the second press is a press of its own.
    w.LetDoubleClickTimePass();
    ExpectIdle(w, grid);
    w.ClickAt(w.CellOf(grid, rowText, heading).Centre());
}

void TypeCell(Walkthrough& w, HWND grid, const std::string& rowText, const std::string& plainHeading,
              const std::string& heading, const std::string& text)
{
    OpenCell(w, grid, rowText, plainHeading, heading);
    w.Type(text);
    w.Key(VK_RETURN);
}

// Opens the supplier cell's drop-down by its key once the program is done with what opening the
// cell asked, clicks the entry and waits until the cell's box shows it; a press on another row's
// plain cell then closes the cell (Enter would move on to the next cell, far right).
void PickSupplier(Walkthrough& w, HWND grid, const std::string& rowText, const std::string& otherRowText,
                  const std::string& supplier)
{
    OpenCell(w, grid, rowText, "司机", "供应商");
    HWND page = w.Root(grid);
    const Spot cell = w.CellOf(grid, rowText, "供应商");
    const auto taken = [&] {
        for (const Spot& spot : w.Texts())
            if (spot.text == supplier && spot.window != nullptr && w.Root(spot.window) == page &&
                spot.Centre().y >= cell.box.top && spot.Centre().y <= cell.box.bottom &&
                spot.box.left >= cell.box.left - 4 && spot.box.left < cell.box.right)
                return true;
        return false;
    };
    EXPECT_TRUE(w.WaitUntilDone()) << "the supplier cell stays busy";
    w.Key(VK_DOWN);
    Spot entry;
    (void)w.WaitFor([&] {
        for (const Spot& spot : w.Texts())
            if (spot.text == supplier && spot.window != nullptr && w.Root(spot.window) != page) {
                entry = spot;
                return true;
            }
        return false;
    });
    if (entry)
        w.ClickAt(entry.Centre());
    if (!entry || !w.WaitFor(taken)) {
        w.SavePng(page, "fee-cell-no-supplier");
        ADD_FAILURE() << "the supplier cell does not take " << platform::GbkToUtf8String(supplier);
        return;
    }
    w.LetDoubleClickTimePass();
    w.ClickAt(w.CellOf(grid, otherRowText, "司机").Centre());
}

void OpenFeeEntry(Walkthrough& w, HWND grid)
{
    HWND page = w.Root(grid);
    w.Click("费用录入", page);
    ExpectIdle(w, grid);
    EXPECT_TRUE(w.Enabled(w.Expect("费用保存", page)));
}

// Shows: 中转记录's grid takes a carrier's number typed in its cell and totals a typed fee
TEST(FeeCellEntryWalk, TheTransferListTakesTheCarriersNumberAndTotalsATypedFee)
{
    // Wide enough for the fee columns and the carrier's number after the parties.
    Walkthrough walk(5600, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.Service().WithholdRight("rz_transfer_order_out");
        w.Service().WithholdRight("rz_transfer_order_self");
        w.LogIn("dispatcher");
        w.OpenTile("中转记录");
        HWND grid = w.Grid("ZZ2612170001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 6);
        OpenFeeEntry(w, grid);

        // ZZ2612170002: freight 320, delivery 20, pickup 15, loading 10, unloading 10 (375.00).
        TypeCell(w, grid, "ZZ2612170002", "所属网点", "运费", "330");
        w.ExpectInRow(grid, RowOf(w, grid, "ZZ2612170002"), "385");
        TypeCell(w, grid, "ZZ2612170002", "所属网点", "送货费", "25.5");
        w.ExpectInRow(grid, RowOf(w, grid, "ZZ2612170002"), "390.5");
        TypeCell(w, grid, "ZZ2612170002", "所属网点", "承运商单号", "YT-55012");
        w.ExpectInRow(grid, RowOf(w, grid, "ZZ2612170002"), "YT-55012");
        w.SavePng(w.Root(grid), "fee-cell-transfer");

        w.MarkCalls();
        w.Click("费用保存", w.Root(grid));
        const FakeCall saved = w.ExpectCall("/api/updateRZTransferOrder");
        for (const char* part : {R"("id":"75002")", R"("freight":"330")", R"("delivery_fee":"25.5")",
                                 R"("total_fee":"390.5")", R"("carrier_number":"YT-55012")"})
            EXPECT_TRUE(Sent(saved, part)) << part << "\n" << saved.json;
        EXPECT_FALSE(Sent(saved, R"("id":"75001")")) << saved.json;
    });
}

// Shows: 发包记录's grid takes the 供应商 picked in its cell
TEST(FeeCellEntryWalk, AnOrderTaskTakesTheSupplierPickedInItsCell)
{
    Walkthrough walk(3400, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("tmsclerk");
        w.MarkCalls();
        w.OpenTile("发包记录");
        (void)w.ExpectCall("/api/queryRZSupplier");
        HWND grid = w.Grid("浙A·5001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 8);
        OpenFeeEntry(w, grid);

        PickSupplier(w, grid, "浙A·5002", "浙A·5004", "上海申联物流有限公司");
        w.ExpectInRow(grid, RowOf(w, grid, "浙A·5002"), "上海申联物流有限公司");
        w.SavePng(w.Root(grid), "fee-cell-order-task");

        w.MarkCalls();
        w.Click("费用保存", w.Root(grid));
        const FakeCall saved = w.ExpectCall("/api/v1/OrderTask/fee/update");
        EXPECT_TRUE(Sent(saved, R"("id":"57002")")) << saved.json;
        EXPECT_TRUE(SendsText(saved, "\"supplier\":\"上海申联物流有限公司\"")) << saved.json;
        EXPECT_FALSE(Sent(saved, R"("id":"57001")")) << saved.json;
    });
}

// Two tiles carry this caption: the waybills loaded on trucks come first, the lines of the
// transports after them.
HWND OpenTransportLines(Walkthrough& w)
{
    w.Click("三");
    Spot tile;
    for (const Spot& spot : w.Texts()) {
        if (spot.text != "运输明细")
            continue;
        if (!tile || spot.box.top > tile.box.top ||
            (spot.box.top == tile.box.top && spot.box.left > tile.box.left))
            tile = spot;
    }
    EXPECT_TRUE(tile);
    w.ClickAt(tile.Centre());
    return w.Grid("TO2612180101");
}

// Shows: 运输明细's grid takes the 供应商 picked in its cell
TEST(FeeCellEntryWalk, ATransportLineTakesTheSupplierPickedInItsCell)
{
    Walkthrough walk(3400, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("tmsclerk");
        w.MarkCalls();
        HWND grid = OpenTransportLines(w);
        ASSERT_NE(grid, nullptr);
        (void)w.ExpectCall("/api/queryRZSupplier");
        w.ExpectRows(grid, 6);
        OpenFeeEntry(w, grid);

        PickSupplier(w, grid, "TO2612180103", "TO2612180101", "金华速达货运代理部");
        w.ExpectInRow(grid, RowOf(w, grid, "TO2612180103"), "金华速达货运代理部");
        w.SavePng(w.Root(grid), "fee-cell-transport-line");

        w.MarkCalls();
        w.Click("费用保存", w.Root(grid));
        const FakeCall saved = w.ExpectCall("/api/v1/transport/fee/update");
        EXPECT_TRUE(Sent(saved, R"("id":"87103")")) << saved.json;
        EXPECT_TRUE(SendsText(saved, "\"supplier\":\"金华速达货运代理部\"")) << saved.json;
        EXPECT_FALSE(Sent(saved, R"("id":"87101")")) << saved.json;
    });
}

} // namespace fee_cell_entry_walk
