// Goods lists printed over several pages: fixed and varying row heights, the totals row, the
// closing part and the bottom bar, on the recording printer at ten pixels a millimetre (template
// tenths of a millimetre are pixels), and a multi-page grid to PNG pages and a PDF file.

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/print/PrintColumnFit.h"
#include "Tavo/framework/print/ZeroFreightPrint.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/print/Printer.h"
#include "platform/print/Spooler.h"
#include "src/numbers/Decimal.h"
#include "tests/Tavo/framework/dialog/BarcodeScan.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{

using platform::test::PrintedPage;

class CGoodsDlg : public CMyDialog
{
  public:
    CGoodsDlg() : CMyDialog(kTestTemplate, nullptr) {}
};

CControlItem* Column(CControlItem& list, const char* name, const char* caption, int width,
                     const char* kind = "")
{
    auto* column = new CControlItem;
    column->name = name;
    column->displayname = caption;
    column->db_type = kind;
    column->name_rc = CRect(0, 0, width, 80);
    list.AddChild(column);
    return column;
}

class PrintListTest : public DialogTestBase
{
  protected:
    class Environment : public TestEnvironment
    {
      public:
        CString GetCompanyId() const override { return "1001"; }
    };

    void SetUp() override
    {
        DialogTestBase::SetUp();
        InstallDialogEnvironment(&env);
        SetDecimalScale(8);
        theTableContainer.Clear();
        theTableContainer.LoadDefinitions();
        ASSERT_TRUE(theLogisticsDB.Open(temp.File("tavo.db").c_str()));
        ASSERT_EQ(theLogisticsDB.MigrateLocalTables(), 0);
        ASSERT_TRUE(SetConfigValue("e_order_path", temp.File("out").c_str()));
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP, CRect(0, 0, 600, 400), nullptr, 0));
        platform::test::SetPrinterSource([](std::vector<std::string>& names) {
            names = {"Rec", kPdfPrinterName, kImagePrinterName};
            return true;
        });
        // A 210 x 148 mm page (A5 across); the list's table from 30 to 120 mm: a header band of 8 mm and
        // a body of 82 mm, twelve rows of 7 mm.
        layout.name = "goods_list_print";
        layout.value_rc = CRect(0, 0, 2100, 1480);
        layout.fmt = 0x800000; // landscape
        layout.SetAttribute("page_type", "right_bottom");
        auto* title = new CControlItem;
        title->name = "title";
        title->type = "text";
        title->displayname = "装车清单";
        title->name_rc = CRect(100, 100, 2000, 250);
        layout.AddChild(title);
        list = new CControlItem;
        list->name = "goods";
        list->type = "list";
        list->value_rc = CRect(100, 300, 2000, 1200);
        list->fmt = kFmtNumeric;
        Column(*list, "sequence", "序号", 150);
        Column(*list, "goods_name", "货物名称", 600);
        Column(*list, "piece", "件数", 300, "int");
        Column(*list, "weight", "重量", 300, "weight");
        Column(*list, "freight", "运费", 300, "money");
        layout.AddChild(list);
        record.name = "goods_list_print";
    }
    void TearDown() override
    {
        theZeroFreightPrint = 0;
        if (goods != nullptr)
            item_windows::DestroyControls(*goods);
        host.DestroyWindow();
        platform::test::RecordPrintJobs(false);
        platform::test::SetPrinterSource(nullptr);
        theLogisticsDB.Close();
        DialogTestBase::TearDown();
    }
    // The dialog's goods grid: its own sequence column and the goods name; the other fields only
    // in the rows' records.
    void MakeGrid(int rows, const char* longName = nullptr)
    {
        goods = new CControlItem;
        goods->name = "goods";
        goods->type = "list";
        auto* grid = new CMyListCtrl;
        ASSERT_TRUE(grid->Create(WS_CHILD, CRect(0, 0, 400, 200), &host, 3000));
        goods->window = grid;
        grid->InsertColumn(0, nullptr, 0, 0, 0);
        auto* name = new CControlItem;
        name->name = "goods_name";
        goods->AddChild(name);
        grid->GetColumn(grid->InsertColumn(1, "货物名称", 0, 0, 0))->m_item = name;
        for (int i = 0; i < rows; ++i) {
            const int rowId = grid->InsertItem(i, "");
            char text[64];
            std::snprintf(text, sizeof(text), "goods %d", i + 1);
            grid->SetItemText(rowId, 1,
                              longName != nullptr && i % 2 == 0 ? CString(longName) : CString(text));
            auto record = std::make_unique<CRZTable>();
            record->SetValue("piece", "2");
            record->SetValue("weight", "1.250");
            record->SetValue("freight", "10.00");
            grid->SetItemData(rowId, record.get());
            records.push_back(std::move(record));
        }
        dialog.AddItem(goods, 1);
    }
    std::vector<PrintedPage> Print(const char* printType)
    {
        platform::test::RecordPrintJobs(true, 254);
        EXPECT_EQ(theLogisticsDB.SetLocalPrinter("1001", "12", printType, "0", "Rec"), 0);
        EXPECT_EQ(dialog.PrintForm(printType, "0", &layout, 1, 0, 0, 0, 0, 0, &record, nullptr, ""), 1);
        const auto jobs = platform::test::RecordedPrintJobs();
        platform::test::RecordPrintJobs(false);
        return jobs.empty() ? std::vector<PrintedPage>() : jobs.back().pages;
    }

    Environment env;
    TempDir temp;
    CWnd host;
    CControlItem layout;
    CControlItem record;
    CControlItem* list = nullptr;
    CControlItem* goods = nullptr; // owned by the dialog
    std::vector<std::unique_ptr<CRZTable>> records;
    CGoodsDlg dialog;
};

