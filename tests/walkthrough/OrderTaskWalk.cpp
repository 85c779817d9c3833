// 订单管理 → 发包: an order task for a supplier, its T orders in stock as lines, one more loaded
// through the goods picker, the freight shared by bill over the lines, and the task saved.

#include "tests/walkthrough/GridCells.h"
#include "tests/walkthrough/PdfReadBack.h"
#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace
{

// Clicks into the drop-down right of the caption, opens it with Down and chooses the entry.
void OrderTaskChoose(Walkthrough& w, HWND top, const std::string& caption, const std::string& entry)
{
    const Spot box = EditBoxBeside(w, top, caption);
    if (!box)
        return;
    w.ClickAt(box.Centre());
    w.Key(VK_DOWN);
    w.Click(entry);
}

// Shows: 订单管理 → 发包 brings the supplier's T orders, shares 运费 by bill and saves the task
TEST(OrderTaskWalk, AnOrderTaskTakesTheSuppliersTOrdersAndSharesItsFreightByBill)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("订单管理");
        HWND orders = w.Grid("TO2612100101");
        ASSERT_NE(orders, nullptr);
        w.ExpectRows(orders, 14);
        w.RightClick("TO2612100101", orders);
        w.ChooseMenuItem("发包");
        HWND editor = w.ExpectWindow("发包信息");
        ASSERT_NE(editor, nullptr);
        w.ExpectCall("/api/queryFeeShareType");
        w.Expect("费用分摊", editor);

        w.ExpectCall("/api/queryRZSupplier");
        OrderTaskChoose(w, editor, "业务类型", "零担");
        w.MarkCalls();
        OrderTaskChoose(w, editor, "供应商", "浙江通途运输有限公司");
        const FakeCall stock = w.ExpectCall("/api/queryRZTOrder");
        for (const char* part : {R"("m_state":"stock")", R"("b_t":"l")", R"("rz_query_type":"change_id")"})
            EXPECT_NE(stock.json.find(part), std::string::npos) << part << " in " << stock.json;
        HWND lineGrid = w.Grid("TO2612100101");
        ASSERT_NE(lineGrid, nullptr);
        // The accepted T orders no run holds.
        w.ExpectRows(lineGrid, 5);

        w.Click("添加", editor);
        HWND picker = w.ExpectWindow("新增货物");
        ASSERT_NE(picker, nullptr);
        // The T orders already lines are not offered again.
        w.Expect("TO2612100104", picker);
        EXPECT_FALSE(w.Find("TO2612100101", picker));
        w.DoubleClick("TO2612100104", picker);
        w.Click("确定", picker);
        w.ExpectGone("新增货物");
        w.ExpectRows(lineGrid, 6);

        w.TypeIntoBox(EditBoxBeside(w, editor, "运费"), "100");
        w.Key(VK_TAB);
        w.SavePng(editor, "order_task_editor");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/v1/OrderTask/insert");
        CAPPParamItem sent;
        ASSERT_TRUE(ParseJsonText(&sent, saved.json.c_str(), static_cast<int>(saved.json.size())));
        const CAPPParamItem* node = sent.FindChild("items")->FindChild("item");
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->GetChildValue("supplier"), platform::GbkToUtf8String("浙江通途运输有限公司"));
        EXPECT_EQ(node->GetChildValue("b_t"), "l");
        const CAPPParamItem* lines = node->FindChild("RZ_T_ORDER_TASK");
        ASSERT_NE(lines, nullptr);
        ASSERT_EQ(lines->children.size(), 6u);
        // By bill: equal whole yuan, the rest on the last line.
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ(lines->children[i]->GetChildValue("r_freight"), i < 5 ? "16" : "20") << i;
        EXPECT_EQ(lines->children[5]->GetChildValue("order_id"), "88104");
        EXPECT_EQ(lines->children[5]->GetChildValue("iseq"), "6");
        w.Expect("发包信息【FB2612190001】");
        w.SavePng(editor, "order_task_saved");
    });
}

// How the typing on a line's 运费 cell ends: Enter leaves the cell, or 保存 is clicked while it is
// still open.
enum class FreightTypingEnd { Enter, SaveWithTheCellOpen };

