// 中转记录 worked by clicks: a freight typed into an order's cell goes with 费用保存 for that
// order alone, with the order's other fees as they were; a working order arrives through the arrival dialog
// and its arrival is taken back; and each of the six receipt steps of 回单管理 goes for the order whose
// receipt allows it, the drop-down following the receipt's new state.

#include "tests/walkthrough/TransferListWalkSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace transfer_list_actions_walk
{

// Wide enough for the fee columns, which follow the parties, receipts and settlement columns.
constexpr int kFeeScreenWidth = 5600;

bool Sent(const FakeCall& call, const char* part)
{
    return call.json.find(part) != std::string::npos;
}

bool ToolOn(Walkthrough& w, HWND page, const std::string& caption)
{
    return w.Enabled(w.Expect(caption, page));
}

// The receipt steps in the drop-down's order.
enum ReceiptEntry { kSign, kUnsign, kHandIn, kUnhandIn, kReceive, kUnreceive, kReceiptEntries };

// Opens 回单管理 over the current order and returns its six entries, separators left out.
std::vector<platform::test::MenuItemSpot> OpenReceipts(Walkthrough& w, HWND page)
{
    w.Click("回单管理", page);
    std::vector<platform::test::MenuItemSpot> items;
    (void)w.WaitFor([&] {
        items = w.MenuItems();
        return items.size() == kReceiptEntries;
    });
    EXPECT_EQ(items.size(), static_cast<size_t>(kReceiptEntries));
    items.resize(kReceiptEntries);
    return items;
}

std::vector<bool> EnabledOf(const std::vector<platform::test::MenuItemSpot>& items)
{
    std::vector<bool> enabled;
    for (const auto& item : items)
        enabled.push_back(item.enabled);
    return enabled;
}

// Shows: 中转记录's 费用录入 takes freight and delivery fee, totals follow; 费用保存 sends that order alone
TEST(TransferListActionsWalk, TypedFeesAreSavedForTheirOrderAlone)
{
    Walkthrough walk(kFeeScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenAllTransfers(w);
        ASSERT_NE(grid, nullptr);
        HWND page = w.Root(grid);
        EXPECT_TRUE(ToolOn(w, page, "费用录入"));
        EXPECT_FALSE(ToolOn(w, page, "费用保存"));

        w.Click("费用录入", page);
        ExpectIdle(w, grid);
        EXPECT_FALSE(ToolOn(w, page, "费用录入"));
        EXPECT_TRUE(ToolOn(w, page, "费用保存"));
        // ZZ2612170002 goes out at 320 freight.
        w.TypeInCell(grid, "ZZ2612170002", "运费", "330");
        w.ExpectInRow(grid, RowOf(w, grid, "ZZ2612170002"), "330");
        w.SavePng(page, "transfer-list-fees");

        w.MarkCalls();
        w.Click("费用保存", page);
        const FakeCall saved = w.ExpectCall("/api/updateRZTransferOrder");
        for (const char* part : {R"("id":"75002")", R"("freight":"330")", R"("carrier_number":"CN880101")",
                                 R"("department_id":"12")"})
            EXPECT_TRUE(Sent(saved, part)) << part << "\n" << saved.json;
        // Only the order typed into goes.
        for (const char* other : {R"("id":"75001")", R"("id":"75003")", R"("id":"75004")"})
            EXPECT_FALSE(Sent(saved, other)) << other << "\n" << saved.json;
        ExpectIdle(w, grid);
        EXPECT_TRUE(ToolOn(w, page, "费用录入"));
        EXPECT_FALSE(ToolOn(w, page, "费用保存"));
    });
}

// Shows: 中转记录's 到货确认 and 取消到货 go through their dialogs
TEST(TransferListActionsWalk, AWorkingOrderArrivesAndItsArrivalIsTakenBack)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenAllTransfers(w);
        ASSERT_NE(grid, nullptr);
        HWND page = w.Root(grid);

        ClickOrder(w, grid, "ZZ2612170002");
        EXPECT_TRUE(ToolOn(w, page, "到货确认"));
        EXPECT_FALSE(ToolOn(w, page, "取消到货"));
        w.MarkCalls();
        w.Click("到货确认", page);
        HWND arrival = w.Root(w.Expect("到货日期:").window);
        ASSERT_NE(arrival, page);
        w.Expect("ZZ2612170002", arrival);
        w.SavePng(arrival, "transfer-list-arrival");
        w.Click("确定", arrival);
        const FakeCall arrived = w.ExpectCall("/api/arrivedRZTransferOrder");
        EXPECT_TRUE(Sent(arrived, R"("75002")")) << arrived.json;
        EXPECT_FALSE(Sent(arrived, R"("75001")")) << arrived.json;
        w.ExpectInRow(grid, RowOf(w, grid, "ZZ2612170002"), "已到达");

        ClickOrder(w, grid, "ZZ2612170002");
        EXPECT_FALSE(ToolOn(w, page, "到货确认"));
        EXPECT_TRUE(ToolOn(w, page, "取消到货"));
        w.MarkCalls();
        w.Click("取消到货", page);
        HWND undo = w.ExpectWindow("取消到货确认");
        ASSERT_NE(undo, nullptr);
        w.Expect("ZZ2612170002", undo);
        w.Click("确定", undo);
        const FakeCall unarrived = w.ExpectCall("/api/unarrivedRZTransferOrder");
        EXPECT_TRUE(Sent(unarrived, R"("75002")")) << unarrived.json;
        w.ExpectInRow(grid, RowOf(w, grid, "ZZ2612170002"), "运输中");
        ClickOrder(w, grid, "ZZ2612170002");
        EXPECT_TRUE(ToolOn(w, page, "到货确认"));
    });
}

