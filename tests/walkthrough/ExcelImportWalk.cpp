// EXCEL导入 on the waybill list: the template chooser, a workbook made here, the rows read and
// shown, the upload, and what the stand-in took, row by row; bad workbooks stop before anything
// is sent.

#include "tests/walkthrough/PictureProperties.h"
#include "tests/walkthrough/SampleWorkbook.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include "Tavo/excel/import/ImportSheetReader.h"
#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"
#include "tests/support/FakeImportRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{

using Sheet = SampleSheet;

const Sheet kWaybills = {
    {"托运单号", "受理日期", "发货单位", "收货单位", "收货电话", "到站", "货物名称", "件数", "合计运费",
     "付款方式"},
    {"XL0001", "2026-12-18", "杭州织造厂", "上海布行", "13900000001", "上海", "布料", "12", "1,200.50",
     "到付"},
    {"XL0002", "2026-12-18", "杭州织造厂", "南京纸业", "13900000002", "南京", "纸箱", "5", "300", "月结"},
    {"XL0003", "2026-12-18", "杭州织造厂", "苏州钢材", "13900000003", "苏州", "钢材", "2", "80", "现付"},
};

// The sample sheet grown to `count` waybills, numbered XL0001 on.
Sheet ManyWaybills(size_t count)
{
    Sheet sheet = {kWaybills.front()};
    for (size_t i = 0; i < count; ++i) {
        std::vector<std::string> row = kWaybills[1 + i % 3];
        char number[32];
        std::snprintf(number, sizeof number, "XL%04zu", i + 1);
        row[0] = number;
        sheet.push_back(row);
    }
    return sheet;
}

// Whether the stand-in took a request to the path whose body holds the text.
bool AskedWith(Walkthrough& w, const char* path, const char* text)
{
    for (const FakeCall& call : w.Service().CallsTo(path))
        if (call.json.find(text) != std::string::npos)
            return true;
    return false;
}

// 批量操作 → EXCEL导入 on the open waybill page, the sample template chosen and the workbook
// picked; returns the import dialog.
HWND ChooseImport(Walkthrough& w, const std::string& workbook)
{
    w.Click("批量操作");
    w.ChooseMenuItem("EXCEL导入");
    HWND chooser = w.ExpectWindow("模板选择");
    // The chooser reads the waybill templates (among its other reads of the path).
    EXPECT_TRUE(w.WaitFor([&w] { return AskedWith(w, "/api/queryTemp", R"("type":"temp_s_order")"); }));
    w.SavePng(chooser, "excel-template-chooser");
    platform::test::PushFileAnswer({workbook});
    w.DoubleClick("运单导入模板", chooser);
    return w.ExpectWindow("托运单导入");
}

// 运单管理, then 批量操作 → EXCEL导入, the sample template chosen and the workbook picked; returns
// the import dialog.
HWND OpenImport(Walkthrough& w, const std::string& workbook)
{
    w.LogIn();
    w.OpenTile("运单管理");
    HWND grid = w.Grid("托运单号");
    w.ExpectRows(grid, 12);
    return ChooseImport(w, workbook);
}

size_t RowShowing(Walkthrough& w, HWND grid, const std::string& text)
{
    const std::vector<GridRow> rows = w.Rows(grid);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Has(text))
            return i;
    ADD_FAILURE() << "no row shows " << platform::GbkToUtf8String(text);
    return 0;
}

// The waybill numbers a grid shows, top to bottom (its totals row shows none).
std::vector<std::string> Numbers(Walkthrough& w, HWND grid)
{
    std::vector<std::string> numbers;
    for (const GridRow& row : w.Rows(grid))
        for (const Spot& cell : row.cells)
            if (cell.text.rfind("XL", 0) == 0)
                numbers.push_back(cell.text);
    return numbers;
}

// The count of rows read as it shows in the bottom band, where the progress bar runs under it:
// its light pixels over the bar's fill and its dark ones beyond it (a count the fill covers, or
// one left undrawn, shows neither).
struct CountOnTheBar {
    int lightOverFill = 0;
    int darkBeyondFill = 0;
};

CountOnTheBar ReadCountOnTheBar(Walkthrough& w, HWND dialog, const Spot& count)
{
    const platform::test::Snapshot shot = platform::test::RenderWindow(dialog);
    const RECT frame = WindowRectOf(w, dialog);
    const auto light = [](COLORREF c) {
        return GetRValue(c) > 200 && GetGValue(c) > 200 && GetBValue(c) > 200;
    };
    const auto dark = [](COLORREF c) { return GetRValue(c) < 80 && GetGValue(c) < 80 && GetBValue(c) < 80; };
    CountOnTheBar seen;
    for (int y = count.box.top - frame.top; y < count.box.bottom - frame.top; ++y) {
        // The fill runs from the bar's left end: left of the row's last fill pixel is over it.
        int fillEnd = -1;
        for (int x = count.box.left - frame.left; x < count.box.right - frame.left; ++x)
            if (shot.Pixel(x, y) == RGB(0, 0, 180))
                fillEnd = x;
        for (int x = count.box.left - frame.left; x < count.box.right - frame.left; ++x) {
            const COLORREF c = shot.Pixel(x, y);
            if (x < fillEnd && light(c))
                ++seen.lightOverFill;
            else if (x > fillEnd && dark(c))
                ++seen.darkBeyondFill;
        }
    }
    return seen;
}

} // namespace

