// 回单管理 of the fleet group: the dispatch orders' receipts listed; the current one signed through
// the signing dialog and shown signed; the ticked ones verified only where they went through a
// step, and a verified one taken back.

#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/NthTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace fleet_receipts_walk
{

// The fleet manager's menu has one 回单管理, the fleet's.
constexpr size_t kFleetReceiptTile = 0;

void TickOnly(Walkthrough& w, HWND grid, std::initializer_list<const char*> numbers)
{
    for (size_t row = 0; row < w.Rows(grid).size(); ++row) {
        bool wanted = false;
        for (const char* number : numbers)
            wanted = wanted || w.Rows(grid)[row].Has(number);
        if (w.RowTicked(grid, row) != wanted)
            w.TickRow(grid, row);
        w.ExpectTicked(grid, row, wanted);
    }
}

// Shows: the fleet's 回单管理 signs the current receipt, verifies ticked ones and takes a verification back
TEST(FleetReceiptsWalk, ReceiptsAreSignedVerifiedByTheirFlagsAndTakenBack)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenNthTile(w, "回单管理", kFleetReceiptTile);
        w.Expect("回单信息表:");
        HWND grid = w.Grid("PC2612180001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 4);
        w.ExpectInRow(grid, RowOf(w, grid, "PC2612180002"), "张海燕");
        w.SavePng(w.Root(grid), "fleet-receipts");

        // The current receipt signed alone: the signing dialog, then the step on the dispatch path.
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "PC2612180001");
        w.MarkCalls();
        w.Click("签收", w.Root(grid));
        HWND dialog = w.ExpectWindow("回单签收");
        w.TypeInto("签收人:", "何伟");
        w.SavePng(dialog, "fleet-receipt-sign");
        w.Click("确定", dialog);
        const FakeCall sign = w.ExpectCall("/api/signedDispatchReceipt");
        EXPECT_NE(sign.json.find(R"("id":"73001")"), std::string::npos) << sign.json;
        EXPECT_NE(sign.json.find(FleetUtf8(u8R"("receipt_signer":"何伟")")), std::string::npos) << sign.json;
        w.ExpectInRow(grid, RowOf(w, grid, "PC2612180001"), "已签收");

        // 审核 of every receipt: only the signed ones that are not yet verified go.
        ExpectIdle(w, grid);
        TickOnly(w, grid, {"PC2612180001", "PC2612180002", "PC2612170015", "PC2612140009"});
        w.MarkCalls();
        w.Click("审核", w.Root(grid));
        const FakeCall verify = w.ExpectCall("/api/verifyDispatchReceipt");
        EXPECT_NE(verify.json.find(R"("id":"73001")"), std::string::npos) << verify.json;
        EXPECT_NE(verify.json.find(R"("id":"73002")"), std::string::npos) << verify.json;
        EXPECT_EQ(verify.json.find(R"("id":"73003")"), std::string::npos) << verify.json;
        EXPECT_EQ(verify.json.find(R"("id":"73008")"), std::string::npos) << verify.json;

        // 取消审核 of the receipt verified before.
        ExpectIdle(w, grid);
        TickOnly(w, grid, {"PC2612170015"});
        w.MarkCalls();
        w.Click("取消审核", w.Root(grid));
        const FakeCall unverify = w.ExpectCall("/api/unverifyDispatchReceipt");
        EXPECT_NE(unverify.json.find(R"("id":"73003")"), std::string::npos) << unverify.json;
        w.SavePng(w.Root(grid), "fleet-receipts-after");
    });
}

} // namespace fleet_receipts_walk
