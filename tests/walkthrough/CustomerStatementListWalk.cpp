// 客户对账 (the waybill statements) as a new user meets it: a statement made in 新建客户对账单
// stays on top of the list once 查询 reads it again, and once audited its row names who made it,
// who audited it and when it was made; 新建客户对账单 keeps every row of its form inside its
// window, its boxes apart, at every 字体大小 on both screens.

#include "tests/walkthrough/GridCells.h"
#include "tests/walkthrough/GridHeaderReading.h"
#include "tests/walkthrough/PageFaults.h"
#include "tests/walkthrough/StatementWalkSteps.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceStatementChain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace customer_statement_list_walk
{

using namespace statement_walk_steps;

const char* kConsignor = "杭州恒达纺织有限公司";
const char* kNewNumber = "DZ2612190001";

// 新建 for the consignor with its waybills, saved and left; returns the list.
void MakeStatement(Walkthrough& w, HWND grid)
{
    w.Click("新建", w.Root(grid));
    HWND editor = w.ExpectWindow("新建客户对账单");
    w.TypeIntoBox(EditBoxBeside(w, editor, "客户名称:"), kConsignor);
    w.Key(VK_TAB);
    w.Click("添加", editor);
    HWND picker = w.ExpectWindow("选择运单");
    HWND source = w.Grid("货物名称", picker);
    ASSERT_NE(source, nullptr);
    ExpectIdle(w, source);
    // 全部加入.
    HWND addAll = GetDlgItem(picker, 1946);
    ASSERT_NE(addAll, nullptr);
    ASSERT_TRUE(w.WaitUntil([&] { return IsWindowEnabled(addAll) != FALSE; }));
    const RECT r = WindowRectOf(w, addAll);
    w.ClickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    w.Click("确定", picker);
    w.ExpectGone("待选运单:");
    w.MarkCalls();
    w.Click("保存", editor);
    (void)w.ExpectCall("/api/insertRZSOrderStatement");
    w.ExpectWindow(std::string("客户对账单【") + kNewNumber + "】");
    w.Click("退出", editor);
    w.ExpectGone(kNewNumber, editor);
}

// The cells of the statement's row under the columns captioned so, left to right, once the
// grid's scroll bar has brought `columns` of them wholly into view; the grid is scrolled back
// after, as a clerk looks along the row.
constexpr int kScrollBarWidth = 16;

std::vector<std::string> CellsUnder(Walkthrough& w, HWND grid, const std::string& number,
                                    const std::string& caption, size_t columns = 1)
{
    const int rowTop = w.Rows(grid)[RowOf(w, grid, number)].top;
    const RECT area = WindowRectOf(w, grid);
    std::vector<Spot> heads;
    for (int page = 0; page < 20; ++page) {
        heads.clear();
        for (const Spot& head : w.Texts())
            if (head.window == grid && head.text == caption && head.box.bottom <= rowTop &&
                head.box.left >= area.left && head.box.right <= area.right - kScrollBarWidth)
                heads.push_back(head);
        if (heads.size() >= columns || !w.PanGrid(grid))
            break;
    }
    std::vector<std::string> cells;
    const GridRow row = RowDrawnAt(w, grid, rowTop);
    for (const Spot& head : heads) {
        std::string shown;
        for (const Spot& cell : row.cells)
            if ((cell.box.left + cell.box.right) / 2 >= head.box.left &&
                (cell.box.left + cell.box.right) / 2 < head.box.right)
                shown = cell.text;
        cells.push_back(shown);
    }
    w.PanGrid(grid, true);
    return cells;
}

// Shows: 客户对账's new statement stays on top after 查询; audited, it names 审核人, both 制单人 (the person and the login) and 创建时间
TEST(CustomerStatementListWalk, TheNewStatementStaysOnTopAndNamesWhoMadeAndAuditedIt)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        HWND grid = OpenWaybillStatements(w);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        MakeStatement(w, grid);
        w.ExpectInRow(grid, 0, kNewNumber);
        w.SavePng(w.Root(grid), "customer-statement-made");

        // Read again, the list keeps it where saving put it: on top, before the earlier ones.
        w.MarkCalls();
        w.Click("查询", w.Root(grid));
        (void)w.ExpectCall("/api/queryRZSOrderStatement");
        ExpectIdle(w, grid);
        w.SavePng(w.Root(grid), "customer-statement-queried");
        w.ExpectInRow(grid, 0, kNewNumber);
        w.ExpectInRow(grid, 1, "DZ2026120001");
        // Each row numbered once, by its place.
        const DrawnRows listed = w.Rows(grid);
        EXPECT_EQ(listed[0].cells.front().text, "1");
        EXPECT_EQ(listed[1].cells.front().text, "2");

        ClickCellShowing(w, grid, kNewNumber);
        w.MarkCalls();
        w.Click("审核", w.Root(grid));
        (void)w.ExpectCall("/api/verifyRZSOrderStatement");
        w.ExpectInRow(grid, RowOf(w, grid, kNewNumber), "已审核");
        const std::vector<FakeRecordStore::Record> kept =
            w.Service().RecordStore().Query(kCustomerStatementRecords, {{"number", {kNewNumber}}});
        ASSERT_EQ(kept.size(), 1U);
        const std::string made = kept.front().count("created_time") ? kept.front().at("created_time") : "";
        EXPECT_FALSE(made.empty());
        // The person 个人信息 names the account by, and its login.
        const std::string person = "徐丽";
        EXPECT_EQ(CellsUnder(w, grid, kNewNumber, "审核人"), std::vector<std::string>{person});
        EXPECT_EQ(CellsUnder(w, grid, kNewNumber, "制单人", 2),
                  (std::vector<std::string>{person, "finance"}));
        EXPECT_EQ(CellsUnder(w, grid, kNewNumber, "创建时间"),
                  std::vector<std::string>{platform::Utf8ToGbkString(made)});
        for (int page = 0; page < 20 && !w.Find("创建时间", grid); ++page)
            if (!w.PanGrid(grid))
                break;
        w.SavePng(w.Root(grid), "customer-statement-audited");
    });
}