const platform::test::PrintedText* Find(const PrintedPage& page, const std::string& text)
{
    for (const auto& t : page.texts) {
        if (t.text == text)
            return &t;
    }
    return nullptr;
}

// The sequence numbers printed on a page, top to bottom.
std::vector<int> SequenceNumbers(const PrintedPage& page)
{
    std::vector<int> numbers;
    for (const auto& t : page.texts) {
        if (t.rect.left >= 100 && t.rect.right <= 250 && !t.text.empty() && t.text[0] >= '0' &&
            t.text[0] <= '9')
            numbers.push_back(std::stoi(t.text));
    }
    return numbers;
}

// Fault: the totals row was left out when the columns were fitted to what they print, and a
// total wider than every cell of its column printed cut.
TEST_F(PrintListTest, AWideTotalWidensItsFittedColumnAsMuchAsTheSameTextInACellWould)
{
    list->fmt |= kFmtListTotals;
    MakeGrid(3);
    auto* grid = static_cast<CMyListCtrl*>(goods->window);
    ColumnInfo* names = grid->GetColumn(1);
    ASSERT_NE(names, nullptr);
    const auto fitted = [&] {
        FitPrintColumnsToContent(*list, layout, grid);
        return list->GetChild(1)->name_rc.Width();
    };
    const int plain = fitted();
    const CString wide = "12345678901234567890.00";
    names->m_total = wide.str();
    const int withTotal = fitted();
    names->m_total.clear();
    grid->SetItemText(grid->GetRowId(0), 1, wide);
    const int asCell = fitted();
    EXPECT_GT(asCell, plain);
    // The total prints a point larger than the cells: it needs at least the cell's room.
    EXPECT_GE(withTotal, asCell);
}

