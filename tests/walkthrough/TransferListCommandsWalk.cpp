// 中转记录's other commands by clicks: 批量跟踪 records one tracking event for every ticked order in
// one request, with the type picked from the service's track types; 作废 and 删除, by the buttons
// and by the row menu, take an order out after their questions; the row menu's write-offs book an
// order's 到付 and 回付 through the write-off dialog; 打印 shows the listed orders in the preview
// and prints them to a PDF that reads back the same.

#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/TransferListWalkSteps.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace transfer_list_commands_walk
{

bool Sent(const FakeCall& call, const std::string& part)
{
    return call.json.find(part) != std::string::npos;
}

// The order's row menu, opened by a right click on its row.
std::vector<platform::test::MenuItemSpot> OpenRowMenu(Walkthrough& w, HWND grid, const std::string& number)
{
    ExpectIdle(w, grid);
    const POINT at = w.Rows(grid)[RowOf(w, grid, number)].cells.front().Centre();
    w.ClickAt(at);
    w.ClickAt(at, platform::test::MouseButton::Right);
    return w.MenuItems();
}

// The edit box whose top is just below the caption (a many-line box under its caption).
Spot BoxBelow(Walkthrough& w, HWND top, const std::string& caption)
{
    const Spot label = w.Expect(caption, top);
    Spot best;
    for (const Spot& box : w.EditBoxes(top))
        if (box.box.top >= label.box.top + 4 && (!best || box.box.top < best.box.top))
            best = box;
    if (!best)
        ADD_FAILURE() << "no box below " << platform::GbkToUtf8String(caption);
    return best;
}

bool ToolOn(Walkthrough& w, HWND page, const std::string& caption)
{
    return w.Enabled(w.Expect(caption, page));
}

// The items of a posted request, parsed.
std::vector<std::map<std::string, std::string>> SentItems(const FakeCall& call)
{
    CAPPParamItem sent;
    std::vector<std::map<std::string, std::string>> items;
    if (!ParseJsonText(&sent, call.json.c_str(), static_cast<int>(call.json.size())))
        return items;
    if (const CAPPParamItem* list = sent.FindChild("items")) {
        for (const auto& item : list->children) {
            std::map<std::string, std::string> fields;
            for (const auto& field : item->children)
                fields[field->name] = field->value;
            items.push_back(fields);
        }
    }
    return items;
}

// Shows: 中转记录's 批量跟踪 records one event of the picked type for every ticked order at once
TEST(TransferListCommandsWalk, TheTickedOrdersAreTrackedInOneRequestWithTheTypePicked)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenAllTransfers(w);
        ASSERT_NE(grid, nullptr);
        HWND page = w.Root(grid);
        EXPECT_FALSE(ToolOn(w, page, "批量跟踪"));
        const size_t ticked[] = {RowOf(w, grid, "ZZ2612170002"), RowOf(w, grid, "ZZ2612170004")};
        for (const size_t row : ticked) {
            w.TickRow(grid, row);
            w.ExpectTicked(grid, row);
        }
        EXPECT_TRUE(ToolOn(w, page, "批量跟踪"));

        // 取消 leaves the orders untracked.
        w.Click("批量跟踪", page);
        HWND dialog = w.Root(w.Expect("跟踪类型:").window);
        ASSERT_NE(dialog, page);
        w.Expect("运输跟踪信息", dialog);
        w.Click("取消", dialog);
        w.ExpectGone("跟踪类型:");
        EXPECT_TRUE(w.Service().CallsTo("/api/insertTrack").empty());

        w.Click("批量跟踪", page);
        dialog = w.Root(w.Expect("跟踪类型:").window);
        ASSERT_NE(dialog, page);
        // The type starts at the hand-entered note; the service's types are offered.
        w.Expect("跟踪", dialog);
        w.ChooseFromDropDown(dialog, "跟踪类型:", "在途");
        w.Expect("在途", dialog);
        // By hand: the description holds the typed text alone, without the time written first.
        w.Click("手工输入", dialog);
        w.TypeIntoBox(BoxBelow(w, dialog, "描述:"), "途经嘉兴服务区");
        w.SavePng(dialog, "transfer-list-batch-track");
        w.MarkCalls();
        w.Click("确定", dialog);
        const FakeCall sent = w.ExpectCall("/api/insertTrack");
        w.ExpectGone("跟踪类型:");
        const auto items = SentItems(sent);
        ASSERT_EQ(items.size(), 2u) << sent.json;
        std::vector<std::string> orders;
        for (const auto& item : items) {
            orders.push_back(item.at("order_id"));
            EXPECT_EQ(item.at("order_type"), "transfer");
            EXPECT_EQ(item.at("op_type"), "transit");
            EXPECT_EQ(platform::Utf8ToGbkString(item.at("descr")), "途经嘉兴服务区");
            EXPECT_EQ(item.at("op_time").size(), 19u) << item.at("op_time");
        }
        EXPECT_EQ(orders, (std::vector<std::string>{"75002", "75004"}));
        EXPECT_EQ(w.Service().CallsTo("/api/insertTrack").size(), 1u);
    });
}