// The 运费 of a line typed a key at a time, each key's change handled before the next key comes,
// as a person types: the form's 运费 follows the line's total as it grows, and once the typing
// ends the branch's share by bill puts a fifth on each of the five lines, which the save sends.
// A share written into the cell still being typed put the caret before the digits typed so far.
void TypeALinesFreightKeyByKey(FreightTypingEnd end)
{
    Walkthrough walk(1600, 900);
    walk.Run([end](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("订单管理");
        HWND orders = w.Grid("TO2612100101");
        ASSERT_NE(orders, nullptr);
        w.RightClick("TO2612100101", orders);
        w.ChooseMenuItem("发包");
        HWND editor = w.ExpectWindow("发包信息");
        ASSERT_NE(editor, nullptr);
        w.ExpectCall("/api/queryFeeShareType");
        w.ExpectCall("/api/queryRZSupplier");
        OrderTaskChoose(w, editor, "业务类型", "零担");
        OrderTaskChoose(w, editor, "供应商", "浙江通途运输有限公司");
        HWND lineGrid = w.Grid("TO2612100101", editor);
        ASSERT_NE(lineGrid, nullptr);
        w.ExpectRows(lineGrid, 5);

        // The line's 运费 cell shows nothing yet: it is found under its heading at the row's height.
        const Spot head = w.Expect("运费", lineGrid);
        const GridRow row = w.Rows(lineGrid)[w.RowShowing(lineGrid, "TO2612100101")];
        const POINT cell{(head.box.left + head.box.right) / 2, row.cells.front().Centre().y};
        w.ClickAt(cell);
        w.LetDoubleClickTimePass();
        w.ClickAt(cell);
        for (const std::string typed : {"1", "18", "180"}) {
            w.Type(typed.substr(typed.size() - 1));
            EXPECT_TRUE(w.WaitFor([&] { return EditBoxBeside(w, editor, "运费").text == typed; }))
                << "the form's freight shows " << EditBoxBeside(w, editor, "运费").text << " once " << typed
                << " is typed";
        }
        if (end == FreightTypingEnd::Enter) {
            w.Key(VK_RETURN);
            const auto lineFreights = [&] {
                std::vector<std::string> fees;
                for (const GridRow& drawn : w.Rows(lineGrid)) {
                    const bool line =
                        std::any_of(drawn.cells.begin(), drawn.cells.end(),
                                    [](const Spot& shown) { return shown.text.rfind("TO26", 0) == 0; });
                    if (line)
                        fees.push_back(CellUnder(w, lineGrid, drawn, "运费").text);
                }
                return fees;
            };
            const std::vector<std::string> shares(5, "36");
            EXPECT_TRUE(w.WaitFor([&] { return lineFreights() == shares; }));
            EXPECT_EQ(lineFreights(), shares);
            EXPECT_EQ(EditBoxBeside(w, editor, "运费").text, "180");
        }

        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/v1/OrderTask/insert");
        CAPPParamItem sent;
        ASSERT_TRUE(ParseJsonText(&sent, saved.json.c_str(), static_cast<int>(saved.json.size())));
        const CAPPParamItem* node = sent.FindChild("items")->FindChild("item");
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->GetChildValue("r_freight"), "180");
        const CAPPParamItem* lines = node->FindChild("RZ_T_ORDER_TASK");
        ASSERT_NE(lines, nullptr);
        ASSERT_EQ(lines->children.size(), 5u);
        for (const auto& line : lines->children)
            EXPECT_EQ(line->GetChildValue("r_freight"), "36") << line->GetChildValue("order_id");
    });
}

// Shows: 发包 → 运费 typed on a line key by key is the form's 运费 and is shared by bill once Enter leaves the cell
TEST(OrderTaskWalk, AFreightTypedOnALineKeyByKeyIsTheFormsAndIsSharedOnceTheCellIsLeft)
{
    TypeALinesFreightKeyByKey(FreightTypingEnd::Enter);
}

// Shows: 发包 → 运费 typed on a line key by key and saved with its cell still open is saved shared by bill
TEST(OrderTaskWalk, AFreightTypedOnALineKeyByKeyAndSavedWithItsCellOpenIsSavedShared)
{
    TypeALinesFreightKeyByKey(FreightTypingEnd::SaveWithTheCellOpen);
}