// Shows: EXCEL导入's count of rows read stays readable where the progress bar fills under it, half read and all sent
TEST(ExcelImportWalk, TheCountOfRowsReadShowsWhereTheProgressBarFillsUnderIt)
{
    UseWalkScreen(1600, 1000); // the tool bar ends with 批量操作, past an 800-pixel screen
    Walkthrough walk;
    const std::string workbook = WriteWalkFile(walk, "waybills.xlsx", SampleXlsxOf(kWaybills));
    walk.Run([&](Walkthrough& w) {
        HWND dialog = OpenImport(w, workbook);
        const Spot count = w.Expect("共读取3条记录", dialog);
        // Read, the bar stands half full: the count shows light over the fill and dark beyond it.
        CountOnTheBar read;
        EXPECT_TRUE(w.WaitFor([&] {
            read = ReadCountOnTheBar(w, dialog, count);
            return read.lightOverFill > 0 && read.darkBeyondFill > 0;
        })) << "the count shows "
            << read.lightOverFill << " light pixels over the fill, " << read.darkBeyondFill
            << " dark beyond it";
        w.SavePng(dialog, "excel-import-count-read");
        w.Click("开始", dialog);
        // Found by its button: the dialog's own line says 导入成功！ too and may show first.
        const HWND done = w.Root(w.Expect("确定").window);
        w.Expect("导入成功！", done);
        w.Click("确定", done);
        EXPECT_TRUE(w.WaitFor([&] { return !w.Find("确定", done); })) << "the box stayed open";
        // All sent, the bar is full: the whole count shows light over it.
        CountOnTheBar sent;
        EXPECT_TRUE(w.WaitFor([&] {
            sent = ReadCountOnTheBar(w, dialog, count);
            return sent.darkBeyondFill == 0 && sent.lightOverFill > read.lightOverFill;
        })) << "the full bar leaves "
            << sent.lightOverFill << " light pixels of the count";
        w.SavePng(dialog, "excel-import-count-sent");
    });
}

// Shows: 运单管理 → EXCEL导入: rows go up in batches; a refused row stays with the service's message
TEST(ExcelImportWalk, WaybillsGoUpRowByRowAndARejectedRowStaysWithItsMessage)
{
    UseWalkScreen(1600, 1000); // the tool bar ends with 批量操作, past an 800-pixel screen
    Walkthrough walk;
    walk.Service().Imports().RejectNumber("XL0002", platform::GbkToUtf8String("运单号已存在"));
    const std::string workbook = WriteWalkFile(walk, "waybills.xlsx", SampleXlsxOf(kWaybills));
    walk.Run([&](Walkthrough& w) {
        HWND dialog = OpenImport(w, workbook);
        // The chosen template is read by its id (after the chooser's read of the list).
        EXPECT_TRUE(w.WaitFor([&w] { return AskedWith(w, "/api/queryTemp", R"("id":"8101")"); }));
        // The rows read, under the template's headings, with what the rules made of them
        // (the grid is looked for once reading has ended and the rows show).
        w.Expect("共读取3条记录", dialog);
        HWND pending = w.Grid("XL0001");
        std::vector<GridRow> rows = w.ExpectRows(pending, 3);
        EXPECT_TRUE(rows[0].Has("XL0001"));
        EXPECT_TRUE(rows[2].Has("XL0003"));
        // Each row read shows its place under 序号 (the totals row follows them).
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(rows[i].cells.front().text, std::to_string(i + 1));
        w.MarkCalls();
        w.Click("开始", dialog);
        w.Expect("导入失败，请查看上方表格内各条记录的最后一栏的错误信息！");
        w.Click("确定");
        w.ExpectWindow("导入失败！");

        // One request; every row went once, with the upload's own fields.
        const std::vector<FakeService::ImportRecords::Fields> received = w.Service().Imports().Received();
        ASSERT_EQ(received.size(), 3u);
        const char* numbers[] = {"XL0001", "XL0002", "XL0003"};
        for (size_t i = 0; i < received.size(); ++i) {
            auto field = [&](const char* name) {
                const auto found = received[i].find(name);
                return found != received[i].end() ? found->second : std::string("<none>");
            };
            EXPECT_EQ(field("number"), numbers[i]);
            EXPECT_EQ(field("iseq"), std::to_string(i + 1));
            EXPECT_EQ(field("is_import"), "1");
            EXPECT_EQ(field("import_batch").size(), 18u);
            EXPECT_EQ(field("department_id"), "7");
            EXPECT_EQ(field("import_params"), "<none>");
            EXPECT_NE(field("unit_of_weight"), "<none>");
        }
        EXPECT_EQ(received[0].at("total_fee"), "1200.50");
        EXPECT_EQ(received[0].at("settlement_type"), "collect");
        EXPECT_EQ(received[0].at("collect"), "1200.50");
        EXPECT_EQ(received[1].at("settlement_type"), "monthly");
        EXPECT_EQ(received[0].at("goods"), platform::GbkToUtf8String("布料"));
        EXPECT_EQ(received[0].at("import_batch"), received[2].at("import_batch"));
        const auto created = w.Service().Imports().Created();
        ASSERT_EQ(created.size(), 2u);
        EXPECT_EQ(created[0].at("number"), "XL0001");
        EXPECT_EQ(created[1].at("number"), "XL0003");

        // The rejected row stays above with the service's message; the others moved below.
        pending = w.Grid("XL0002");
        EXPECT_EQ(Numbers(w, pending), std::vector<std::string>{"XL0002"});
        EXPECT_TRUE(w.Rows(pending)[RowShowing(w, pending, "XL0002")].Has("运单号已存在"));
        HWND imported = w.Grid("XL0003");
        EXPECT_NE(imported, pending);
        EXPECT_EQ(Numbers(w, imported), (std::vector<std::string>{"XL0001", "XL0003"}));
        // The rows moved below are numbered there from the top.
        const std::vector<GridRow> moved = w.Rows(imported);
        ASSERT_GE(moved.size(), 2u);
        EXPECT_EQ(moved[0].cells.front().text, "1");
        EXPECT_EQ(moved[1].cells.front().text, "2");
        EXPECT_FALSE(w.Enabled(w.Find("开始", dialog)));
        w.SavePng(dialog, "excel-import-rejected-row");
        // The picture a person reads: a light dialog with its texts inside it, 开始 clear, the
        // upper list above the lower one, and the service's message on the rejected row's line,
        // right of its number, inside the upper list.
        ExpectReadablePicture(w, dialog, "excel-import-rejected-row");
        walk_picture::ExpectTextsInside(w, dialog);
        walk_picture::ExpectButtonClear(w, dialog, "开始");
        const RECT upper = WindowRectOf(w, pending);
        const RECT lower = WindowRectOf(w, imported);
        EXPECT_LE(upper.bottom, lower.top);
        const GridRow rejected = w.Rows(pending)[RowShowing(w, pending, "XL0002")];
        const auto cell = [&](const std::string& text) {
            for (const Spot& s : rejected.cells)
                if (s.text.find(text) != std::string::npos)
                    return s;
            return Spot{};
        };
        const Spot number = cell("XL0002");
        const Spot message = cell("运单号已存在");
        ASSERT_TRUE(number && message);
        EXPECT_GT(message.box.left, number.box.left);
        EXPECT_TRUE(message.box.top < number.box.bottom && number.box.top < message.box.bottom);
        EXPECT_TRUE(message.box.left >= upper.left && message.box.right <= upper.right &&
                    message.box.top >= upper.top && message.box.bottom <= upper.bottom);
        w.Click("×", dialog);
        w.ExpectGone("导入失败！");
    });
}

