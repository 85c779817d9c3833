// 订单管理: the T-order list answers ticks, clicks and its row menu, and its editor enters,
// saves and reopens an order, each step posting to the stand-in what was shown and typed.

#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "platform/system/Shell.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{

// Opens the T-order list from its tile and waits for the sample orders.
HWND OpenTOrders(Walkthrough& w)
{
    w.LogIn("dispatcher");
    w.OpenTile("订单管理");
    HWND grid = w.Grid("TO2612100101");
    EXPECT_NE(grid, nullptr);
    w.ExpectRows(grid, 14);
    return grid;
}

// Types into the box (an edit or a combo's edit) right of the caption on its line.
void TOrderTypeBeside(Walkthrough& w, HWND top, const std::string& caption, const std::string& text)
{
    const Spot label = w.Expect(caption, top);
    const int midY = (label.box.top + label.box.bottom) / 2;
    Spot best;
    for (const Spot& box : w.EditBoxes(top)) {
        if (box.box.top <= midY && midY < box.box.bottom && box.box.left >= label.box.left &&
            (!best || box.box.left < best.box.left))
            best = box;
    }
    if (!best) {
        ADD_FAILURE() << "no box beside " << platform::GbkToUtf8String(caption);
        return;
    }
    w.TypeIntoBox(best, text);
}

// Clicks the goods grid's cell under the column's heading in the data row, and types into it.
void TOrderTypeIntoCell(Walkthrough& w, HWND grid, const std::string& heading, size_t row,
                        const std::string& text)
{
    const Spot head = w.Expect(heading, grid);
    const POINT cell{(head.box.left + head.box.right) / 2,
                     head.box.bottom + 6 + static_cast<int>(row) * 30 + 15};
    // A click that only closes the drop-down of the box typed into last leaves the caret there;
    // a person clicks the cell again (a second click inside an open editor keeps it open).
    w.ClickAt(cell);
    w.LetDoubleClickTimePass();
    w.ClickAt(cell);
    w.Type(text);
    w.Key(VK_RETURN);
}

// Waits until a text shown contains the words (a message drawn over several lines, say).
Spot TOrderExpectSaying(Walkthrough& w, const std::string& words)
{
    if (const Spot said = ExpectTextHolding(w, words))
        return said;
    ADD_FAILURE() << "nothing says " << platform::GbkToUtf8String(words);
    return Spot{};
}

// What the page handed the system browser.
std::mutex g_tOrderOpenedMutex;
std::vector<std::string> g_tOrderOpened;

bool RecordTOrderBrowser(const std::vector<std::string>& argv)
{
    std::lock_guard<std::mutex> lock(g_tOrderOpenedMutex);
    g_tOrderOpened.push_back(argv.size() > 1 ? argv[1] : std::string());
    return true;
}

size_t TOrderRowOf(Walkthrough& w, HWND grid, const std::string& number)
{
    std::vector<GridRow> rows = w.Rows(grid);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].Has(number))
            return i;
    }
    ADD_FAILURE() << "no row shows " << number;
    return 0;
}

// Shows: 订单管理 ticks rows and the row menu's 审核 posts the ticked or the chosen orders
TEST(TOrdersWalk, TicksRowsAndRunsTheRowMenuOnThemOrOnTheSelectedOrder)
{
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenTOrders(w);
        w.SavePng(w.Root(grid), "torders-list");
        // Rows come unticked, whatever position number the service gives them.
        const size_t first = TOrderRowOf(w, grid, "TO2612100101");
        const size_t second = TOrderRowOf(w, grid, "TO2612100102");
        EXPECT_FALSE(w.RowTicked(grid, first));
        EXPECT_FALSE(w.RowTicked(grid, second));
        // Nothing ticked: the row menu acts on the selected order alone.
        const size_t selected = TOrderRowOf(w, grid, "TO2612100104");
        w.ClickAt(w.Rows(grid)[selected].cells.front().Centre());
        w.MarkCalls();
        w.ClickAt(w.Rows(grid)[selected].cells.front().Centre(), platform::test::MouseButton::Right);
        w.ChooseMenuItem("审核");
        const FakeCall one = w.ExpectCall("/api/verifyRZTOrder");
        EXPECT_NE(one.json.find(R"("id":"88104")"), std::string::npos) << one.json;
        EXPECT_EQ(one.json.find(R"("id":"88101")"), std::string::npos) << one.json;
        // Two waiting orders ticked: the row menu's 审核 posts both, and only them.
        w.ExpectInRow(grid, selected, "TO2612100104");
        w.ClickAt(w.Rows(grid)[second].cells.front().Centre());
        w.TickRow(grid, first);
        w.TickRow(grid, second);
        w.ExpectTicked(grid, first);
        w.ExpectTicked(grid, second);
        EXPECT_FALSE(w.RowTicked(grid, TOrderRowOf(w, grid, "TO2612100103")));
        w.MarkCalls();
        w.ClickAt(w.Rows(grid)[second].cells.front().Centre(), platform::test::MouseButton::Right);
        w.ChooseMenuItem("审核");
        const FakeCall verify = w.ExpectCall("/api/verifyRZTOrder");
        EXPECT_NE(verify.json.find(R"("id":"88101")"), std::string::npos) << verify.json;
        EXPECT_NE(verify.json.find(R"("id":"88102")"), std::string::npos) << verify.json;
        EXPECT_EQ(verify.json.find(R"("id":"88104")"), std::string::npos) << verify.json;
        w.SavePng(w.Root(grid), "torders-verified");
    });
}

