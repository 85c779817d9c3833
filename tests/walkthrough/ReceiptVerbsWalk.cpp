// 回单管理's receipt steps: with no row ticked a step opens the receipt dialog of the current row,
// with rows ticked the batch dialog; either posts the step to the stand-in and the rows show the
// state it answered. 打印 previews the ticked receipts, across the page when the list is wider
// than an upright A4 sheet, and prints them. The row menu's self-pickup entries it greys for
// the row or the user do nothing, chosen or posted.

#include "tests/walkthrough/GridCells.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "Tavo/framework/dialog/Commands.h"
#include "platform/base/CodePage.h"
#include "platform/print/Printer.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace receipt_verbs_walk
{

HWND OpenReceipts(Walkthrough& w)
{
    w.LogIn();
    w.OpenTile("回单管理");
    HWND grid = w.Grid("托运单号");
    EXPECT_NE(grid, nullptr);
    if (grid != nullptr)
        w.ExpectRows(grid, 8);
    return grid;
}

std::string Utf8(const char* gbk)
{
    return platform::GbkToUtf8String(gbk);
}

// Shows: 回单管理's 签收 asks for the details of the current receipt and posts them
TEST(ReceiptVerbsWalk, SigningTheCurrentReceiptAsksForItsDetailsAndPostsThem)
{
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenReceipts(w);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "HZ2612170001")].cells.front().Centre());
        w.MarkCalls();
        w.Click("签收");
        HWND dialog = w.ExpectWindow("回单签收");
        // The receipt's number and requirement, the copies it asks for, the signing part.
        for (const char* shown :
             {"HZ2612170001", "签字盖章", "签收日期:", "签收份数:", "签收人:", "身份证号:"})
            w.Expect(shown, dialog);
        w.TypeInto("签收人:", "李四");
        w.TypeInto("身份证号:", "330106199001011234");
        w.SavePng(dialog, "receipt-sign");
        w.Click("确定", dialog);
        const FakeCall call = w.ExpectCall("/api/signedRZSOrderReceipt");
        for (const std::string& part : {std::string(R"("id":"61001")"), Utf8(R"("receipt_signer":"李四")"),
                                        std::string(R"("receipt_signer_idnumber":"330106199001011234")"),
                                        std::string(R"("number_of_op":"2")")})
            EXPECT_NE(call.json.find(part), std::string::npos) << call.json;
        w.ExpectInRow(grid, RowOf(w, grid, "HZ2612170001"), "已签收");
        // The copies signed are the receipt's own from now on.
        EXPECT_EQ(CellUnder(w, grid, w.Rows(grid)[RowOf(w, grid, "HZ2612170001")], "签收数").text, "2");
        w.SavePng(w.Root(grid), "receipt-signed");
    });
}

// Shows: 回单管理 takes the ticked receipts back through the batch dialog; cancelling asks first
TEST(ReceiptVerbsWalk, TakingBackTheTickedReceiptsUsesTheBatchDialogAndTheCancelAsksFirst)
{
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenReceipts(w);
        w.TickRow(grid, RowOf(w, grid, "HZ2612170003"));
        w.MarkCalls();
        w.Click("回单收回");
        HWND batch = w.ExpectWindow("回单收回批处理");
        w.Expect("收回日期:", batch);
        w.TypeInto("收回备注:", "司机带回");
        w.SavePng(batch, "receipt-batch");
        w.Click("确定", batch);
        const FakeCall call = w.ExpectCall("/api/recvedRZSOrderReceipt");
        EXPECT_NE(call.json.find(R"("id":"61003")"), std::string::npos) << call.json;
        EXPECT_NE(call.json.find(Utf8(R"("remark":"司机带回")")), std::string::npos) << call.json;
        w.ExpectInRow(grid, RowOf(w, grid, "HZ2612170003"), "已收回");
        // 取消收回 of the same ticked receipt asks, then posts it back.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("取消收回");
        HWND question = w.Root(w.Expect("您确认要进行批量【取消】回单【收回】吗？").window);
        w.Click("是", question);
        const FakeCall undo = w.ExpectCall("/api/unrecvedRZSOrderReceipt");
        EXPECT_NE(undo.json.find(R"("id":"61003")"), std::string::npos) << undo.json;
        w.ExpectInRow(grid, RowOf(w, grid, "HZ2612170003"), "已签收");
    });
}