struct FormScreen {
    int width;
    int height;
    int fontSetting; // 字体大小 of the login: 0 小, 1 中, 2 大
};

// The screen size is the process's: one case per test.
class NewStatementFormAtEachSize : public ::testing::TestWithParam<FormScreen>
{
};

// Shows: 新建客户对账单's second row ends in 减赔款 inside the window at every 字体大小 on both screens, its boxes apart
TEST_P(NewStatementFormAtEachSize, TheSecondRowsTogglesStayInsideTheWindow)
{
    const FormScreen screen = GetParam();
    Walkthrough walk(screen.width, screen.height);
    walk.Service().SetLoginFontSize(screen.fontSetting);
    walk.Run([&](Walkthrough& w) {
        HWND editor = OpenNewStatementForm(w);
        ASSERT_NE(editor, nullptr);
        const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height) +
                                 "-font" + std::to_string(screen.fontSetting);
        w.SavePng(editor, "new-statement-form-" + size);
        const RECT frame = WindowRectOf(w, editor);
        RECT client{};
        w.WaitUntil([&] { return GetClientRect(editor, &client) != FALSE; });
        const int right = frame.left + (client.right - client.left);
        // The title option and the four toggles after it, left to right, each whole in the
        // window and on the screen, none over the next.
        int end = frame.left;
        for (const char* caption :
             {"对账单打印标题为客户名称", "应收金额加增款", "应收金额减减款", "应收金额减回扣", "减赔款"}) {
            const Spot toggle = w.Expect(caption, editor);
            EXPECT_TRUE(w.InSight(toggle)) << platform::GbkToUtf8String(caption) << " at " << size;
            EXPECT_LE(toggle.box.right, right) << platform::GbkToUtf8String(caption) << " at " << size;
            EXPECT_GE(toggle.box.left, end) << platform::GbkToUtf8String(caption) << " at " << size;
            end = toggle.box.right;
        }
        std::vector<std::string> off;
        for (const std::string& fault : page_faults::PageFaults(w, editor, frame.top))
            if (fault.find("off the window") != std::string::npos)
                off.push_back(platform::GbkToUtf8String(fault));
        EXPECT_TRUE(off.empty()) << off.front();
        w.Click("退出", editor);
        w.ExpectGone("应收金额减减款");
    });
}