// The two ways to each command: the tool button, and the row menu's entry of the same name.
// Shows: 中转记录's 作废 and 删除 take an order out, by the buttons and by the row menu
TEST(TransferListCommandsWalk, AnOrderIsInvalidatedAndThenDeletedByButtonsAndByTheRowMenu)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenAllTransfers(w);
        ASSERT_NE(grid, nullptr);
        HWND page = w.Root(grid);
        const struct {
            const char* number;
            const char* id;
            bool byMenu;
        } orders[] = {{"ZZ2612170002", "75002", false}, {"ZZ2612170006", "75006", true}};
        size_t left = 6;
        for (const auto& order : orders) {
            SCOPED_TRACE(order.number);
            ClickOrder(w, grid, order.number);
            EXPECT_TRUE(ToolOn(w, page, "作废"));
            EXPECT_FALSE(ToolOn(w, page, "删除"));
            w.MarkCalls();
            if (order.byMenu) {
                OpenRowMenu(w, grid, order.number);
                w.ChooseMenuItem("作废");
            } else {
                w.Click("作废", page);
            }
            HWND question = w.Root(w.Expect("是").window);
            ASSERT_NE(question, page);
            w.SavePng(question, "transfer-list-invalidate-question");
            w.Click("是", question);
            const FakeCall invalidated = w.ExpectCall("/api/invalidRZTransferOrder");
            EXPECT_EQ(SentItems(invalidated).size(), 1u) << invalidated.json;
            EXPECT_TRUE(Sent(invalidated, std::string(R"("id":")") + order.id + "\"")) << invalidated.json;
            ExpectIdle(w, grid);
            ClickOrder(w, grid, order.number);
            EXPECT_FALSE(ToolOn(w, page, "作废"));
            EXPECT_TRUE(ToolOn(w, page, "删除"));

            w.MarkCalls();
            if (order.byMenu) {
                OpenRowMenu(w, grid, order.number);
                w.ChooseMenuItem("删除");
            } else {
                w.Click("删除", page);
            }
            question = w.Root(w.Expect(std::string("    您真的要删除单号为【") + order.number +
                                       "】的记录吗?  删除后将不能恢复!")
                                  .window);
            w.Click("是", question);
            const FakeCall deleted = w.ExpectCall("/api/deleteRZTransferOrder");
            EXPECT_EQ(SentItems(deleted).size(), 1u) << deleted.json;
            EXPECT_TRUE(Sent(deleted, std::string(R"("id":")") + order.id + "\"")) << deleted.json;
            // Gone once the answer is in: until then the list still holds it among more rows.
            w.ExpectGone(order.number, grid);
            w.ExpectRows(grid, --left);
            ExpectIdle(w, grid);
        }
        w.SavePng(page, "transfer-list-deleted");
    });
}