// Shows: 订单管理 shows states as words; its first tool buttons work on an 800 px screen
TEST(TOrdersWalk, StatesShowAsWordsAndTheFirstToolButtonsWorkOnAnEightHundredPixelScreen)
{
    Walkthrough walk(800, 800);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenTOrders(w);
        // Order and leg states read as the service's words, not as its codes.
        const struct {
            const char* number;
            std::vector<const char*> words;
        } rows[] = {{"TO2612100103", {"待接收"}}, {"TO2612100104", {"处理中", "已提货"}},
                    {"TO2612100105", {"已完成"}}, {"TO2612100102", {"待处理", "待安排"}},
                    {"TO2612120112", {"草稿"}},   {"TO2612120113", {"已确认"}}};
        for (const auto& row : rows)
            for (const char* word : row.words)
                w.ExpectInRow(grid, TOrderRowOf(w, grid, row.number), word);
        const size_t waiting = TOrderRowOf(w, grid, "TO2612100101");
        EXPECT_FALSE(w.Rows(grid)[waiting].Has("w"));
        // The first tool buttons stand on the caption row inside the page, none under another.
        const Spot invalidate = w.Expect("作废");
        const Spot operations = w.Expect("订单操作");
        const Spot fresh = w.Expect("新建");
        for (const Spot& button : {fresh, invalidate, operations}) {
            EXPECT_LT(button.box.right, 800) << platform::GbkToUtf8String(button.text);
            EXPECT_EQ(w.Find(button.text).window, button.window);
        }
        EXPECT_LT(fresh.box.right, invalidate.box.left);
        EXPECT_LT(invalidate.box.right, operations.box.left);
        // A waiting order: 作废 asks before it invalidates; no is no.
        w.ClickAt(w.Rows(grid)[waiting].cells.front().Centre());
        EXPECT_TRUE(w.Enabled(invalidate));
        w.SavePng(w.Root(grid), "torders-800");
        w.MarkCalls();
        w.Click("作废");
        TOrderExpectSaying(w, "您确认要【作废】所选的1条记录吗？");
        w.Key(VK_ESCAPE);
        w.ExpectGone("您确认要【作废】所选的1条记录吗？");
        EXPECT_TRUE(w.Service().CallsTo("/api/invalidRZTOrder").empty());
        // 订单操作 opens the row menu under itself; its 审核 verifies the selected order.
        w.Click("订单操作");
        w.ChooseMenuItem("审核");
        const FakeCall verify = w.ExpectCall("/api/verifyRZTOrder");
        EXPECT_NE(verify.json.find(R"("id":"88101")"), std::string::npos) << verify.json;
    });
}

// Shows: 订单管理's state filter offers words and asks the service for the code
TEST(TOrdersWalk, TheStateFilterOffersTheWordsAndAsksForTheCode)
{
    Walkthrough walk(1366, 768);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenTOrders(w);
        // The query bar's 状态 drop-down ends just before the caption 到站: its arrow opens the
        // states, as words.
        const Spot caption = w.Expect("状态:", w.Root(grid));
        const Spot next = w.Expect("到站:", w.Root(grid));
        w.ClickAt(POINT{next.box.left - 14, (caption.box.top + caption.box.bottom) / 2});
        const Spot offered = w.Expect("全部");
        EXPECT_NE(offered.window, w.Root(grid));
        for (const char* word : {"待接收", "待处理", "处理中", "已完成", "已签收", "草稿"})
            EXPECT_TRUE(w.Find(word, w.Root(offered.window))) << platform::GbkToUtf8String(word);
        w.SavePng(w.Root(offered.window), "torders-state-words");
        const HWND states = w.Root(offered.window);
        w.Click("待接收", states);
        // A click takes the state and closes the list.
        w.ExpectGone("全部", states);
        w.MarkCalls();
        w.Click("查询", w.Root(grid));
        const FakeCall query = w.ExpectCall("/api/queryRZTOrder");
        EXPECT_NE(query.json.find(R"("tos":"r")"), std::string::npos) << query.json;
        w.ExpectGone("TO2612100101", grid);
        w.ExpectInRow(grid, 0, "TO2612100103");
        w.ExpectInRow(grid, 0, "待接收");
    });
}