TEST_F(PrintListTest, FixedRowsRunOverPagesAndTheTotalsRowClosesTheLast)
{
    struct Case {
        int rows;
        std::vector<std::vector<int>> pages; // first and last sequence number per page, or none
    };
    const Case cases[] = {
        // Continuation pages start the table 20 mm from the top and hold thirteen rows.
        {30, {{1, 12}, {13, 25}, {26, 30}}},
        // The rows fill the body exactly: the totals row goes to a page of its own.
        {12, {{1, 12}, {}}},
        {11, {{1, 11}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        if (goods != nullptr) {
            dialog.RemoveItem(goods);
            item_windows::DestroyControls(*goods);
            delete goods;
            goods = nullptr;
        }
        MakeGrid(c.rows);
        const std::vector<PrintedPage> pages = Print("ltll_goods_list_temp");
        ASSERT_EQ(pages.size(), c.pages.size());
        for (size_t p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE(p + 1);
            const std::vector<int> numbers = SequenceNumbers(pages[p]);
            if (c.pages[p].empty()) {
                EXPECT_TRUE(numbers.empty());
            } else {
                ASSERT_FALSE(numbers.empty());
                EXPECT_EQ(numbers.front(), c.pages[p][0]);
                EXPECT_EQ(numbers.back(), c.pages[p][1]);
            }
            EXPECT_NE(Find(pages[p], "第 " + std::to_string(p + 1) + " 页"), nullptr);
            // Only the first page has the title; the others start the table 20 mm from the top.
            EXPECT_EQ(Find(pages[p], "装车清单") != nullptr, p == 0);
            const auto* header = Find(pages[p], "货物名称");
            ASSERT_NE(header, nullptr);
            EXPECT_EQ(header->rect.top, p == 0 ? 300 : 200);
            const bool last = p + 1 == pages.size();
            EXPECT_EQ(Find(pages[p], "合计") != nullptr, last);
        }
        // The totals: the weights of every row summed from the records, trimmed.
        const PrintedPage& last = pages.back();
        const auto* label = Find(last, "合计");
        ASSERT_NE(label, nullptr);
        char weight[32];
        std::snprintf(weight, sizeof(weight), "%g", 1.25 * c.rows);
        const auto* sum = Find(last, weight);
        ASSERT_NE(sum, nullptr);
        EXPECT_EQ(sum->rect.top, label->rect.top);
        EXPECT_GE(sum->rect.left, 1050);
        const int lastRows = c.pages.back().empty() ? 0 : c.pages.back()[1] - c.pages.back()[0] + 1;
        const int bodyTop = (pages.size() == 1 ? 300 : 200) + 80;
        EXPECT_EQ(label->rect.top, bodyTop + lastRows * 70);
    }
}

TEST_F(PrintListTest, WaybillListFillsItsTableWithRuledRowsAndPutsTheTotalsInTheLast)
{
    MakeGrid(3);
    const std::vector<PrintedPage> pages = Print("s_order");
    ASSERT_EQ(pages.size(), 1u);
    const auto* label = Find(pages[0], "合计");
    ASSERT_NE(label, nullptr);
    // Twelve ruled rows under the header band; the totals in the twelfth.
    EXPECT_EQ(label->rect.top, 380 + 11 * 70);
    int ruled = 0;
    for (const auto& line : pages[0].lines) {
        if (line.from.y == line.to.y && line.from.x == 100 && line.to.x == 2000 && line.from.y > 380)
            ++ruled;
    }
    EXPECT_EQ(ruled, 12);
    EXPECT_EQ(SequenceNumbers(pages[0]), (std::vector<int>{1, 2, 3}));
    EXPECT_NE(Find(pages[0], "30"), nullptr); // freight 3 x 10.00, trimmed
}

TEST_F(PrintListTest, ZeroFreightPrintMasksFeeCellsAndTotals)
{
    MakeGrid(2);
    theZeroFreightPrint = 1;
    const std::vector<PrintedPage> pages = Print("ltll_goods_list_temp");
    ASSERT_EQ(pages.size(), 1u);
    int masked = 0;
    for (const auto& t : pages[0].texts)
        masked += t.text == "/" ? 1 : 0;
    EXPECT_EQ(masked, 3); // two rows and the total
    EXPECT_EQ(Find(pages[0], "20"), nullptr);
    EXPECT_NE(Find(pages[0], "2.5"), nullptr); // the weight is no fee
}

TEST_F(PrintListTest, VaryingRowsTakeTheirHeightAndTheClosingPartMovesToAPageOfItsOwn)
{
    list->fmt |= 0x80000;
    list->GetChild(1)->valuealign = 0x10000000 | 0x8000000; // multi-line goods names
    // Every other name wraps to several lines.
    MakeGrid(20, "a long goods name that wraps over several lines of the narrow column");
    const std::vector<PrintedPage> pages = Print("ltll_goods_list_temp");
    ASSERT_GE(pages.size(), 2u);
    std::vector<int> all;
    for (const PrintedPage& page : pages) {
        const std::vector<int> numbers = SequenceNumbers(page);
        all.insert(all.end(), numbers.begin(), numbers.end());
    }
    std::vector<int> expected;
    for (int i = 1; i <= 20; ++i)
        expected.push_back(i);
    EXPECT_EQ(all, expected); // every row once, in order
    EXPECT_EQ(Find(pages.back(), "合计") != nullptr, true);
    for (size_t p = 0; p + 1 < pages.size(); ++p)
        EXPECT_EQ(Find(pages[p], "合计"), nullptr);
}

TEST_F(PrintListTest, VaryingRowsThatFillTheBodyLeaveTotalsToAClosingPage)
{
    list->fmt |= 0x80000;
    // Twelve rows of the 7 mm minimum fill the 82 mm body but leave less than a row.
    MakeGrid(11);
    const std::vector<PrintedPage> pages = Print("ltll_goods_list_temp");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(SequenceNumbers(pages[0]).size(), 11u);
    EXPECT_EQ(Find(pages[0], "合计"), nullptr);
    const auto* label = Find(pages[1], "合计");
    ASSERT_NE(label, nullptr);
    // Directly under the header band of the closing page (2 mm from the top, 8 mm band, 1 mm inset).
    EXPECT_EQ(label->rect.top, 20 + 80 + 10);
}

TEST_F(PrintListTest, HostileListsEndWithinTheBound)
{
    struct Case {
        const char* what;
        CRect table;
        bool varying;
        int rowHeight;
    };
    const Case cases[] = {
        {"header band as tall as the table", CRect(100, 300, 2000, 380), false, 0},
        {"rows below a device unit", CRect(100, 300, 2000, 1200), false, 0},
        {"varying rows, no room for one", CRect(100, 300, 2000, 390), true, 0},
    };
    MakeGrid(15, "a long goods name that wraps over several lines of the narrow column");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list->value_rc = c.table;
        list->fmt = 0x10 | (c.varying ? 0x80000 : 0);
        list->row_height = c.rowHeight;
        list->GetChild(1)->valuealign = kAlignMultiLine;
        const std::time_t started = std::time(nullptr);
        platform::test::RecordPrintJobs(true, 254);
        EXPECT_EQ(theLogisticsDB.SetLocalPrinter("1001", "12", "ltll_goods_list_temp", "0", "Rec"), 0);
        (void)dialog.PrintForm("ltll_goods_list_temp", "0", &layout, 1, 0, 0, 0, 0, 0, &record, nullptr, "");
        const auto jobs = platform::test::RecordedPrintJobs();
        platform::test::RecordPrintJobs(false);
        ASSERT_FALSE(jobs.empty());
        EXPECT_LE(jobs.back().pages.size(), 15u + 2u);
        EXPECT_LT(std::time(nullptr) - started, 20);
    }
}

TEST_F(PrintListTest, GoodsGridPrintsToPngPagesAndAPdfOfTheSamePageCount)
{
    // A bar code column: every page's codes scan to their row's value.
    Column(*list, "number", "单号", 400)->type = "code_128";
    list->GetChild(1)->name_rc.right = 400;
    MakeGrid(30);
    for (size_t i = 0; i < records.size(); ++i)
        records[i]->SetValue("number", CString(("SO" + std::to_string(1000 + i)).c_str()));
    EXPECT_EQ(theLogisticsDB.SetLocalPrinter("1001", "12", "ltll_goods_list_temp", "0", kImagePrinterName),
              0);
    platform::SetImagePrinterResolution(254);
    ASSERT_EQ(dialog.PrintForm("ltll_goods_list_temp", "0", &layout, 1, 0, 0, 0, 0, 0, &record, nullptr, ""),
              1);
    std::vector<std::string> scanned;
    for (int page = 1; page <= 3; ++page) {
        const std::string png = temp.File("out/rz_print_bill-" + std::to_string(page) + ".png");
        int width = 0;
        int height = 0;
        const std::vector<unsigned char> gray = LoadGrayPng(png, &width, &height);
        ASSERT_FALSE(gray.empty()) << png;
        EXPECT_EQ(width, 2100);
        EXPECT_EQ(height, 1480);
        for (const ScannedCode& code : ScanGray(gray, width, height))
            scanned.push_back(code.data);
        if (const char* shots = std::getenv("TAVO_PRINT_SHOTS"))
            std::filesystem::copy_file(png,
                                       std::string(shots) + "/print-goods-" + std::to_string(page) + ".png",
                                       std::filesystem::copy_options::overwrite_existing);
    }
    EXPECT_FALSE(std::filesystem::exists(temp.File("out/rz_print_bill-4.png")));
    EXPECT_EQ(scanned.size(), 30u);

    EXPECT_EQ(theLogisticsDB.SetLocalPrinter("1001", "12", "ltll_goods_list_temp", "0", kPdfPrinterName), 0);
    ASSERT_EQ(dialog.PrintForm("ltll_goods_list_temp", "0", &layout, 1, 0, 0, 0, 0, 0, &record, nullptr, ""),
              1);
    const std::string pdf = temp.File("out/rz_print_bill.pdf");
    const std::string raster = "pdftoppm -r 254 -png '" + pdf + "' '" + temp.File("out/pdf") + "'";
    ASSERT_EQ(std::system(raster.c_str()), 0);
    for (int page = 1; page <= 3; ++page)
        EXPECT_TRUE(std::filesystem::exists(temp.File("out/pdf-" + std::to_string(page) + ".png"))) << page;
    EXPECT_FALSE(std::filesystem::exists(temp.File("out/pdf-4.png")));
}

} // namespace

