// 后台导出明细 on the customer statements (客户对账): two ticked statements exported by the
// service one workbook each through a bill template, the jobs followed until their files came,
// each file downloaded into the chosen folder under the statement's name, the folder shown and
// a file opened from the list.

#include "tests/walkthrough/NthTile.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "platform/system/Shell.h"
#include "src/params/ParamItem.h"

#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <mutex>
#include <string>
#include <thread>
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

// 客户对账 (waybill statements), the rows ticked, 导出EXCEL → 后台导出明细, the sample export
// template chosen and the folder picked; returns the batch export dialog.
HWND OpenBatchExport(Walkthrough& w, const std::string& folder, std::initializer_list<size_t> ticked)
{
    w.LogIn();
    OpenNthTile(w, "客户对账", 0);
    HWND grid = w.Grid("对账单号");
    w.ExpectInRow(grid, 1, "DZ2026120002");
    for (size_t row : ticked) {
        w.TickRow(grid, row);
        w.ExpectTicked(grid, row);
    }
    w.SavePng(w.Root(grid), "excel-batch-export-ticked");
    w.MarkCalls();
    w.Click("导出EXCEL");
    w.ChooseMenuItem("后台导出明细");
    const Spot label = w.Expect("模板名称:");
    HWND chooser = w.Root(label.window);
    // A click on the pick-only box opens its list; the template is clicked there until the box
    // shows it.
    w.ChooseFromDropDownAt(chooser, "模板名称:", POINT{label.box.right + 60, label.Centre().y},
                           "运单导出（财务）");
    platform::test::PushFileAnswer({folder});
    w.Click("确定", chooser);
    HWND dialog = w.Root(w.Expect("下载文件列表:").window);
    w.Expect("批量导出EXCEL", dialog);
    return dialog;
}

// Shows: 客户对账 → 后台导出明细 downloads one workbook per ticked statement into the chosen folder
TEST(ExcelBatchExportWalk, TickedStatementsComeAsOneWorkbookEachIntoTheChosenFolder)
{
    platform::SetShellLauncher(&NoteBatchLaunch);
    Walkthrough walk(1600, 900);
    const std::string folder = walk.Folder().File("bills");
    std::filesystem::create_directory(folder);
    walk.Run([&](Walkthrough& w) {
        HWND dialog = OpenBatchExport(w, folder, {1u, 2u});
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
        EXPECT_EQ(BatchLaunches().back().substr(BatchLaunches().back().size() - 4), ".xls")
            << BatchLaunches().back();
        w.Click("×", dialog);
        w.ExpectGone("下载文件列表:");
    });
    platform::SetShellLauncher(nullptr);
}

// The service's jobs as they can go wrong: the first fails with its message, the second offers
// its file on a host that is not the service's, the third finishes without a file. Each row
// says so, nothing is downloaded, and the batch goes on to the next row.
// Shows: 后台导出明细: a failed job, or one offering a file off the service, says so in its row
TEST(ExcelBatchExportWalk, AJobThatFailsOrOffersNoFileOfTheServiceSaysSoInItsRow)
{
    Walkthrough walk(1600, 900);
    const std::string folder = walk.Folder().File("bills");
    std::filesystem::create_directory(folder);
    walk.Service().ServePath("/api/queryLongTime", [](const CAPPParamItem& params) {
        const std::string tag = params.GetChildValue("long_tag");
        const char job = tag.empty() ? '0' : tag.back();
        const std::string head = R"({"code":"0","long_tag":")" + tag + R"(",)";
        if (job == '1')
            return head + R"("percent":"40","errcode":"3","msg":")" +
                   platform::GbkToUtf8String("账单模板已停用") + R"("})";
        if (job == '2')
            return head + R"("percent":"100","errcode":"0","file_url":"http://files.example.net/x.xls"})";
        return head + R"("percent":"100","errcode":"0"})";
    });
    walk.Run([&](Walkthrough& w) {
        HWND dialog = OpenBatchExport(w, folder, {1u, 2u, 3u});
        HWND files = w.Grid("下载结果");
        w.ExpectRows(files, 3);
        w.ExpectInRow(files, 0, "账单模板已停用");
        w.ExpectInRow(files, 1, "导出文件的下载地址不是服务器的地址，文件未下载！");
        w.ExpectInRow(files, 2, "服务器没有返回文件地址，文件未下载！");
        w.SavePng(dialog, "excel-batch-export-failures");
        bool partLeft = false;
        EXPECT_TRUE(BatchFolderFiles(folder, partLeft).empty());
        EXPECT_FALSE(partLeft);
        // Nothing was fetched from the foreign host or anywhere else.
        for (const FakeCall& call : w.Service().Calls())
            EXPECT_EQ(call.path.rfind("/files/", 0), std::string::npos) << call.path;
        w.Click("×", dialog);
        w.ExpectGone("下载文件列表:");
    });
}

} // namespace excel_batch_export_walk
