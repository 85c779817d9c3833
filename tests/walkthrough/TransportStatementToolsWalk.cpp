// The grid tools of the truck and transfer statements as a clerk uses them: on each list and on
// each editor's line grid 调整界面 chooses the columns, 锁定界面 keeps that layout at the service
// under the grid's own name, and 导出EXCEL → 导出当前页(EXCEL) writes the rows shown to the chosen
// file; Enter on a truck statement's line opens that line's transport order.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

namespace transport_statement_tools_walk
{

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The workbook keeps its texts two bytes a character.
std::string Wide(const std::string& ascii)
{
    std::string bytes;
    for (char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

bool Holds(const std::string& book, const std::string& text)
{
    return book.find(text) != std::string::npos || book.find(Wide(text)) != std::string::npos;
}

// 调整界面 → the column chooser of this grid → 确定, then 锁定界面: the layout goes to the
// service under the grid's name.
void AdjustAndLock(Walkthrough& w, HWND window, const std::string& code)
{
    w.MarkCalls();
    w.Click("调整界面", window);
    w.ChooseMenuItem("调整界面");
    const HWND chooser = w.Root(w.Expect("已选列表:").window);
    const FakeCall asked = w.ExpectCall("/api/queryUITableUser");
    EXPECT_NE(asked.json.find(R"("code":")" + code + '"'), std::string::npos) << asked.json;
    w.Click("确定", chooser);
    w.ExpectGone("已选列表:");
    w.MarkCalls();
    w.Click("锁定界面", window);
    const FakeCall locked = w.ExpectCall("/api/updateUITableUser");
    EXPECT_NE(locked.json.find(R"("code":")" + code + '"'), std::string::npos) << locked.json;
    EXPECT_NE(locked.json.find(R"("width")"), std::string::npos) << locked.json;
}

// 导出EXCEL → 导出当前页(EXCEL) into the named file; the file holds each of the texts.
void ExportShownRows(Walkthrough& w, HWND window, HWND grid, const std::string& file,
                     std::initializer_list<const char*> texts)
{
    const std::string path = w.Folder().File(file);
    ExpectIdle(w, grid);
    platform::test::PushFileAnswer({path});
    w.Click("导出EXCEL", window);
    w.ChooseMenuItem("导出当前页(EXCEL)");
    for (const char* text : texts)
        EXPECT_TRUE(w.WaitUntil([&] { return Holds(FileBytes(path), text); }, 20000))
            << file << " holds no " << text;
}

struct ListCase {
    const char* tile;
    const char* number;
    const char* other;
    const char* code;
    const char* file;
};

// The case by its tile, in test names.
void PrintTo(const ListCase& c, std::ostream* out)
{
    *out << c.file;
}

class TransportStatementToolsWalk : public ::testing::TestWithParam<ListCase>
{
};

// Shows: 大车对账 and 外包对账 lock their layout under the grid's name and export the rows shown
TEST_P(TransportStatementToolsWalk, TheListsLayoutIsLockedUnderItsNameAndItsRowsExported)
{
    const ListCase c = GetParam();
    Walkthrough walk(1600, 900);
    walk.Run([&](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, c.tile);
        w.Expect(c.number);
        const HWND grid = w.Grid(c.number);
        const HWND page = w.Root(grid);
        ExpectIdle(w, grid);
        AdjustAndLock(w, page, c.code);
        ExportShownRows(w, page, grid, c.file, {c.number, c.other});
        w.SavePng(page, std::string("statement-tools-") + c.file);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Lists, TransportStatementToolsWalk,
    ::testing::Values(ListCase{"大车对账", "DC26121001", "DC26121002",
                               "ui_table_transport_order_statement_mg_table", "truck-statements.xls"},
                      ListCase{"外包对账", "ZD26121006", "ZD26121009",
                               "rz_transfer_order_out_statement_table", "outsourced-statements.xls"}),
    [](const ::testing::TestParamInfo<ListCase>& info) {
        return std::string(info.index == 0 ? "Truck" : "Outsourced");
    });

HWND OpenStatement(Walkthrough& w, const std::string& tile, const std::string& number,
                   const std::string& caption)
{
    w.LogIn("finance");
    OpenFarTile(w, tile);
    w.Expect(number);
    const HWND grid = w.Grid(number);
    ExpectIdle(w, grid);
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, number)].cells.back().Centre());
    w.Click("查看");
    const HWND editor = w.ExpectWindow(caption);
    w.Expect(caption, editor);
    return editor;
}

// Shows: truck statement lines: layout locked, rows exported, Enter opens the transport order
TEST(TransportStatementEditorToolsWalk, ATruckStatementsLinesAreLockedExportedAndOpenTheirTransportOrder)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND editor = OpenStatement(w, "大车对账", "DC26121001", "大车对账单【DC26121001】");
        const HWND lines = w.Grid("YS261210101");
        // The statement's two transport orders, a line each.
        w.ExpectRows(lines, 2);
        EXPECT_NE(RowOf(w, lines, "YS261210101"), RowOf(w, lines, "YS261210202"));
        ExpectIdle(w, lines);
        AdjustAndLock(w, editor, "RZ_TRANSPORT_ORDER_STATEMENT_ITEM");
        ExportShownRows(w, editor, lines, "truck-statement-lines.xls", {"YS261210101", "YS261210202"});

        ExpectIdle(w, lines);
        w.ClickAt(w.Rows(lines)[RowOf(w, lines, "YS261210101")].cells.back().Centre());
        w.MarkCalls();
        w.Key(VK_RETURN);
        const FakeCall read = w.ExpectCall("/api/queryRZTransportOrder");
        EXPECT_NE(read.json.find(R"("id":"71101")"), std::string::npos) << read.json;
        const HWND order = w.ExpectWindow("运输单信息");
        EXPECT_NE(order, w.Root(editor));
        // The line's own transport order, with its driver and truck.
        for (const char* shown : {"YS261210101", "王建国", "浙A3K721"})
            w.Expect(shown, order);
        w.SavePng(order, "truck-editor-line-order");
        w.Click("退出", order);
        w.ExpectGone("运输单信息");
        w.Click("退出", editor);
    });
}

// Shows: transfer statement lines: layout locked and rows exported
TEST(TransportStatementEditorToolsWalk, ATransferStatementsLinesAreLockedAndExported)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND editor = OpenStatement(w, "外包对账", "ZD26121006", "供应商对账单【ZD26121006】");
        const HWND lines = w.Grid("ZZ261220101");
        ExpectIdle(w, lines);
        AdjustAndLock(w, editor, "RZ_TRANSFER_ORDER_STATEMENT_ITEM");
        ExportShownRows(w, editor, lines, "transfer-statement-lines.xls", {"ZZ261220101"});
        w.SavePng(editor, "transfer-editor-tools");
        w.Click("退出", editor);
    });
}

} // namespace transport_statement_tools_walk