// Shows: 订单管理: Enter opens a stored order with its goods lines in layout t3
TEST(TOrdersWalk, EnterOpensAStoredOrderWithItsGoodsLinesInLayoutT3)
{
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenTOrders(w);
        const size_t row = TOrderRowOf(w, grid, "TO2612100101");
        w.ClickAt(w.Rows(grid)[row].cells.front().Centre());
        w.MarkCalls();
        w.Key(VK_RETURN);
        HWND dialog = w.ExpectWindow("订单信息【TO2612100101】");
        const FakeCall query = w.ExpectCall("/api/queryRZTOrder");
        EXPECT_NE(query.json.find(R"("id":"88101")"), std::string::npos) << query.json;
        EXPECT_NE(query.json.find(R"("rz_query_type":"fee|track|cargo")"), std::string::npos) << query.json;
        // The order's fields and both of its goods lines, with their totals.
        HWND goods = w.Grid("货物名称");
        w.Expect("上海联华超市配送中心", dialog);
        w.ExpectInRow(goods, 0, "布匹");
        w.ExpectInRow(goods, 1, "布匹样品");
        w.ExpectInRow(goods, 2, "12");
        w.SavePng(dialog, "torder-t3-goods");
        // The picture: the goods grid's lines are drawn (texts and rules), and the fee block
        // under it is not covered.
        const platform::test::Snapshot shot = w.Render(goods);
        ASSERT_GT(shot.height, 120);
        EXPECT_GT(shot.CountDifferent(RECT{0, 30, shot.width, 90}, RGB(255, 255, 255)), 400);
        const std::vector<GridRow> rows = w.Rows(goods);
        const Spot fees = w.Expect("费用信息", dialog);
        ASSERT_GE(rows.size(), 2u);
        EXPECT_GT(fees.box.top, rows[1].cells.front().box.bottom);
        // A stored order is shown, not edited: 保存 waits for 修改.
        EXPECT_FALSE(w.Enabled(w.Expect("保存", dialog)));
        EXPECT_TRUE(w.Enabled(w.Expect("修改", dialog)));
    });
}

