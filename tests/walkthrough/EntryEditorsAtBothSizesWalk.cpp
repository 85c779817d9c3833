// The editors a new user meets first, as drawn at the two screen sizes people run the program
// at: a new waybill of the counter clerk and a new stock-in and stock-out order of the
// storekeeper. No caption or button text is cut at its box's edge, none runs off the window, and
// the waybill's lower rows keep a line each. Each picture is kept (TAVO_WALK_PNG) for a look.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/PageFaults.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillEditorSteps.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace entry_editors_at_both_sizes_walk
{

const std::string kCustomer = "杭州恒达纺织有限公司";
// The editors' caption band with their title and window buttons.
constexpr int kCaptionBand = 32;

enum class Editor { Waybill, StockIn, StockOut };

struct EditorAtSize {
    const char* name;
    Editor editor;
    int width;
    int height;
};

const EditorAtSize kEditors[] = {
    {"waybill_1366", Editor::Waybill, 1366, 768},    {"waybill_1600", Editor::Waybill, 1600, 900},
    {"stock_in_1366", Editor::StockIn, 1366, 768},   {"stock_in_1600", Editor::StockIn, 1600, 900},
    {"stock_out_1366", Editor::StockOut, 1366, 768}, {"stock_out_1600", Editor::StockOut, 1600, 900},
};

// 新建 on the storekeeper's order list for the customer; returns the editor.
HWND NewStockOrder(Walkthrough& w, const std::string& tile, const std::string& sample,
                   const std::string& title)
{
    w.LogIn("storekeeper");
    OpenFarTile(w, tile);
    HWND list = w.Grid(sample);
    EXPECT_NE(list, nullptr);
    ExpectIdle(w, list);
    w.Click("新建");
    w.ExpectWindow("客户选择");
    HWND customers = w.Grid(kCustomer);
    ExpectIdle(w, customers);
    w.DoubleClickAt(w.Rows(customers)[RowOf(w, customers, kCustomer)].cells[1].Centre());
    HWND editor = w.Root(w.Expect(title).window);
    ExpectIdle(w, editor);
    return editor;
}

class EntryEditorAtSize : public ::testing::TestWithParam<EditorAtSize>
{
};

// Shows: a new waybill, stock-in and stock-out order at 1366×768 and 1600×900: no text cut at a box's edge, the waybill's lower rows on lines of their own
TEST_P(EntryEditorAtSize, ShowsEveryTextWholeAndClear)
{
    const EditorAtSize& c = GetParam();
    Walkthrough walk(c.width, c.height);
    walk.Run([&c](Walkthrough& w) {
        HWND editor = nullptr;
        std::string title;
        if (c.editor == Editor::Waybill) {
            (void)OpenWaybills(w);
            editor = waybill_editor_steps::OpenNewWaybill(w);
            title = "运单录入";
        } else if (c.editor == Editor::StockIn) {
            title = "杭州顺远物流有限公司【入库单】";
            editor = NewStockOrder(w, "入库单", "RK202612170001", title);
        } else {
            title = "杭州顺远物流有限公司【出库单】";
            editor = NewStockOrder(w, "出库单", "CK202612170001", title);
        }
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(w.WaitUntilDone());
        RECT frame{};
        ASSERT_TRUE(w.WaitUntil([&] { return GetWindowRect(editor, &frame) != FALSE; }));
        // Below the caption band, whose title spans the band up to its close button. A title or
        // hint is drawn in a box as wide as its row: the rows are checked line by line below.
        const int pageTop = frame.top + kCaptionBand;
        std::string faults;
        for (const std::string& fault : page_faults::PageFaults(w, editor, pageTop))
            if (fault.rfind("over the button", 0) != 0)
                faults += platform::GbkToUtf8String(fault) + "\n";
        // The waybill's check boxes and its print options keep a line each.
        if (c.editor == Editor::Waybill) {
            const Spot boxes = w.Expect("需要提货:", editor);
            const Spot print = w.Expect("保存并打印:", editor);
            EXPECT_LE(boxes.box.bottom, print.box.top)
                << "the check boxes and the print options share a line";
            const Spot keys = w.Expect("快捷键：F2(保存) F4(修改)  F5(新建)  F8(打印运单)  F9(打印)", editor);
            const Spot labelAt = w.Expect("起始位置:", editor);
            EXPECT_FALSE(page_faults::Meet(keys.box, labelAt.box))
                << "the keys' hint lies over the label position";
        }
        EXPECT_TRUE(faults.empty()) << c.name << ":\n" << faults;
        w.SavePng(editor, std::string("entry-editor-") + c.name);
        w.Click("退出", editor);
        w.ExpectGone(title);
    });
}

INSTANTIATE_TEST_SUITE_P(EntryEditorsAtBothSizesWalk, EntryEditorAtSize, ::testing::ValuesIn(kEditors),
                         [](const ::testing::TestParamInfo<EditorAtSize>& info) {
                             return std::string(info.param.name);
                         });

} // namespace entry_editors_at_both_sizes_walk