// Shows: EXCEL导入: a bad cell, a cut file or a wrong sheet is refused before anything is sent
TEST(ExcelImportWalk, BadWorkbooksStopBeforeAnythingIsSent)
{
    Sheet badDate = kWaybills;
    badDate[2][1] = "明天";
    Sheet wrongSheet = {{"客户", "地址"}, {"甲", "杭州"}};
    struct Case {
        const char* file;
        std::string bytes;
        const char* message;
    };
    const std::string whole = SampleXlsxOf(kWaybills);
    const Case cases[] = {
        {"date.xlsx", SampleXlsxOf(badDate), "受理日期日期格式不对"},
        {"cut.xlsx", whole.substr(0, whole.size() / 2), "读取Excel文件失败：文件已损坏"},
        {"other.xlsx", SampleXlsxOf(wrongSheet),
         "Excel表格的标题栏与所选模板没有一列相符，请确认选择的模板和工作表后再导入！"},
    };
    for (const Case& c : cases) {
        UseWalkScreen(1600, 1000); // the tool bar ends with 批量操作, past an 800-pixel screen
        Walkthrough walk;
        const std::string workbook = WriteWalkFile(walk, c.file, c.bytes);
        walk.Run([&](Walkthrough& w) {
            HWND dialog = OpenImport(w, workbook);
            w.Expect(c.message);
            w.Click("确定");
            EXPECT_TRUE(Numbers(w, w.Grid("错误信息")).empty()) << c.file;
            EXPECT_FALSE(w.Enabled(w.Find("开始", dialog))) << c.file;
            EXPECT_TRUE(w.Service().Imports().Received().empty()) << c.file;
        });
    }
}

// Shows: EXCEL导入: an answer it cannot trust ends the upload and no row is sent twice
TEST(ExcelImportWalk, AnUntrustedAnswerEndsTheUploadAndNoRowIsSentTwice)
{
    // The service has done the work each time; only what it says back goes wrong.
    struct Case {
        const char* what;
        std::function<void(FakeService&)> fault;
        bool requestFails;                   // the framework reports the failed request first
        std::vector<std::string> unanswered; // rows left with our message
        size_t rows = 3;
    };
    const Case cases[] = {
        {"connection cut",
         [](FakeService& s) { s.FailPath("/api/insertRZSOrder", FakeFault::CutConnection, 1); },
         true,
         {"XL0001", "XL0002", "XL0003"}},
        {"garbage",
         [](FakeService& s) { s.FailPath("/api/insertRZSOrder", FakeFault::Malformed, 1); },
         true,
         {"XL0001", "XL0002", "XL0003"}},
        {"a row left out", [](FakeService& s) { s.Imports().LeaveOutNumber("XL0002"); }, false, {"XL0002"}},
        // 120 rows go in three requests of 50, 50 and 20.
        {"a row never sent", [](FakeService& s) { s.Imports().AnswerUnsentRows(true); }, false, {}, 120},
    };
    for (const Case& c : cases) {
        UseWalkScreen(1600, 1000); // the tool bar ends with 批量操作, past an 800-pixel screen
        Walkthrough walk;
        c.fault(walk.Service());
        const std::string workbook = WriteWalkFile(walk, "waybills.xlsx", SampleXlsxOf(ManyWaybills(c.rows)));
        walk.Run([&](Walkthrough& w) {
            HWND dialog = OpenImport(w, workbook);
            w.Expect("共读取" + std::to_string(c.rows) + "条记录", dialog);
            w.ExpectRows(w.Grid("XL0001"), 3);
            w.Click("开始", dialog);
            if (c.requestFails)
                w.Click("确定");
            const bool failed = !c.unanswered.empty();
            w.Expect(failed ? "导入失败，请查看上方表格内各条记录的最后一栏的错误信息！" : "导入成功！");
            w.Click("确定");
            w.ExpectWindow(failed ? "导入失败！" : "导入成功！");
            const auto received = w.Service().Imports().Received();
            ASSERT_EQ(received.size(), c.rows) << c.what;
            for (size_t i = 0; i < received.size(); ++i)
                EXPECT_EQ(received[i].at("iseq"), std::to_string(i + 1)) << c.what;
            EXPECT_EQ(w.Service().Imports().Created().size(), c.rows) << c.what;
            EXPECT_EQ(w.Service().CallsTo("/api/insertRZSOrder").size(), (c.rows + 49) / 50) << c.what;
            if (failed) {
                HWND pending = w.Grid(c.unanswered.front());
                EXPECT_EQ(Numbers(w, pending), c.unanswered) << c.what;
                // Each row says why: the program's word on the failed request, or that the
                // answer left it out.
                for (const GridRow& row : w.Rows(pending)) {
                    if (!row.Has(c.unanswered.front()) && !row.Has(c.unanswered.back()))
                        continue;
                    const std::string said = row.cells.back().text;
                    if (c.requestFails)
                        EXPECT_FALSE(said.empty()) << c.what;
                    else
                        EXPECT_EQ(said.rfind("服务器没有回答", 0), 0u) << c.what;
                }
            }
            // Nothing is left that was never sent, so nothing may go again.
            EXPECT_FALSE(w.Enabled(w.Find("开始", dialog))) << c.what;
        });
    }
}