// Shows: 订单管理 → 新建 checks and saves an order with its lines; Enter reopens it for 修改
TEST(TOrdersWalk, EntersSavesAndReopensAnOrder)
{
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenTOrders(w);
        w.Click("新建");
        HWND dialog = w.ExpectForm("订单录入");
        TOrderTypeBeside(w, dialog, "发站:", "杭州");
        TOrderTypeBeside(w, dialog, "客户名称:", "宁波海润电器有限公司");
        w.TypeInto("客户单号:", "KH-2612-01");
        TOrderTypeBeside(w, dialog, "收货单位:", "宁波海润电器仓");
        TOrderTypeBeside(w, dialog, "收货人电话:", "13957400001");
        // Without the destination the order's own check stops the save, in its words.
        w.MarkCalls();
        w.Click("保存", dialog);
        const Spot warning = TOrderExpectSaying(w, "【到站】不能为空，请输入到站后再保存!");
        w.Click("确定", w.Root(warning.window));
        w.ExpectGone(warning.text);
        EXPECT_TRUE(w.Service().CallsTo("/api/insertRZTOrder").empty());
        TOrderTypeBeside(w, dialog, "到站:", "宁波");
        HWND goods = w.Grid("货物名称");
        TOrderTypeIntoCell(w, goods, "货物名称", 0, "空调外机");
        TOrderTypeIntoCell(w, goods, "件数", 0, "12");
        TOrderTypeIntoCell(w, goods, "重量(千克)", 0, "540");
        w.Click("保存", dialog);
        const FakeCall save = w.ExpectCall("/api/insertRZTOrder");
        // What was typed is what the stand-in received, goods line and all.
        for (const char* field :
             {R"("origin_station":"杭州")", R"("dest_station":"宁波")",
              R"("customer_name":"宁波海润电器有限公司")", R"("customer_number":"KH-2612-01")",
              R"("consignee_name":"宁波海润电器仓")", R"("consignee_phone":"13957400001")", R"("tos":"w")",
              R"("order_type":"transport")"})
            EXPECT_NE(save.json.find(platform::GbkToUtf8String(field)), std::string::npos) << field << "\n"
                                                                                           << save.json;
        const size_t lines = save.json.find(R"("RZ_T_ORDER_CARGO_LIST":[{)");
        ASSERT_NE(lines, std::string::npos) << save.json;
        const std::string line = save.json.substr(lines, save.json.find('}', lines) - lines);
        for (const char* field : {R"("goods_name":"空调外机")", R"("piece":12)", R"("weight":540)"})
            EXPECT_NE(line.find(platform::GbkToUtf8String(field)), std::string::npos) << field << "\n"
                                                                                      << line;
        EXPECT_NE(save.json.find(R"("id":"")"), std::string::npos) << save.json;
        // The order takes the number and id the service gave it and is shown, not edited.
        w.Expect("订单信息【TO2612190001】");
        w.Expect("TO2612190001", dialog);
        EXPECT_FALSE(w.Enabled(w.Expect("保存", dialog)));
        w.SavePng(dialog, "torder-saved");
        w.Click("退出", dialog);
        w.ExpectGone("订单信息【TO2612190001】");
        w.SavePng(w.Root(grid), "torders-after-save");
        // The list hears of the new order and shows it; Enter opens it as it was saved.
        w.Expect("TO2612190001");
        const size_t row = TOrderRowOf(w, grid, "TO2612190001");
        w.ClickAt(w.Rows(grid)[row].cells.front().Centre());
        w.MarkCalls();
        w.Key(VK_RETURN);
        HWND reopened = w.ExpectForm("订单信息【TO2612190001】");
        const FakeCall reread = w.ExpectCall("/api/queryRZTOrder");
        EXPECT_NE(reread.json.find(R"("id":"88301")"), std::string::npos) << reread.json;
        w.Expect("KH-2612-01", reopened);
        w.Expect("宁波海润电器仓", reopened);
        w.ExpectInRow(w.Grid("货物名称"), 0, "空调外机");
        // 修改, a remark, 保存: the second save updates the order it reopened, by its id.
        w.Click("修改", reopened);
        w.TypeInto("备注:", "周五前送达");
        w.MarkCalls();
        w.Click("保存", reopened);
        const FakeCall update = w.ExpectCall("/api/updateRZTOrder");
        EXPECT_NE(update.json.find(R"("id":"88301")"), std::string::npos) << update.json;
        EXPECT_NE(update.json.find(platform::GbkToUtf8String(R"("remark":"周五前送达")")), std::string::npos)
            << update.json;
        EXPECT_TRUE(w.Service().CallsTo("/api/insertRZTOrder").size() == 1);
    });
}

// Shows: 订单管理's 查看跟踪信息 opens the order's tracking page in the browser
TEST(TOrdersWalk, TheRowMenuShowsTheSelectedOrdersTrackingPageInTheBrowser)
{
    {
        std::lock_guard<std::mutex> lock(g_tOrderOpenedMutex);
        g_tOrderOpened.clear();
    }
    Walkthrough walk;
    platform::SetShellLauncher(RecordTOrderBrowser);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenTOrders(w);
        const size_t row = TOrderRowOf(w, grid, "TO2612100104");
        w.ClickAt(w.Rows(grid)[row].cells.front().Centre());
        w.ClickAt(w.Rows(grid)[row].cells.front().Centre(), platform::test::MouseButton::Right);
        w.ChooseMenuItem("查看跟踪信息");
        EXPECT_TRUE(w.WaitUntil([] {
            std::lock_guard<std::mutex> lock(g_tOrderOpenedMutex);
            return !g_tOrderOpened.empty();
        }));
    });
    platform::SetShellLauncher(nullptr);
    std::lock_guard<std::mutex> lock(g_tOrderOpenedMutex);
    // The service's own web host, with the order's global number.
    ASSERT_EQ(g_tOrderOpened.size(), 1U);
    EXPECT_EQ(g_tOrderOpened[0],
              "http://127.0.0.1:" + std::to_string(walk.Service().Port()) + "/odpc.html?gn=GN2612880104");
}

} // namespace
