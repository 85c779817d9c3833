// The form printer: job settings (offsets, paper, roll sizes, output names), the page loops of
// each print-type group on the recording printer, and page routines that never finish.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/print/PrintJobSetup.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/print/Printer.h"
#include "platform/print/Spooler.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace
{

// Offsets come in as centimetres and go out as whole tenths of a millimetre, so "1.5" gives 150.
// Values such as 0.29, 1.15 and 2.01 are here because multiplying them by 100 in binary floating
// point lands just below the whole number and would truncate to 28, 114 and 200. Digits past the
// second decimal are cut off, not rounded: "0.999" gives 99. Both limits, 20 and -20, are still
// accepted, and blank text counts as zero.
TEST(PrintJobSetupTest, OffsetsAreExactDecimalsWithinTwentyCentimetres)
{
    struct Case {
        const char* text;
        bool ok;
        int tenths;
    };
    const Case cases[] = {
        {"1.5", true, 150},  {"-0.25", true, -25}, {"0.29", true, 29},   {"1.15", true, 115},
        {"2.01", true, 201}, {"0.5", true, 50},    {"-1", true, -100},   {"", true, 0},
        {" 3 ", true, 300},  {"20", true, 2000},   {"-20", true, -2000}, {"0.999", true, 99},
        {"20.01", false, 0}, {"-21", false, 0},    {"abc", false, 0},    {"1.2.3", false, 0},
        {"1e2", false, 0},   {"-", false, 0},      {".", false, 0},      {"999999999999", false, 0},
    };
    for (const Case& c : cases) {
        // No case expects -7, so a parser that returned without writing its result would show up.
        // Rejected text must leave 0 behind, not the old value.
        int tenths = -7;
        EXPECT_EQ(ParsePrinterOffset(c.text, &tenths), c.ok) << c.text;
        EXPECT_EQ(tenths, c.tenths) << c.text;
    }
}

// The group is found by the exact, case-sensitive type name, not by its ending: "wms_pallet_label"
// and "S_ORDER_LABEL" both land in Other.
TEST(PrintJobSetupTest, PrintTypesFallIntoTheirGroups)
{
    const std::pair<const char*, PrintGroup> cases[] = {
        {"s_order_label", PrintGroup::Labels},         {"wms_goods_label", PrintGroup::Labels},
        {"wms_customer_label", PrintGroup::Labels},    {"wms_tracing_code", PrintGroup::TracingCodes},
        {"s_order_envelope", PrintGroup::Envelopes},   {"pickup_bill", PrintGroup::Continuous},
        {"t_order_statement", PrintGroup::Continuous}, {"wms_pallet_label", PrintGroup::Other},
        {"S_ORDER_LABEL", PrintGroup::Other},          {"s_order", PrintGroup::Other},
    };
    for (const auto& [type, group] : cases)
        EXPECT_EQ(GetPrintGroup(type), group) << type;
    // Empty, zero, negative and non-numeric column settings all fall back to a single column, so
    // the roll arithmetic has at least one label across.
    for (const char* columns : {"", "0", "7", "-2", "x"})
        EXPECT_EQ(ParseLabelColumns(columns), 1) << columns;
    EXPECT_EQ(ParseLabelColumns("6"), 6);
    EXPECT_EQ(ParseLabelPieces("0"), 1);
    EXPECT_EQ(ParseLabelPieces("3"), 3);
}

TEST(PrintJobSetupTest, PaperFollowsTheLayoutAndLabelRollsHoldEveryLabel)
{
    struct Case {
        PrintGroup group;
        int width;
        int height;
        bool landscape;
        int onePage;
        int columns;
        int count;
        short paper;
        short orientation;
        int paperWidth;
        int paperLength;
    };
    // Sizes are tenths of a millimetre. A4 is named by its code with width and length left at 0;
    // other pages carry their own size, and a landscape one is stored turned, so 1000x600 becomes
    // 600x1000. A label roll is columns times the width by rows times the height, with rows
    // rounded up: 5 labels in 2 columns need 3 rows, giving 1600x1800. A count of 0 still gets one
    // row.
    const Case cases[] = {
        {PrintGroup::Other, 2970, 2100, true, 1, 1, 1, DMPAPER_A4, DMORIENT_LANDSCAPE, 0, 0},
        {PrintGroup::Other, 2100, 2970, false, 1, 1, 1, DMPAPER_A4, DMORIENT_PORTRAIT, 0, 0},
        {PrintGroup::Other, 1000, 600, false, 1, 1, 1, DMPAPER_USER, DMORIENT_PORTRAIT, 1000, 600},
        {PrintGroup::Other, 1000, 600, true, 1, 1, 1, DMPAPER_USER, DMORIENT_LANDSCAPE, 600, 1000},
        {PrintGroup::Envelopes, 2200, 1100, true, 1, 1, 1, DMPAPER_USER, DMORIENT_LANDSCAPE, 1100, 2200},
        {PrintGroup::Labels, 800, 600, false, 0, 2, 5, 0, DMORIENT_PORTRAIT, 1600, 1800},
        {PrintGroup::Labels, 800, 600, false, 0, 3, 6, 0, DMORIENT_PORTRAIT, 2400, 1200},
        {PrintGroup::Labels, 800, 600, false, 0, 1, 0, 0, DMORIENT_PORTRAIT, 800, 600},
        {PrintGroup::Labels, 800, 600, false, 1, 2, 5, DMPAPER_A4, DMORIENT_PORTRAIT, 0, 0},
    };
    for (const Case& c : cases) {
        DEVMODE mode;
        SetUpPaper(&mode, c.group, c.width, c.height, c.landscape, c.onePage, c.columns, c.count);
        EXPECT_EQ(mode.dmPaperSize, c.paper) << c.width << "x" << c.height;
        EXPECT_EQ(mode.dmOrientation, c.orientation) << c.width << "x" << c.height;
        EXPECT_EQ(mode.dmPaperWidth, c.paperWidth) << c.width << "x" << c.height;
        EXPECT_EQ(mode.dmPaperLength, c.paperLength) << c.width << "x" << c.height;
        int width = 0;
        int height = 0;
        // Reading the size back has to undo the landscape turn: a mode holding 600x1000 in
        // landscape must report 1000x600 again.
        ASSERT_TRUE(GetPaperSize(&mode, &width, &height));
        // Labels printed one to a page are left out because their mode names A4, which matches
        // neither the 800x600 layout nor the zero width and length in the table.
        if (c.group != PrintGroup::Labels || c.onePage == 0) {
            // The page the printer gets is the layout's page (or the whole roll).
            EXPECT_EQ(width, c.group == PrintGroup::Labels ? c.paperWidth : c.width);
            EXPECT_EQ(height, c.group == PrintGroup::Labels ? c.paperLength : c.height);
        }
    }
}

// Separators, colons and bars in a bill number become underscores, which keeps "../../etc/x" a
// single file name inside the folder. A number made up of nothing but dots and blanks yields an
// empty path instead of a file.
TEST(PrintJobSetupTest, OutputNamesStayOneFileInTheFolder)
{
    const std::pair<const char*, const char*> cases[] = {
        {"SO123", "out/SO123.pdf"},
        {"../../etc/x", "out/.._.._etc_x.pdf"},
        {"a\\b:c", "out/a_b_c.pdf"},
        {"运单\x7C", "out/运单_.pdf"},
        {"..", ""},
        {"", ""},
        {" . ", ""},
    };
    for (const auto& [number, path] : cases)
        EXPECT_STREQ(MakePrintOutputName(number, "out").GetString(), path) << number;
    // Without a folder the name stands alone, and a folder that already ends in a backslash gets
    // no second separator.
    EXPECT_STREQ(MakePrintOutputName("SO1", "").GetString(), "SO1.pdf");
    EXPECT_STREQ(MakePrintOutputName("SO1", "d:\\pdf\\").GetString(), "d:\\pdf\\SO1.pdf");
    // A GBK character whose second byte is a backslash keeps it.
    EXPECT_STREQ(MakePrintOutputName("\xD5\x5C", "").GetString(), "\xD5\x5C.pdf");
}

// A dialog whose page routine records its calls and answers from a script.
class CPagedDlg : public CMyDialog
{
  public:
    CPagedDlg() : CMyDialog(kTestTemplate, nullptr) {}
    // One entry for each call of the page routine, in call order. The tests compare these with the
    // recorded pages to tell which position, row and page number the form printer passed.
    struct Call {
        int sequence;
        int x;
        int y;
        int firstRow;
        int pageNumber;
        bool withData;
        int overlay;
        CString layoutName;
    };
    // The return value steers the caller's page loop. 0 ends the copy, a positive number is the
    // count of rows printed and is added to the first row of the next page, and a negative code is
    // passed on as the next first row itself.
    int PrintTemplatePage(CDC* dc, const CString&, int sequence, int x, int y, CControlItem* layout,
                          int firstRow, int overlay, int, CControlItem* data, CControlItem*, int,
                          int pageNumber) override
    {
        // The call is stored before the script runs, so the script's call index below is the size
        // less one and starts at 0. For the data items just their presence is noted.
        calls.push_back({sequence, x, y, firstRow, pageNumber, data != nullptr, overlay,
                         layout != nullptr ? layout->name : CString()});
        // Drawing the current value of goods_seq puts the number the layout held at that moment
        // into the recorded job, where a test can read it back page by page.
        CControlItem* seq = layout != nullptr ? layout->FindItemSz("goods_seq") : nullptr;
        CRect box(0, 0, 400, 50);
        dc->DrawText(seq != nullptr ? seq->value : CString("page"), &box, DT_SINGLELINE | DT_NOPREFIX);
        return script ? script(static_cast<int>(calls.size()) - 1, firstRow) : 0;
    }
    std::vector<Call> calls;
    // Left empty, the routine answers 0, so a copy is finished after one page.
    std::function<int(int call, int firstRow)> script;
};

class PrintEnvironment : public TestEnvironment
{
  public:
    // Must agree with the company in Bind and StoreTemplate, or the stored bindings and templates
    // would not be found.
    CString GetCompanyId() const override { return "1001"; }
    bool IsMultiTemplate() const override { return multiTemplate; }
    bool multiTemplate = false;
};

class PrintFormTest : public DialogTestBase
{
  protected:
    // The order matters: the store is opened before its tables are migrated, and the printer list
    // is in place before one of its names is made the default.
    void SetUp() override
    {
        DialogTestBase::SetUp();
        // The environment is handed over by address, so a test can switch print.multiTemplate
        // between two jobs and the next job sees it.
        InstallDialogEnvironment(&print);
        theTableContainer.Clear();
        theTableContainer.LoadDefinitions();
        ASSERT_TRUE(theLogisticsDB.Open(temp.File("tavo.db").c_str()));
        ASSERT_EQ(theLogisticsDB.MigrateLocalTables(), 0);
        platform::test::SetPrinterSource([](std::vector<std::string>& names) {
            names = {"Office Laser", "Label 80"};
            return true;
        });
        // 254 dots an inch are ten a millimetre, so one pixel equals one tenth of a millimetre and
        // the expected positions can be read directly in layout units.
        platform::test::RecordPrintJobs(true, 254);
        ASSERT_TRUE(SetDefaultPrinter("Office Laser"));
        layout.name = "RZ_SHIPPING_ORDER";
        layout.value_rc = CRect(0, 0, 1000, 600);
    }
    // The recorder and the printer list are global to the process. They are reset here so that the
    // next test does not inherit them.
    void TearDown() override
    {
        platform::test::RecordPrintJobs(false);
        platform::test::SetPrinterSource(nullptr);
        theLogisticsDB.Close();
        DialogTestBase::TearDown();
    }
    // The count is checked with EXPECT because ASSERT cannot be used in a function that returns a
    // value. With no job recorded an empty one is returned, which keeps the caller from indexing
    // an empty list.
    platform::test::PrintedJob OnlyJob()
    {
        const auto jobs = platform::test::RecordedPrintJobs();
        EXPECT_EQ(jobs.size(), 1u);
        return jobs.empty() ? platform::test::PrintedJob() : jobs[0];
    }
    // Stores the binding and its offsets under template "0", the key used while templates do not
    // have printers of their own. The vertical offset comes before the horizontal one.
    void Bind(const char* type, const char* printer, const char* vertical, const char* horizontal)
    {
        ASSERT_EQ(theLogisticsDB.SetLocalPrinter("1001", "12", type, "0", printer), 0);
        ASSERT_EQ(theLogisticsDB.SaveSetupPrinter("1001", "12", type, "0", printer, vertical, horizontal), 0);
    }

    PrintEnvironment print;
    TempDir temp;
    CControlItem layout;
    CControlItem data;
    CPagedDlg dialog;
};

TEST_F(PrintFormTest, BoundPrinterGetsTheJobWithItsOffsetsAndTheDefaultComesBack)
{
    // Vertical -1 cm becomes y = -100 and horizontal 0.5 cm becomes x = 50. The job below names
    // template "7", yet finds this binding under "0" because multi-template mode is off.
    Bind("s_order", "Label 80", "-1", "0.5");
    EXPECT_EQ(dialog.PrintForm("s_order", "7", &layout, 3, 1, 0, 0, 0, 0, &data, nullptr, ""), 1);
    const auto job = OnlyJob();
    EXPECT_EQ(job.printer, "Label 80");
    EXPECT_EQ(job.document, "rz_print_bill");
    EXPECT_TRUE(job.ended);
    EXPECT_EQ(job.devMode.dmPaperSize, DMPAPER_USER);
    EXPECT_EQ(job.devMode.dmPaperWidth, 1000);
    EXPECT_EQ(job.devMode.dmPaperLength, 600);
    EXPECT_EQ(job.width, 1000); // 100 mm at ten pixels a millimetre
    ASSERT_EQ(job.pages.size(), 3u);
    ASSERT_EQ(dialog.calls.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(dialog.calls[i].sequence, i);
        EXPECT_EQ(dialog.calls[i].x, 50);
        EXPECT_EQ(dialog.calls[i].y, -100);
        EXPECT_EQ(dialog.calls[i].pageNumber, 0);
    }
    // Printing on "Label 80" must not leave it as the default, so the default is asked for again
    // after the job.
    char now[256] = {};
    DWORD size = sizeof(now);
    ASSERT_TRUE(GetDefaultPrinter(now, &size));
    EXPECT_STREQ(now, "Office Laser");
}

TEST_F(PrintFormTest, UnboundOrMissingPrinterPrintsOnTheDefaultWithoutOffsets)
{
    EXPECT_EQ(dialog.PrintForm("s_order", "0", &layout, 1, 1, 0, 0, 0, 0, &data, nullptr, ""), 1);
    // "Gone Printer" is missing from the list set up in SetUp, so the job moves to the default
    // printer while the stored 1 cm offset still applies as 100.
    Bind("pickup_bill", "Gone Printer", "1", "1");
    EXPECT_EQ(dialog.PrintForm("pickup_bill", "0", &layout, 1, 1, 0, 0, 0, 0, &data, nullptr, ""), 1);
    const auto jobs = platform::test::RecordedPrintJobs();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].printer, "Office Laser");
    EXPECT_EQ(jobs[1].printer, "Office Laser");
    EXPECT_EQ(dialog.calls[0].x, 0);
    EXPECT_EQ(dialog.calls[1].x, 100); // the offsets of the name it was bound to
}