namespace
{

// A grid handed to the form printer rather than found in the dialog still bounds the pages by
// its own rows: the whole list prints.
TEST_F(PrintListTest, GridHandedToThePrinterPrintsWhole)
{
    MakeGrid(30);
    dialog.RemoveItem(goods);
    std::unique_ptr<CControlItem> owned(goods);
    platform::test::RecordPrintJobs(true, 254);
    EXPECT_EQ(theLogisticsDB.SetLocalPrinter("1001", "12", "ltll_goods_list_temp", "0", "Rec"), 0);
    EXPECT_EQ(dialog.PrintForm("ltll_goods_list_temp", "0", &layout, 1, 0, 0, 0, 0, 0, &record, goods, ""),
              1);
    const auto jobs = platform::test::RecordedPrintJobs();
    platform::test::RecordPrintJobs(false);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_FALSE(jobs[0].aborted);
    ASSERT_EQ(jobs[0].pages.size(), 3u);
    EXPECT_EQ(SequenceNumbers(jobs[0].pages[2]).back(), 30);
    item_windows::DestroyControls(*goods);
    goods = nullptr;
}

} // namespace

namespace
{

// Every text (box, whether cut, text), line and fill of every page, in the order printed.
std::string DescribePages(const std::vector<PrintedPage>& pages)
{
    std::string out;
    char line[160];
    for (size_t p = 0; p < pages.size(); ++p) {
        out += "page " + std::to_string(p + 1) + "\n";
        for (const auto& t : pages[p].texts) {
            std::snprintf(line, sizeof line, "text %ld,%ld,%ld,%ld%s ", static_cast<long>(t.rect.left),
                          static_cast<long>(t.rect.top), static_cast<long>(t.rect.right),
                          static_cast<long>(t.rect.bottom), t.cut ? " cut" : "");
            out += line + t.text + "\n";
        }
        for (const auto& l : pages[p].lines) {
            std::snprintf(line, sizeof line, "line %ld,%ld %ld,%ld w%d %06lx\n", static_cast<long>(l.from.x),
                          static_cast<long>(l.from.y), static_cast<long>(l.to.x), static_cast<long>(l.to.y),
                          l.width, static_cast<unsigned long>(l.color));
            out += line;
        }
        for (const auto& f : pages[p].fills) {
            std::snprintf(line, sizeof line, "fill %ld,%ld,%ld,%ld %06lx\n", static_cast<long>(f.rect.left),
                          static_cast<long>(f.rect.top), static_cast<long>(f.rect.right),
                          static_cast<long>(f.rect.bottom), static_cast<unsigned long>(f.color));
            out += line;
        }
    }
    return out;
}

} // namespace

