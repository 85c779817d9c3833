// 日记账's 打印 without a template of the list: the preview prints the page's own layout, the
// list's title over the vouchers as the grid shows them.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/support/FakeServiceAccountSets.h"

#include <gtest/gtest.h>

namespace print_defaults2_journal_walk
{

// Shows: 日记账 → 打印 previews the list's own layout with its vouchers
TEST(PrintDefaults2JournalWalk, PrintShowsTheJournalListsOwnLayoutWithItsVouchers)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "日记账");
        HWND grid = w.Grid("郑晓明");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.ExpectRows(grid, 6);
        w.Click("打印", w.Root(grid));
        const HWND preview = w.ExpectWindow("打印预览");
        ASSERT_NE(preview, nullptr);
        w.Expect("日记账信息表", preview);
        w.Expect("记账日期", preview);
        w.Expect("郑晓明", preview);
        w.Expect("RJ2612030002", preview);
        w.SavePng(preview, "journal-list-print");
        w.Click("×", preview);
        w.ExpectGone("打印预览");
    });
}

} // namespace print_defaults2_journal_walk