TEST_F(PrintFormTest, MultiTemplateKeepsBindingsPerTemplate)
{
    ASSERT_EQ(theLogisticsDB.SetLocalPrinter("1001", "12", "s_order", "7", "Label 80"), 0);
    EXPECT_EQ(dialog.PrintForm("s_order", "7", &layout, 1, 1, 0, 0, 0, 0, &data, nullptr, ""), 1);
    // Same call, same binding: with the flag off the entry under "7" is passed over and the
    // default printer is used, with it on the entry is found.
    print.multiTemplate = true;
    EXPECT_EQ(dialog.PrintForm("s_order", "7", &layout, 1, 1, 0, 0, 0, 0, &data, nullptr, ""), 1);
    const auto jobs = platform::test::RecordedPrintJobs();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].printer, "Office Laser");
    EXPECT_EQ(jobs[1].printer, "Label 80");
}

TEST_F(PrintFormTest, ContinuationPagesFollowTheRowsEachCopy)
{
    // Each call below row 10 reports 5 rows, so a copy runs through first rows 0, 5 and 10 and
    // then stops. Two copies make 6 pages, and both the row and the page number start afresh with
    // the second copy.
    dialog.script = [](int, int firstRow) { return firstRow >= 10 ? 0 : 5; };
    EXPECT_EQ(dialog.PrintForm("pickup_bill", "0", &layout, 2, 1, 0, 0, 0, 0, &data, nullptr, ""), 1);
    const auto job = OnlyJob();
    EXPECT_EQ(job.pages.size(), 6u);
    ASSERT_EQ(dialog.calls.size(), 6u);
    const int rows[] = {0, 5, 10, 0, 5, 10};
    const int pages[] = {1, 2, 3, 1, 2, 3};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(dialog.calls[i].firstRow, rows[i]);
        EXPECT_EQ(dialog.calls[i].sequence, rows[i]);
        EXPECT_EQ(dialog.calls[i].pageNumber, pages[i]);
    }
}

