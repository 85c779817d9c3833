// The two warehouse customer summary pages of freight receivable, in a host against the fake
// service: their names, tinted sheet, bar and grid look; the bill summary's query with its bar
// and the customer summary's silence; the sheet's period after 查询; the print layout upright and
// across; the sheet printed through the print engine on paper and to a page image; 打印's preview
// of the built-in layout; and Enter in the grid opening nothing.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/finance/statements/StatementListHarness.h"

#include "Tavo/controls/combo/MyDateTimeCtrl.h"
#include "Tavo/finance/dormantreports/WmsSummaryReportPages.h"
#include "Tavo/framework/print/PrinterBinding.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/EntryPoints.h"
#include "platform/base/CodePage.h"
#include "platform/print/Printer.h"
#include "platform/print/Spooler.h"
#include "src/params/ParamItem.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace
{

// A made-up printer name, offered by the printer source of the print fixture, so that a sheet can
// be bound to it without any real device.
constexpr const char* kSummaryPrinter = "Wms Summary Rec";

using MakeSummaryPage = std::function<std::unique_ptr<CMyDialog>(CWnd*)>;

// Hides the page's type behind a function, so that pages of different classes can stand in one
// table and go through the same test body. No page is built until the function is called with a
// parent.
template <class Page> MakeSummaryPage SummaryMaker()
{
    return [](CWnd* parent) { return std::make_unique<Page>(parent); };
}

// Names that travel to or from the service are UTF-8, whereas captions are compared in GBK.
// Writing such a name as a plain literal would compare the wrong bytes, so it goes through here.
std::string SummaryU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// One row per page. An empty path does more than describe the page: the helpers read it to decide
// whether there is an answer to wait for at all.
struct SummaryPageCase {
    const char* name;
    MakeSummaryPage make;
    const char* path; // empty: the page never queries
    const char* tableName;
    const char* listName;
};

const SummaryPageCase kSummaryPages[] = {
    {"bill summary", SummaryMaker<CRZFinanceStatementWMSCustomerBillSummarySubDlg>(),
     "/api/queryWMSCustomerBillSummary", "RZ_WMS_CUSTOMER_BILL_SUMMARY",
     "ui_table_wms_customer_bill_summary"},
    {"customer summary", SummaryMaker<CRZFinanceStatementWMSCustomerSummarySubDlg>(), "",
     "RZ_WMS_CUSTOMER_SUMMARY", "ui_table_wms_customer_summary"},
};

class WmsSummaryReportTest : public StatementListTest
{
  protected:
    void SetUp() override
    {
        StatementListTest::SetUp();
        // The title set here is what the sheet must show as its sub_title, converted from UTF-8 to
        // GBK.
        login->departmentName = SummaryU8(u8"杭州分公司");
        login->departmentTitle = SummaryU8(u8"杭州顺远物流杭州分公司");
    }
    void TearDown() override
    {
        // Recording and the printer source outlive a single test, so they are reset here and not
        // at the end of a test body, which a failed ASSERT would skip.
        platform::test::RecordPrintJobs(false);
        platform::test::SetPrinterSource(nullptr);
        StatementListTest::TearDown();
    }
    std::unique_ptr<CMyDialog> OpenSummary(const SummaryPageCase& c)
    {
        auto page = c.make(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        // The query bar asks for the consignor names on both pages, so this call is a sign of
        // opening that works even for the page that never queries its own data.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return !fake.CallsTo("/api/queryConsignorName").empty(); }, 10000));
        // Waiting on an empty path would never be met and would cost the full ten seconds.
        if (*c.path != '\0') {
            EXPECT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo(c.path).empty(); }, 10000));
        }
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    static void SetBar(CMyDialog& page, const char* start, const char* stop)
    {
        for (const auto& [name, text] :
             {std::pair{"rz_start_date", start}, std::pair{"rz_stop_date", stop}}) {
            CControlItem* item = page.FindItemIn("query_condition", name);
            ASSERT_NE(item, nullptr);
            auto* date = dynamic_cast<CMyDateTimeCtrl*>(item->window);
            ASSERT_NE(date, nullptr);
            // The text goes into the control as well as into the item's stored value, so that the
            // two agree whichever one the page reads when it queries.
            ASSERT_TRUE(date->SetText(text));
            item->SetValue(text);
        }
    }
    // 查询; waits for the answer when the page has a path.
    void RunQuery(CMyDialog& page, const char* path)
    {
        // Earlier queries stay recorded, so the wait looks for one call more than before. Waiting
        // for a non-empty list would be satisfied by the query sent when the page opened.
        const size_t before = *path != '\0' ? fake.CallsTo(path).size() : 0;
        page.OnCommandId(0, 1978);
        if (*path != '\0')
            platform::test::PumpUntil([&] { return fake.CallsTo(path).size() > before; }, 3000);
        EXPECT_TRUE(WaitUntilDone());
    }
    // The result points at the fixture's own member, so it is valid until the next call, which
    // overwrites it. If nothing was sent to the path, it is an empty item and not null.
    CAPPParamItem* LastSent(const std::string& path)
    {
        sent.Clear();
        const auto calls = fake.CallsTo(path);
        if (!calls.empty())
            (void)ParseJsonText(&sent, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
        return &sent;
    }
    // The sheet's date as its box shows it (the value it holds must agree).
    static std::string SheetDate(CMyDialog& page, const char* name)
    {
        CControlItem* item = page.FindItemIn(page.m_tableName.GetString(), name);
        auto* box = item != nullptr ? dynamic_cast<CMyDateTimeCtrl*>(item->window) : nullptr;
        // A text that no date can equal, so the comparison in the caller fails with a readable
        // message instead of a null pointer being used.
        if (box == nullptr)
            return "no box";
        // The first ten characters are the yyyy-mm-dd part; a time of day behind it is left out of
        // the comparison.
        const std::string shown = box->GetText().str().substr(0, 10);
        EXPECT_EQ(item->value.str().substr(0, 10), shown) << name;
        return shown;
    }
    // Names come in the order shown, from position to row id to row data. A page without a grid
    // gives an empty list, just like a grid without rows.
    static std::vector<std::string> Consignors(CMyDialog& page)
    {
        std::vector<std::string> names;
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos)
            names.push_back(grid->GetItemData(grid->GetRowId(pos))->GetValue("consignor_name").str());
        return names;
    }
    static void SaveShot(CMyDialog& page, const char* name)
    {
        // Pictures are written when the folder is named in the environment; an ordinary run leaves
        // no files behind.
        if (const char* shots = std::getenv("TAVO_SHOT_DIR")) {
            const platform::test::Snapshot shot = platform::test::RenderWindow(page.GetSafeHwnd());
            EXPECT_TRUE(shot.SavePng((std::string(shots) + "/" + name).c_str()));
        }
    }

    CAPPParamItem sent;
};

} // namespace

