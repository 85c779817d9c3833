// What every list page prints reads whole at each font setting: the page's own printed form of
// its rows, shown in the print preview the page's 打印 opens, read off the page image the preview
// draws the paper on. No caption or cell loses its feet or its ends, none lies in a box of no
// height, each caption of a printed column shows (a group's band leaves its sub-captions room),
// and every column the page shows prints on one of its sheets.

#include "tests/dialogs/PrintedListCuts.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/print/PrintViewDlg.h"
#include "Tavo/print/PrintViewSubDlg.h"
#include "platform/windows/Dialog.h"
#include "tests/dialogs/LaidListPageTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

class PrintedListCutsTest : public DrawnTextsListPageTest
{
  protected:
    static void End(HWND window)
    {
        if (auto* shown = dynamic_cast<CDialog*>(CWnd::FromHandle(window)))
            shown->EndDialog(IDCANCEL);
    }

    // The page's rows as its query brings them; a box the query brings on the way is closed.
    void QueryRows(CRZMainClientSubDlg& page, const std::string& where)
    {
        (void)platform::test::WatchUnscriptedModals({[](HWND window) { End(window); }, 0});
        (void)page.OnCommandId(0, kCmdQuery);
        EXPECT_TRUE(WaitUntilDone(client)) << where;
        platform::test::AdvanceClock(platform::test::kSoonTimerMs);
        EXPECT_TRUE(WaitUntilDone(client)) << where;
        (void)platform::test::WatchUnscriptedModals({});
    }

    // The captions of the grid's columns after its sequence column that the user sees, when the
    // printed list is the list as shown: its columns are shown ones, in their order, after the
    // rows' numbers where it prints them (a form of its own columns prints what it says); else none.
    static std::vector<std::string> ShownColumnCaptions(const CMyListCtrl& grid, const CControlItem& printed)
    {
        std::vector<std::string> captions;
        const std::vector<CControlItem*>& columns = printed.GetChildren();
        size_t matched = !columns.empty() && columns.front()->name == "sequence" ? 1 : 0;
        for (int index = grid.GetSeqColumnIndex() + 1; index < grid.GetColumnCount(); ++index) {
            const ColumnInfo* column = grid.GetColumn(index);
            if (column == nullptr || column->m_item == nullptr || column->Width() <= 0)
                continue;
            if (matched < columns.size() && columns[matched]->name == column->m_item->name)
                ++matched;
            if (!column->m_item->displayname.IsEmpty() && column->m_item->displayname.Find('^') < 0)
                captions.push_back(column->m_item->displayname.str());
        }
        return matched == columns.size() ? captions : std::vector<std::string>();
    }

    // The page's printed form in the preview, each of its pages looked at, and every column the
    // page shows found on one of them; whether it had one.
    bool LookAtPrintedForm(CRZMainClientSubDlg& page, const std::string& where, const std::string& shotName,
                           PrintedCutTally& tally, int& rows)
    {
        QueryRows(page, where);
        std::vector<std::string> shownCaptions;
        {
            std::unique_ptr<CControlItem> own(page.BuildPrintLayout(page.m_printType, 0));
            std::vector<const CControlItem*> lists;
            if (own != nullptr)
                PrintedLists(*own, lists);
            if (lists.empty())
                return false;
            if (CMyListCtrl* grid = page.GetMainListControl()) {
                rows += grid->GetItemCount();
                shownCaptions = ShownColumnCaptions(*grid, *lists.front());
            }
        }
        bool looked = false;
        (void)platform::test::WatchUnscriptedModals(
            {[&](HWND window) {
                 auto* preview = dynamic_cast<CPrintViewDlg*>(CWnd::FromHandle(window));
                 if (preview == nullptr || preview->GetPage() == nullptr) {
                     End(window);
                     return;
                 }
                 CPrintViewSubDlg* sheet = preview->GetPage();
                 std::map<std::string, bool> printed;
                 // Every page of the preview, the sheets across of its rows among them.
                 for (bool more = true; more; more = sheet->NextPage()) {
                     const HDC paper = sheet->GetPageImageDC();
                     if (paper == nullptr || sheet->GetPageLayout() == nullptr)
                         break;
                     looked = true;
                     // With TAVO_SHOT_DIR set each printed page is kept there as a PNG file.
                     if (const char* folder = std::getenv("TAVO_SHOT_DIR")) {
                         const int number = sheet->GetCurrentPage();
                         (void)platform::test::RenderDC(paper).SavePng(
                             (std::string(folder) + "/" + shotName + "-print" +
                              (number > 1 ? "-" + std::to_string(number) : std::string()) + ".png")
                                 .c_str());
                     }
                     for (const std::string& cut :
                          PrintedTextsCut(paper, *sheet->GetPageLayout(), tally, printed))
                         ADD_FAILURE() << where << ": " << cut;
                 }
                 if (looked)
                     for (const std::string& lost :
                          ShownColumnsNotPrinted(shownCaptions, printed, where, tally))
                         ADD_FAILURE() << where << ": " << lost;
                 End(window);
             },
             0});
        page.PrintPreview(page.m_printType, CString());
        (void)platform::test::WatchUnscriptedModals({});
        EXPECT_TRUE(looked) << where << ": no preview of its printed form";
        return true;
    }
};

TEST_F(PrintedListCutsTest, EveryListPagesPrintedFormShowsEachTextWhole)
{
    PrintedCutTally tally;
    int printing = 0;
    int rows = 0;
    const int pages = ForEachLaidPage(RegisteredDialogClassNames(),
                                      [&](CRZMainClientSubDlg& page, const std::string& where) {
                                          std::string shotName = where;
                                          for (char& letter : shotName)
                                              letter = letter == ' ' ? '-' : letter;
                                          printing +=
                                              LookAtPrintedForm(page, where, shotName, tally, rows) ? 1 : 0;
                                      },
                                      {kLayoutScreens[0]});
    std::printf("printed lists: %s %d rows\n", tally.Describe().c_str(), rows);
    EXPECT_GE(pages, 65);
    // The receipts, transfer orders, drayage orders, journal and transfer write-offs, at each font.
    EXPECT_GE(printing, 3 * 5) << "pages with a printed form, at each font setting";
    EXPECT_GT(rows, 0);
    EXPECT_GT(tally.shownColumns, 0);
}

} // namespace