TEST_F(PrintFormTest, ClosingPageKeepsItsPageNumberAndNegativeCode)
{
    // Rows, then a page that only closes the list, then the end.
    dialog.script = [](int call, int) { return call == 0 ? 8 : call == 1 ? -1 : 0; };
    EXPECT_EQ(dialog.PrintForm("s_order", "0", &layout, 1, 0, 0, 0, 0, 0, &data, nullptr, ""), 1);
    ASSERT_EQ(dialog.calls.size(), 3u);
    // The -1 replaces the first row instead of being added to it; after 8 rows, adding would have
    // given 7. A page reached through a negative code also keeps the page number of the one
    // before, hence 2 and not 3.
    EXPECT_EQ(dialog.calls[2].firstRow, -1);
    EXPECT_EQ(dialog.calls[2].pageNumber, 2);
}

// A routine that never answers 0 must not keep the printer busy. Each script fails to finish in
// its own way: repeating one code, switching between two, or claiming one more row every time.
TEST_F(PrintFormTest, StalledPageRoutinesEndWithinTheBoundAndAbandonTheJob)
{
    struct Case {
        const char* what;
        std::function<int(int, int)> script;
        size_t maxCalls;
    };
    const Case cases[] = {
        {"same negative code", [](int, int) { return -1; }, 2},
        {"alternating codes", [](int call, int) { return call % 2 == 0 ? -1 : -2; }, 4},
        {"rows without end", [](int, int) { return 1; }, 4},
    };
    for (const Case& c : cases) {
        // Recording is started again for each case so that OnlyJob finds a single job.
        platform::test::RecordPrintJobs(true, 254);
        // The call index given to the script is taken from this list, so it has to be emptied for
        // the alternating script to start at -1 again.
        dialog.calls.clear();
        dialog.script = c.script;
        const std::time_t started = std::time(nullptr);
        EXPECT_EQ(dialog.PrintForm("pickup_bill", "0", &layout, 1, 1, 0, 0, 0, 0, &data, nullptr, ""), 0)
            << c.what;
        EXPECT_LT(std::time(nullptr) - started, 10) << c.what;
        // The limit is an upper bound, not an exact count, so the loop may give up earlier.
        EXPECT_LE(dialog.calls.size(), c.maxCalls) << c.what;
        const auto job = OnlyJob();
        // A stalled job is aborted and never ended, and PrintForm reports 0 for it.
        EXPECT_TRUE(job.aborted) << c.what;
        EXPECT_FALSE(job.ended) << c.what;
    }
}