// The printed lists stand where the record in print-record/ has them, to the device pixel: fixed
// rows over pages with the totals, the waybill kind's list, varying rows with a left-aligned
// column, each with a bottom bar under the table. A deliberate change writes the record again
// with scripts/record-layouts (TAVO_LAYOUT_RECORD=write).
TEST_F(PrintListTest, PrintedListsStandWhereTheirRecordHasThem)
{
    auto* bar = new CControlItem;
    bar->name = "bottom_bar";
    bar->type = "text";
    bar->displayname = "制单:";
    bar->name_rc = CRect(100, 1250, 600, 1320);
    bar->value_rc = CRect(600, 1250, 1000, 1320);
    layout.AddChild(bar);
    list->fmt |= kFmtListTotals;
    list->GetChild(1)->valuealign = kAlignLeft;
    const struct {
        const char* name;
        const char* printType;
        int rows;
        bool varying;
    } cases[] = {{"fixed-rows", "ltll_goods_list_temp", 30, false},
                 {"waybill", "s_order", 3, false},
                 {"varying-rows", "ltll_goods_list_temp", 20, true}};
    const std::filesystem::path folder = std::filesystem::path(__FILE__).parent_path() / "print-record";
    const char* mode = std::getenv("TAVO_LAYOUT_RECORD");
    const bool rewrite = mode != nullptr && std::string(mode) == "write";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (goods != nullptr) {
            dialog.RemoveItem(goods);
            item_windows::DestroyControls(*goods);
            delete goods;
            goods = nullptr;
        }
        if (c.varying)
            list->fmt |= kPrintListVaryingRows;
        MakeGrid(c.rows, c.varying ? "a long goods name that wraps over several lines of the narrow column"
                                   : nullptr);
        const std::string pages = DescribePages(Print(c.printType));
        const std::filesystem::path file = folder / (std::string(c.name) + ".txt");
        if (rewrite) {
            std::filesystem::create_directories(folder);
            std::ofstream(file, std::ios::binary) << pages;
            continue;
        }
        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in) << file << " is missing: write it with scripts/record-layouts";
        const std::string recorded((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(pages, recorded);
    }
}