namespace
{

// The system names the items list shows, top to bottom. The open cell editor sits a few pixels
// below its row's texts and reads as a row of one cell; it is not a row.
std::vector<std::string> FieldNames(Walkthrough& w, HWND grid, const std::vector<std::string>& known)
{
    std::vector<std::string> names;
    for (const GridRow& row : w.Rows(grid)) {
        if (row.cells.size() < 2)
            continue;
        for (const Spot& cell : row.cells) {
            if (std::find(known.begin(), known.end(), cell.text) == known.end())
                continue;
            names.push_back(cell.text);
            break;
        }
    }
    return names;
}

// The row of a grid that shows the text, scrolled into view once the grid's rows came; an empty
// spot when it never shows.
Spot RowCell(Walkthrough& w, HWND grid, const std::string& text)
{
    const RECT box = WindowRectOf(w, grid);
    return w.ScrollTo(text, POINT{(box.left + box.right) / 2, (box.top + box.bottom) / 2}, 60, grid);
}

std::string ReadFile(const std::string& path)
{
    std::string bytes;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        size_t read = 0;
        while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            bytes.append(buffer, read);
        std::fclose(file);
    }
    return bytes;
}

} // namespace

// Shows: EXCEL导入: a column template made in the editor is saved, kept as .xml and used next time
TEST(ExcelImportWalk, ATemplateMadeInTheEditorIsSavedKeptAsXmlAndUsedForTheNextImport)
{
    UseWalkScreen(1600, 1000); // the tool bar ends with 批量操作, past an 800-pixel screen
    Walkthrough walk;
    const Sheet sheet = {{"单号", "收货单位", "件数", "货物名称"},
                         {"XT0001", "上海布行", "3", "布料"},
                         {"XT0002", "南京纸业", "7", "纸箱"}};
    const std::string workbook = WriteWalkFile(walk, "own.xlsx", SampleXlsxOf(sheet));
    const std::string xml = walk.Folder().File("own-template.xml");
    const std::string hostile = WriteWalkFile(
        walk, "hostile.xml",
        "<!DOCTYPE t [<!ENTITY a "
        "\"department_id\">]><IMPORT_TEMP_ITEM><item><name>&a;</name></item></IMPORT_TEMP_ITEM>");
    const std::vector<std::string> fields = {"托运单号", "收货单位", "货物名称", "件数"};
    walk.Run([&](Walkthrough& w) {
        w.LogIn();
        w.OpenTile("运单管理");
        w.ExpectRows(w.Grid("托运单号"), 12);
        w.Click("批量操作");
        w.ChooseMenuItem("导入模板管理");
        HWND manager = w.ExpectWindow("模版管理");
        w.Expect("运单导入模板", manager);
        w.Click("新建", manager);
        HWND editor = w.ExpectWindow("新建模版");
        HWND candidates = w.Grid("字段名称");
        w.ExpectRows(candidates, 10);
        w.SavePng(editor, "excel-template-editor-new");
        HWND items = w.Grid("系统名称");
        ASSERT_NE(items, candidates);
        EXPECT_FALSE(w.Enabled(w.Find("←", editor)));
        w.TypeInto("模版名称:", "自定义运单模板");

        // Three fields by a double click on their rows, the fourth through the select button.
        for (size_t i = 0; i < 3; ++i)
            w.DoubleClickAt(RowCell(w, candidates, fields[i]).Centre());
        w.ClickAt(RowCell(w, candidates, fields[3]).Centre());
        (void)w.ExpectEnabled("→", editor);
        w.Click("→", editor);
        w.ExpectRows(items, 4);
        EXPECT_EQ(FieldNames(w, items, fields), fields);
        EXPECT_FALSE(w.Find("货物名称", candidates));
        // A field taken without a heading gets its system name as the heading.
        const std::vector<GridRow> taken = w.Rows(items);
        ASSERT_GE(taken.size(), 4u);
        EXPECT_EQ(std::count_if(taken[3].cells.begin(), taken[3].cells.end(),
                                [](const Spot& cell) { return cell.text == "件数"; }),
                  2);

        // 件数 up one place; down is off on the last row.
        w.ClickAt(w.Find("件数", items).Centre());
        (void)w.ExpectDisabled("↓", editor);
        w.Click("↑", editor);
        const std::vector<std::string> reordered = {"托运单号", "收货单位", "件数", "货物名称"};
        EXPECT_TRUE(w.WaitFor([&] { return FieldNames(w, items, fields) == reordered; }));
        EXPECT_EQ(FieldNames(w, items, fields), reordered);
        (void)w.ExpectEnabled("↓", editor);

        // The heading of 托运单号 edited in place.
        const GridRow first = w.Rows(items)[0];
        // The first press selects the row and focuses the grid, the second opens the editor.
        w.ClickAt(first.cells.back().Centre());
        w.ClickAt(first.cells.back().Centre());
        w.Type("单号");
        w.Key(VK_RETURN);
        w.Expect("单号", items);
        w.SavePng(editor, "excel-template-editor");

        // Kept as XML: one item per field in list order, fields in byte order, no ids.
        platform::test::PushFileAnswer({xml});
        w.Click("导出", editor);
        const std::string text = ReadFile(xml);
        EXPECT_EQ(text.rfind("<IMPORT_TEMP_ITEM type=\"list\">\n<item>\n<in_name>", 0), 0u) << text;
        EXPECT_NE(
            text.find("<name>number</name>\n<out_name>" + platform::GbkToUtf8String("单号") + "</out_name>"),
            std::string::npos)
            << text;
        EXPECT_LT(text.find("<name>piece</name>"), text.find("<name>goods_name</name>")) << text;

        // A hostile file says why and changes nothing.
        platform::test::PushFileAnswer({hostile});
        w.Click("导入", editor);
        w.Expect("模版文件导入失败：文件含有DOCTYPE声明，不能导入！");
        w.Click("确定");
        w.ExpectGone("模版文件导入失败：文件含有DOCTYPE声明，不能导入！");
        EXPECT_EQ(FieldNames(w, items, fields), reordered);

        // A field removed goes back among the candidates; reading the file brings it back.
        w.ClickAt(w.Find("货物名称", items).Centre());
        w.Click("←", editor);
        EXPECT_EQ(FieldNames(w, items, fields), (std::vector<std::string>{"托运单号", "收货单位", "件数"}));
        EXPECT_TRUE(RowCell(w, candidates, "货物名称"));
        platform::test::PushFileAnswer({xml});
        w.Click("导入", editor);
        EXPECT_EQ(FieldNames(w, items, fields), reordered);
        w.Expect("单号", items);

        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall save = w.ExpectCall("/api/insertTemp");
        for (const char* part : {R"("type":"temp_s_order")", R"("code":"excel")", R"("iseq":"4")",
                                 R"("name":"number")", R"("name":"piece")"})
            EXPECT_NE(save.json.find(part), std::string::npos) << part << " in " << save.json;
        EXPECT_NE(save.json.find(platform::GbkToUtf8String("自定义运单模板")), std::string::npos)
            << save.json;
        EXPECT_LT(save.json.find(R"("name":"piece")"), save.json.find(R"("name":"goods_name")")) << save.json;
        w.Click("退出", editor);
        w.ExpectGone("新建模版");
        w.Click("取消", manager);
        w.ExpectGone("模版管理");

        // The new template imports a sheet under its own headings.
        w.Click("批量操作");
        w.ChooseMenuItem("EXCEL导入");
        HWND chooser = w.ExpectWindow("模板选择");
        platform::test::PushFileAnswer({workbook});
        w.DoubleClick("自定义运单模板", chooser);
        HWND dialog = w.ExpectWindow("托运单导入");
        w.Expect("共读取2条记录", dialog);
        w.Click("开始", dialog);
        // The sheet names no consignor: the service refuses each waybill, and each row says why.
        w.Expect("导入失败！");
        w.Expect("运单缺少consignor_name", dialog);
        w.Click("确定");
        const auto received = w.Service().Imports().Received();
        ASSERT_EQ(received.size(), 2u);
        EXPECT_TRUE(w.Service().Imports().Created().empty());
        EXPECT_EQ(received[0].at("number"), "XT0001");
        EXPECT_EQ(received[1].at("piece"), "7");
        EXPECT_EQ(received[1].at("goods"), platform::GbkToUtf8String("纸箱"));
    });
}