// Shows: 中转记录 → 回单管理 signs, receives back, hands in and takes back receipts, each where allowed
TEST(TransferListActionsWalk, EachReceiptStepGoesForTheOrderItsReceiptAllows)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenAllTransfers(w);
        ASSERT_NE(grid, nullptr);
        HWND page = w.Root(grid);
        // Each step: the order, what the drop-down offers for it, the entry clicked, the path it
        // posts to. The steps follow one another on the receipts they leave: 75001 is signed at
        // its origin and received back, then the receipt comes off again; 75003, signed at its
        // destination, is handed in and taken back; 75004's signature is taken back.
        const struct {
            const char* number;
            const char* id;
            std::vector<bool> offered; // 签收, 取消签收, 交回, 取消交回, 收回, 取消收回
            ReceiptEntry clicked;
            const char* dialog; // the step's own dialog, confirmed; none for a step back
            const char* path;
        } steps[] = {
            {"ZZ2612170001",
             "75001",
             {true, false, false, false, false, false},
             kSign,
             "回单签收",
             "/api/signedRZTransferReceipt"},
            {"ZZ2612170001",
             "75001",
             {false, true, false, false, true, false},
             kReceive,
             "回单收回",
             "/api/recvedRZTransferReceipt"},
            {"ZZ2612170001",
             "75001",
             {false, false, false, false, false, true},
             kUnreceive,
             nullptr,
             "/api/unrecvedRZTransferReceipt"},
            {"ZZ2612170003",
             "75003",
             {false, true, true, false, false, false},
             kHandIn,
             "回单交回",
             "/api/handedRZTransferReceipt"},
            {"ZZ2612170003",
             "75003",
             {false, false, false, true, true, false},
             kUnhandIn,
             nullptr,
             "/api/unhandedRZTransferReceipt"},
            {"ZZ2612170004",
             "75004",
             {false, true, false, false, true, false},
             kUnsign,
             nullptr,
             "/api/unsignedRZTransferReceipt"},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(step.path);
            ClickOrder(w, grid, step.number);
            const auto entries = OpenReceipts(w, page);
            EXPECT_EQ(EnabledOf(entries), step.offered);
            if (step.clicked == kHandIn)
                w.SavePng(page, "transfer-list-receipt-steps");
            w.MarkCalls();
            const RECT box = entries[step.clicked].box;
            w.ClickAt(POINT{(box.left + box.right) / 2, (box.top + box.bottom) / 2});
            if (step.dialog != nullptr) {
                HWND dialog = w.ExpectWindow(step.dialog);
                ASSERT_NE(dialog, nullptr);
                w.Expect(step.number, dialog);
                if (step.clicked == kSign)
                    w.TypeInto("签收人:", "李四");
                w.Click("确定", dialog);
            }
            const FakeCall sent = w.ExpectCall(step.path);
            EXPECT_TRUE(Sent(sent, (std::string("\"") + step.id + "\"").c_str())) << sent.json;
            for (const char* other : {"75001", "75003", "75004"})
                if (std::string(other) != step.id) {
                    EXPECT_FALSE(Sent(sent, (std::string("\"") + other + "\"").c_str())) << sent.json;
                }
            ExpectIdle(w, grid);
        }
        // After the steps: 75001 back to signed, 75003 signed again, 75004 waiting.
        ClickOrder(w, grid, "ZZ2612170004");
        const auto entries = OpenReceipts(w, page);
        EXPECT_EQ(EnabledOf(entries), (std::vector<bool>{true, false, false, false, false, false}));
        w.Key(VK_ESCAPE);
    });
}

// Shows: 自营记录 lists the branch's own transfers only
TEST(TransferListActionsWalk, TheOwnBranchRecordsListTheBranchsOwnTransfersOnly)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.MarkCalls();
        w.OpenTile("自营记录");
        const FakeCall query = w.ExpectCall("/api/queryRZTransferOrder");
        EXPECT_TRUE(Sent(query, R"("out_type":"self")")) << query.json;
        HWND grid = w.Grid("ZZ2612170003");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 2);
        w.Expect("ZZ2612170005", grid);
        EXPECT_FALSE(w.Find("ZZ2612170001", grid));
    });
}

} // namespace transfer_list_actions_walk