TEST_F(WmsSummaryReportTest, BothPagesShowTheirTintedSheetAndOnlyTheBillSummaryQueries)
{
    for (const SummaryPageCase& c : kSummaryPages) {
        SCOPED_TRACE(c.name);
        // Taken before opening, because the first page's call is still recorded when the second
        // one opens; the count must grow for each page.
        const size_t namesBefore = fake.CallsTo("/api/queryConsignorName").size();
        auto page = OpenSummary(c);
        EXPECT_EQ(page->m_tableName, c.tableName);
        EXPECT_EQ(page->m_mainListName, c.listName);
        // For the customer summary this is an empty path, which is what keeps the page from
        // sending a query.
        EXPECT_EQ(page->m_apiPaths[kPathMainQuery], c.path);
        EXPECT_EQ(page->m_printType, "");
        EXPECT_EQ(page->m_backgroundColor, RGB(245, 245, 240));
        EXPECT_EQ(page->FindItemIn(c.tableName, "title")->displayname, "客户运费应收统计表");
        // The login holds the title in UTF-8 and the sheet holds it in GBK, so the expected text
        // is converted before comparing.
        EXPECT_EQ(page->FindItemIn(c.tableName, "sub_title")->displayname.str(),
                  platform::Utf8ToGbkString(login->departmentTitle.str()));
        EXPECT_GT(fake.CallsTo("/api/queryConsignorName").size(), namesBefore);

        const CControlItem* bar = page->FindItem("query_condition");
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->FindItemSz("rz_start_date")->value_rc.top, 10);
        EXPECT_EQ(bar->FindItemSz("consignor_name")->value_rc.Width(), 180);
        EXPECT_EQ(bar->FindItemSz("settlement_type")->value_rc.Width(), 100);
        const CControlItem* print = page->FindItemById(kCmdPrintList);
        ASSERT_NE(print, nullptr);
        EXPECT_EQ(print->displayname, "打印");
        // The command constant and the bare number must name the same button, because the print
        // test presses 1998 directly.
        EXPECT_EQ(print->id, 1998);

        CMyListCtrl* grid = page->GetMainListControl();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->m_totalBkColor, RGB(141, 175, 185));
        EXPECT_EQ(grid->m_selBkColorNoFocus, RGB(206, 206, 206));
        // The totals row says "合计" under the first column that shows.
        int shown = 0;
        // Columns of zero width are hidden. A label put on column 0 without looking would vanish
        // with it, so the first column with a width is searched for.
        while (shown < grid->GetColumnCount() && grid->GetColumn(shown)->Width() <= 0)
            ++shown;
        ASSERT_LT(shown, grid->GetColumnCount());
        EXPECT_EQ(grid->GetColumn(shown)->m_caption, "客户名称");
        EXPECT_EQ(grid->GetColumn(shown)->m_total, "合计");
        EXPECT_EQ(grid->GetColumn(shown)->m_serverTotal, "合计");
        const CControlItem* list = page->FindItemIn(c.tableName, c.listName);
        ASSERT_NE(list, nullptr);
        // Whole 26-pixel rows fit above the page bar, with the header's 25 pixels on top.
        EXPECT_EQ((list->value_rc.Height() - 25) % 26, 0);
        EXPECT_EQ(list->value_rc.left, 10);
        page->DestroyWindow();
    }
}

