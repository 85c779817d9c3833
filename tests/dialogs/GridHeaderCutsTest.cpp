// Every grid's header reads whole on every list page and every dialog, at each font setting and
// screen: no caption loses its feet or its ends, none lies under its group's band or in a box of
// no height, and each caption of a column in view shows.

#include "tests/dialogs/GridHeaderCuts.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "platform/windows/Dialog.h"
#include "tests/dialogs/LaidListPageTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

std::string TalliedHeaderCuts(const HeaderCutTally& tally)
{
    std::string out =
        std::to_string(tally.grids) + " grids, " + std::to_string(tally.captions) + " captions;";
    for (const auto& [kind, count] : tally.cuts)
        out += " " + kind + ": " + std::to_string(count) + ";";
    return out;
}

class GridHeaderCutsTest : public DrawnTextsListPageTest
{
};

TEST_F(GridHeaderCutsTest, EveryListPagesGridShowsEachCaptionWhole)
{
    HeaderCutTally tally;
    const int pages = ForEachLaidPage(
        RegisteredDialogClassNames(), [&](CRZMainClientSubDlg& page, const std::string& where) {
            for (const std::string& cut : HeaderCaptionsCut(page.GetSafeHwnd(), tally))
                ADD_FAILURE() << where << ": " << cut;
        });
    std::printf("list pages: %s\n", TalliedHeaderCuts(tally).c_str());
    EXPECT_GE(pages, 65);
    EXPECT_GE(tally.grids, 3 * 2 * 65);
}

// The dialogs that are no list page, opened as new records as the program opens them, on the tab
// area of either screen.
constexpr int kHeaderCutShares = 4;

class DialogGridHeaderCutsTest : public GridHeaderCutsTest, public ::testing::WithParamInterface<int>
{
  protected:
    // Whether the name made a dialog that is no list page.
    bool LookAtDialog(const std::string& name, const LayoutScreen& screen, int fontSetting,
                      HeaderCutTally& tally)
    {
        session.fontSize = fontSetting;
        host.MoveWindow(0, 0, screen.pageWidth, screen.pageHeight);
        DialogOpenArgs args;
        args.owner = &host;
        args.newRecord = true;
        std::unique_ptr<CMyDialog> dialog = CreateDialogByName(name.c_str(), args);
        if (dialog == nullptr || dynamic_cast<CRZMainClientSubDlg*>(dialog.get()) != nullptr) {
            session.fontSize = 0;
            return false;
        }
        const std::string where = name + " at " + screen.name + " font " + std::to_string(fontSetting);
        const auto end = [](HWND window) {
            if (auto* shown = dynamic_cast<CDialog*>(CWnd::FromHandle(window)))
                shown->EndDialog(IDCANCEL);
        };
        (void)platform::test::WatchUnscriptedModals(
            {[&](HWND window) {
                 if (window != dialog->GetSafeHwnd()) {
                     end(window);
                     return;
                 }
                 EXPECT_TRUE(WaitUntilDone(client)) << where;
                 platform::test::AdvanceClock(platform::test::kSoonTimerMs);
                 EXPECT_TRUE(WaitUntilDone(client)) << where;
                 const platform::test::Snapshot shot = platform::test::RenderWindow(window);
                 // With TAVO_SHOT_DIR set each dialog is kept there as a PNG file.
                 if (const char* folder = std::getenv("TAVO_SHOT_DIR"))
                     (void)shot.SavePng((std::string(folder) + "/" + name + "-" + screen.name + "-font" +
                                         std::to_string(fontSetting) + ".png")
                                            .c_str());
                 for (const std::string& cut : HeaderCaptionsCut(window, tally))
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

TEST_P(DialogGridHeaderCutsTest, EveryDialogsGridShowsEachCaptionWhole)
{
    const std::vector<std::string> names = RegisteredDialogClassNames();
    HeaderCutTally tally;
    int dialogs = 0;
    for (size_t index = static_cast<size_t>(GetParam()); index < names.size(); index += kHeaderCutShares) {
        bool made = false;
        for (const LayoutScreen& screen : kLayoutScreens)
            for (const int fontSetting : kLayoutFontSettings)
                made = LookAtDialog(names[index], screen, fontSetting, tally) || made;
        dialogs += made ? 1 : 0;
    }
    std::printf("dialogs share %d: %s\n", GetParam(), TalliedHeaderCuts(tally).c_str());
    EXPECT_GE(dialogs, 10);
    EXPECT_GT(tally.grids, dialogs);
}

INSTANTIATE_TEST_SUITE_P(Shares, DialogGridHeaderCutsTest, ::testing::Range(0, kHeaderCutShares));

} // namespace