namespace
{

const Sheet kTOrders = {
    {"客户单号", "客户名称", "订单类型", "货物名称", "货品编码", "件数"},
    {"C-1001", "杭州织造厂", "运输订单", "布料", "", "12"},
    {"C-1001", "杭州织造厂", "运输订单", "纸箱", "", "3"},
    {"C-1002", "南京纸业", "采购订单", "纸浆", "P-77", "40"},
    {"C-1003", "苏州钢材", "运输订单", "钢材", "", "2"},
};

// 订单管理, EXCEL导入, the sample T-order template and the workbook; returns the import dialog.
HWND OpenTOrderImport(Walkthrough& w, const std::string& workbook)
{
    w.LogIn("dispatcher");
    w.OpenTile("订单管理");
    w.ExpectRows(w.Grid("TO2612100101"), 3);
    w.Click("EXCEL导入");
    HWND chooser = w.ExpectWindow("模板选择");
    const FakeCall list = w.ExpectCall("/api/queryTemp");
    EXPECT_NE(list.json.find(R"("type":"t_order")"), std::string::npos) << list.json;
    platform::test::PushFileAnswer({workbook});
    w.DoubleClick("订单导入模板", chooser);
    return w.ExpectWindow("订单导入");
}

} // namespace

// Shows: EXCEL导入 of T orders sends them with their goods lines; a refused one keeps its message
TEST(ExcelImportWalk, TOrdersGoUpWithTheirCargoLinesAndARejectedOrderKeepsItsMessage)
{
    UseWalkScreen(1920, 1000); // the dispatcher's tool row, with the legs' openers, runs past 1600 px
    Walkthrough walk;
    walk.Service().Imports().RejectNumber("C-1002", platform::GbkToUtf8String("客户单号已存在"));
    const std::string workbook = WriteWalkFile(walk, "orders.xlsx", SampleXlsxOf(kTOrders));
    walk.Run([&](Walkthrough& w) {
        HWND dialog = OpenTOrderImport(w, workbook);
        // Two rows of C-1001 are one order with two cargo lines.
        w.Expect("共读取3条记录", dialog);
        w.ExpectRows(w.Grid("C-1001"), 3);
        w.Click("开始", dialog);
        w.Expect("导入失败，请查看上方表格内各条记录的最后一栏的错误信息！");
        w.Click("确定");
        w.ExpectWindow("导入失败！");
        const auto received = w.Service().Imports().Received();
        ASSERT_EQ(received.size(), 3u);
        EXPECT_EQ(received[0].at("customer_number"), "C-1001");
        EXPECT_EQ(received[0].at("order_type"), "transport");
        EXPECT_EQ(received[0].at("goods"), platform::GbkToUtf8String("布料|纸箱"));
        EXPECT_EQ(received[0].at("settlement_type"), "receipt_pay");
        EXPECT_EQ(received[1].at("order_type"), "purchase");
        EXPECT_EQ(received[2].at("iseq"), "3");
        EXPECT_EQ(w.Service().CallsTo("/api/insertRZTOrder").size(), 1u);
        ASSERT_EQ(w.Service().Imports().Created().size(), 2u);
        HWND pending = w.Grid("C-1002");
        EXPECT_TRUE(w.Rows(pending)[RowShowing(w, pending, "C-1002")].Has("客户单号已存在"));
        EXPECT_FALSE(w.Find("C-1001", pending));
    });
}

