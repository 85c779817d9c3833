// 业务规则's 用Excel驱动导出: ticked, the machine keeps "export_use_sql" and a list's .xls export goes
// through the spreadsheet driver, which refuses 仓储费率管理's two columns captioned 费用类型 in its
// own words; unticked again, the same export is written by the program's own workbook writer.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "Tavo/store/LogisticsDB.h"
#include "platform/system/Files.h"
#include "platform/system/Shell.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace export_writer_setting_walk
{

std::atomic<int> g_writerOpened{0};

bool NoteWriterOpened(const std::vector<std::string>& /*argv*/)
{
    ++g_writerOpened;
    return true;
}

std::string StoredSetting()
{
    return theLogisticsDB.GetConfigParam("config", "export_use_sql", CString()).str();
}

// The box on the business-rules page, brought up with the wheel.
Spot DriverBox(Walkthrough& w)
{
    if (const Spot shown = w.Find("用Excel驱动导出"))
        return shown;
    const Spot title = w.Expect("单号规则");
    const POINT over{title.box.left + 180, title.box.bottom + 200};
    return w.ScrollTo("用Excel驱动导出", over, 200);
}

// The menu tab from its top again, so that a tile of its first group can be found.
void MenuFromTheTop(Walkthrough& w)
{
    const Spot tab = w.Expect("三");
    w.Click("三");
    const POINT over{tab.box.left + 300, tab.box.bottom + 300};
    for (int notch = 0; notch < 200 && !w.Find("运营中心"); ++notch)
        w.Wheel(over, 120);
}

void ExportCards(Walkthrough& w, HWND grid, const std::string& path)
{
    platform::test::PushFileAnswer({path});
    w.Click("导出EXCEL", w.Root(grid));
    w.ChooseMenuItem("导出当前页(EXCEL)");
}

// Shows: 业务规则 → 用Excel驱动导出 sends the next .xls export through the spreadsheet driver, and unticked through the own writer
TEST(ExportWriterSettingWalk, TheBoxChoosesTheWriterOfTheNextExport)
{
    UseWalkScreen(1600, 1000);
    g_writerOpened = 0;
    platform::SetShellLauncher(&NoteWriterOpened);
    Walkthrough walk;
    // The warehouse keeper, who also keeps the branch's business rules, exports its rates.
    walk.Service().GrantRight("setup_rule");
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "业务规则");
        HWND rules = w.Root(w.Expect("单号规则").window);
        Spot box = DriverBox(w);
        ASSERT_TRUE(box);
        EXPECT_FALSE(w.Checked(box));
        w.ClickAt(POINT{box.box.left + 8, box.Centre().y});
        EXPECT_TRUE(w.WaitUntil([] { return StoredSetting() == "1"; }));
        EXPECT_TRUE(w.Checked(w.Expect("用Excel驱动导出", rules)));
        w.SavePng(rules, "export-writer-setting");

        MenuFromTheTop(w);
        OpenFarTile(w, "仓储费率管理");
        HWND grid = w.Grid("FL5001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 40);
        ExpectIdle(w, grid);
        const std::string refused = w.Folder().File("rates-driver.xls");
        ExportCards(w, grid, refused);
        const std::string refusal = "[Tavo][Excel 驱动程序] 字段 '费用类型' 在定义中出现了不止一次";
        HWND refusalBox = w.ExpectBox(refusal);
        w.Click("确定", refusalBox);
        w.ExpectGone(refusal);
        EXPECT_FALSE(PathFileExists(refused.c_str()));

        // Unticked: the program's own writer takes the same page.
        w.Click("业务规则");
        box = DriverBox(w);
        ASSERT_TRUE(box);
        w.ClickAt(POINT{box.box.left + 8, box.Centre().y});
        EXPECT_TRUE(w.WaitUntil([] { return StoredSetting() == "0"; }));
        w.Click("仓储费率管理");
        const std::string written = w.Folder().File("rates-own.xls");
        ExportCards(w, grid, written);
        EXPECT_TRUE(w.WaitUntil(
            [&] { return PathFileExists(written.c_str()) != FALSE && g_writerOpened > 0; }, 20000));
    });
    platform::SetShellLauncher(nullptr);
}

} // namespace export_writer_setting_walk
