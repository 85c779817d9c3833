// 分流支核销 and 分流收核销: the distribution fees of both sides; on the paying side 删除 takes
// only the checked fees neither verified nor closed, and the centre's side, which has no 删除,
// writes a fee off from its row menu and books it once.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/support/FakeServiceWriteOffLists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace write_off_list_distribution_walk
{

// Puts the whole menu into one line for failure messages, each item in brackets and the greyed
// ones marked, so "[a][b (grey)]" for two items; no items give an empty string. The item texts are
// GBK and become UTF-8 here.
std::string DistributionMenuText(const std::vector<platform::test::MenuItemSpot>& items)
{
    std::string shown;
    for (const auto& item : items)
        shown += "[" + platform::GbkToUtf8String(item.text) + (item.enabled ? "" : " (grey)") + "]";
    return shown;
}

// Shows: 分流支核销 deletes only open fees; 分流收核销 writes a fee off from its row menu
TEST(WriteOffListDistributionWalk, PayingSideDeletesOnlyOpenFeesAndTheCentresSideWritesOneOff)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "分流支核销");
        HWND grid = w.Grid("HZ2612100021");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 4);
        for (const char* shown : {"受理时间从", "发货单位:", "运单列表:", "宁波港丰五金", "删除"})
            w.Expect(shown, w.Root(grid));
        ExpectIdle(w, grid);
        // Both sides ask the same address, so only the path in the request tells them apart: "out"
        // here, "in" for the centre's list further down. back() takes the latest of these queries.
        EXPECT_NE(w.Service().CallsTo("/api/queryRZDistributionFinance").back().json.find("fee|finance|out"),
                  std::string::npos);
        w.SavePng(w.Root(grid), "write-off-distribution-paying");

        // Three rows are ticked, yet the question that follows must count one record: the page
        // leaves the other two out before it asks.
        for (const char* number : {"HZ2612100021", "HZ2612110022", "HZ2612120023"})
            w.TickRow(grid, RowOf(w, grid, number));
        w.MarkCalls();
        w.Click("删除", w.Root(grid));
        HWND ask = w.Root(w.Expect("    您真的要删除选中的【1条】的记录吗?  删除后将不能恢复!").window);
        w.Click("是", ask);
        const FakeCall deleted = w.ExpectCall("/api/deleteRZDistributionFee");
        // The quotes belong to the search: with them "bill_id":"96951" or a longer id cannot pass
        // for this one.
        EXPECT_NE(deleted.json.find(R"("id":"96951")"), std::string::npos) << deleted.json;
        EXPECT_EQ(deleted.json.find(R"("id":"96952")"), std::string::npos) << deleted.json;
        EXPECT_EQ(deleted.json.find(R"("id":"96953")"), std::string::npos) << deleted.json;
        ExpectIdle(w, grid);
        // The request alone does not prove the deletion, so the service's records are read too:
        // the open fee is gone and a ticked one that was left out is still held.
        EXPECT_FALSE(HoldsWriteOffDocument(w.Service().RecordStore(), "96951"));
        EXPECT_TRUE(HoldsWriteOffDocument(w.Service().RecordStore(), "96952"));

        // The menu keeps its place: the tile beside the first one shows at once.
        w.Click("三");
        w.Click("分流收核销");
        HWND centre = w.Grid("HZ2612130024");
        ASSERT_NE(centre, nullptr);
        w.ExpectRows(centre, 3);
        ExpectIdle(w, centre);
        EXPECT_NE(w.Service().CallsTo("/api/queryRZDistributionFinance").back().json.find("fee|finance|in"),
                  std::string::npos);
        // One point serves both clicks: the left one makes the row current, the right one opens
        // the menu on that same row.
        const POINT at = w.Rows(centre)[RowOf(w, centre, "HZ2612130024")].cells.back().Centre();
        w.ClickAt(at);
        w.ClickAt(at, platform::test::MouseButton::Right);
        const auto items = w.MenuItems();
        std::string firstWriteOff;
        for (const auto& item : items) {
            // Takes an acting item whose text ends in 核销, which is 4 bytes in GBK: "√  到付核销" has
            // 12 bytes and the match stands at 8. The length is tested first because for a 3-byte
            // text size() - 4 wraps round to npos, which is also what rfind gives when nothing is
            // found. Items with 查看 are passed over.
            if (item.enabled && item.text.size() > 4 && item.text.rfind("核销") == item.text.size() - 4 &&
                item.text.find("查看") == std::string::npos) {
                // Kept whole, with any mark drawn before it, since the menu item is chosen by this
                // text. The first match wins, so the order of the menu decides which fee is
                // written off.
                firstWriteOff = item.text;
                break;
            }
        }
        ASSERT_FALSE(firstWriteOff.empty()) << DistributionMenuText(items);
        EXPECT_EQ(DistributionMenuText(items).find("增款"), std::string::npos) << DistributionMenuText(items);
        w.ChooseMenuItem(firstWriteOff);
        HWND dialog = w.Root(w.Expect("核销金额:").window);
        w.Expect("HZ2612130024", dialog);
        const Spot payment = w.Expect("支付方式:", dialog);
        // The point is reckoned from the caption: 140 to the right of its right edge, at its
        // middle height. A changed form layout can make it miss the drop-down.
        w.ChooseFromDropDownAt(dialog, "支付方式:", POINT{payment.box.right + 140, payment.Centre().y},
                               "现金");
        w.SavePng(dialog, "write-off-distribution-fee");
        w.MarkCalls();
        w.Click("保存", dialog);
        const FakeCall booked = w.ExpectCall("/api/insertRZDistributionVerification");
        // Only the bill is checked, not the fee type, because the item was picked by its place in
        // the menu.
        EXPECT_NE(booked.json.find(R"("bill_id":"96954")"), std::string::npos) << booked.json;
        w.ExpectGone("核销金额:");
        ExpectIdle(w, centre);
        w.SavePng(w.Root(centre), "write-off-distribution-centre");
    });
}

} // namespace write_off_list_distribution_walk

