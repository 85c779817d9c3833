#include "Tavo/controls/PushButtonBitmaps.h"
#include "Tavo/controls/ToolTipWnd.h"
#include "Tavo/core/TavoApp.h"
#include "Tavo/core/WindowSearch.h"
#include "Tavo/framework/dialog/DialogMap.h"
#include "Tavo/framework/print/PrinterNames.h"
#include "Tavo/framework/print/StampImages.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/crypto/Base64.h"
#include "src/pictures/PictureWorkers.h"
#include "src/system/GlobalOrder.h"
#include "src/system/Log.h"
#include "src/text/ChineseNumerals.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

// Constant globals are complete before any code runs.
static_assert(Base64Alphabet.size() == 64 && Base64Alphabet.front() == 'A' && Base64Alphabet.back() == '/');
static_assert(std::size(theChineseNumerals) == 12);

// Set in a child process that is about to exit: the sentinel below then reports the globals'
// destruction on standard error.
bool theReportAtExit = false;

// Built before every program global and so destroyed after all of them.
struct ExitReporter {
    ~ExitReporter()
    {
        if (!theReportAtExit)
            return;
        std::string text = "destroyed:";
        const GlobalLifeJournal& journal = TheGlobalLifeJournal();
        for (int i = 0; i < journal.count; ++i)
            if (journal.events[i] < 0)
                text += " " + std::to_string(-journal.events[i]);
        text += ";\n";
        (void)!write(2, text.data(), text.size());
    }
};
ExitReporter theExitReporter __attribute__((init_priority(1000)));

int Place(GlobalOrder place)
{
    return static_cast<int>(place);
}

// The places of the globals that this test program links, in the program's order.
const std::vector<GlobalOrder> kLinkedInOrder = {
    GlobalOrder::PictureQueueLock,
    GlobalOrder::PictureQueue,
    GlobalOrder::App,
    GlobalOrder::Log,
    GlobalOrder::WindowSearch,
    GlobalOrder::LogisticsDB,
    GlobalOrder::TableContainer,
    GlobalOrder::GridMainFont,
    GlobalOrder::GridSecondFont,
    GlobalOrder::ToolTip,
    GlobalOrder::ReceiptStampImages,
    GlobalOrder::StateStampImages,
    GlobalOrder::DialogMapLock,
    GlobalOrder::DialogMap,
    GlobalOrder::PrinterNamesLock,
    GlobalOrder::PrinterNames,
    GlobalOrder::PushButtonBitmaps,
};

std::vector<int> ConstructedPlaces()
{
    std::vector<int> places;
    const GlobalLifeJournal& journal = TheGlobalLifeJournal();
    for (int i = 0; i < journal.count; ++i)
        if (journal.events[i] > 0)
            places.push_back(journal.events[i]);
    return places;
}

} // namespace

TEST(ProgramGlobalsTest, AreBuiltInTheOneOrderAcrossLibraries)
{
    std::vector<int> expected;
    for (GlobalOrder place : kLinkedInOrder)
        expected.push_back(Place(place));
    EXPECT_EQ(ConstructedPlaces(), expected);
}

// Checked in a fresh process, before any test has started the program or touched a global.
TEST(ProgramGlobalsDeathTest, StartEmptyBeforeStartUpRuns)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            bool empty = AfxGetApp() == &theApp && theApp.GetProgramFolder().IsEmpty() &&
                         theApp.m_pszAppName == nullptr && theWindowSearch.title.IsEmpty() &&
                         theWindowSearch.found == 0 && theWindowSearch.window == nullptr &&
                         !theLogisticsDB.IsOpen() && theTableContainer.FindTable("T_ORDER") == nullptr &&
                         theToolTip.GetSafeHwnd() == nullptr &&
                         theReceiptStampImages.GetSafeHandle() == nullptr &&
                         theStateStampImages.GetSafeHandle() == nullptr && theDialogMap.empty() &&
                         thePictureQueue.empty() && thePrinterNames.empty();
            for (const CBitmap& bitmap : thePushButtonBitmaps)
                empty = empty && bitmap.GetSafeHandle() == nullptr;
            std::exit(empty ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(theChineseNumerals[0], "一");
    EXPECT_EQ(theChineseNumerals[11], "十二");
}

// The program exits with its log and store open, the registry filled, a picture queued and a
// dialog left registered: every global goes in the exact reverse of its construction, none of
// the registered dialogs is touched, and the process ends with code 0.
TEST(ProgramGlobalsDeathTest, AreDestroyedInReverseOrderAndExitCleanly)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string expected = "destroyed:";
    for (auto place = kLinkedInOrder.rbegin(); place != kLinkedInOrder.rend(); ++place)
        expected += " " + std::to_string(Place(*place));
    expected += ";";

    EXPECT_EXIT(
        {
            TempDir dir;
            if (theLog.Open(dir.File("tavo.log").c_str()) == -1 ||
                !theLogisticsDB.Open(dir.File("tavo.db").c_str()))
                std::_Exit(3);
            theLog.Write(kLogError, "%s", "still open at exit");
            theTableContainer.LoadDefinitions();
            EnqueuePicture("http://127.0.0.1:9/a.jpg");
            thePrinterNames.push_back("PDF");
            // Not a dialog at all: destroying the map must not look at it.
            theDialogMap[0x800001] = reinterpret_cast<CMyDialog*>(0x10);
            // Open files stay usable after their names are gone; the folder is not left behind.
            std::filesystem::remove_all(dir.Path());
            theReportAtExit = true;
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), expected);
}