TEST_F(WmsSummaryReportTest, QueryShowsTheBarsPeriodOnTheSheetAndTheBillSummaryAsksWithTheBar)
{
    for (const SummaryPageCase& c : kSummaryPages) {
        SCOPED_TRACE(c.name);
        auto page = OpenSummary(c);
        // Counts calls to any path, so the silent page is shown to send nothing at all, not just
        // nothing to one address.
        const size_t callsBefore = fake.Calls().size();
        SetBar(*page, "2026-11-01", "2026-12-31");
        RunQuery(*page, c.path);
        EXPECT_EQ(SheetDate(*page, "rz_start_date"), "2026-11-01");
        EXPECT_EQ(SheetDate(*page, "rz_stop_date"), "2026-12-31");
        if (*c.path == '\0') {
            // No path: nothing is sent and the grid stays empty.
            EXPECT_EQ(fake.Calls().size(), callsBefore);
            EXPECT_EQ(page->GetMainListControl()->GetItemCount(), 0);
            SaveShot(*page, "wms_customer_summary_page.png");
            page->DestroyWindow();
            continue;
        }
        CAPPParamItem* params = LastSent(c.path);
        EXPECT_EQ(params->GetChildValue("rz_start_date").substr(0, 10), "2026-11-01");
        EXPECT_EQ(params->GetChildValue("rz_stop_date").substr(0, 10), "2026-12-31");
        // A new query starts at the first record, whatever page the grid showed before.
        EXPECT_EQ(params->GetChildValue("offset"), "0");
        EXPECT_EQ(Consignors(*page).size(), 6U);
        CMyListCtrl* grid = page->GetMainListControl();
        ASSERT_TRUE(grid->m_showTotals != 0);
        // -1 marks a column not found. Both are checked before use, since they index the grid's
        // columns directly.
        int open = -1;
        int bills = -1;
        for (int col = 0; col < grid->GetColumnCount(); ++col) {
            if (grid->GetColumn(col)->Name() == "nv_total_fee")
                open = col;
            if (grid->GetColumn(col)->Name() == "bill_count")
                bills = col;
        }
        ASSERT_GE(open, 0);
        ASSERT_GE(bills, 0);
        // The total is kept as text, so it is turned into a number and the way the amount is
        // written does not matter; the bill count is compared as the text "17".
        EXPECT_DOUBLE_EQ(std::atof(grid->GetColumn(open)->m_total.c_str()), 25208.40);
        EXPECT_EQ(grid->GetColumn(bills)->m_total, "17");
        // The totals row says "合计" under the first column that shows.
        int shown = 0;
        while (shown < grid->GetColumnCount() && grid->GetColumn(shown)->Width() <= 0)
            ++shown;
        ASSERT_LT(shown, grid->GetColumnCount());
        EXPECT_EQ(grid->GetColumn(shown)->m_caption, "客户名称");
        EXPECT_EQ(grid->GetColumn(shown)->m_total, "合计");
        EXPECT_EQ(grid->GetColumn(shown)->m_serverTotal, "合计");
        SaveShot(*page, "wms_customer_bill_summary_page.png");

        // The bar narrows the lines: a period, a consignor, a settlement kind.
        struct Narrowing {
            const char* start;
            const char* stop;
            std::string consignor;
            const char* settlement;
            std::vector<std::string> expected;
        };
        // From six consignors, November alone leaves one and the monthly kind three. The second
        // case passes the beginning of a name and still finds the full one, so the filter matches
        // part of a name. January 2027 leaves none, which must empty the grid.
        const Narrowing narrowings[] = {
            {"2026-11-01", "2026-11-30", "", "", {SummaryU8(u8"绍兴柯桥锦纶纺织有限公司")}},
            {"2026-11-01", "2026-12-31", SummaryU8(u8"宁波港城"), "", {SummaryU8(u8"宁波港城五金制品厂")}},
            {"2026-11-01",
             "2026-12-31",
             "",
             "monthly",
             {SummaryU8(u8"杭州天禾电器有限公司"), SummaryU8(u8"宁波港城五金制品厂"),
              SummaryU8(u8"绍兴柯桥锦纶纺织有限公司")}},
            {"2027-01-01", "2027-01-31", "", "", {}},
        };
        for (const Narrowing& n : narrowings) {
            // Each pass sets the period, the consignor and the settlement kind anew, empty ones
            // included, so that no condition is left over from the case before.
            SetBar(*page, n.start, n.stop);
            page->FindItemIn("query_condition", "consignor_name")->SetValue(n.consignor.c_str());
            page->FindItemIn("query_condition", "settlement_type")->SetValue(n.settlement);
            RunQuery(*page, c.path);
            EXPECT_EQ(LastSent(c.path)->GetChildValue("consignor_name"), n.consignor);
            EXPECT_EQ(Consignors(*page), n.expected) << n.start << " " << n.consignor << " " << n.settlement;
            EXPECT_EQ(SheetDate(*page, "rz_start_date"), n.start);
        }
        page->DestroyWindow();
    }
}