// 打印 in the open preview, on the PDF printer, recorded: the job once it ended with pages (none
// where it never did).
platform::test::PrintedJob PrintOnPaper(Walkthrough& w, HWND preview)
{
    platform::test::RecordPrintJobs(true);
    // The PDF printer asks where its file goes.
    platform::test::PushFileAnswer({w.Folder().File("receipts.pdf")});
    w.Click("打印", preview);
    const auto ended = [] {
        for (const auto& job : platform::test::RecordedPrintJobs())
            if (job.ended && !job.pages.empty())
                return true;
        return false;
    };
    return w.WaitUntil(ended) ? platform::test::RecordedPrintJobs().back() : platform::test::PrintedJob{};
}

// Shows: 回单管理's 打印 previews and prints only the ticked receipts across the page
TEST(ReceiptVerbsWalk, PrintPreviewsOnlyTheTickedReceiptsAcrossThePageAndPrintsThem)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenReceipts(w);
        for (const char* number : {"HZ2612170002", "HZ2612170005"})
            w.TickRow(grid, RowOf(w, grid, number));
        w.Click("打印");
        const Spot pages = w.Expect("共 1 页");
        HWND preview = w.Root(pages.window);
        w.Expect("HZ2612170002", preview);
        w.Expect("HZ2612170005", preview);
        EXPECT_FALSE(w.Find("HZ2612170001", preview));
        w.SavePng(preview, "receipt-print-preview");
        const platform::test::PrintedJob job = PrintOnPaper(w, preview);
        ASSERT_FALSE(job.pages.empty()) << "no print job ended with pages";
        // The list's columns do not fit an upright sheet: it goes across.
        EXPECT_GT(job.width, job.height) << "the sheet lies across";
        std::string printed;
        for (const auto& text : job.pages.front().texts)
            printed += text.text + "|";
        EXPECT_NE(printed.find("HZ2612170005"), std::string::npos) << platform::GbkToUtf8String(printed);
        EXPECT_EQ(printed.find("HZ2612170001"), std::string::npos);
        platform::test::RecordPrintJobs(false);
    });
}

struct PrintScreen {
    int width;
    int height;
    int fontSetting;
};

class ReceiptListPrintAt : public ::testing::TestWithParam<PrintScreen>
{
};

// Shows: 回单管理's whole list printed at 1366 and 1600 px, the smallest and largest font: every caption and cell whole on paper
TEST_P(ReceiptListPrintAt, EveryCaptionAndCellOfTheWholeListPrintsWhole)
{
    const PrintScreen screen = GetParam();
    Walkthrough walk(screen.width, screen.height);
    walk.Service().SetLoginFontSize(screen.fontSetting);
    walk.Run([&screen](Walkthrough& w) {
        OpenReceipts(w);
        w.Click("打印");
        const Spot pages = w.Expect("共 1 页");
        HWND preview = w.Root(pages.window);
        w.SavePng(preview, "receipt-list-print-" + std::to_string(screen.width) + "-font" +
                               std::to_string(screen.fontSetting));
        const platform::test::PrintedJob job = PrintOnPaper(w, preview);
        ASSERT_FALSE(job.pages.empty()) << "no print job ended with pages";
        std::string printed;
        std::string cut;
        for (const auto& text : job.pages.front().texts) {
            printed += text.text + "|";
            if (text.cut)
                cut += " [" + Utf8(text.text.c_str()) + "]";
        }
        for (const char* caption : {"电子回单", "收回数", "返厂数", "托运单号"})
            EXPECT_NE(printed.find(caption), std::string::npos) << Utf8(caption) << " not printed";
        EXPECT_EQ(cut, "") << "cut on paper";
        platform::test::RecordPrintJobs(false);
    });
}

