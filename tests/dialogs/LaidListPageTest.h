#pragma once
// The list pages made from their registrations, at the tab page of a 1366x768 and of a 1600x900
// screen, at each font setting, for a user who holds every right their tools ask for (so that
// every tool button shows), each handed to a look once its opening look-ups are in.

#include "Tavo/controls/MyCheckBox.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageByName.h"
#include "tests/dialogs/EveryListPageTest.h"
#include "tests/dialogs/LayoutRecord.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// A shown window of the page: its class, text and place in the page's client coordinates.
struct ShownWindow {
    std::string className;
    std::string text;
    RECT place;
    HWND hwnd = nullptr;
};

inline std::string DescribeShown(const ShownWindow& window)
{
    return window.className + " [" + LayoutRectText(window.place) + "] \"" +
           platform::GbkToUtf8String(window.text) + "\"";
}

// The shown windows below `parent` (its children, and with `deep` theirs too), placed in the
// client coordinates of `page`.
inline void AddShownWindows(HWND page, HWND parent, bool deep, std::vector<ShownWindow>& shown)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if ((GetWindowLong(child, GWL_STYLE) & WS_VISIBLE) == 0)
            continue;
        RECT place{};
        GetClientRect(child, &place);
        MapWindowPoints(child, page, reinterpret_cast<LPPOINT>(&place), 2);
        if (deep)
            AddShownWindows(page, child, deep, shown);
        if (place.right <= place.left || place.bottom <= place.top)
            continue;
        char className[64] = {};
        GetClassName(child, className, sizeof className);
        char text[256] = {};
        GetWindowText(child, text, sizeof text);
        shown.push_back({className, text, place, child});
    }
}

inline std::vector<ShownWindow> ShownChildren(HWND page)
{
    std::vector<ShownWindow> shown;
    AddShownWindows(page, page, false, shown);
    return shown;
}

