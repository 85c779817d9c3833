// The fuel-card password kept where it belongs: 油卡管理's page exported to .csv and to .xls, the
// card editor's password copied with the keys, and the program's log afterwards, none holding
// the password the service keeps for the card.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/system/Clipboard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fuel_card_secrets_walk
{

constexpr const char* kCardPassword = "860317";

std::string SecretsFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text as a workbook keeps it, two bytes a character.
std::string SecretsUtf16(const std::string& ascii)
{
    std::string bytes;
    for (char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

// Read on the program's thread, which owns the clipboard.
std::string ClipboardText(Walkthrough& w)
{
    std::string text;
    (void)w.WaitUntil([&text] {
        if (!OpenClipboard(nullptr))
            return true;
        if (HANDLE data = GetClipboardData(CF_TEXT)) {
            text = static_cast<const char*>(GlobalLock(data));
            GlobalUnlock(data);
        }
        CloseClipboard();
        return true;
    });
    return text;
}

void PutOnClipboard(Walkthrough& w, const char* text)
{
    (void)w.WaitUntil([text] {
        if (!OpenClipboard(nullptr))
            return true;
        EmptyClipboard();
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, std::strlen(text) + 1);
        std::memcpy(GlobalLock(block), text, std::strlen(text) + 1);
        GlobalUnlock(block);
        if (SetClipboardData(CF_TEXT, block) == nullptr)
            GlobalFree(block);
        CloseClipboard();
        return true;
    });
}

// Shows: 油卡管理: the card password stays out of the .csv and .xls exports, the copy keys and the log
TEST(FuelCardSecretsWalk, ThePasswordStaysOutOfExportsTheClipboardAndTheLog)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFarTile(w, "油卡管理");
        w.Expect("1000113300012345679");
        HWND grid = w.Grid("1000113300012345679");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 8);

        // The page's rows to both kinds of file: the cards go, their passwords do not.
        for (const char* kind : {"csv", "xls"}) {
            SCOPED_TRACE(kind);
            const std::string path = w.Folder().File(std::string("cards.") + kind);
            ExpectIdle(w, grid);
            platform::test::PushFileAnswer({path});
            w.Click("导出EXCEL");
            w.ChooseMenuItem(std::string(kind) == "csv" ? "导出当前页(CSV)" : "导出当前页(EXCEL)");
            ASSERT_TRUE(w.WaitUntil(
                [&] {
                    return SecretsFileBytes(path).find("012345679") != std::string::npos ||
                           SecretsFileBytes(path).find(SecretsUtf16("012345679")) != std::string::npos;
                },
                20000))
                << "the export holds no card";
            const std::string book = SecretsFileBytes(path);
            EXPECT_EQ(book.find(kCardPassword), std::string::npos);
            EXPECT_EQ(book.find(SecretsUtf16(kCardPassword)), std::string::npos);
        }

        // The editor's password edit gives nothing to the copy keys.
        ExpectIdle(w, grid);
        PutOnClipboard(w, "before");
        const std::vector<GridRow> rows = w.Rows(grid);
        w.DoubleClickAt(rows[RowOf(w, grid, "1000113300012345679")].cells[2].Centre());
        const Spot caption = w.Expect("密码:");
        HWND editor = w.Root(caption.window);
        w.ClickAt(POINT{caption.box.right + 30, caption.Centre().y});
        w.Key('A', MK_CONTROL);
        w.Key('C', MK_CONTROL);
        const std::string copied = ClipboardText(w);
        EXPECT_EQ(copied.find(kCardPassword), std::string::npos) << copied;
        w.Click("退出", editor);
        w.ExpectGone("密码:");
    });
    // The requests and replies that carried the password left no trace of it in the log.
    const std::string log = SecretsFileBytes(walk.Folder().File("tavo.log"));
    EXPECT_FALSE(log.empty());
    EXPECT_EQ(log.find(kCardPassword), std::string::npos);
}

} // namespace fuel_card_secrets_walk