TEST_F(PrintFormTest, LabelPiecesPrintOnePageEachNumberedFromOne)
{
    CControlItem* seq = new CControlItem;
    seq->name = "goods_seq";
    seq->type = "edit";
    layout.AddChild(seq);
    // Three pieces for each of two copies make six pages. The piece number restarts with every
    // copy, so page index 4 carries 4 % 3 + 1 = 2, both as the sequence passed and as the text in
    // goods_seq.
    ASSERT_TRUE(SetConfigValue("label_piece", "3"));
    Bind("s_order_label", "Label 80", "", "");
    EXPECT_EQ(dialog.PrintForm("s_order_label", "0", &layout, 2, 1, 0, 0, 0, 0, &data, nullptr, ""), 1);
    const auto job = OnlyJob();
    EXPECT_EQ(job.printer, "Label 80");
    ASSERT_EQ(job.pages.size(), 6u);
    const char* numbers[] = {"1", "2", "3", "1", "2", "3"};
    for (int i = 0; i < 6; ++i) {
        ASSERT_EQ(job.pages[i].texts.size(), 1u);
        EXPECT_EQ(job.pages[i].texts[0].text, numbers[i]);
        EXPECT_EQ(dialog.calls[i].sequence, i % 3 + 1);
    }
}

TEST_F(PrintFormTest, LabelRollPlacesLabelsAcrossColumnsFromTheStartPosition)
{
    ASSERT_TRUE(SetConfigValue("label_columns", "2"));
    // The 2 is the one-based place of the first label, leaving place 1 of the roll empty. Place p
    // sits in column (p - 1) % 2 and row (p - 1) / 2, so place 3 is at x 0, y 600. The sequence
    // counts from 0 here, unlike the pieces above.
    EXPECT_EQ(dialog.PrintForm("s_order_label", "0", &layout, 3, 0, 0, 2, 0, 0, &data, nullptr, ""), 1);
    const auto job = OnlyJob();
    ASSERT_EQ(job.pages.size(), 1u);
    // Places 2, 3 and 4 of a two-column grid: two rows of 80 x 60 mm labels.
    EXPECT_EQ(job.devMode.dmPaperWidth, 2000);
    EXPECT_EQ(job.devMode.dmPaperLength, 1200);
    ASSERT_EQ(dialog.calls.size(), 3u);
    const std::pair<int, int> places[] = {{1000, 0}, {0, 600}, {1000, 600}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(dialog.calls[i].x, places[i].first);
        EXPECT_EQ(dialog.calls[i].y, places[i].second);
        EXPECT_EQ(dialog.calls[i].sequence, i);
    }
}