// Shows: EXCEL导入 of T orders: a trade order without its goods code stops the sheet, nothing sent
TEST(ExcelImportWalk, ATradeOrderWithoutGoodsCodeStopsTheTOrderSheetBeforeAnythingIsSent)
{
    UseWalkScreen(1920, 1000); // the dispatcher's tool row, with the legs' openers, runs past 1600 px
    Walkthrough walk;
    Sheet sheet = kTOrders;
    sheet[3][4] = "";
    const std::string workbook = WriteWalkFile(walk, "orders.xlsx", SampleXlsxOf(sheet));
    walk.Run([&](Walkthrough& w) {
        HWND dialog = OpenTOrderImport(w, workbook);
        w.Expect("缺少商品编码！");
        w.Click("确定");
        w.ExpectGone("缺少商品编码！");
        (void)w.ExpectDisabled("开始", dialog);
        EXPECT_TRUE(w.Service().Imports().Received().empty());
        EXPECT_TRUE(w.Service().CallsTo("/api/insertRZTOrder").empty());
    });
}

namespace
{

// Whether any text of the window starts with the prefix.
bool ShowsTextStarting(Walkthrough& w, HWND top, const std::string& prefix)
{
    for (const Spot& s : w.Texts())
        if (w.Root(s.window) == top && s.text.rfind(prefix, 0) == 0)
            return true;
    return false;
}

// The box whose text holds `text` (its lines are one text), once it shows.
HWND ExpectBoxSaying(Walkthrough& w, const std::string& text)
{
    if (const Spot said = ExpectTextHolding(w, text))
        return w.Root(said.window);
    ADD_FAILURE() << "no box says " << platform::GbkToUtf8String(text);
    return nullptr;
}

// The stand-in takes the upload carrying this waybill and holds its answer back: the upload
// awaits an answer until the walk lets it go, and the walk's close does not wait for one.
void HoldUploadAnswerOf(FakeService& service, const std::string& number)
{
    service.HoldNextAnswer("/api/insertRZSOrder",
                           [field = R"("number":")" + number + '"'](const std::string& body) {
                               return body.find(field) != std::string::npos;
                           });
}

HWND ExpectStopQuestion(Walkthrough& w)
{
    return ExpectBoxSaying(w, "是否停止导入？");
}

// The progress bar of the bottom band has begun to fill (its blue shows).
bool ImportProgressShows(HWND dialog)
{
    const platform::test::Snapshot shot = platform::test::RenderWindow(dialog);
    int blue = 0;
    for (int y = shot.height * 3 / 4; y < shot.height; ++y)
        for (int x = 0; x < shot.width; x += 4)
            blue += shot.Pixel(x, y) == RGB(0, 0, 180) ? 1 : 0;
    return blue > 0;
}

// Holds the sheet's reading after one row until the user's stop reaches the reader, however
// fast the machine reads, and counts the rows read past it.
class ReadingHeldAfterRow
{
  public:
    explicit ReadingHeldAfterRow(long sheetRow) : m_row(sheetRow)
    {
        ImportSheetReader::SetRowPauseForTests([this](long row, const std::atomic<bool>& stop) {
            if (row > m_row)
                ++m_rowsPast;
            if (row != m_row)
                return;
            m_reached = true;
            stop.wait(false);
        });
    }
    ~ReadingHeldAfterRow() { ImportSheetReader::SetRowPauseForTests({}); }
    ReadingHeldAfterRow(const ReadingHeldAfterRow&) = delete;
    ReadingHeldAfterRow& operator=(const ReadingHeldAfterRow&) = delete;

