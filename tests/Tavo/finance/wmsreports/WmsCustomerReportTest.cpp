// The warehouse customer reports of the 财务报表 tree against the fake service: each page's query,
// sheet and look, the sheet's period on 查询, the printed title and whole printed rows, Enter in
// the bill grid, the sheet printed on paper, to PNG and to PDF, and the tree opening both pages.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/finance/statements/StatementListHarness.h"

#include "Tavo/controls/combo/MyDateTimeCtrl.h"
#include "Tavo/finance/reports/ReportCreators.h"
#include "Tavo/finance/reporttree/RZFinanceStatementSubDlg.h"
#include "Tavo/finance/wmsreports/WmsCustomerReportPages.h"
#include "Tavo/finance/wmsreports/WmsReportCreators.h"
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

// Takes the two warehouse customer report pages through opening, querying, layout and printing
// against a fake service. A table of cases holds each page's factory, request path and names, so
// several tests loop over both pages and branch on one flag where the two differ. A page sends its
// first query on opening; a test then sets the period in the bar, queries again and compares the
// last request with what the sheet and grid hold. Two further fixtures build on the same base: one
// replaces the preview dialog and the printer list, the other registers the creators the report
// tree needs.
constexpr const char* kWmsReportPrinter = "Wms Report Rec";

using MakeWmsReport = std::function<std::unique_ptr<CMyDialog>(CWnd*)>;

// Wraps the construction of one page class in a common function type, so that different classes
// can stand in the same table; the returned pointer converts to the base dialog.
template <class Page> MakeWmsReport WmsReportMaker()
{
    return [](CWnd* parent) { return std::make_unique<Page>(parent); };
}

// A u8 literal has its own character type in C++20 and does not convert to std::string. The cast
// only views the same bytes as char, so the text stays UTF-8, whereas the plain literals in the
// print test are converted from GBK when shown.
std::string WmsU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

class WmsCustomerReportTest : public StatementListTest
{
  protected:
    void SetUp() override
    {
        StatementListTest::SetUp();
        login->departmentName = WmsU8(u8"杭州分公司");
        login->departmentTitle = WmsU8(u8"杭州顺远物流杭州分公司");
    }
    void TearDown() override
    {
        // Reset here and not at the end of a test, because a failed ASSERT leaves the test body
        // early and the next test would inherit the recording and the printer list.
        platform::test::RecordPrintJobs(false);
        platform::test::SetPrinterSource(nullptr);
        StatementListTest::TearDown();
    }
    // Waits in the order in which the page fills: first its own query reaches the given path, then
    // rows appear in the grid, then the rest of the work ends. The sample data must therefore give
    // at least one row for the period the page opens with.
    std::unique_ptr<CMyDialog> OpenReport(const MakeWmsReport& make, const char* path)
    {
        auto page = make(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo(path).empty(); }, 10000));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() > 0; },
            10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // Parses the newest request to the path into the shared member and returns a pointer to it.
    // The next call overwrites that content, so values are read before asking again. With no
    // request so far the result is empty, not null.
    CAPPParamItem* LastSent(const std::string& path)
    {
        sent.Clear();
        const auto calls = fake.CallsTo(path);
        if (!calls.empty())
            (void)ParseJsonText(&sent, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
        return &sent;
    }
    // Writes the period into the bar as a user would leave it. An ASSERT that fails in here ends
    // only this helper; the calling test goes on.
    static void SetBarPeriod(CMyDialog& page, const char* start, const char* stop)
    {
        for (const auto& [name, text] :
             {std::pair{"rz_start_date", start}, std::pair{"rz_stop_date", stop}}) {
            CControlItem* item = page.FindItemIn("query_condition", name);
            ASSERT_NE(item, nullptr);
            auto* date = dynamic_cast<CMyDateTimeCtrl*>(item->window);
            ASSERT_NE(date, nullptr);
            ASSERT_TRUE(date->SetText(text));
            // The date control and the item behind it each hold a value, and both are set so that
            // they agree.
            item->SetValue(text);
        }
    }
    void Query(CMyDialog& page, const std::string& path)
    {
        // Counting first tells the new request from the one the page sent on opening. The result
        // of the wait is not checked, so a query that sends nothing shows up in the checks the
        // caller makes afterwards.
        const size_t before = fake.CallsTo(path).size();
        page.OnCommandId(0, 1978);
        platform::test::PumpUntil([&] { return fake.CallsTo(path).size() > before; }, 3000);
        EXPECT_TRUE(WaitUntilDone());
    }
    // Reads the date from the sheet, not from the query bar, and keeps its first ten characters,
    // so a time behind the date does not matter in comparisons.
    static std::string SheetDate(CMyDialog& page, const char* name)
    {
        return page.GetItemValue(page.m_tableName.GetString(), name).str().substr(0, 10);
    }

    CAPPParamItem sent;
};

