// The T orders' 回单管理 exported by the service: 导出EXCEL → 从后台导出, a template chosen and
// the file named; the receipt query goes out in export mode with the template and the list's
// conditions, and the workbook the service made lands at the chosen path holding the orders.

#include "tests/walkthrough/NthTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/CodePage.h"
#include "platform/TestSeams.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace evidence103_receipt_export_walk
{

// The file's bytes; empty while it is missing.
std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A workbook cell's text is stored in one byte per character or in UTF-16: either form counts.
bool HoldsText(const std::string& bytes, const std::string& ascii)
{
    std::string wide;
    for (char c : ascii) {
        wide.push_back(c);
        wide.push_back('\0');
    }
    return bytes.find(ascii) != std::string::npos || bytes.find(wide) != std::string::npos;
}

// Clicks the entry in an open drop-down list outside the dialog; fails when none shows it.
void ClickListEntry(Walkthrough& w, HWND dialog, const std::string& entry)
{
    Spot found;
    for (int tries = 0; tries < 200 && !found; ++tries) {
        for (const Spot& spot : w.Texts())
            if (spot.window != nullptr && w.Root(spot.window) != dialog && spot.text == entry) {
                found = spot;
                break;
            }
        if (!found)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(found) << "no list shows " << platform::GbkToUtf8String(entry);
    w.ClickAt(found.Centre());
    w.Expect(entry, dialog);
}

TEST(Evidence103ReceiptExportWalk, TheServiceExportsTheListedReceiptsIntoTheChosenFile)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        w.MarkCalls();
        OpenNthTile(w, "回单管理", 1);
        const FakeCall listed = w.ExpectCall("/api/queryTReceipt");
        HWND grid = w.Grid("2026-12-10 08:00:00");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 14);
        HWND page = w.Root(grid);
        ExpectIdle(w, grid);

        w.MarkCalls();
        w.Click("导出EXCEL", page);
        std::string entry;
        for (const auto& item : w.MenuItems())
            if (item.text.find("从后台导出") != std::string::npos)
                entry = item.text;
        ASSERT_FALSE(entry.empty()) << "the export menu has no server export";
        w.ChooseMenuItem(entry);
        const Spot label = w.Expect("模板名称:");
        HWND chooser = w.Root(label.window);
        // A click on the pick-only box opens its list.
        w.ClickAt(POINT{label.box.right + 60, (label.box.top + label.box.bottom) / 2});
        ClickListEntry(w, chooser, "运单导出（财务）");
        const std::string path = w.Folder().File("t-receipts.xls");
        platform::test::PushFileAnswer({path});
        w.Click("确定", chooser);

        // The list's own query, in export mode, through the chosen template.
        const FakeCall exported = w.ExpectCall("/api/queryTReceipt");
        for (const char* part : {R"("rz_op_type":"to_excel")", R"("exp_temp_id":"6601")"})
            EXPECT_NE(exported.json.find(part), std::string::npos) << part << "\n" << exported.json;
        for (const char* field : {"rz_query_type", "department_id"}) {
            const std::string key = "\"" + std::string(field) + "\":\"";
            const size_t at = listed.json.find(key);
            ASSERT_NE(at, std::string::npos) << field << "\n" << listed.json;
            const std::string value = listed.json.substr(at, listed.json.find('"', at + key.size()) + 1 - at);
            EXPECT_NE(exported.json.find(value), std::string::npos) << value << "\n" << exported.json;
        }
        (void)w.ExpectCall("/api/queryLongTime");

        // The service's workbook at the chosen path: an .xls holding the listed orders.
        std::string bytes;
        EXPECT_TRUE(w.WaitUntil(
            [&] {
                bytes = FileBytes(path);
                return bytes.size() > 512 && HoldsText(bytes, "TO2612120114");
            },
            30000))
            << "no workbook of the receipts at the path (" << bytes.size() << " bytes)";
        EXPECT_EQ(bytes.substr(0, 4), std::string("\xD0\xCF\x11\xE0", 4));
        for (const char* number : {"TO2612100101", "TO2612100105", "TO2612120114"})
            EXPECT_TRUE(HoldsText(bytes, number)) << number;
        w.SavePng(page, "evidence-torder-receipt-export");
    });
}

} // namespace evidence103_receipt_export_walk