// Shows: every row of 新建客户对账单's form, captions, boxes, check boxes and buttons, ends inside the window at every 字体大小 on both screens, no two boxes over each other
TEST_P(NewStatementFormAtEachSize, EveryRowStaysInsideTheWindowItsBoxesApart)
{
    const FormScreen screen = GetParam();
    Walkthrough walk(screen.width, screen.height);
    walk.Service().SetLoginFontSize(screen.fontSetting);
    walk.Run([&](Walkthrough& w) {
        w.LogIn("finance");
        HWND grid = OpenWaybillStatements(w);
        ASSERT_NE(grid, nullptr);
        w.Click("新建", w.Root(grid));
        HWND editor = w.ExpectForm("新建客户对账单");
        const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height) +
                                 "-font" + std::to_string(screen.fontSetting);
        const RECT frame = WindowRectOf(w, editor);
        RECT client{};
        w.WaitUntil([&] { return GetClientRect(editor, &client) != FALSE; });
        const int right = frame.left + (client.right - client.left);
        // The form's rows lie above "结算情况：".
        const int formBottom = w.Expect("结算情况：", editor).box.top;
        std::vector<Spot> boxes;
        for (const Spot& box : walk_picture::InputBoxes(w, editor))
            if (box.box.bottom <= formBottom)
                boxes.push_back(box);
        // The window's own caption bar lies above the first row.
        int formTop = formBottom;
        for (const Spot& box : boxes)
            formTop = std::min(formTop, static_cast<int>(box.box.top));
        std::vector<Spot> captions;
        for (const Spot& text : w.Texts()) {
            if (w.Root(text.window) != editor || text.text.empty() || text.box.bottom <= formTop ||
                text.box.bottom > formBottom)
                continue;
            const bool onBox = std::any_of(boxes.begin(), boxes.end(), [&](const Spot& b) {
                return b.window == text.window ||
                       (text.box.left >= b.box.left && text.box.right <= b.box.right &&
                        text.box.top >= b.box.top && text.box.bottom <= b.box.bottom);
            });
            if (text.window == editor)
                captions.push_back(text);
            else if (!onBox) {
                Spot own = text;
                GetWindowRect(text.window, &own.box);
                boxes.push_back(own);
            }
        }
        ASSERT_GE(boxes.size(), 25U) << size;
        for (const Spot& box : boxes)
            EXPECT_LE(box.box.right, right) << platform::GbkToUtf8String(box.text) << " at " << size
                                            << " ends at " << box.box.right << " past " << right;
        for (const Spot& caption : captions)
            EXPECT_LE(caption.box.right, right) << platform::GbkToUtf8String(caption.text) << " at " << size;
        for (size_t a = 0; a < boxes.size(); ++a)
            for (size_t b = a + 1; b < boxes.size(); ++b)
                if (boxes[a].window != boxes[b].window)
                    EXPECT_FALSE(page_faults::Meet(boxes[a].box, boxes[b].box))
                        << platform::GbkToUtf8String(boxes[a].text) << " over "
                        << platform::GbkToUtf8String(boxes[b].text) << " at " << size;
        for (const Spot& caption : captions)
            for (const Spot& box : boxes)
                EXPECT_FALSE(page_faults::Meet(caption.box, box.box))
                    << platform::GbkToUtf8String(caption.text) << " over a box at " << size;
        w.Click("退出", editor);
        w.ExpectGone("应收金额减减款");
    });
}

INSTANTIATE_TEST_SUITE_P(Screens, NewStatementFormAtEachSize,
                         ::testing::Values(FormScreen{1366, 768, 0}, FormScreen{1366, 768, 1},
                                           FormScreen{1366, 768, 2}, FormScreen{1600, 900, 0},
                                           FormScreen{1600, 900, 1}, FormScreen{1600, 900, 2}),
                         [](const ::testing::TestParamInfo<FormScreen>& info) {
                             return "At" + std::to_string(info.param.width) + "WithFont" +
                                    std::to_string(info.param.fontSetting);
                         });

} // namespace customer_statement_list_walk