// Shows: 中转记录's 到付核销 and 回付核销 book the order's fee in the write-off dialog
TEST(TransferListCommandsWalk, EachWriteOffOfTheRowMenuBooksItsFeeForTheOrder)
{
    // Wide enough for the 到付 and 回付 columns.
    Walkthrough walk(3400, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenAllTransfers(w);
        ASSERT_NE(grid, nullptr);
        HWND page = w.Root(grid);
        // An order owing nothing of either fee offers neither write-off.
        for (const auto& item : OpenRowMenu(w, grid, "ZZ2612170002"))
            if (item.text == "到付核销" || item.text == "回付核销") {
                EXPECT_FALSE(item.enabled) << platform::GbkToUtf8String(item.text);
            }
        w.Key(VK_ESCAPE);
        ExpectIdle(w, grid);

        const struct {
            const char* number;
            const char* id;
            const char* entry;
            const char* fee;
            const char* amount;
        } writeOffs[] = {{"ZZ2612170003", "75003", "到付核销", "collect", "200"},
                         {"ZZ2612170005", "75005", "回付核销", "receipt_pay", "435"}};
        for (const auto& writeOff : writeOffs) {
            SCOPED_TRACE(writeOff.fee);
            bool offered = false;
            for (const auto& item : OpenRowMenu(w, grid, writeOff.number))
                offered = offered || (item.text == writeOff.entry && item.enabled);
            EXPECT_TRUE(offered);
            w.ChooseMenuItem(writeOff.entry);
            HWND dialog = w.Root(w.Expect("核销金额:").window);
            ASSERT_NE(dialog, page);
            w.Expect(writeOff.number, dialog);
            w.TypeIntoBox(BoxRightOf(w, dialog, w.Expect("核销金额:", dialog)), writeOff.amount);
            w.ChooseFromDropDown(dialog, "支付方式:", "现金");
            w.SavePng(dialog, std::string("transfer-list-write-off-") + writeOff.fee);
            w.MarkCalls();
            w.Click("保存", dialog);
            const FakeCall booked = w.ExpectCall("/api/insertRZTransferOrderVerification");
            const auto items = SentItems(booked);
            ASSERT_EQ(items.size(), 1u) << booked.json;
            EXPECT_EQ(items[0].at("bill_id"), writeOff.id);
            EXPECT_EQ(items[0].at("fee_type"), writeOff.fee);
            EXPECT_EQ(items[0].at("amount"), writeOff.amount);
            w.ExpectGone("核销金额:");
            ExpectIdle(w, grid);
        }
        // Read again, the order shows its 到付 written off in part, the rest proposed.
        OpenRowMenu(w, grid, "ZZ2612170003");
        w.ChooseMenuItem("到付核销");
        HWND again = w.Root(w.Expect("核销金额:").window);
        w.Expect("200", again);
        w.Expect("195", again);
        w.SavePng(again, "transfer-list-write-off-again");
        w.Click("退出", again);
        w.ExpectGone("核销金额:");
    });
}

// Shows: 中转记录's 打印 shows the listed orders under 中转信息表 and prints them to PDF
TEST(TransferListCommandsWalk, PrintShowsTheListedOrdersAndPrintsThemToAPdf)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenAllTransfers(w);
        ASSERT_NE(grid, nullptr);
        w.Click("打印", w.Root(grid));
        const HWND preview = w.ExpectWindow("打印预览");
        ASSERT_NE(preview, nullptr);
        w.Expect("杭州总部中转信息表", preview);
        w.SavePng(preview, "transfer-list-print-preview");
        w.Click("打印", preview);
        const platform::test::ShownFileDialog picker = w.ExpectFileDialog();
        ExpectChineseFileDialog(picker, "将打印输出另存为", "保存(S)");
        const std::string pdf = w.Folder().File("transfer-list.pdf");
        w.AnswerFileDialog(pdf);
        const std::string text = PdfText(w, pdf);
        for (const char* printed :
             {"中转信息表", "顺达物流", "远通快运", "华宇运输", "HZ2612170001", "HZ2612170006", "制表"})
            EXPECT_NE(text.find(Utf8(printed)), std::string::npos) << Utf8(printed) << " not in " << text;
        // 制表人 is the user's own name, not the account typed at the login.
        EXPECT_NE(text.find(Utf8("何军")), std::string::npos) << text;
        EXPECT_EQ(text.find("demo"), std::string::npos) << text;
        w.Click("×", preview);
        w.ExpectGone("打印预览");
    });
}

} // namespace transfer_list_commands_walk
