// 订单管理's order actions and the T-order editor's printing as a user drives them: the row menu
// accepts, completes and marks orders, asking where the action asks; a stored order of layout
// t4, modified, is saved and printed to a PDF by 保存&打印 with 运单 ticked.

#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/TOrderLayoutChoice.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

HWND OpenTOrderList(Walkthrough& w)
{
    w.LogIn("dispatcher");
    w.OpenTile("订单管理");
    HWND grid = w.Grid("TO2612100101");
    EXPECT_NE(grid, nullptr);
    w.ExpectRows(grid, 14);
    return grid;
}

size_t TOrderRowNumbered(Walkthrough& w, HWND grid, const std::string& number)
{
    const std::vector<GridRow> rows = w.Rows(grid);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Has(number))
            return i;
    ADD_FAILURE() << "no row " << number;
    return 0;
}

// The order's row selected, its row menu under 订单操作, and one of its entries.
void TOrderRowMenu(Walkthrough& w, HWND grid, const std::string& number, const std::string& entry)
{
    const size_t row = TOrderRowNumbered(w, grid, number);
    w.ClickAt(w.Rows(grid)[row].cells.front().Centre());
    w.ExpectInRow(grid, row, number);
    w.Click("订单操作");
    w.ChooseMenuItem(entry);
}

// Shows: 订单管理's 受理 asks with the count of received orders and posts them
TEST(TOrderCommandsWalk, AcceptAsksWithTheCountOfReceivedOrdersAndPostsThem)
{
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenTOrderList(w);
        w.MarkCalls();
        TOrderRowMenu(w, grid, "TO2612100103", "接收");
        HWND question = ExpectTextContaining(w, "您确认要对所选择的1条记录进行【接收】操作吗?");
        w.SavePng(question, "torders-accept-question");
        w.Click("是", question);
        const FakeCall accept = w.ExpectCall("/api/acceptRZTOrder");
        EXPECT_NE(accept.json.find(R"("id":"88103")"), std::string::npos) << accept.json;
        EXPECT_NE(accept.json.find(R"("department_id":"7")"), std::string::npos) << accept.json;
        // The accepted order waits to be handled now.
        w.ExpectInRow(grid, TOrderRowNumbered(w, grid, "TO2612100103"), "待处理");
    });
}

// Shows: 订单管理's 完成 finishes a waiting order without a question
TEST(TOrderCommandsWalk, DoneFinishesAWaitingOrderWithoutAQuestion)
{
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenTOrderList(w);
        w.MarkCalls();
        TOrderRowMenu(w, grid, "TO2612100101", "完成");
        const FakeCall done = w.ExpectCall("/api/doneRZTOrder");
        EXPECT_NE(done.json.find(R"("id":"88101")"), std::string::npos) << done.json;
        w.ExpectInRow(grid, TOrderRowNumbered(w, grid, "TO2612100101"), "已完成");
        w.SavePng(w.Root(grid), "torders-done");
    });
}

// Shows: 订单管理's 标记 names the order in its question and marks it
TEST(TOrderCommandsWalk, MarkNamesTheOrderInItsQuestionAndMarksIt)
{
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenTOrderList(w);
        w.MarkCalls();
        TOrderRowMenu(w, grid, "TO2612100102", "设置标记");
        HWND question = ExpectTextContaining(w, "单号为【TO2612100102】,选择【是】标记托运单，【否】退出!");
        w.Click("是", question);
        const FakeCall mark = w.ExpectCall("/api/markRZTOrder");
        EXPECT_NE(mark.json.find(R"("id":"88102")"), std::string::npos) << mark.json;
    });
}

// Types into the remark's box.
void TOrderTypeRemark(Walkthrough& w, HWND top, const std::string& text)
{
    const Spot label = w.Expect("备注:", top);
    const int midY = (label.box.top + label.box.bottom) / 2;
    Spot best;
    for (const Spot& box : w.EditBoxes(top))
        if (box.box.top <= midY && midY < box.box.bottom && box.box.left >= label.box.left &&
            (!best || box.box.left < best.box.left))
            best = box;
    if (best)
        w.TypeIntoBox(best, text);
    else
        ADD_FAILURE() << "no remark box";
}

// Shows: a stored t4 order is changed and saved with 保存&打印 to a PDF
TEST(TOrderCommandsWalk, AStoredT4OrderSavedAndPrintedToAPdf)
{
    Walkthrough walk;
    UseTOrderLayout(walk, "t4");
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenTOrderList(w);
        const size_t row = TOrderRowNumbered(w, grid, "TO2612100101");
        w.ClickAt(w.Rows(grid)[row].cells.front().Centre());
        w.Key(VK_RETURN);
        HWND dialog = w.ExpectWindow("订单信息【TO2612100101】");
        w.Expect("TO2612100101", dialog);
        // 修改, a remark, 运单 ticked under the form: 保存&打印 saves, then prints the order.
        w.Click("修改", dialog);
        TOrderTypeRemark(w, dialog, "周五前送达");
        w.Click("运单", dialog);
        w.MarkCalls();
        w.Click("保存&&打印", dialog);
        const FakeCall update = w.ExpectCall("/api/updateRZTOrder");
        EXPECT_NE(update.json.find(R"("id":"88101")"), std::string::npos) << update.json;
        const platform::test::ShownFileDialog picker = w.ExpectFileDialog();
        ExpectChineseFileDialog(picker, "将打印输出另存为", "保存(S)");
        const std::string pdf = w.Folder().File("torder-t4.pdf");
        w.AnswerFileDialog(pdf);
        const std::string text = PdfText(w, pdf);
        // The form as it stands: its values, and the remark typed before the save.
        for (const char* shown : {"杭州恒达纺织有限公司", "13916200981", "布匹样品", "周五前送达"})
            EXPECT_NE(text.find(Utf8(shown)), std::string::npos) << Utf8(shown) << " not in " << text;
        w.SavePng(dialog, "torder-t4-printed");
    });
}

} // namespace