TEST_F(WmsSummaryReportTest, ThePrintLayoutHoldsTheTitlesThePeriodAndWholeRowsAcrossTheWidth)
{
    struct Orientation {
        int landscape;
        int width;
        int height;
    };
    for (const SummaryPageCase& c : kSummaryPages) {
        auto page = OpenSummary(c);
        // Layout units are 254 to the inch, a tenth of a millimetre, so 2100 by 2970 is A4 upright
        // and the second pair the same sheet turned.
        for (const Orientation& o : {Orientation{0, 2100, 2970}, Orientation{1, 2970, 2100}}) {
            SCOPED_TRACE(std::string(c.name) + (o.landscape != 0 ? " across" : " upright"));
            std::unique_ptr<CControlItem> root(page->BuildPrintLayout(CString(), o.landscape));
            ASSERT_NE(root, nullptr);
            EXPECT_EQ(root->name, c.tableName);
            EXPECT_EQ(root->value_rc, CRect(0, 0, o.width, o.height));
            EXPECT_EQ(root->FindItemSz("title")->displayname, "客户运费应收统计表");
            EXPECT_EQ(root->FindItemSz("title")->name_rc, CRect(100, 120, o.width - 100, 225));
            // The parts are stacked without overlap: the sub title from 50 to 120, the title from
            // 120 to 225, the period from 225 and the grid from 295, with 100 units left free at
            // both sides of the titles.
            EXPECT_EQ(root->FindItemSz("sub_title")->name_rc, CRect(100, 50, o.width - 100, 120));
            EXPECT_EQ(root->FindItemSz("sub_title")->displayname.str(),
                      platform::Utf8ToGbkString(login->departmentTitle.str()));
            const CControlItem* start = root->FindItemSz("rz_start_date");
            ASSERT_NE(start, nullptr);
            EXPECT_EQ(start->name_rc.left, 100);
            EXPECT_EQ(start->name_rc.top, 225);
            EXPECT_EQ(start->name_rc.Width(), 200);
            const CControlItem* grid = root->FindItemSz(c.listName);
            ASSERT_NE(grid, nullptr);
            EXPECT_EQ(grid->value_rc.top, 295);
            // The integer division drops a part row. Upright, (2970 - 465) / 70 gives 35 rows and
            // a bottom of 366 + 2450 = 2816; across, (2100 - 465) / 70 gives 23 and 366 + 1610 =
            // 1976.
            EXPECT_EQ(grid->value_rc.bottom, 366 + (o.height - 465) / 70 * 70);
            ASSERT_GT(grid->GetChildCount(), 4);
            // Runs along the columns: each must begin where the one before ended, counted from the
            // grid's own left edge. The last must end at the page width less both margins, 1900
            // upright and 2770 across, so there is neither gap nor overhang.
            int right = 0;
            for (const CControlItem* column : grid->GetChildren()) {
                EXPECT_EQ(column->name_rc.left, right) << column->name;
                EXPECT_EQ(column->name_rc.top, 0);
                right = column->name_rc.right;
            }
            EXPECT_EQ(right, o.width - 200);
        }
        page->DestroyWindow();
    }
}

