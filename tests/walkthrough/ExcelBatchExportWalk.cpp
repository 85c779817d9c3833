// 后台导出明细 on the customer statements (客户对账): two ticked statements exported by the
// service one workbook each through a bill template, the jobs followed until their files came,
// each file downloaded into the chosen folder under the statement's name, the folder shown and
// a file opened from the list.

#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/CodePage.h"
#include "platform/Shell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace excel_batch_export_walk
{

// What the program asked the desktop to start, instead of starting it.
std::mutex g_batchLaunchLock;
std::vector<std::string> g_batchLaunches;
bool NoteBatchLaunch(const std::vector<std::string>& argv)
{
    std::lock_guard<std::mutex> lock(g_batchLaunchLock);
    g_batchLaunches.push_back(argv.empty() ? std::string() : argv.back());
    return true;
}
std::vector<std::string> BatchLaunches()
{
    std::lock_guard<std::mutex> lock(g_batchLaunchLock);
    return g_batchLaunches;
}

// The .xls files in the folder (UTF-8 names), and whether any part file was left.
std::vector<std::string> BatchFolderFiles(const std::string& folder, bool& partLeft)
{
    std::vector<std::string> names;
    partLeft = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 5 && name.substr(name.size() - 5) == ".part")
            partLeft = true;
        else
            names.push_back(name);
    }
    return names;
}

// The third 客户对账 tile of the finance group (the waybill statements), brought clear of the
// window's foot with the wheel, then clicked.
void OpenWaybillStatements(Walkthrough& w)
{
    const Spot menuTab = w.Expect("三");
    w.Click("三");
    const POINT menu{menuTab.box.left + 300, menuTab.box.bottom + 300};
    const RECT main = WindowRectOf(w, w.Root(menuTab.window));
    for (int turn = 0; turn < 60; ++turn) {
        std::vector<Spot> tiles;
        for (const Spot& s : w.Texts()) {
            const bool seen = std::any_of(tiles.begin(), tiles.end(), [&](const Spot& t) {
                return std::abs(t.box.left - s.box.left) < 20 && std::abs(t.box.top - s.box.top) < 20;
            });
            if (s.text == "客户对账" && s.box.top > menuTab.box.bottom + 10 && !seen)
                tiles.push_back(s);
        }
        if (tiles.size() > 2 && tiles[2].box.bottom < main.bottom - 10) {
            w.ClickAt(tiles[2].Centre());
            return;
        }
        w.Wheel(menu, -120);
    }
    ADD_FAILURE() << "no third statement tile";
}

TEST(ExcelBatchExportWalk, TickedStatementsComeAsOneWorkbookEachIntoTheChosenFolder)
{
    platform::SetShellLauncher(&NoteBatchLaunch);
    Walkthrough walk(1600, 900);
    const std::string folder = walk.Folder().File("bills");
    std::filesystem::create_directory(folder);
    walk.Run([&](Walkthrough& w) {
        w.LogIn();
        OpenWaybillStatements(w);
        HWND grid = w.Grid("对账单号");
        w.ExpectInRow(grid, 1, "DZ2026120002");
        // The first column shows no number, so the tick boxes are clicked where they stand, at
        // the grid's left edge.
        const RECT area = WindowRectOf(w, grid);
        for (size_t row : {1u, 2u}) {
            const Spot first = w.Rows(grid)[row].cells.front();
            w.ClickAt(POINT{area.left + 30, (first.box.top + first.box.bottom) / 2});
            w.ExpectTicked(grid, row);
        }
        w.SavePng(w.Root(grid), "excel-batch-export-ticked");
        w.MarkCalls();
        w.Click("导出EXCEL");
        w.ChooseMenuItem("后台导出明细");
        const Spot label = w.Expect("模板名称:");
        HWND chooser = w.Root(label.window);
        w.ClickAt(POINT{label.box.right + 60, (label.box.top + label.box.bottom) / 2});
        w.Key(VK_DOWN);
        w.Click("运单导出（财务）");
        platform::test::PushFileAnswer({folder});
        w.Click("确定", chooser);
        HWND dialog = w.Root(w.Expect("下载文件列表:").window);
        w.Expect("批量导出EXCEL", dialog);
        HWND files = w.Grid("下载结果");
        w.ExpectRows(files, 2);

        // Each statement in turn: its export request, the polls of its job, its file.
        w.ExpectInRow(files, 0, "完成");
        w.ExpectInRow(files, 1, "完成");
        w.SavePng(dialog, "excel-batch-export-done");
        const std::vector<FakeCall> polls = w.Service().CallsTo("/api/queryLongTime");
        EXPECT_GE(polls.size(), 4u);
        bool partLeft = false;
        const std::vector<std::string> names = BatchFolderFiles(folder, partLeft);
        EXPECT_FALSE(partLeft);
        ASSERT_EQ(names.size(), 2u);
        for (const std::string& name : names) {
            EXPECT_EQ(name.substr(name.size() - 4), ".xls") << name;
            EXPECT_GT(std::filesystem::file_size(std::filesystem::path(folder) / name), 512u) << name;
            // The file shows in the list under its name.
            w.Expect(platform::Utf8ToGbkString(name), dialog);
        }

        // The folder, with the file of the row started last.
        w.Click("打开文件所在目录", dialog);
        ASSERT_TRUE(w.WaitUntil([] { return !BatchLaunches().empty(); }, 5000));
        EXPECT_EQ(std::filesystem::path(BatchLaunches().back()).lexically_normal(),
                  (std::filesystem::path(folder) / "").lexically_normal())
            << BatchLaunches().back();
        // Enter on a row opens its workbook.
        w.ClickAt(w.Rows(files)[0].cells.back().Centre());
        w.Key(VK_RETURN);
        ASSERT_TRUE(w.WaitUntil([] { return BatchLaunches().size() >= 2; }, 5000));
        EXPECT_EQ(BatchLaunches().back().substr(BatchLaunches().back().size() - 4), ".xls") << BatchLaunches().back();
        w.Click("×", dialog);
        w.ExpectGone("下载文件列表:");
    });
    platform::SetShellLauncher(nullptr);
}

} // namespace excel_batch_export_walk
