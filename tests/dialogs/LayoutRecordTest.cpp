// Where everything stands on every list page: each page made from its registration, on the page a
// 1366x768 and a 1600x900 screen give it, at each font setting, painted, and every window on it
// (class, id, place, visibility, text) and every text drawn on each (its box, whether it was cut)
// written down and compared with the record in tests/dialogs/layout-record/. A page that moves
// fails here; a deliberate change writes the record again with scripts/record-layouts.

#include "tests/dialogs/LayoutRecord.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "platform/testing/TestSeams.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageByName.h"
#include "tests/dialogs/EveryListPageTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

namespace
{

class LayoutRecordTest : public EveryListPageTest<>
{
  protected:
    void SetUp() override
    {
        EveryListPageTest::SetUp();
        platform::test::NoteDrawnTexts(true);
        platform::test::UseManualClock(true);
    }
    void TearDown() override
    {
        platform::test::UseManualClock(false);
        platform::test::NoteDrawnTexts(false);
        EveryListPageTest::TearDown();
    }

    // What the page shows at that size and font setting; empty when the name makes no list page.
    std::string Layout(const std::string& name, const LayoutScreen& screen, int fontSetting)
    {
        session.fontSize = fontSetting;
        host.MoveWindow(0, 0, screen.pageWidth, screen.pageHeight);
        std::ostringstream out;
        std::unique_ptr<CRZMainClientSubDlg> page = MakeListPageByName(name.c_str(), &host);
        if (page != nullptr && page->Def() != nullptr) {
            page->m_autoQuery = 0;
            page->SetDialogSize(screen.pageWidth, screen.pageHeight);
            if (page->Create(CRZMainClientSubDlg::kTemplate, &host)) {
                // The look-ups a page fetches as it opens, and what its soon timers fill in
                // (ticked at once on the test's clock, twice for a timer that sets another),
                // are in before its places are read.
                EXPECT_TRUE(WaitUntilDone(client)) << name;
                for (int round = 0; round < 2; ++round) {
                    platform::test::AdvanceClock(platform::test::kSoonTimerMs);
                    EXPECT_TRUE(WaitUntilDone(client)) << name;
                }
                (void)platform::test::RenderWindow(page->GetSafeHwnd());
                out << "[" << screen.name << " font " << fontSetting << "]\n"
                    << DescribeLayout(page->GetSafeHwnd(), page->GetSafeHwnd());
                page->DestroyWindow();
            }
        }
        page.reset();
        session.fontSize = 0;
        return out.str();
    }

    // Every page's record at every setting of the screen, compared (or written); the count of pages.
    int CheckScreen(const LayoutScreen& screen)
    {
        int pages = 0;
        for (const std::string& name : RegisteredDialogClassNames()) {
            std::string record;
            for (const int fontSetting : kLayoutFontSettings)
                record += Layout(name, screen, fontSetting);
            if (record.empty())
                continue;
            ++pages;
            CheckLayoutRecord(name, LayoutRecordFolder() / screen.name / (name + ".txt"), record);
        }
        return pages;
    }
};

TEST_F(LayoutRecordTest, EveryListPageStandsWhereItsRecordSaysAt1366x768)
{
    EXPECT_GE(CheckScreen(kLayoutScreens[0]), 65);
}

TEST_F(LayoutRecordTest, EveryListPageStandsWhereItsRecordSaysAt1600x900)
{
    EXPECT_GE(CheckScreen(kLayoutScreens[1]), 65);
}

} // namespace