TEST_F(WmsSummaryReportTest, EnterInTheGridOpensNothingAndSendsNothing)
{
    // Recorders stand ready for these dialogs, so if Enter did open one of them it would show up
    // in opened.
    RecordDialogs({"CRZCustomerBillDlg", "CRZTMSShippingOrderListDlg", "CPrintViewDlg"});
    auto page = OpenSummary(kSummaryPages[0]);
    SetBar(*page, "2026-11-01", "2026-12-31");
    RunQuery(*page, kSummaryPages[0].path);
    CMyListCtrl* grid = page->GetMainListControl();
    // Without a row there would be nothing to activate, and the checks below would pass for the
    // wrong reason.
    ASSERT_GT(grid->GetItemCount(), 0);
    grid->SetCurSel(0);
    const size_t calls = fake.Calls().size();
    const int gridId = page->FindItemIn(page->m_tableName.GetString(), page->m_mainListName.GetString())->id;
    page->OnListActivate(29, gridId);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(fake.Calls().size(), calls);
    page->DestroyWindow();
}

// 打印 opens the preview of the built-in layout; a stand-in prints what the preview would.
class WmsSummaryReportPrintTest : public WmsSummaryReportTest
{
  protected:
    void SetUp() override
    {
        WmsSummaryReportTest::SetUp();
        // Takes the place of the real preview dialog: it notes the print type it was asked for and
        // returns a recording dialog with the same arguments applied.
        RegisterDialogCreator("CPrintViewDlg", [this](const DialogOpenArgs& args) {
            previews.push_back(args.GetField("print_type").str());
            auto dialog = std::make_unique<CRecordingEditor>();
            ApplyDialogOpenArgs(*dialog, args);
            return std::unique_ptr<CMyDialog>(std::move(dialog));
        });
        // Replaces the system's printer list with three known names, so the test does not depend
        // on the printers of the machine it runs on.
        platform::test::SetPrinterSource([](std::vector<std::string>& names) {
            names = {kSummaryPrinter, kImagePrinterName, kPdfPrinterName};
            return true;
        });
    }
    void TearDown() override
    {
        // The registered creator holds a pointer to this fixture, so it has to be replaced before
        // the fixture is gone. The base then resets the printer source.
        RegisterDialogCreator("CPrintViewDlg", {});
        WmsSummaryReportTest::TearDown();
    }
    // The sheet's layout across, as the preview prints it, on the bound printer.
    int PrintSheet(CMyDialog& page, const char* printer)
    {
        // The printer is not passed to PrintForm; it is bound beforehand under the key made from
        // two empty strings. The binding therefore has to be written before each print.
        EXPECT_TRUE(WriteBoundPrinter(MakePrinterBindingKey(CString(), CString()), printer));
        std::unique_ptr<CControlItem> layout(page.BuildPrintLayout(CString(), 1));
        if (!layout)
            return 0;
        layout->fmt |= 0x800000;
        return page.PrintForm(CString(), CString(), layout.get(), 1, 1, 0, 0, 0, 0, nullptr,
                              page.FindItem(page.m_mainListName), CString());
    }
    std::vector<std::string> previews;
};