// What sets one report page apart from the other. The path must be different for each case,
// because waiting for a page and counting its queries both go by path.
struct WmsReportCase {
    const char* name;
    MakeWmsReport make;
    const char* path;
    const char* tableName;
    const char* listName;
    const char* sheetTitle;
    bool styledAndNamed; // the bill page styles its grid and asks the consignor names
};

const WmsReportCase kWmsReportCases[] = {
    {"bill", WmsReportMaker<CRZFinanceWMSCustomerBillStatementSubDlg>(), "/api/queryCustomerBill",
     "WMS_CUSTOMER_BILL_STATEMENT", "ui_wms_customer_bill_statement", "客户费用汇总表", true},
    {"summary", WmsReportMaker<CRZFinanceWMSCustomerSummaryStatementSubDlg>(), "/api/statementRZSOrderUnpay",
     "RZ_SHIPPING_ORDER_UNPAY_STATEMENT", "ui_table_s_order_unpay_statement", "客户欠付运费统计表", false},
};

TEST_F(WmsCustomerReportTest, EachPageQueriesItsPathWithItsBarAndShowsItsTintedSheet)
{
    for (const WmsReportCase& c : kWmsReportCases) {
        SCOPED_TRACE(c.name);
        // Taken before the page opens, so that a request for names made by the previous page in
        // the loop is not credited to this one.
        const size_t namesBefore = fake.CallsTo("/api/queryConsignorName").size();
        auto page = OpenReport(c.make, c.path);
        EXPECT_EQ(page->m_tableName, c.tableName);
        EXPECT_EQ(page->m_mainListName, c.listName);
        EXPECT_EQ(page->m_printType, "shipping_order_unpay_statement");
        EXPECT_EQ(page->m_backgroundColor, RGB(245, 245, 240));
        EXPECT_EQ(page->FindItemIn(c.tableName, "title")->displayname, c.sheetTitle);
        // The login holds the title in UTF-8 while the sheet's caption is GBK, so the expected
        // text is converted before comparing.
        EXPECT_EQ(page->FindItemIn(c.tableName, "sub_title")->displayname.str(),
                  platform::Utf8ToGbkString(login->departmentTitle.str()));
        CAPPParamItem* params = LastSent(c.path);
        EXPECT_FALSE(params->GetChildValue("rz_start_date").empty());
        EXPECT_FALSE(params->GetChildValue("rz_stop_date").empty());
        EXPECT_EQ(params->GetChildValue("offset"), "0");
        const CControlItem* bar = page->FindItem("query_condition");
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->FindItemSz("rz_start_date")->value_rc.top, 10);
        for (const char* field : {"consignor_name", "settlement_type"})
            EXPECT_NE(bar->FindItemSz(field), nullptr) << field;
        const CMyListCtrl* grid = page->GetMainListControl();
        // Compares two truth values, so it works in both directions: the bill page must have the
        // colour and the summary page must not.
        EXPECT_EQ(grid->m_totalBkColor == RGB(141, 175, 185), c.styledAndNamed);
        EXPECT_EQ(grid->m_selBkColorNoFocus == RGB(206, 206, 206), c.styledAndNamed);
        const auto names = fake.CallsTo("/api/queryConsignorName");
        EXPECT_EQ(names.size() > namesBefore, c.styledAndNamed);
        if (c.styledAndNamed) {
            EXPECT_NE(names.back().json.find("\"rows\":\"500\""), std::string::npos) << names.back().json;
        }
        page->DestroyWindow();
    }
}

