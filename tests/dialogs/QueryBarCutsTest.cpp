// Every list page laid out at each screen and font setting reads whole above its list: each
// caption of its query bar, each date of its date boxes, each box's text and each button's word,
// as drawn.

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"
#include "tests/dialogs/LaidListPageTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class QueryBarCutsTest : public DrawnTextsListPageTest
{
};

// The texts drawn cut on the window and the shown windows in it, those standing above `listTop`
// of the page; the grid reads its own header (GridHeaderCutsTest).
void QueryBarTextsCut(HWND page, HWND window, HWND grid, int listTop, int& texts,
                      std::vector<std::string>& cuts)
{
    for (const platform::test::DrawnText& drawn : platform::test::DrawnTexts(window)) {
        RECT box = drawn.box;
        MapWindowPoints(window, page, reinterpret_cast<LPPOINT>(&box), 2);
        if (box.top >= listTop)
            continue;
        ++texts;
        if (drawn.cut)
            cuts.push_back("\"" + platform::GbkToUtf8String(drawn.text) + "\" cut in [" +
                           LayoutRectText(box) + "]");
    }
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        if (child != grid && (GetWindowLong(child, GWL_STYLE) & WS_VISIBLE) != 0)
            QueryBarTextsCut(page, child, grid, listTop, texts, cuts);
}

TEST_F(QueryBarCutsTest, EveryTextOfEveryQueryBarShowsWhole)
{
    int texts = 0;
    const int pages = ForEachLaidPage(
        RegisteredDialogClassNames(), [&](CRZMainClientSubDlg& page, const std::string& where) {
            HWND grid = nullptr;
            int listTop = 1 << 20;
            if (CMyListCtrl* list = page.GetMainListControl();
                list != nullptr && (GetWindowLong(list->GetSafeHwnd(), GWL_STYLE) & WS_VISIBLE) != 0) {
                grid = list->GetSafeHwnd();
                RECT place{};
                GetClientRect(grid, &place);
                MapWindowPoints(grid, page.GetSafeHwnd(), reinterpret_cast<LPPOINT>(&place), 2);
                listTop = place.top;
            }
            std::vector<std::string> cuts;
            QueryBarTextsCut(page.GetSafeHwnd(), page.GetSafeHwnd(), grid, listTop, texts, cuts);
            for (const std::string& cut : cuts)
                ADD_FAILURE() << where << ": " << cut;
        });
    EXPECT_GE(pages, 65);
    // The captions, dates and buttons of every bar were read.
    EXPECT_GT(texts, 20 * 6 * pages);
}

} // namespace
