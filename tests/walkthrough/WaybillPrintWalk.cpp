// 运单管理's batch printing: the ticked waybills go to the batch print window, which writes
// them as e-waybill files into the chosen folder; with nothing ticked the user is told so.

#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

namespace
{

// Shows: 打印运单 and the other prints with nothing ticked say "请勾选需要打印的运单后再打印！"
TEST(WaybillPrintWalk, BatchPrintingWithNothingTickedSaysSoAndOpensNoEmptyWindow)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        for (const char* command : {"打印运单", "打印信封", "打印标签", "打印回单"}) {
            w.Click("批量操作");
            w.ChooseMenuItem(command);
            HWND box = w.Root(w.Expect("请勾选需要打印的运单后再打印！").window);
            w.SavePng(box, "print-nothing-ticked");
            w.Click("确定", box);
            w.ExpectGone("请勾选需要打印的运单后再打印！");
            EXPECT_TRUE(w.WaitUntilDone());
            EXPECT_EQ(w.Window("批量打印"), nullptr) << command;
        }
        ExpectIdle(w, grid);
    });
}

// Shows: 运单管理 writes the ticked waybills as JPEG e-waybills into the folder chosen
TEST(WaybillPrintWalk, TickedWaybillsBecomeEWaybillFilesInTheChosenFolder)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        const std::string folder = w.Folder().File("ewaybills");
        mkdir(folder.c_str(), 0700);
        // 设置电子运单存储目录: the folder chooser answers with the folder.
        platform::test::PushFileAnswer({folder});
        w.Click("批量操作");
        w.ChooseMenuItem("设置电子运单存储目录");
        for (const char* number : {"HZ2612170001", "HZ2612170003"})
            w.TickRow(grid, RowOf(w, grid, number));
        w.Click("批量操作");
        w.ChooseMenuItem("输出电子运单(jpg)");
        HWND batch = w.ExpectWindow("批量打印");
        w.Expect("HZ2612170003", batch);
        w.SavePng(batch, "batch-print");
        for (const char* number : {"HZ2612170001", "HZ2612170003"}) {
            const std::string file = folder + "/" + number + ".jpg";
            EXPECT_TRUE(w.WaitUntil([file] { return FileHasBytes(file); }, 60000)) << file;
        }
        // Each written waybill leaves the batch window's list.
        w.ExpectGone("HZ2612170003", batch);
    });
}

} // namespace