inline bool WindowsOverlap(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A push button or a check box: something to press, which must stand clear of every other (a
// group's frame holds its boxes).
inline bool IsPressable(const ShownWindow& window)
{
    if (window.className == "BUTTON")
        return (GetWindowLong(window.hwnd, GWL_STYLE) & 0x0F) != BS_GROUPBOX;
    return dynamic_cast<CMyCheckBox*>(CWnd::FromHandle(window.hwnd)) != nullptr;
}

// The faults of the pressable windows: each two that lie over each other.
inline std::vector<std::string> PressablesOverEachOther(std::vector<ShownWindow> shown)
{
    std::erase_if(shown, [](const ShownWindow& window) { return !IsPressable(window); });
    std::vector<std::string> faults;
    for (size_t first = 0; first < shown.size(); ++first)
        for (size_t second = first + 1; second < shown.size(); ++second)
            if (WindowsOverlap(shown[first].place, shown[second].place))
                faults.push_back(DescribeShown(shown[first]) + " and " + DescribeShown(shown[second]));
    return faults;
}

// The window painted whole with the texts it draws noted from the start of that paint (a form
// laid out again between two paints drew some of its captions elsewhere before); as painted.
inline platform::test::Snapshot RenderNotingTexts(HWND window)
{
    platform::test::NoteDrawnTexts(false);
    platform::test::NoteDrawnTexts(true);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    return platform::test::RenderWindow(window);
}

// The captions `page` shows: each text a dialog of it (the page itself, or a page it holds)
// drew on itself, where its glyphs lie, and each static text window; in the page's coordinates.
// The texts are those noted since the page was last painted whole (RenderNotingTexts).
inline std::vector<ShownWindow> ShownCaptions(HWND page, const std::vector<ShownWindow>& shown)
{
    std::vector<ShownWindow> captions;
    const auto addDrawn = [&](HWND surface) {
        for (const platform::test::DrawnText& drawn : platform::test::DrawnTexts(surface)) {
            RECT place = drawn.ink.right > drawn.ink.left ? drawn.ink : drawn.box;
            MapWindowPoints(surface, page, reinterpret_cast<LPPOINT>(&place), 2);
            if (drawn.text.find_first_not_of(' ') != std::string::npos)
                captions.push_back({"text", drawn.text, place, surface});
        }
    };
    addDrawn(page);
    for (const ShownWindow& window : shown) {
        if (window.className == "#32770")
            addDrawn(window.hwnd);
        else if (window.className == "STATIC" && !window.text.empty())
            captions.push_back(window);
    }
    return captions;
}

// The faults of the captions: each caption a shown button or check box lies over.
inline std::vector<std::string> CaptionsUnderPressables(HWND page, const std::vector<ShownWindow>& shown)
{
    std::vector<std::string> faults;
    const std::vector<ShownWindow> captions = ShownCaptions(page, shown);
    for (const ShownWindow& pressable : shown)
        if (IsPressable(pressable))
            for (const ShownWindow& caption : captions)
                if (WindowsOverlap(pressable.place, caption.place))
                    faults.push_back(DescribeShown(pressable) + " over the caption " +
                                     DescribeShown(caption));
    return faults;
}

class LaidListPageTest : public EveryListPageTest<>
{
  protected:
    void SetUp() override
    {
        EveryListPageTest::SetUp();
        platform::test::UseManualClock(true);
    }
    void TearDown() override
    {
        platform::test::UseManualClock(false);
        EveryListPageTest::TearDown();
    }

    // Every right the def's tools and its import ask for.
    void GrantToolRights(const ListPageDef& def)
    {
        for (const ToolButtonDef& tool : def.tools)
            for (const char* right : {tool.right, tool.alsoRight})
                if (right != nullptr)
                    session.Grant(right);
        if (def.excel.importRight != nullptr)
            session.Grant(def.excel.importRight);
        if (m_layoutTools)
            session.Grant("ui_table_user_mg");
    }

    // Each list page of the names laid out at each screen (of `screens`, else every one) and font
    // setting, handed to look; the pages seen.
    int ForEachLaidPage(const std::vector<std::string>& names,
                        const std::function<void(CRZMainClientSubDlg& page, const std::string& where)>& look,
                        std::vector<LayoutScreen> screens = {})
    {
        if (screens.empty())
            screens.assign(std::begin(kLayoutScreens), std::end(kLayoutScreens));
        int pages = 0;
        for (const std::string& name : names) {
            bool seen = false;
            for (const LayoutScreen& screen : screens)
                for (const int fontSetting : kLayoutFontSettings) {
                    session.fontSize = fontSetting;
                    host.MoveWindow(0, 0, screen.pageWidth, screen.pageHeight);
                    std::unique_ptr<CRZMainClientSubDlg> page = MakeListPageByName(name.c_str(), &host);
                    if (page == nullptr || page->Def() == nullptr)
                        continue;
                    GrantToolRights(*page->Def());
                    page->m_autoQuery = 0;
                    page->SetDialogSize(screen.pageWidth, screen.pageHeight);
                    if (!page->Create(CRZMainClientSubDlg::kTemplate, &host))
                        continue;
                    // Shown at its size in the tab, as the frame shows it: the money pages lay
                    // themselves out for the size they are given. The frame lays the shown page
                    // out again as its side panel comes; only then does the caption row make
                    // room before the layout tools.
                    page->MoveWindow(0, 0, screen.pageWidth, screen.pageHeight);
                    page->ShowWindow(SW_SHOW);
                    page->RecalcLayout();
                    // The look-ups it fetches as it opens and what its soon timers fill in are in.
                    EXPECT_TRUE(WaitUntilDone(client)) << name;
                    for (int round = 0; round < 2; ++round) {
                        platform::test::AdvanceClock(platform::test::kSoonTimerMs);
                        EXPECT_TRUE(WaitUntilDone(client)) << name;
                    }
                    const platform::test::Snapshot shot = platform::test::RenderWindow(page->GetSafeHwnd());
                    // With TAVO_SHOT_DIR set each page is kept there as a PNG file.
                    if (const char* folder = std::getenv("TAVO_SHOT_DIR"))
                        (void)shot.SavePng((std::string(folder) + "/" + name + "-" + screen.name + "-font" +
                                            std::to_string(fontSetting) + ".png")
                                               .c_str());
                    seen = true;
                    look(*page, name + " at " + screen.name + " font " + std::to_string(fontSetting));
                    page->DestroyWindow();
                }
            session.fontSize = 0;
            pages += seen ? 1 : 0;
        }
        return pages;
    }

    // The user may also change the list's layout (调整界面, 锁定界面 at the caption row's end).
    bool m_layoutTools = false;
};

// A laid list page whose every drawn text is noted, for the checks of texts cut or lost; the
// modals a page raises unscripted are let go at the end.
class DrawnTextsListPageTest : public LaidListPageTest
{
  protected:
    void SetUp() override
    {
        LaidListPageTest::SetUp();
        platform::test::NoteDrawnTexts(true);
    }
    void TearDown() override
    {
        (void)platform::test::WatchUnscriptedModals({});
        platform::test::NoteDrawnTexts(false);
        LaidListPageTest::TearDown();
    }
};