    [[nodiscard]] bool Reached() const { return m_reached; }
    [[nodiscard]] int RowsPast() const { return m_rowsPast; }

  private:
    long m_row;
    std::atomic<bool> m_reached{false};
    std::atomic<int> m_rowsPast{0};
};

} // namespace

// Shows: EXCEL导入 closed while the sheet is read stops reading and sends nothing
TEST(ExcelImportWalk, ClosingWhileTheSheetIsReadStopsTheReadingAndSendsNothing)
{
    UseWalkScreen(1600, 1000); // the tool bar ends with 批量操作, past an 800-pixel screen
    Walkthrough walk;
    const std::string workbook = WriteWalkFile(walk, "many.xlsx", SampleXlsxOf(ManyWaybills(200)));
    // The reading stops half way, after the hundredth waybill (sheet row 101), until the user's stop.
    ReadingHeldAfterRow held(101);
    walk.Run([&](Walkthrough& w) {
        HWND dialog = OpenImport(w, workbook);
        ASSERT_TRUE(w.WaitUntil([&] { return held.Reached(); }));
        ASSERT_TRUE(w.WaitUntil([&] { return ImportProgressShows(dialog); }));
        w.Click("×", dialog);
        HWND question = ExpectStopQuestion(w);
        ASSERT_NE(question, nullptr);
        // Still reading: the rows have not been counted yet.
        EXPECT_FALSE(ShowsTextStarting(w, dialog, "共读取"));
        w.Click("是", question);
        w.ExpectGone("托运单导入");
        // The stop ended the reading where it stood.
        EXPECT_EQ(held.RowsPast(), 0);
        EXPECT_TRUE(w.Service().CallsTo("/api/insertRZSOrder").empty());
        EXPECT_TRUE(w.Service().Imports().Received().empty());
    });
}

// Shows: EXCEL导入 closed while an upload awaits its answer leaves each row sent once
TEST(ExcelImportWalk, ClosingWhileAnUploadAwaitsItsAnswerLeavesEachRowSentOnce)
{
    UseWalkScreen(1600, 1000); // the tool bar ends with 批量操作, past an 800-pixel screen
    Walkthrough walk;
    // The service takes the rows and holds its answer until the dialog has closed.
    HoldUploadAnswerOf(walk.Service(), "XL0001");
    const std::string workbook = WriteWalkFile(walk, "waybills.xlsx", SampleXlsxOf(kWaybills));
    walk.Run([&](Walkthrough& w) {
        HWND dialog = OpenImport(w, workbook);
        w.Expect("共读取3条记录", dialog);
        w.MarkCalls();
        w.Click("开始", dialog);
        (void)w.ExpectCall("/api/insertRZSOrder");
        w.Click("×", dialog);
        HWND question = ExpectStopQuestion(w);
        ASSERT_NE(question, nullptr);
        w.Click("是", question);
        w.ExpectGone("托运单导入");
        // The page stays usable; the answer that comes after the close sends nothing more, and
        // the rows went up once.
        w.Expect("托运单号");
        w.Service().ReleaseAnswers();
        EXPECT_TRUE(w.WaitUntilDone());
        EXPECT_EQ(w.Service().CallsTo("/api/insertRZSOrder").size(), 1u);
        EXPECT_EQ(w.Service().Imports().Received().size(), 3u);
    });
}

// Shows: EXCEL导入 of 150 waybills in batches of 50: while the second batch awaits its answer, the first batch's rows have left the upper list for the lower one
TEST(ExcelImportWalk, AnAnsweredBatchLeavesTheUpperListWhileTheNextAwaitsItsAnswer)
{
    UseWalkScreen(1600, 1000); // the tool bar ends with 批量操作, past an 800-pixel screen
    Walkthrough walk;
    // The first batch (50 rows) is answered; the second is taken and its answer held back.
    HoldUploadAnswerOf(walk.Service(), "XL0051");
    const std::string workbook = WriteWalkFile(walk, "waybills.xlsx", SampleXlsxOf(ManyWaybills(150)));
    walk.Run([&](Walkthrough& w) {
        HWND dialog = OpenImport(w, workbook);
        w.Expect("共读取150条记录", dialog);
        HWND pending = w.Grid("XL0001", dialog);
        ASSERT_EQ(Numbers(w, pending).front(), "XL0001");
        w.Click("开始", dialog);
        ASSERT_TRUE(w.WaitUntil([&] { return w.Service().CallsTo("/api/insertRZSOrder").size() == 2; }));
        // The upper list as drawn starts at the first row not yet answered; the answered rows
        // show in the lower list from the first.
        EXPECT_TRUE(w.WaitUntil([&] {
            const std::vector<std::string> shown = Numbers(w, pending);
            return !shown.empty() && shown.front() == "XL0051";
        }));
        const std::vector<std::string> shown = Numbers(w, pending);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), "XL0051");
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "XL0050"), 0);
        HWND imported = w.Grid("XL0001", dialog);
        EXPECT_NE(imported, pending);
        const std::vector<std::string> moved = Numbers(w, imported);
        ASSERT_FALSE(moved.empty());
        EXPECT_EQ(moved.front(), "XL0001");
        EXPECT_EQ(std::count(moved.begin(), moved.end(), "XL0051"), 0);
        w.Click("×", dialog);
        HWND question = ExpectStopQuestion(w);
        ASSERT_NE(question, nullptr);
        w.Click("是", question);
        w.ExpectGone("托运单导入");
        // Each row went up once: the answered batch and the one left without an answer.
        EXPECT_EQ(w.Service().Imports().Received().size(), 100u);
    });
}

