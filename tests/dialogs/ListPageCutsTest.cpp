// The list pages laid out as the fit tests lay them (every screen, font setting and tool right):
// each choice of a query-bar drop-down whose entries the page or the session gives (the time
// kinds before the dates, the state and stock filters, the branch and station lists) shows whole
// in the box, and no shown button lies on the grid.

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CodePage.h"
#include "tests/dialogs/LaidListPageTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class ListPageCutsTest : public LaidListPageTest
{
};

// The session's branches and warehouses fill these.
bool ListsTheSessions(const CControlItem& item)
{
    return item.name == "department_id" || item.name == "dest_station_id" || item.name == "warehouse_id";
}

// The time kinds and the fields the page gives entries of its own (a fill, options, constants);
// the other boxes list the service's records (customers, plates, projects ...), whose lengths no
// layout can know.
bool OffersThePagesEntries(const CRZMainClientSubDlg& page, const CControlItem& item)
{
    if (item.name == "time_type")
        return true;
    for (const QueryFieldDef& field : page.Def()->queryFields)
        if (item.name == field.name)
            return field.fill != nullptr || (field.options != nullptr && !field.optionsWhenNone) ||
                   field.constantType != nullptr;
    return false;
}

TEST_F(ListPageCutsTest, EachChoiceOfAQueryDropDownOfThePagesOrTheSessionsEntriesShowsWhole)
{
    int choices = 0;
    int branchChoices = 0;
    int timeKindChoices = 0;
    const int pages = ForEachLaidPage(RegisteredDialogClassNames(), [&](CRZMainClientSubDlg& page,
                                                                        const std::string& where) {
        CControlItem* bar = page.FindItem(page.m_queryContainerName);
        if (bar == nullptr)
            return;
        for (CControlItem* item : bar->GetChildren()) {
            CMyComboBox* box = item_windows::LiveComboOf(item);
            if (box == nullptr || (GetWindowLong(box->GetSafeHwnd(), GWL_STYLE) & WS_VISIBLE) == 0)
                continue;
            if (!ListsTheSessions(*item) && !OffersThePagesEntries(page, *item))
                continue;
            CRect place;
            box->GetClientRect(&place);
            const CString shown = box->GetText();
            EXPECT_TRUE(box->ShowsTextWholeAt(place.Width()))
                << where << ": " << item->name.str() << " " << place.Width() << " px cuts its choice \""
                << platform::GbkToUtf8String(shown.str()) << "\"";
            for (int entry = 0; entry < box->GetCount(); ++entry) {
                ++choices;
                branchChoices += ListsTheSessions(*item) ? 1 : 0;
                timeKindChoices += item->name == "time_type" ? 1 : 0;
                box->SetWindowText(box->GetItemText(entry));
                EXPECT_TRUE(box->ShowsTextWholeAt(place.Width()))
                    << where << ": " << item->name.str() << " " << place.Width() << " px cuts \""
                    << platform::GbkToUtf8String(box->GetItemText(entry)) << "\"";
            }
            box->SetWindowText(shown);
        }
    });
    EXPECT_GE(pages, 65);
    EXPECT_GT(branchChoices, 0);
    EXPECT_GT(timeKindChoices, 0);
    EXPECT_GT(choices, branchChoices + timeKindChoices);
}

TEST_F(ListPageCutsTest, NoShownButtonLiesOnTheGrid)
{
    int grids = 0;
    const int pages = ForEachLaidPage(RegisteredDialogClassNames(), [&grids](CRZMainClientSubDlg& page,
                                                                             const std::string& where) {
        CMyListCtrl* grid = page.GetMainListControl();
        if (grid == nullptr || (GetWindowLong(grid->GetSafeHwnd(), GWL_STYLE) & WS_VISIBLE) == 0)
            return;
        ++grids;
        // With the frame the page draws 1 px around the grid: a button on it covers the list's
        // top line.
        RECT gridPlace{};
        grid->GetWindowRect(&gridPlace);
        MapWindowPoints(nullptr, page.GetSafeHwnd(), reinterpret_cast<LPPOINT>(&gridPlace), 2);
        InflateRect(&gridPlace, 1, 1);
        for (const ShownWindow& shown : ShownChildren(page.GetSafeHwnd())) {
            if (shown.className != "BUTTON")
                continue;
            EXPECT_FALSE(WindowsOverlap(shown.place, gridPlace))
                << where << ": " << DescribeShown(shown) << " on the grid [" << LayoutRectText(gridPlace) << "]";
        }
    });
    EXPECT_GE(pages, 65);
    EXPECT_GE(grids, 65);
}

} // namespace