INSTANTIATE_TEST_SUITE_P(Screens, ReceiptListPrintAt,
                         ::testing::Values(PrintScreen{1366, 768, 0}, PrintScreen{1366, 768, 2},
                                           PrintScreen{1600, 900, 0}, PrintScreen{1600, 900, 2}),
                         [](const ::testing::TestParamInfo<PrintScreen>& info) {
                             return "At" + std::to_string(info.param.width) + "Font" +
                                    std::to_string(info.param.fontSetting);
                         });

// Whether the open menu shows the entry greyed (an owner-drawn entry carries a mark before it).
bool MenuGreys(const std::vector<platform::test::MenuItemSpot>& items, const std::string& entry)
{
    for (const auto& item : items)
        if (item.text.ends_with(entry))
            return !item.enabled;
    ADD_FAILURE() << platform::GbkToUtf8String(entry) << " is not in the menu";
    return false;
}

// Shows: 回单管理's row menu greys 客户自提 without its right and 取消自提, 自提信息 on a receipt not picked up; posted, they open and send nothing
TEST(ReceiptVerbsWalk, SelfPickupEntriesTheRowMenuGreysDoNothingWhenChosenOrPosted)
{
    UseWalkScreen();
    Walkthrough walk;
    walk.Service().WithholdRight("rz_customer_take");
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenReceipts(w);
        // A waiting receipt its customer has not picked up.
        const POINT row = w.Rows(grid)[RowOf(w, grid, "HZ2612170001")].cells.front().Centre();
        w.ClickAt(row);
        ExpectIdle(w, grid);
        w.ClickAt(row, platform::test::MouseButton::Right);
        const auto items = w.MenuItems();
        // What each entry would open or ask, were it let through.
        const struct {
            const char* entry;
            int command;
            const char* opens;
        } entries[] = {
            {"客户自提", kCmdMenuCustomerPickUp, "新建客户自提"},
            {"取消自提", kCmdMenuCancelCustomerPickUp, "您确认要取消该运单的【自提】吗？"},
            {"自提信息", kCmdMenuPickUpInfo, "客户自提信息"},
        };
        for (const auto& entry : entries)
            EXPECT_TRUE(MenuGreys(items, entry.entry)) << platform::GbkToUtf8String(entry.entry);
        w.SavePng(w.Root(grid), "receipt-row-menu-greyed");
        w.Key(VK_ESCAPE);
        ExpectIdle(w, grid);
        // The same commands posted to the page, as a key or another window would send them.
        HWND page = GetParent(grid);
        constexpr const char* kPickupPaths[] = {"/api/queryRZSOrder", "/api/takeRZSOrder",
                                                "/api/untakeRZSOrder"};
        std::vector<size_t> before;
        for (const char* path : kPickupPaths)
            before.push_back(w.Service().CallsTo(path).size());
        for (const auto& entry : entries) {
            SCOPED_TRACE(platform::GbkToUtf8String(entry.entry));
            const int command = entry.command;
            ASSERT_TRUE(w.WaitUntil([page, command] {
                return PostMessage(page, WM_COMMAND, MAKEWPARAM(command, 0), 0) != FALSE;
            }));
            ASSERT_TRUE(w.WaitUntilDone());
            EXPECT_FALSE(w.Find(entry.opens)) << "the posted entry opened or asked";
        }
        for (size_t path = 0; path < before.size(); ++path)
            EXPECT_EQ(w.Service().CallsTo(kPickupPaths[path]).size(), before[path]) << kPickupPaths[path];
        w.ExpectInRow(grid, RowOf(w, grid, "HZ2612170001"), "HZ2612170001");
    });
}

} // namespace receipt_verbs_walk