TEST_F(WmsSummaryReportPrintTest, PrintPreviewsTheSheetsOwnLayoutAndThePrintEngineDrawsIt)
{
    auto page = OpenSummary(kSummaryPages[0]);
    SetBar(*page, "2026-11-01", "2026-12-31");
    RunQuery(*page, kSummaryPages[0].path);
    ASSERT_EQ(page->GetMainListControl()->GetItemCount(), 6);

    // The preview is modal, so its answer is queued before the command that opens it.
    platform::test::PushModalAnswer(IDCANCEL);
    page->OnCommandId(0, 1998);
    platform::test::ClearModalScript();
    ASSERT_EQ(previews.size(), 1U);
    EXPECT_EQ(previews[0], "") << "no stored template applies";

    // Recording at 254 to the inch matches the layout's own units, so one unit of the layout is
    // one dot of the recorded page.
    platform::test::RecordPrintJobs(true, 254);
    EXPECT_EQ(PrintSheet(*page, kSummaryPrinter), 1);
    // The jobs are fetched before recording is switched off.
    const auto jobs = platform::test::RecordedPrintJobs();
    platform::test::RecordPrintJobs(false);
    ASSERT_FALSE(jobs.empty());
    ASSERT_FALSE(jobs.back().pages.empty());
    std::set<std::string> texts;
    for (const auto& text : jobs.back().pages.front().texts) {
        texts.insert(text.text);
    }
    // Each expected text must have been drawn as one whole piece: the set is searched for equal
    // strings, so a longer text that merely contains one does not count.
    for (const char* expected :
         {"客户运费应收统计表", "杭州顺远物流杭州分公司", "统计日期:", "2026-11-01", "杭州天禾电器有限公司",
          "绍兴柯桥锦纶纺织有限公司", "湖州南浔木业", "应收金额", "12760"})
        EXPECT_EQ(texts.count(expected), 1U) << platform::GbkToUtf8String(expected);

    // The page image of the same layout: A4 across at half the print units' resolution.
    const std::filesystem::path out = std::filesystem::path(store.Folder()) / "out";
    // The image printer writes into the folder named by e_order_path, so the folder is created and
    // configured before printing. It lies inside the test's store folder.
    std::filesystem::create_directories(out);
    ASSERT_TRUE(SetConfigValue("e_order_path", out.string().c_str()));
    platform::SetImagePrinterResolution(127);
    EXPECT_EQ(PrintSheet(*page, kImagePrinterName), 1);
    std::string png;
    for (const auto& entry : std::filesystem::directory_iterator(out))
        if (entry.path().extension() == ".png")
            png = entry.path().string();
    ASSERT_FALSE(png.empty());
    const platform::test::Snapshot paper = platform::test::LoadPng(png.c_str());
    // 127 is half of 254, so the image measures 1485 by 1050 pixels, half the layout's 2970 by
    // 2100.
    EXPECT_EQ(paper.width, 2970 * 127 / 254);
    EXPECT_EQ(paper.height, 2100 * 127 / 254);
    // The bands follow the layout at half size: the title's 120 to 225 becomes 60 to 112, the
    // grid's top of 295 about 148, and the side margin of 100 becomes 50.
    EXPECT_GT(paper.CountDifferent(CRect(50, 60, paper.width - 50, 112), RGB(255, 255, 255)), 100)
        << "the title";
    EXPECT_GT(paper.CountDifferent(CRect(50, 148, paper.width - 50, 300), RGB(255, 255, 255)), 1000)
        << "the grid";
    // The grid ends at 1976 units, which is 988 pixels, so the strip from 1010 down to the edge
    // must be pure white. One row too many would run into it.
    EXPECT_EQ(
        paper.CountDifferent(CRect(0, paper.height - 40, paper.width, paper.height), RGB(255, 255, 255)), 0)
        << "the bottom margin";
    if (const char* shots = std::getenv("TAVO_SHOT_DIR"))
        std::filesystem::copy_file(png, std::filesystem::path(shots) / "wms_customer_bill_summary_print.png",
                                   std::filesystem::copy_options::overwrite_existing);
    page->DestroyWindow();
}
