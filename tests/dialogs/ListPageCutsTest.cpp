// The list pages laid out as the fit tests lay them (every screen, font setting and tool right):
// each choice of a query-bar drop-down whose entries the page or the session gives (the time
// kinds before the dates, the state and stock filters, the branch and station lists) shows whole
// in the box, each entry of every drop-down's list shows whole once opened (the service's records
// too: plates, stations, accounts, customers), and no shown button lies on the grid.

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/querybar/QueryRowFit.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CodePage.h"
#include "platform/windows/Dialog.h"
#include "tests/dialogs/ComboListCuts.h"
#include "tests/dialogs/LaidListPageTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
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

// The query bar's drop-downs that show on the page.
std::vector<std::pair<CControlItem*, CMyComboBox*>> ShownQueryCombos(CRZMainClientSubDlg& page)
{
    std::vector<std::pair<CControlItem*, CMyComboBox*>> shown;
    if (CControlItem* bar = page.FindItem(page.m_queryContainerName))
        for (CControlItem* item : bar->GetChildren())
            if (CMyComboBox* box = item_windows::LiveComboOf(item);
                box != nullptr && (GetWindowLong(box->GetSafeHwnd(), GWL_STYLE) & WS_VISIBLE) != 0)
                shown.emplace_back(item, box);
    return shown;
}