TEST_F(PrintFormTest, EnvelopesShareOnePageAndEmptyCountsStillEndTheJob)
{
    EXPECT_EQ(dialog.PrintForm("s_order_envelope", "0", &layout, 3, 1, 0, 0, 0, 0, &data, nullptr, ""), 1);
    EXPECT_EQ(dialog.PrintForm("s_order_envelope", "0", &layout, 0, 1, 0, 0, 0, 0, &data, nullptr, ""), 1);
    EXPECT_EQ(dialog.PrintForm("s_order_label", "0", &layout, 0, 0, 0, 0, 0, 0, &data, nullptr, ""), 1);
    EXPECT_EQ(dialog.PrintForm("s_order", "0", &layout, 0, 1, 0, 0, 0, 0, &data, nullptr, ""), 1);
    const auto jobs = platform::test::RecordedPrintJobs();
    ASSERT_EQ(jobs.size(), 4u);
    // Three envelopes are drawn onto one page. With a count of 0, envelopes and label rolls still
    // produce one blank page, while an ordinary bill produces a job without pages; all of them
    // return 1.
    EXPECT_EQ(jobs[0].pages.size(), 1u);
    EXPECT_EQ(jobs[1].pages.size(), 1u);
    EXPECT_EQ(jobs[2].pages.size(), 1u);
    EXPECT_EQ(jobs[3].pages.size(), 0u);
    // The three calls all come from the first job, since a count of 0 never reaches the page
    // routine.
    ASSERT_EQ(dialog.calls.size(), 3u);
    for (const auto& call : dialog.calls)
        EXPECT_FALSE(call.withData); // envelopes print without the data items
}