namespace write_off_list_distribution_walk
{

// Shows: 配送中心's 到付核销 tab lists its collections
TEST(WriteOffListDistributionWalk, TheCentresCollectionTabListsItsCollectionsWithTheWriteOffsOnly)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("配送中心");
        w.Click("到付核销");
        HWND grid = w.Grid("HZ2612130024");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 4);
        ExpectIdle(w, grid);
        bool asked = false;
        // Every query to this address is looked through, so the collections' one need not be the
        // last. The path needs its "collect" end, as "fee|finance|in" alone would also match the
        // centre's fee list.
        for (const FakeCall& call : w.Service().CallsTo("/api/queryRZDistributionFinance"))
            asked = asked || call.json.find("fee|finance|in|collect") != std::string::npos;
        EXPECT_TRUE(asked);
        const HWND page = w.Root(grid);
        for (const char* shown : {"受理时间从", "发货单位:", "查看", "批量核销", "核销"})
            w.Expect(shown, page);
        // The collections have no audit, closing or deletion, and no state filters.
        for (const char* absent : {"审核", "结清", "删除", "结清:"})
            EXPECT_FALSE(w.Find(absent, page)) << platform::GbkToUtf8String(absent);
        w.SavePng(page, "write-off-distribution-collections");
    });
}

} // namespace write_off_list_distribution_walk

namespace write_off_list_distribution_walk
{

// One list to try: the tile that opens it and a waybill number on one of its rows.
struct DistributionSide {
    const char* tile;
    const char* number;
};

// Shows: a double click on a distribution fee's row opens its waybill with the waybill's number
TEST(WriteOffListDistributionWalk, ADoubleClickOnAFeesRowOpensItsStoredWaybill)
{
    // Each side gets its own walkthrough and login. A failed ASSERT leaves only the lambda it
    // stands in, so the second side is still tried after the first fails.
    for (const DistributionSide& side :
         {DistributionSide{"分流支核销", "HZ2612100021"}, DistributionSide{"分流收核销", "HZ2612130024"}}) {
        SCOPED_TRACE(side.tile);
        Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
        walk.Run([&side](Walkthrough& w) {
            w.LogIn("finance");
            OpenFarTile(w, side.tile);
            HWND grid = w.Grid(side.number);
            ASSERT_NE(grid, nullptr);
            ExpectIdle(w, grid);
            const HWND page = w.Root(grid);
            w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, side.number)].cells[1].Centre());
            // The waybill's form, not the list, shows the number.
            HWND form = nullptr;
            // The list shows the number as well, so texts in its own window are skipped. The
            // number may stand inside a longer text, and form stays null until another window
            // shows it.
            EXPECT_TRUE(w.WaitFor([&] {
                for (const Spot& s : w.Texts())
                    if (w.Root(s.window) != page && s.text.find(side.number) != std::string::npos)
                        form = w.Root(s.window);
                return form != nullptr;
            })) << "no form shows the fee's waybill";
            // The EXPECT above lets the test go on after a failure, so form can still be null
            // here.
            if (form != nullptr)
                w.SavePng(form, std::string("write-off-distribution-waybill-") + side.number);
        });
    }
}

} // namespace write_off_list_distribution_walk
