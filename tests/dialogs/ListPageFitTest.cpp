// The list pages made from their registrations, at the tab page of a 1366x768 and of a 1600x900
// screen, at each font setting, for a user who holds every right their tools ask for (so that
// every tool button shows; with and without 调整界面 and 锁定界面): no two shown buttons overlap
// (a tool over the Excel button), none lies over a caption, and each drop-down of the query bar
// that the page fills with entries of its own (the state filters: 全部, 结清, 未结 ...) shows each
// of them whole.

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "tests/dialogs/LaidListPageTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class ListPageFitTest : public LaidListPageTest
{
  protected:
    // No two shown buttons or check boxes of any list page overlap (客户对账's 只导出表格 lay under
    // 添加发票 at 1366x768, font 大), nor does one lie over a caption; the pages seen.
    int ExpectNoShownButtonOverAnotherOrACaption()
    {
        return ForEachLaidPage(
            RegisteredDialogClassNames(), [](CRZMainClientSubDlg& page, const std::string& where) {
                const HWND window = page.GetSafeHwnd();
                for (const std::string& fault : PressablesOverEachOther(ShownChildren(window)))
                    ADD_FAILURE() << where << ": " << fault;
                (void)RenderNotingTexts(window);
                std::vector<ShownWindow> shown;
                AddShownWindows(window, window, true, shown);
                for (const std::string& fault : CaptionsUnderPressables(window, shown))
                    ADD_FAILURE() << where << ": " << fault;
                platform::test::NoteDrawnTexts(false);
            });
    }
};

TEST_F(ListPageFitTest, NoShownButtonOfAListPageLiesOverAnotherOrACaptionWithEveryToolShown)
{
    EXPECT_GE(ExpectNoShownButtonOverAnotherOrACaption(), 65);
}

TEST_F(ListPageFitTest, NoShownButtonOfAListPageLiesOverAnotherOrACaptionWithTheLayoutToolsShownToo)
{
    m_layoutTools = true;
    EXPECT_GE(ExpectNoShownButtonOverAnotherOrACaption(), 65);
}

TEST_F(ListPageFitTest, EachEntryOfAQueryDropDownThePageFillsShowsWhole)
{
    int entries = 0;
    const int pages = ForEachLaidPage(
        RegisteredDialogClassNames(), [&entries](CRZMainClientSubDlg& page, const std::string& where) {
            CControlItem* bar = page.FindItem(page.m_queryContainerName);
            if (bar == nullptr)
                return;
            for (const QueryFieldDef& field : page.Def()->queryFields) {
                CControlItem* item = field.fill != nullptr ? bar->FindItemSz(field.name) : nullptr;
                CMyComboBox* box = item != nullptr ? item_windows::LiveComboOf(item) : nullptr;
                // The page itself is laid out unshown.
                if (box == nullptr || (GetWindowLong(box->GetSafeHwnd(), GWL_STYLE) & WS_VISIBLE) == 0 ||
                    item->GetChildCount() == 0)
                    continue;
                CRect place;
                box->GetClientRect(&place);
                const CString shown = box->GetText();
                for (const CControlItem* entry : item->GetChildren()) {
                    ++entries;
                    box->SetWindowText(entry->displayname);
                    EXPECT_TRUE(box->ShowsTextWholeAt(place.Width()))
                        << where << ": " << item->name.str() << " " << place.Width() << " px cuts \""
                        << platform::GbkToUtf8String(entry->displayname.str()) << "\"";
                }
                box->SetWindowText(shown);
            }
        });
    EXPECT_GE(pages, 65);
    EXPECT_GT(entries, 0);
}

} // namespace