TEST_F(PrintFormTest, LandscapeLayoutOnA4AndOversizePagesAreAbandoned)
{
    layout.value_rc = CRect(0, 0, 2970, 2100);
    layout.fmt |= 0x800000;
    EXPECT_EQ(dialog.PrintForm("s_order", "0", &layout, 1, 1, 0, 0, 0, 0, &data, nullptr, ""), 1);
    // A template asking for a 3 m page gets no page of that size: it is refused before a job
    // begins, its template named.
    std::string warned;
    // The answer is queued before printing because the warning runs modally inside PrintForm and
    // would otherwise wait for a user. Should a different box appear, it is closed too and the
    // text stays empty, which fails the comparison below.
    platform::test::PushModalAction([&](HWND box) {
        if (auto* warning = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
            warned = warning->m_text.str();
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    // 30000 tenths of a millimetre are 3000 mm. The given size takes the place of the layout's A4,
    // and the refusal returns 0 without adding a job.
    EXPECT_EQ(dialog.PrintForm("s_order", "0", &layout, 1, 1, 0, 0, 30000, 30000, &data, nullptr, ""), 0);
    EXPECT_EQ(warned, "打印模板“s_order”超出可打印的范围（纸张3000×3000毫米，大于A0），未打印！");
    const auto jobs = platform::test::RecordedPrintJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].devMode.dmPaperSize, DMPAPER_A4);
    EXPECT_EQ(jobs[0].devMode.dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(jobs[0].width, 2970);
    EXPECT_EQ(jobs[0].height, 2100);
}

// Saves an s_order template whose content is a 1000x600 table with a title. The settings text is
// placed inside the root item, so it must be complete item elements or empty.
void StoreTemplate(const char* id, const std::string& settings)
{
    CAPPParamItem row;
    row.AddChild("id", id);
    row.AddChild("company_id", "1001");
    row.AddChild("department_id", "12");
    row.AddChild("type", "s_order");
    row.AddChild("name", std::string("tpl") + id);
    row.AddChild("version", "1");
    row.AddChild("is_used", "1");
    row.AddChild("content",
                 "<item><type>table</type><value_rc><left>0</left><top>0</top><right>1000</right>"
                 "<bottom>600</bottom></value_rc><item><name>title</name><type>text</type></item>" +
                     settings + "</item>");
    ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&row));
}

TEST_F(PrintFormTest, BillPrintsWithItsStoredTemplateAndOverlayTemplatesSayWhatTheyAre)
{
    StoreTemplate("41", "");
    StoreTemplate("42", "<item><name>print_temp</name><value>true</value></item>");
    EXPECT_EQ(dialog.PrintBill("s_order", "41", 2, ""), 1);
    EXPECT_EQ(dialog.PrintBill("s_order", "42", 1, "Somewhere"), 1);
    const auto jobs = platform::test::RecordedPrintJobs();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].pages.size(), 2u);
    EXPECT_EQ(jobs[0].devMode.dmPaperWidth, 1000);
    // Template 41 prints two copies, which are calls 0 and 1; call 2 belongs to template 42, whose
    // print_temp setting turns the overlay argument to 1.
    ASSERT_EQ(dialog.calls.size(), 3u);
    EXPECT_EQ(dialog.calls[0].overlay, 0);
    EXPECT_EQ(dialog.calls[2].overlay, 1);
}

} // namespace