// A saved order task prints on its own page (no template of its print type is stored): 打印 asks
// where the PDF printer's file goes, and the page holds the form's heading, the task's number
// whole, its supplier, business type, the maker's signature, and each line's T order with its
// quantities, no ruled line cutting through a number. The freight is typed once a sixth T order
// is added through 添加 (after the stock fill the box is locked), and prints as the form and the
// lines show it.
// Shows: a saved 发包信息 prints its form with lines and signatures to the PDF printer
TEST(OrderTaskWalk, ASavedOrderTaskPrintsItsFormOnThePdfPrinter)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("订单管理");
        HWND orders = w.Grid("TO2612100101");
        ASSERT_NE(orders, nullptr);
        w.RightClick("TO2612100101", orders);
        w.ChooseMenuItem("发包");
        HWND editor = w.ExpectWindow("发包信息");
        ASSERT_NE(editor, nullptr);
        w.ExpectCall("/api/queryRZSupplier");
        OrderTaskChoose(w, editor, "业务类型", "零担");
        OrderTaskChoose(w, editor, "供应商", "浙江通途运输有限公司");
        HWND lineGrid = w.Grid("TO2612100101");
        ASSERT_NE(lineGrid, nullptr);
        w.ExpectRows(lineGrid, 5);
        w.Click("添加", editor);
        HWND picker = w.ExpectWindow("新增货物");
        ASSERT_NE(picker, nullptr);
        w.DoubleClick("TO2612100104", picker);
        w.Click("确定", picker);
        w.ExpectGone("新增货物");
        w.ExpectRows(lineGrid, 6);
        w.TypeIntoBox(EditBoxBeside(w, editor, "运费"), "100");
        w.Key(VK_TAB);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/v1/OrderTask/insert");
        EXPECT_NE(saved.json.find(R"("r_freight":"100")"), std::string::npos) << saved.json;
        w.Expect("发包信息【FB2612190001】");
        // The fees as the saved task shows them: the freight on the form, its share on each line.
        const std::string formFreight = EditBoxBeside(w, editor, "运费").text;
        EXPECT_EQ(formFreight, "100");
        // The saved lines come back from the service; the editor's grid is read again until it
        // shows their fees.
        std::vector<std::string> lineFreights;
        (void)w.WaitFor([&] {
            lineFreights.clear();
            HWND savedLines = w.Grid();
            for (const GridRow& row : w.Rows(savedLines))
                if (const Spot cell = CellUnder(w, savedLines, row, "运费");
                    cell && row.Has("浙江通途运输有限公司"))
                    lineFreights.push_back(cell.text);
            return lineFreights.size() == 6;
        });
        ASSERT_EQ(lineFreights, (std::vector<std::string>{"16", "16", "16", "16", "16", "20"}));

        w.Click("打印", editor);
        w.ExpectFileDialog();
        const std::string pdf = w.Folder().File("order-task.pdf");
        w.AnswerFileDialog(pdf);
        const std::string text = UnifiedPdfText(PdfText(w, pdf));
        for (const char* shown : {"杭州总部【派车单】", "运输单号", "FB2612190001", "浙江通途运输有限公司",
                                  "零担", "17.45", "制单人"})
            EXPECT_NE(text.find(platform::GbkToUtf8String(shown)), std::string::npos)
                << platform::GbkToUtf8String(shown) << " not in " << text;
        // The saved lines as the service gives them back: their T orders' numbers, and the
        // quantities whole inside their cells.
        const std::vector<PdfWord> words = PdfWords(pdf);
        for (const char* cell : {"TO2612100101", "TO2612100102", "TO2612110108", "12", "10.2", "2.43", "19",
                                 "17.45", "4.15", "61", "60.95", "14.51"}) {
            const auto word = std::find_if(words.begin(), words.end(),
                                           [&](const PdfWord& found) { return found.text == cell; });
            ASSERT_NE(word, words.end()) << cell << " not a word of " << text;
            EXPECT_FALSE(RuleCrossesWord(pdf, *word)) << cell << " is cut by a ruled line";
        }
        // The fees print as the screen shows them: the form's freight once and its 费用合计 (the
        // freight and no other fee) beside it, the lines' freight once more in their totals row,
        // each line's share on its line's row.
        EXPECT_EQ(EditBoxBeside(w, editor, "费用合计").text, formFreight);
        EXPECT_EQ(std::count_if(words.begin(), words.end(),
                                [&](const PdfWord& found) { return found.text == formFreight; }),
                  3)
            << text;
        const char* numbers[] = {"TO2612100101", "TO2612100102", "TO2612110108",
                                 "TO2612110109", "TO2612110110", "TO2612100104"};
        for (size_t i = 0; i < std::size(numbers); ++i) {
            const char* number = numbers[i];
            const auto line = std::find_if(words.begin(), words.end(),
                                           [&](const PdfWord& found) { return found.text == number; });
            ASSERT_NE(line, words.end()) << number << " not a word of " << text;
            const auto fee = std::find_if(words.begin(), words.end(), [&](const PdfWord& found) {
                return found.text == lineFreights[i] && found.yMin < line->yMax && line->yMin < found.yMax;
            });
            EXPECT_NE(fee, words.end()) << number << "'s freight not on its row of " << text;
        }
    });
}

} // namespace
