// The T orders' 回单管理 uploading receipt photos: 回单来源 set to files, 上传回单 → 批量上传 on a
// folder picked in the file dialog, and each photo reaching the stand-in's "/api/uploadfile" as
// a T-order receipt of the order its name gives.

#include "tests/walkthrough/NthTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace evidence103_receipt_upload_walk
{

// 回单来源: the source combo moved to the entry `downs` below the first, then 确定.
void ChooseReceiptSource(Walkthrough& w, HWND page, int downs)
{
    w.Click("回单来源", page);
    const Spot caption = w.Expect("回单来源:");
    HWND dialog = w.Root(caption.window);
    const std::vector<Spot> boxes = w.EditBoxes(dialog);
    ASSERT_FALSE(boxes.empty());
    w.ClickAt(boxes[0].Centre());
    w.Key(VK_HOME);
    for (int i = 0; i < downs; ++i)
        w.Key(VK_DOWN);
    w.Key(VK_RETURN);
    w.Click("确定", dialog);
    w.ExpectGone("回单来源:");
}

void PutFile(const std::string& path, const std::string& bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// The batch window's result cell of a file, as drawn.
std::string ResultOf(Walkthrough& w, const std::string& file)
{
    HWND grid = w.Grid("文件名");
    for (const GridRow& row : w.Rows(grid)) {
        if (row.Has(file))
            for (const Spot& cell : row.cells)
                if (cell.text != file && !std::all_of(cell.text.begin(), cell.text.end(), ::isdigit))
                    return cell.text;
    }
    return {};
}

// Shows: T orders' 上传回单 → 批量上传 sends a folder's photos as their orders' receipts
TEST(TOrderReceiptUploadWalk, PhotosOfAPickedFolderGoUpAsTheirOrdersReceipts)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("project3pl");
        w.MarkCalls();
        OpenNthTile(w, "回单管理", 0);
        (void)w.ExpectCall("/api/queryTReceipt");
        HWND grid = w.Grid("2026-12-10 08:00:00");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 14);
        HWND page = w.Root(grid);
        ChooseReceiptSource(w, page, 1);

        const std::string folder = w.Folder().File("t-receipts");
        mkdir(folder.c_str(), 0700);
        PutFile(folder + "/TO2612100101_1.jpg", "\xFF\xD8 signed receipt");
        PutFile(folder + "/TO2612100103_1.jpg", "\xFF\xD8 second receipt");
        platform::test::PushFileAnswer({folder});
        w.Click("上传回单", page);
        w.ChooseMenuItem("批量上传");
        const Spot listed = w.Expect("TO2612100101_1.jpg");
        HWND window = w.Root(listed.window);
        w.Expect("TO2612100103_1.jpg", window);

        w.MarkCalls();
        // The order number ends at "_" in these names.
        w.TypeInto("运单编号的分隔符为:", "_");
        w.Click("开始上传", window);
        for (const char* file : {"TO2612100101_1.jpg", "TO2612100103_1.jpg"}) {
            EXPECT_TRUE(w.WaitFor([&] { return ResultOf(w, file) == "完成"; }))
                << file << " shows \"" << platform::GbkToUtf8String(ResultOf(w, file)) << "\"";
        }
        w.SavePng(window, "evidence-torder-receipt-upload");
        std::vector<std::string> numbers;
        for (FakeCall call : w.Service().CallsTo("/api/uploadfile")) {
            EXPECT_EQ(call.query["type"], "t_receipt");
            EXPECT_EQ(call.query["username"], "project3pl");
            numbers.push_back(call.query["number"]);
        }
        std::sort(numbers.begin(), numbers.end());
        EXPECT_EQ(numbers, (std::vector<std::string>{"TO2612100101", "TO2612100103"}));
    });
}

} // namespace evidence103_receipt_upload_walk
