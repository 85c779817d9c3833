// An editor holding input the user has not saved asks before Escape, 退出 or its close box drop
// it, whichever editor it is: a new stock-in order with a goods line picked and a new waybill
// with a typed consignor. 否 keeps the input on the screen; 是 closes the editor.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/QuestionSteps.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillEditorSteps.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

#include <string>

namespace unsaved_editor_close_walk
{

const std::string kCustomer = "杭州恒达纺织有限公司";
const std::string kGoods = "SP-1003";
const std::string kStockInTitle = "杭州顺远物流有限公司【入库单】";
const std::string kDropOrder = "该单据已修改但还没有保存，您确认要放弃修改并退出吗？";
const std::string kConsignor = "杭州恒达纺织有限公司";

// How the user closes the editor.
enum class CloseBy { Escape, ExitButton };

void Close(Walkthrough& w, HWND editor, CloseBy how)
{
    if (how == CloseBy::Escape) {
        // Wherever the focus stands in the editor: the goods grid after a pick, a box after typing.
        w.Key(VK_ESCAPE);
    } else {
        w.Click("退出", editor);
    }
}

// 新建 on 入库单 for the customer, and one goods line picked with 添加; returns the editor.
HWND NewStockInWithALine(Walkthrough& w)
{
    w.LogIn("storekeeper");
    OpenFarTile(w, "入库单");
    HWND list = w.Grid("RK202612170001");
    EXPECT_NE(list, nullptr);
    ExpectIdle(w, list);
    w.Click("新建");
    w.ExpectWindow("客户选择");
    HWND customers = w.Grid(kCustomer);
    ExpectIdle(w, customers);
    w.DoubleClickAt(w.Rows(customers)[RowOf(w, customers, kCustomer)].cells[1].Centre());
    HWND editor = w.Root(w.Expect(kStockInTitle).window);
    ExpectIdle(w, editor);
    w.ExpectEnabled("添加", editor);
    w.Click("添加", editor);
    HWND goods = w.ExpectWindow("客户商品挑选");
    HWND offered = w.Grid(kGoods);
    EXPECT_NE(offered, nullptr);
    ExpectIdle(w, offered);
    w.DoubleClickAt(w.Rows(offered)[RowOf(w, offered, kGoods)].cells.back().Centre());
    w.Click("确定", goods);
    w.ExpectGone("客户商品挑选");
    EXPECT_NE(w.Grid(kGoods, editor), nullptr) << "the picked line is not in the editor";
    return editor;
}

struct CloseCase {
    const char* name;
    bool stockIn;
    CloseBy how;
};

const CloseCase kCloseCases[] = {
    {"StockInByEscape", true, CloseBy::Escape},
    {"StockInByExit", true, CloseBy::ExitButton},
    {"WaybillByEscape", false, CloseBy::Escape},
};

class UnsavedEditorClose : public ::testing::TestWithParam<CloseCase>
{
};

// Shows: Escape or 退出 on a new stock-in order with its goods line, or Escape on a new waybill with a typed consignor, asks first: 否 keeps the input, 是 closes
TEST_P(UnsavedEditorClose, AsksBeforeDroppingTheInput)
{
    const CloseCase& c = GetParam();
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([&c](Walkthrough& w) {
        HWND editor = nullptr;
        std::string kept;
        std::string title;
        std::string question;
        if (c.stockIn) {
            editor = NewStockInWithALine(w);
            kept = kGoods;
            title = kStockInTitle;
            question = kDropOrder;
        } else {
            (void)OpenWaybills(w);
            editor = waybill_editor_steps::OpenNewWaybill(w);
            w.TypeInto("发货单位:", kConsignor);
            w.Key(VK_TAB);
            kept = kConsignor;
            title = "运单录入";
            question = waybill_editor_steps::kDropUnsavedWaybill;
        }
        ASSERT_NE(editor, nullptr);
        Close(w, editor, c.how);
        HWND box = w.Root(w.Expect(question).window);
        w.SavePng(box, std::string("unsaved-close-question-") + c.name);
        w.Click("否", box);
        w.ExpectGone(question);
        // Still open, with what was entered as it was drawn.
        w.Expect(title);
        w.Expect(kept, editor);
        Close(w, editor, c.how);
        AnswerYes(w, question);
        w.ExpectGone(title);
    });
}

INSTANTIATE_TEST_SUITE_P(UnsavedEditorCloseWalk, UnsavedEditorClose, ::testing::ValuesIn(kCloseCases),
                         [](const ::testing::TestParamInfo<CloseCase>& info) {
                             return std::string(info.param.name);
                         });

// Shows: a new stock-in order nothing was entered into closes on Escape without a question
TEST(UnsavedEditorCloseWalk, AnUntouchedStockInOrderClosesOnEscapeAtOnce)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "入库单");
        HWND list = w.Grid("RK202612170001");
        ASSERT_NE(list, nullptr);
        ExpectIdle(w, list);
        w.Click("新建");
        w.ExpectWindow("客户选择");
        HWND customers = w.Grid(kCustomer);
        ExpectIdle(w, customers);
        w.DoubleClickAt(w.Rows(customers)[RowOf(w, customers, kCustomer)].cells[1].Centre());
        HWND editor = w.Root(w.Expect(kStockInTitle).window);
        ExpectIdle(w, editor);
        w.Key(VK_ESCAPE);
        w.ExpectGone(kStockInTitle);
        EXPECT_FALSE(w.Find(kDropOrder));
    });
}

} // namespace unsaved_editor_close_walk
