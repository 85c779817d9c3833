// Exports of the waybill list (运单管理): the current page to the kind of file the chosen name
// says, and the service's export holding the rows the list shows.

#include "platform/base/CodePage.h"
#include "platform/system/Shell.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

namespace
{

// The screen of the README's trial, so that the list's whole tool bar is in reach.
void UseWideScreen()
{
    UseWalkScreen(1600, 900);
}

// What the program asked the desktop to open, instead of opening it.
std::mutex g_openedLock;
std::vector<std::string> g_opened;
bool NoteOpened(const std::vector<std::string>& argv)
{
    std::lock_guard<std::mutex> lock(g_openedLock);
    g_opened.push_back(argv.empty() ? std::string() : argv.back());
    return true;
}

struct OpenedFiles {
    OpenedFiles()
    {
        std::lock_guard<std::mutex> lock(g_openedLock);
        g_opened.clear();
        platform::SetShellLauncher(&NoteOpened);
    }
    ~OpenedFiles() { platform::SetShellLauncher(nullptr); }
    std::vector<std::string> List() const
    {
        std::lock_guard<std::mutex> lock(g_openedLock);
        return g_opened;
    }
};

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

HWND OpenExportList(Walkthrough& w)
{
    w.LogIn();
    w.OpenTile("运单管理");
    HWND grid = w.Grid("托运单号");
    w.ExpectRows(grid, 12);
    return grid;
}

// The UTF-16 form in which a workbook keeps a text.
std::string Utf16Bytes(const std::string& ascii)
{
    std::string bytes;
    for (char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

// The UTF-16 (little-endian) bytes of a GBK text, as a workbook keeps a text beyond ASCII.
std::string Utf16BytesOfGbk(const std::string& gbk)
{
    std::string bytes;
    for (const char16_t unit : platform::Utf8ToUtf16String(platform::GbkToUtf8String(gbk))) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// Whether the workbook holds the ASCII text, in either of the forms a workbook keeps it.
bool BookHolds(const std::string& book, const std::string& ascii)
{
    return book.find(Utf16Bytes(ascii)) != std::string::npos || book.find(ascii) != std::string::npos;
}

// Shows: 批量操作 → EXCEL导出 writes the listed waybills under the template's headings, codes as words; a name with another ending gets .xls added
TEST(ExportWalk, TheServiceExportHoldsTheListedWaybillsUnderANameThatSaysWorkbook)
{
    UseWideScreen();
    OpenedFiles opened;
    Walkthrough walk;
    walk.Run([&opened](Walkthrough& w) {
        HWND grid = OpenExportList(w);
        // The name typed ends in .csv; the service sends a workbook.
        const std::string typed = w.Folder().File("waybills.csv");
        platform::test::PushFileAnswer({typed});
        w.Click("批量操作");
        w.ChooseMenuItem("EXCEL导出");
        HWND chooser = w.Root(w.Expect("模板名称:").window);
        // The list opens from the keyboard as well: a click into the box right of the caption,
        // then Down shows the kind's templates (opened again when the chooser, just shown, took
        // its activation from under the list).
        w.ChooseFromDropDown(chooser, "模板名称:", "运单导出（财务）");
        w.SavePng(chooser, "export-templates");
        w.Click("确定", chooser);
        const FakeCall query = w.ExpectCall("/api/exportRZSOrder");
        EXPECT_NE(query.json.find(R"("rz_op_type":"to_excel")"), std::string::npos) << query.json;
        const std::string written = typed + ".xls";
        // The downloaded workbook is never opened: its folder is shown.
        ASSERT_TRUE(w.WaitUntil([&] { return !opened.List().empty(); }, 30000)) << "no folder was shown";
        EXPECT_EQ(opened.List().back(), written.substr(0, written.rfind('/') + 1)) << opened.List().back();
        EXPECT_TRUE(FileBytes(typed).empty()) << "a workbook went into a file named .csv";
        const std::string book = FileBytes(written);
        ASSERT_FALSE(book.empty());
        // The workbook holds the twelve waybills of the list, not other ones.
        for (const GridRow& row : w.Rows(grid)) {
            for (const Spot& cell : row.cells) {
                if (cell.text.rfind("HZ26121700", 0) == 0) {
                    EXPECT_TRUE(book.find(Utf16Bytes(cell.text)) != std::string::npos ||
                                book.find(cell.text) != std::string::npos)
                        << cell.text;
                }
            }
        }
        EXPECT_EQ(book.find(Utf16Bytes("YD20261217001")), std::string::npos);
        EXPECT_EQ(book.find("YD20261217001"), std::string::npos);
        // It reads as the list does: the template's headings, not the field names, and the
        // words of the coded values, not the codes.
        for (const char* heading : {"托运单号", "受理日期", "单据类型", "结算方式", "运单状态"})
            EXPECT_NE(book.find(Utf16BytesOfGbk(heading)), std::string::npos)
                << platform::GbkToUtf8String(heading);
        for (const char* field : {"accept_date", "bill_type", "consignor_name", "settlement_type"})
            EXPECT_FALSE(BookHolds(book, field)) << field;
        for (const char* word : {"现付", "月结", "待发运", "运单"})
            EXPECT_NE(book.find(Utf16BytesOfGbk(word)), std::string::npos) << platform::GbkToUtf8String(word);
        for (const char* code : {"s_order", "prepay", "monthly", "waiting"})
            EXPECT_FALSE(BookHolds(book, code)) << code;
    });
}

// Fault: 回单状态 stood empty in the export while 回单管理 showed the receipts signed, handed in
// and sent: the waybill list the export reads carried no receipt state of its own.
// Shows: 批量操作 → EXCEL导出 by the 客服 template writes each waybill's 回单状态 as 回单管理 shows it
TEST(ExportWalk, TheCustomerServiceExportShowsEachReceiptInTheStateTheReceiptListShows)
{
    UseWideScreen();
    OpenedFiles opened;
    Walkthrough walk;
    walk.Run([&opened](Walkthrough& w) {
        (void)OpenExportList(w);
        const std::string typed = w.Folder().File("receipts.xls");
        platform::test::PushFileAnswer({typed});
        w.Click("批量操作");
        w.ChooseMenuItem("EXCEL导出");
        HWND chooser = w.Root(w.Expect("模板名称:").window);
        w.ChooseFromDropDown(chooser, "模板名称:", "运单导出（客服）");
        w.Click("确定", chooser);
        (void)w.ExpectCall("/api/exportRZSOrder");
        ASSERT_TRUE(w.WaitUntil([&] { return !opened.List().empty(); }, 30000)) << "no folder was shown";
        const std::string book = FileBytes(typed);
        ASSERT_FALSE(book.empty());
        EXPECT_NE(book.find(Utf16BytesOfGbk("回单状态")), std::string::npos);
        // The receipts' states of 回单管理 (HZ2612170003 to HZ2612170007), as words.
        for (const char* word : {"已签收", "已交回", "已发出", "已收回", "已返厂"})
            EXPECT_NE(book.find(Utf16BytesOfGbk(word)), std::string::npos) << platform::GbkToUtf8String(word);
    });
}

// The save dialog of the service's export names each kind of file once, as the program lists
// them: a choice that already shows its patterns does not show them a second time.
// Shows: 运单管理's EXCEL导出 save dialog names each file type once
TEST(ExportWalk, TheExportSaveDialogNamesEachFileTypeOnce)
{
    UseWideScreen();
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        OpenExportList(w);
        w.Click("批量操作");
        w.ChooseMenuItem("EXCEL导出");
        const Spot label = w.Expect("模板名称:");
        HWND chooser = w.Root(label.window);
        // Through the harness's step, which opens the list again where a window manager closed
        // it under the click that activated the chooser.
        w.ChooseFromDropDown(chooser, "模板名称:", "运单导出（财务）");
        w.Click("确定", chooser);
        const platform::test::ShownFileDialog saving = w.ExpectFileDialog();
        EXPECT_EQ(saving.fileTypes, (std::vector<std::string>{"EXCEL(*.xls)", "All Files (*.*)"}));
        w.AnswerFileDialog("");
    });
}

} // namespace