TEST_F(WmsCustomerReportTest, TheBillPageListsTheChosenConsignorsBills)
{
    auto page =
        OpenReport(WmsReportMaker<CRZFinanceWMSCustomerBillStatementSubDlg>(), "/api/queryCustomerBill");
    SetBarPeriod(*page, "2026-11-01", "2026-12-31");
    CControlItem* consignor = page->FindItemIn("query_condition", "consignor_name");
    ASSERT_NE(consignor, nullptr);
    consignor->SetValue(WmsU8(u8"宁波港城五金制品厂").c_str());
    Query(*page, "/api/queryCustomerBill");
    EXPECT_EQ(LastSent("/api/queryCustomerBill")->GetChildValue("consignor_name"),
              WmsU8(u8"宁波港城五金制品厂"));
    CMyListCtrl* grid = page->GetMainListControl();
    // The page opened with rows of its own, so a single row here also shows that a query replaces
    // the grid's content and does not add to it.
    ASSERT_EQ(grid->GetItemCount(), 1);
    EXPECT_EQ(grid->GetItemData(grid->GetRowId(0))->GetValue("number"), "ZD202612002");
    page->DestroyWindow();
}

TEST_F(WmsCustomerReportTest, OnlyTheBillSheetTakesThePeriodOfAQuery)
{
    for (const WmsReportCase& c : kWmsReportCases) {
        SCOPED_TRACE(c.name);
        auto page = OpenReport(c.make, c.path);
        // Remembered before the bar is changed. It must not be empty, or the later comparison for
        // the summary page would hold between two blanks.
        const std::string opened = SheetDate(*page, "rz_start_date");
        ASSERT_FALSE(opened.empty());
        SetBarPeriod(*page, "2026-10-03", "2026-11-27");
        Query(*page, c.path);
        EXPECT_EQ(LastSent(c.path)->GetChildValue("rz_start_date").substr(0, 10), "2026-10-03");
        // Both pages send the period of the bar, but only the bill page writes it into its sheet;
        // the summary sheet keeps the date it opened with.
        if (c.styledAndNamed) {
            EXPECT_EQ(SheetDate(*page, "rz_start_date"), "2026-10-03");
            EXPECT_EQ(SheetDate(*page, "rz_stop_date"), "2026-11-27");
        } else {
            EXPECT_EQ(SheetDate(*page, "rz_start_date"), opened);
        }
        page->DestroyWindow();
    }
}

TEST_F(WmsCustomerReportTest, OneDepartmentLeavesNoComboAndTheSettlementFollowsTheConsignor)
{
    // The list is cut to one department before the page is made, since the bar decides on opening
    // whether to offer the combo.
    tms.departments.RemoveChildren("department");
    CAPPParamItem* only = tms.departments.AddObject("department");
    only->AddChild("id", "12");
    only->AddChild("name", WmsU8(u8"杭州分公司"));
    auto page =
        OpenReport(WmsReportMaker<CRZFinanceWMSCustomerBillStatementSubDlg>(), "/api/queryCustomerBill");
    const CControlItem* bar = page->FindItem("query_condition");
    EXPECT_EQ(page->FindItemIn("query_condition", "department_id"), nullptr);
    // The caption of the settlement field begins exactly where the consignor's box ends, so the
    // absent combo leaves no hole between them.
    EXPECT_EQ(bar->FindItemSz("settlement_type")->name_rc.left,
              bar->FindItemSz("consignor_name")->value_rc.right);
    page->DestroyWindow();
}