TEST_F(ListPageCutsTest, EachChoiceOfAQueryDropDownOfThePagesOrTheSessionsEntriesShowsWhole)
{
    int choices = 0;
    int branchChoices = 0;
    int timeKindChoices = 0;
    const int pages = ForEachLaidPage(
        RegisteredDialogClassNames(), [&](CRZMainClientSubDlg& page, const std::string& where) {
            for (const auto& [item, box] : ShownQueryCombos(page)) {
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

// How far the shown windows on the line of `place` end before the page's right margin.
int RoomLeftOnTheLine(CRZMainClientSubDlg& page, const RECT& place)
{
    int end = 0;
    for (const ShownWindow& shown : ShownChildren(page.GetSafeHwnd()))
        if (shown.place.top < place.bottom && place.top < shown.place.bottom)
            end = std::max(end, static_cast<int>(shown.place.right));
    return QueryRowRight(page, 0) - end;
}

TEST_F(ListPageCutsTest, EachEntryOfAQueryDropDownOfTheServicesRecordsShowsWholeWhereTheRowHasRoom)
{
    int entries = 0;
    int widened = 0;
    const int pages = ForEachLaidPage(RegisteredDialogClassNames(), [&](CRZMainClientSubDlg& page,
                                                                        const std::string& where) {
        for (const auto& [item, box] : ShownQueryCombos(page)) {
            if (ListsTheSessions(*item) || OffersThePagesEntries(page, *item))
                continue;
            // A click's focus: a box whose records the page did not ask for as it opened asks now.
            box->SetFocus();
            EXPECT_TRUE(WaitUntilDone(client)) << where;
            page.SetFocus();
            const CString shown = box->GetText();
            CRect place;
            box->GetClientRect(&place);
            box->MapWindowPoints(&page, &place);
            const int room = RoomLeftOnTheLine(page, place);
            widened +=
                page.QueryRecordsWidth(item->name) > 0 && place.Width() >= page.QueryRecordsWidth(item->name);
            for (int entry = 0; entry < box->GetCount(); ++entry) {
                ++entries;
                box->SetWindowText(box->GetItemText(entry));
                const int shortOf = page.QueryComboWidth(box->GetItemText(entry)) - place.Width();
                EXPECT_TRUE(box->ShowsTextWholeAt(place.Width()) || shortOf > room)
                    << where << ": " << item->name.str() << " " << place.Width() << " px cuts \""
                    << platform::GbkToUtf8String(box->GetItemText(entry)) << "\" though the row has " << room
                    << " px left (needs " << page.QueryComboWidth(box->GetItemText(entry)) << ", laid "
                    << item->value_rc.Width() << ", longest " << page.QueryRecordsWidth(item->name) << ")";
            }
            box->SetWindowText(shown);
        }
    });
    EXPECT_GE(pages, 65);
    EXPECT_GT(entries, 0);
    EXPECT_GT(widened, 0);
}

TEST_F(ListPageCutsTest, EachEntryOfEveryDropDownShowsWholeInItsOpenedList)
{
    platform::test::NoteDrawnTexts(true);
    ComboListTally tally;
    const int pages = ForEachLaidPage(
        RegisteredDialogClassNames(), [&](CRZMainClientSubDlg& page, const std::string& where) {
            for (const std::string& cut : EntriesCutInOpenedLists(page, client, tally))
                ADD_FAILURE() << where << ": " << cut;
        });
    platform::test::NoteDrawnTexts(false);
    EXPECT_GE(pages, 65);
    EXPECT_GT(tally.lists, pages) << "lists opened";
    // The service's records came into the lists: the longest of the demo's among them.
    EXPECT_TRUE(tally.Saw("义乌国际商贸城网点"));
    EXPECT_TRUE(tally.Saw("浙A12345"));
}

TEST_F(ListPageCutsTest, NoShownButtonLiesOnTheGrid)
{
    int grids = 0;
    const int pages = ForEachLaidPage(
        RegisteredDialogClassNames(), [&grids](CRZMainClientSubDlg& page, const std::string& where) {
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
                    << where << ": " << DescribeShown(shown) << " on the grid [" << LayoutRectText(gridPlace)
                    << "]";
            }
        });
    EXPECT_GE(pages, 65);
    EXPECT_GE(grids, 65);
}

// The dialogs that are no list page, opened as new records the way the program opens them (modal,
// on the tab area's window), at each font setting: each entry of each drop-down's list shows
// whole once opened. Split into shares that run side by side.
constexpr int kDialogShares = 4;

class DialogComboListCutsTest : public DrawnTextsListPageTest, public ::testing::WithParamInterface<int>
{
  protected:
    // Whether the name made a dialog that is no list page; its lists' cuts added to `cuts`.
    bool LookAtDialog(const std::string& name, int fontSetting, ComboListTally& tally)
    {
        session.fontSize = fontSetting;
        DialogOpenArgs args;
        args.owner = &host;
        args.newRecord = true;
        std::unique_ptr<CMyDialog> dialog = CreateDialogByName(name.c_str(), args);
        if (dialog == nullptr || dynamic_cast<CRZMainClientSubDlg*>(dialog.get()) != nullptr) {
            session.fontSize = 0;
            return false;
        }
        const std::string where = name + " at font " + std::to_string(fontSetting);
        const auto end = [](HWND window) {
            if (auto* shown = dynamic_cast<CDialog*>(CWnd::FromHandle(window)))
                shown->EndDialog(IDCANCEL);
        };
        // The dialog is looked at once its look-ups are in; a box or picker it brings on the way
        // is closed.
        (void)platform::test::WatchUnscriptedModals(
            {[&](HWND window) {
                 if (window != dialog->GetSafeHwnd()) {
                     end(window);
                     return;
                 }
                 EXPECT_TRUE(WaitUntilDone(client)) << where;
                 platform::test::AdvanceClock(platform::test::kSoonTimerMs);
                 EXPECT_TRUE(WaitUntilDone(client)) << where;
                 for (const std::string& cut : EntriesCutInOpenedLists(*dialog, client, tally))
                     ADD_FAILURE() << where << ": " << cut;
                 end(window);
             },
             0});
        (void)dialog->DoModal();
        (void)platform::test::WatchUnscriptedModals({});
        EXPECT_TRUE(WaitUntilDone(client)) << where;
        if (dialog->GetSafeHwnd() != nullptr)
            dialog->DestroyWindow();
        session.fontSize = 0;
        return true;
    }
};

TEST_P(DialogComboListCutsTest, EachEntryOfEveryDropDownShowsWholeInItsOpenedList)
{
    const std::vector<std::string> names = RegisteredDialogClassNames();
    ComboListTally tally;
    int dialogs = 0;
    for (size_t index = static_cast<size_t>(GetParam()); index < names.size(); index += kDialogShares) {
        bool made = false;
        for (const int fontSetting : kLayoutFontSettings)
            made = LookAtDialog(names[index], fontSetting, tally) || made;
        dialogs += made ? 1 : 0;
    }
    EXPECT_GE(dialogs, 10);
    EXPECT_GT(tally.lists, dialogs);
}

INSTANTIATE_TEST_SUITE_P(Shares, DialogComboListCutsTest, ::testing::Range(0, kDialogShares));

} // namespace
