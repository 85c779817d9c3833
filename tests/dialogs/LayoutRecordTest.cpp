// Where everything stands on every list page: each page made from its registration, on the page a
// 1366x768 and a 1600x900 screen give it, at each font setting, painted, and every window on it
// (class, id, place, visibility, text) and every text drawn on each (its box, whether it was cut)
// written down and compared with the record in tests/dialogs/layout-record/. A page that moves
// fails here; a deliberate change writes the record again with scripts/record-layouts.

#include "tests/dialogs/EveryListPageTest.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageByName.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{

struct Screen {
    const char* name;
    int pageWidth; // the tab page a full-screen main window gives
    int pageHeight;
};

constexpr Screen kScreens[] = {{"1366x768", 1340, 620}, {"1600x900", 1574, 752}};
constexpr int kFontSettings[] = {0, 1, 2};

// Pages not recorded, each with its reason.
const std::set<std::string> kUnrecorded = {
    // Its truck's plate shows or not as the replies of the yard's morning truck and of the
    // vehicles come, in either order.
    "CRZTMSSmartDispatchSubDlg",
};

std::filesystem::path RecordFolder()
{
    return std::filesystem::path(TAVO_SOURCE_DIR) / "tests/dialogs/layout-record";
}

bool Rewriting()
{
    const char* mode = std::getenv("TAVO_LAYOUT_RECORD");
    return mode != nullptr && std::string(mode) == "write";
}

std::string RectText(const RECT& r)
{
    std::ostringstream text;
    text << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    return text.str();
}

// One window and what it holds, depth first, places in the page's client coordinates. Children
// are listed by where they stand: a page may make the windows of its look-ups in the order the
// replies come.
std::string Describe(HWND page, HWND window, int depth)
{
    std::ostringstream out;
    char className[64] = {};
    GetClassName(window, className, sizeof className);
    char text[256] = {};
    GetWindowText(window, text, sizeof text);
    RECT box{};
    GetClientRect(window, &box);
    MapWindowPoints(window, page, reinterpret_cast<LPPOINT>(&box), 2);
    // A window's own visibility: the page itself is laid out unshown.
    const bool shown = (GetWindowLong(window, GWL_STYLE) & WS_VISIBLE) != 0;
    // Control ids are the page's own; a child dialog's id is the number it got among the dialogs
    // made so far, which depends on what ran before.
    const int id = GetDlgCtrlID(window);
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << className << " #"
        << (id >= 0 && id < 0x10000 ? std::to_string(id) : std::string("dialog")) << " ["
        << RectText(box) << "]" << (shown ? "" : " hidden") << " \"" << text << "\"\n";
    for (const platform::test::DrawnText& drawn : platform::test::DrawnTexts(window))
        out << std::string(static_cast<size_t>(depth) * 2 + 2, ' ') << "text [" << RectText(drawn.box) << "]"
            << (drawn.cut ? " cut" : "") << " \"" << drawn.text << "\"\n";
    std::vector<std::pair<std::tuple<LONG, LONG, std::string>, std::string>> children;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT place{};
        GetClientRect(child, &place);
        MapWindowPoints(child, page, reinterpret_cast<LPPOINT>(&place), 2);
        std::string described = Describe(page, child, depth + 1);
        children.push_back({{place.top, place.left, described}, std::move(described)});
    }
    std::sort(children.begin(), children.end());
    for (const auto& child : children)
        out << child.second;
    return out.str();
}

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
    std::string Layout(const std::string& name, const Screen& screen, int fontSetting)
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
                    << Describe(page->GetSafeHwnd(), page->GetSafeHwnd(), 0);
                page->DestroyWindow();
            }
        }
        page.reset();
        session.fontSize = 0;
        return out.str();
    }

    // Every page's record at every setting of the screen, compared (or written); the count of pages.
    int CheckScreen(const Screen& screen)
    {
        int pages = 0;
        for (const std::string& name : RegisteredDialogClassNames()) {
            if (kUnrecorded.count(name) != 0)
                continue;
            std::string record;
            for (const int fontSetting : kFontSettings)
                record += Layout(name, screen, fontSetting);
            if (record.empty())
                continue;
            ++pages;
            const std::filesystem::path file = RecordFolder() / screen.name / (name + ".txt");
            if (Rewriting()) {
                std::filesystem::create_directories(file.parent_path());
                std::ofstream(file, std::ios::binary) << record;
                continue;
            }
            std::ifstream in(file, std::ios::binary);
            std::stringstream recorded;
            recorded << in.rdbuf();
            if (recorded.str() == record)
                continue;
            // The first line that differs, with its neighbours' section.
            std::istringstream was(recorded.str());
            std::istringstream now(record);
            std::string wasLine, nowLine, section;
            int line = 0;
            while (true) {
                const bool more = static_cast<bool>(std::getline(was, wasLine));
                const bool nowMore = static_cast<bool>(std::getline(now, nowLine));
                ++line;
                if (!more)
                    wasLine = "(end)";
                if (!nowMore)
                    nowLine = "(end)";
                if (nowLine.rfind('[', 0) == 0)
                    section = nowLine;
                if (wasLine != nowLine || (!more && !nowMore))
                    break;
            }
            ADD_FAILURE() << name << " moved (" << file.string() << ", line " << line << ", " << section
                          << ")\n  recorded: " << wasLine << "\n  now:      " << nowLine
                          << "\n  (a deliberate change: scripts/record-layouts)";
        }
        return pages;
    }
};

TEST_F(LayoutRecordTest, EveryListPageStandsWhereItsRecordSaysAt1366x768)
{
    EXPECT_GE(CheckScreen(kScreens[0]), 65);
}

TEST_F(LayoutRecordTest, EveryListPageStandsWhereItsRecordSaysAt1600x900)
{
    EXPECT_GE(CheckScreen(kScreens[1]), 65);
}

} // namespace