TEST_F(WmsCustomerReportTest, BothPagesPrintTheUnpaidFreightTitleOnWholeRows)
{
    struct Orientation {
        int landscape;
        int width;
        int height;
    };
    for (const WmsReportCase& c : kWmsReportCases) {
        auto page = OpenReport(c.make, c.path);
        // A4 in tenths of a millimetre, 210 by 297 mm, upright and then turned on its side.
        for (const Orientation& o : {Orientation{0, 2100, 2970}, Orientation{1, 2970, 2100}}) {
            SCOPED_TRACE(std::string(c.name) + (o.landscape != 0 ? " landscape" : " upright"));
            // The layout comes back as a raw pointer that the caller owns, so it is taken into a
            // unique_ptr at once.
            std::unique_ptr<CControlItem> root(
                page->BuildPrintLayout("shipping_order_unpay_statement", o.landscape));
            ASSERT_NE(root, nullptr);
            EXPECT_EQ(root->name, c.tableName);
            EXPECT_EQ(root->value_rc, CRect(0, 0, o.width, o.height));
            EXPECT_EQ(root->FindItemSz("title")->displayname, "客户未付运费统计表");
            EXPECT_EQ(root->FindItemSz("title")->name_rc, CRect(100, 120, o.width - 100, 225));
            EXPECT_EQ(root->FindItemSz("sub_title")->name_rc, CRect(100, 50, o.width - 100, 120));
            const CControlItem* grid = root->FindItemSz(c.listName);
            ASSERT_NE(grid, nullptr);
            EXPECT_EQ(grid->value_rc.top, 295);
            // The grid must end on a whole row: its first 71 units run from 295 to 366, and each
            // row after that takes 70. Upright, the limit is 2970 - 99 = 2871, so 35 rows fit and
            // the grid ends at 366 + 2450 = 2816.
            EXPECT_EQ((grid->value_rc.bottom - 366) % 70, 0);
            EXPECT_LE(grid->value_rc.bottom, o.height - 99);
            // One more row would cross the limit, so the page is filled as far as it goes.
            // Landscape the limit is 2001: 23 rows end at 1976, and a 24th would end at 2046.
            EXPECT_GT(grid->value_rc.bottom + 70, o.height - 99);
            ASSERT_GT(grid->GetChildCount(), 1);
            // Walks the columns from the left edge: each must start where the one before ended,
            // and the last must end at the full width less 100 on either side, which is 1900
            // upright and 2770 landscape.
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

TEST_F(WmsCustomerReportTest, EnterInTheBillGridOpensNothing)
{
    RecordDialogs({"CRZCustomerBillDlg", "CRZTMSShippingOrderListDlg", "CRZFinanceOrderStatementDlg"});
    auto page =
        OpenReport(WmsReportMaker<CRZFinanceWMSCustomerBillStatementSubDlg>(), "/api/queryCustomerBill");
    CMyListCtrl* grid = page->GetMainListControl();
    // A bill is selected first, so that there is something that could be opened.
    grid->SetCurSel(0);
    // Counts the requests to all paths, so one sent anywhere would be noticed, not only a query of
    // this page.
    const size_t calls = fake.Calls().size();
    const int gridId = page->FindItemIn(page->m_tableName.GetString(), page->m_mainListName.GetString())->id;
    page->OnListActivate(29, gridId);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(fake.Calls().size(), calls);
    page->DestroyWindow();
}

// 打印 opens the preview; a stand-in prints what the preview would, the page's own layout with
// its grid, on the printer bound to the print type.
class WmsCustomerReportPrintTest : public WmsCustomerReportTest
{
  protected:
    void SetUp() override
    {
        WmsCustomerReportTest::SetUp();
        // Stands in for the preview and notes the print type it was opened with, which the queued
        // action later uses to build and print the layout.
        RegisterDialogCreator("CPrintViewDlg", [this](const DialogOpenArgs& args) {
            previewType = args.GetField("print_type").str();
            auto dialog = std::make_unique<CRecordingEditor>();
            ApplyDialogOpenArgs(*dialog, args);
            return std::unique_ptr<CMyDialog>(std::move(dialog));
        });
        // Replaces the list of printers with three known names, so the test does not depend on
        // what is installed on the machine.
        platform::test::SetPrinterSource([](std::vector<std::string>& names) {
            names = {kWmsReportPrinter, kImagePrinterName, kPdfPrinterName};
            return true;
        });
    }
    void TearDown() override
    {
        RegisterDialogCreator("CPrintViewDlg", {});
        WmsCustomerReportTest::TearDown();
    }
    // Binds the printer, queues the preview's action and only then fires the print command. The
    // action runs while the preview is modal, so previewType and printed are both set by the time
    // the command returns.
    void PrintFromPreview(CMyDialog& page, const char* printer)
    {
        // Cleared so that a 1 left by an earlier print cannot pass for this one if the preview
        // does not open.
        printed = 0;
        ASSERT_TRUE(
            WriteBoundPrinter(MakePrinterBindingKey("shipping_order_unpay_statement", CString()), printer));
        platform::test::PushModalAction([&](HWND window) {
            std::unique_ptr<CControlItem> layout(page.BuildPrintLayout(CString(previewType.c_str()), 1));
            ASSERT_TRUE(layout);
            // The preview's landscape option, which the sheet is made for.
            layout->fmt |= 0x800000;
            printed = page.PrintForm(CString(previewType.c_str()), CString(), layout.get(), 1, 1, 0, 0, 0, 0,
                                     nullptr, page.FindItem(page.m_mainListName), CString());
            // Ends the modal loop; without it the print command would not return.
            static_cast<CDialog*>(CWnd::FromHandle(window))->EndDialog(IDOK);
        });
        page.OnCommandId(0, 1998);
        // The action holds references to this call's arguments, so it must not stay in the queue
        // after the function ends.
        platform::test::ClearModalScript();
    }
    std::string previewType;
    int printed = 0;
};

// Each report printed through the print engine: on paper (what the printer gets), to PDF (read
// back as a page image) and as an A4 picture whose size and ink are checked.
TEST_F(WmsCustomerReportPrintTest, EachSheetPrintsOnPaperToPngAndToPdf)
{
    struct PrintCase {
        const WmsReportCase& report;
        std::vector<const char*> texts; // on the printed page
        const char* picture;
    };
    const PrintCase cases[] = {
        {kWmsReportCases[0],
         {"客户未付运费统计表", "杭州顺远物流杭州分公司", "统计日期:", "2026-11-01", "杭州天禾电器有限公司",
          "宁波港城五金制品厂", "义乌市恒丰小商品贸易公司"},
         "wms_customer_bill_print.png"},
        {kWmsReportCases[1],
         {"客户未付运费统计表", "杭州顺远物流杭州分公司", "杭州华联电器有限公司", "浙江新和成贸易有限公司",
          "宁波舜宇光电科技"},
         "wms_customer_summary_print.png"},
    };
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(c.report.name);
        auto page = OpenReport(c.report.make, c.report.path);
        SetBarPeriod(*page, "2026-11-01", "2026-12-31");
        Query(*page, c.report.path);
        ASSERT_GE(page->GetMainListControl()->GetItemCount(), 3);

        // At 254 dots per inch one dot is a tenth of a millimetre, the unit the layout is measured
        // in.
        platform::test::RecordPrintJobs(true, 254);
        PrintFromPreview(*page, kWmsReportPrinter);
        EXPECT_EQ(previewType, "shipping_order_unpay_statement");
        EXPECT_EQ(printed, 1);
        // The jobs are copied out before recording is switched off.
        const auto jobs = platform::test::RecordedPrintJobs();
        platform::test::RecordPrintJobs(false);
        ASSERT_FALSE(jobs.empty());
        ASSERT_FALSE(jobs.back().pages.empty());
        // A set, because a text may be drawn more than once on the page; the count is then 1 if it
        // was printed at all and 0 if not.
        std::set<std::string> texts;
        for (const auto& text : jobs.back().pages.front().texts)
            texts.insert(text.text);
        for (const char* expected : c.texts)
            EXPECT_EQ(texts.count(expected), 1U) << platform::GbkToUtf8String(expected);
        EXPECT_EQ(texts.count(c.report.sheetTitle), 0U) << "the screen title is not printed";

        // Each report gets its own folder, so a picture or PDF of the first report cannot be taken
        // for one of the second.
        const std::filesystem::path out = std::filesystem::path(store.Folder()) / "out" / c.report.name;
        std::filesystem::create_directories(out);
        ASSERT_TRUE(SetConfigValue("e_order_path", out.string().c_str()));
        PrintFromPreview(*page, kPdfPrinterName);
        EXPECT_EQ(printed, 1);
        const std::filesystem::path pdf = out / "rz_print_bill.pdf";
        ASSERT_TRUE(std::filesystem::exists(pdf));
        // The page image of the same layout, printed as the preview prints it.
        platform::SetImagePrinterResolution(127);
        // The binding still names the PDF printer from the step before, so it is moved to the
        // image printer. This print goes straight to PrintForm, without the preview.
        ASSERT_TRUE(WriteBoundPrinter(MakePrinterBindingKey("shipping_order_unpay_statement", CString()),
                                      kImagePrinterName));
        std::unique_ptr<CControlItem> layout(page->BuildPrintLayout("shipping_order_unpay_statement", 1));
        ASSERT_TRUE(layout);
        layout->fmt |= 0x800000;
        EXPECT_EQ(page->PrintForm("shipping_order_unpay_statement", CString(), layout.get(), 1, 1, 0, 0, 0, 0,
                                  nullptr, page->FindItem(page->m_mainListName), CString()),
                  1);
        std::string png;
        // The search takes any PNG in the folder, so it has to run before the PDF is turned into
        // pdf-1.png in the same place.
        for (const auto& entry : std::filesystem::directory_iterator(out))
            if (entry.path().extension() == ".png")
                png = entry.path().string();
        ASSERT_FALSE(png.empty());
        const platform::test::Snapshot paper = platform::test::LoadPng(png.c_str());
        // A4 across at half the print units' resolution, with the sheet drawn on it: its title band
        // and its grid both carry ink, and the margins below the grid stay white.
        EXPECT_EQ(paper.width, 2970 * 127 / 254);
        // Half of the layout's units: 2970 becomes 1485 pixels across and 2100 becomes 1050 down.
        EXPECT_EQ(paper.height, 2100 * 127 / 254);
        EXPECT_GT(paper.CountDifferent(CRect(0, 0, paper.width, paper.height), RGB(255, 255, 255)), 5000);
        // The title's box from 120 to 225 in layout units, halved to pixels, with the side margins
        // of 100 halved to 50.
        EXPECT_GT(paper.CountDifferent(CRect(50, 60, paper.width - 50, 112), RGB(255, 255, 255)), 100)
            << "the title band";
        // The grid starts at 295 in layout units, so at about pixel 148.
        EXPECT_GT(paper.CountDifferent(CRect(50, 148, paper.width - 50, 300), RGB(255, 255, 255)), 1000)
            << "the grid";
        // The last 40 pixels begin at 1010, which is 2020 in layout units and so below the 2001 at
        // which a landscape grid must have ended.
        EXPECT_EQ(
            paper.CountDifferent(CRect(0, paper.height - 40, paper.width, paper.height), RGB(255, 255, 255)),
            0)
            << "the bottom margin";
        // Only when the variable is set is the picture kept outside the test's own folder, under a
        // fixed name that replaces an older copy.
        if (const char* shots = std::getenv("TAVO_SHOT_DIR"))
            std::filesystem::copy_file(png, std::filesystem::path(shots) / c.picture,
                                       std::filesystem::copy_options::overwrite_existing);

        // Needs the pdftoppm tool on the path. The quotes keep a folder name with spaces in one
        // piece, and the tool adds the page number to the given prefix, hence pdf-1.png for the
        // first page.
        const std::string raster =
            "pdftoppm -r 50 -png '" + pdf.string() + "' '" + (out / "pdf").string() + "'";
        ASSERT_EQ(std::system(raster.c_str()), 0);
        EXPECT_TRUE(std::filesystem::exists(out / "pdf-1.png"));
        page->DestroyWindow();
    }
}

class WmsReportTreeTest : public WmsCustomerReportTest
{
  protected:
    void SetUp() override
    {
        WmsCustomerReportTest::SetUp();
        // The tree makes its pages through registered creators, so both sets are registered before
        // a test builds the tree.
        RegisterReportCreators();
        RegisterWmsReportCreators();
    }
};

TEST_F(WmsReportTreeTest, TheWarehouseGroupOpensTheBillPageAndTheSummaryPageFromTheirNodes)
{
    // Granted before the tree is created, so that the nodes are there when it first fills itself.
    tms.Grant("wms_finance_statement");
    tms.Grant("wms_bill_summary");
    auto tree = std::make_unique<CRZFinanceStatementSubDlg>(&host);
    ASSERT_TRUE(tree->Create(CRZMainClientSubDlg::kTemplate, &host));
    tree->MoveWindow(0, 0, 1190, 630);
    EXPECT_TRUE(WaitUntilDone());
    CTreeCtrl& control = tree->Host().Tree();
    const HTREEITEM group = control.GetRootItem();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(control.GetItemText(group), "仓储管理");
    const HTREEITEM leaf = control.GetChildItem(group);
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(control.GetItemText(leaf), "客户费用汇总表");
    // The first page is already open without a click on its node; the cast gives null for a page
    // of another class, so this checks which one it is.
    EXPECT_NE(dynamic_cast<CRZFinanceWMSCustomerBillStatementSubDlg*>(tree->Host().Page()), nullptr);
    EXPECT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryCustomerBill").empty(); }, 5000));

    // Its twin, the customer summary, stands under it and opens from its node.
    const HTREEITEM twin = control.GetNextSiblingItem(leaf);
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(control.GetItemText(twin), "仓储客户汇总表");
    control.SelectItem(twin);
    // Lets the messages caused by the selection run before the page on show is looked at.
    platform::test::ProcessEvents();
    EXPECT_NE(dynamic_cast<CRZFinanceWMSCustomerSummaryStatementSubDlg*>(tree->Host().Page()), nullptr);
    // The page being in place is not enough; it must also have sent its own query.
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/statementRZSOrderUnpay").empty(); }, 5000));
    tree->DestroyWindow();
}

} // namespace