// Shows: EXCEL导入 of the same workbook again after a lost answer (5xx, proxy page, cut line, dialog closed) looks the rows in doubt up at the service, then sends only the rows that never went
TEST(ExcelImportWalk, ImportingTheWorkbookAgainSendsOnlyRowsThatNeverWent)
{
    // The service stores every row it is sent; only its word on the second batch goes wrong.
    struct Case {
        const char* what;
        FakeFault fault;
        bool requestFails; // the framework reports the failed request first
    };
    const Case cases[] = {
        {"a 5xx reply", FakeFault::ServiceError, true},
        {"a proxy's 502 page", FakeFault::GatewayPage, true},
        {"a cut connection", FakeFault::CutConnection, true},
        {"no answer, and the dialog closed", FakeFault::Silent, false},
    };
    constexpr size_t kRows = 120; // batches of 50, 50 and 20
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseWalkScreen(1600, 1000); // the tool bar ends with 批量操作, past an 800-pixel screen
        Walkthrough walk;
        // No answer: the second batch's is held back past the dialog's close.
        if (c.fault == FakeFault::Silent)
            HoldUploadAnswerOf(walk.Service(), "XL0051");
        else
            walk.Service().FailPath("/api/insertRZSOrder", c.fault, 1, 1);
        const std::string workbook = WriteWalkFile(walk, "waybills.xlsx", SampleXlsxOf(ManyWaybills(kRows)));
        walk.Run([&](Walkthrough& w) {
            HWND dialog = OpenImport(w, workbook);
            w.Expect("共读取120条记录", dialog);
            w.Click("开始", dialog);
            if (c.fault == FakeFault::Silent) {
                ASSERT_TRUE(
                    w.WaitFor([&] { return w.Service().CallsTo("/api/insertRZSOrder").size() >= 2; }));
                w.Click("×", dialog);
                HWND question = ExpectStopQuestion(w);
                ASSERT_NE(question, nullptr);
                w.Click("是", question);
            } else {
                if (c.requestFails)
                    w.Click("确定");
                w.Expect("导入失败，请查看上方表格内各条记录的最后一栏的错误信息！");
                w.Click("确定");
                // The second batch is in doubt, not refused: each of its rows says so.
                HWND pending = w.Grid("XL0051");
                for (const GridRow& row : w.Rows(pending))
                    if (row.Has("XL0051")) {
                        EXPECT_NE(row.cells.back().text.find("导入结果不明"), std::string::npos)
                            << row.cells.back().text;
                    }
                // Rows never sent are left: closing asks first.
                w.Click("×", w.ExpectWindow("导入失败！"));
                HWND question = ExpectStopQuestion(w);
                ASSERT_NE(question, nullptr);
                w.Click("是", question);
            }
            w.ExpectGone("托运单导入");
            ASSERT_EQ(w.Service().Imports().Received().size(), 100u);

            // The same workbook again, in a new dialog: the 50 taken rows are listed as
            // imported; at 开始 the 50 in doubt are looked up by their numbers first and, found
            // on the service, join them; only the 20 never sent go.
            dialog = ChooseImport(w, workbook);
            w.Expect("50条记录此前已导入，本次不再发送！");
            w.Click("确定");
            HWND imported = w.Grid("XL0001");
            HWND pending = w.Grid("XL0051");
            EXPECT_NE(imported, pending);
            const size_t queriedBefore = w.Service().CallsTo("/api/queryRZSOrder").size();
            w.Click("开始", dialog);
            // The dialog takes the title "导入成功！" a moment before the box saying it shows:
            // the box's own 确定 closes it.
            HWND done = nullptr;
            ASSERT_TRUE(w.WaitFor([&] {
                for (const Spot& s : w.Texts())
                    if (s.text == "导入成功！" && w.Root(s.window) != dialog)
                        done = w.Root(s.window);
                return done != nullptr;
            })) << "no box says 导入成功！";
            w.Click("确定", done);
            w.ExpectWindow("导入成功！");
            std::vector<std::string> lookedUp;
            const std::vector<FakeCall> queries = w.Service().CallsTo("/api/queryRZSOrder");
            for (size_t i = queriedBefore; i < queries.size(); ++i)
                if (queries[i].json.find(R"("strict":"1")") != std::string::npos)
                    lookedUp.push_back(queries[i].json);
            ASSERT_EQ(lookedUp.size(), 50u);
            EXPECT_NE(lookedUp.front().find(R"("number":"XL0051")"), std::string::npos) << lookedUp.front();
            // Nothing is left above: the rows found and the rows sent all moved below (drawn at
            // the grid's next paint).
            EXPECT_TRUE(w.WaitFor([&] { return Numbers(w, pending).empty(); }));
            EXPECT_FALSE(Numbers(w, imported).empty());

            const auto received = w.Service().Imports().Received();
            ASSERT_EQ(received.size(), kRows);
            std::map<std::string, int> created;
            for (const auto& record : w.Service().Imports().Created())
                ++created[record.at("number")];
            ASSERT_EQ(created.size(), kRows);
            for (const auto& [number, times] : created)
                EXPECT_EQ(times, 1) << number;
            for (size_t i = 100; i < kRows; ++i)
                EXPECT_EQ(received[i].at("number"), ManyWaybills(kRows)[i + 1][0]);
        });
    }
}
