// Printer DCs: paper and orientation, resolution, the recording printer, and the PDF and PNG
// targets drawing the same pixels.

#include <gtest/gtest.h>

#include <QtGui/QImage>

#include "platform/base/CodePage.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/GdiText.h"
#include "platform/gdi/SurfaceDC.h"
#include "platform/print/Printer.h"
#include "platform/print/Spooler.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{

// Gives each test its own output directory and a fake list of two printers, so results do not
// depend on the printers installed on the machine.
class PrinterTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        platform::EnsureApplication();
        // Process id and test name together keep test runs in parallel from sharing or deleting
        // each other's files.
        dir = std::filesystem::temp_directory_path() /
              ("printer-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        platform::test::SetPrinterSource([](std::vector<std::string>& names) {
            names = {"Office Laser", "Label 80"};
            return true;
        });
    }
    void TearDown() override
    {
        // Recording and the printer source are global state; they are reset here so that the next
        // test does not inherit them.
        platform::test::RecordPrintJobs(false);
        platform::test::SetPrinterSource(nullptr);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

// Sizes are in tenths of a millimetre, the unit of DEVMODE; a user width of 0 means that only the
// paper code is given.
struct PaperCase {
    short code;
    short orientation;
    int userWidth;
    int userLength;
    int width; // expected, tenths of a millimetre
    int height;
};

TEST_F(PrinterTest, PaperCodesAndUserSizesGiveThePageSize)
{
    const PaperCase cases[] = {
        {DMPAPER_A4, DMORIENT_PORTRAIT, 0, 0, 2100, 2970},
        {DMPAPER_A4, DMORIENT_LANDSCAPE, 0, 0, 2970, 2100},
        {DMPAPER_A5, DMORIENT_PORTRAIT, 0, 0, 1480, 2100},
        {DMPAPER_A3, DMORIENT_PORTRAIT, 0, 0, 2970, 4200},
        {DMPAPER_B4, DMORIENT_PORTRAIT, 0, 0, 2570, 3640},  // JIS B4
        {DMPAPER_B5, DMORIENT_LANDSCAPE, 0, 0, 2570, 1820}, // JIS B5
        {DMPAPER_LETTER, DMORIENT_PORTRAIT, 0, 0, 2159, 2794},
        {DMPAPER_USER, DMORIENT_PORTRAIT, 1000, 600, 1000, 600},
        {DMPAPER_USER, DMORIENT_LANDSCAPE, 1000, 600, 600, 1000},
        {0, DMORIENT_PORTRAIT, 1600, 120000, 1600, 120000}, // a label roll longer than a short
    };
    for (const PaperCase& c : cases) {
        DEVMODE mode;
        mode.dmPaperSize = c.code;
        mode.dmOrientation = c.orientation;
        mode.dmFields = DM_ORIENTATION | DM_PAPERSIZE;
        // The explicit size counts through its field bits, so both the bits and the values are
        // set. Landscape then swaps the sides of a user size as it does for a named paper: 1000 x
        // 600 becomes 600 x 1000.
        if (c.userWidth > 0) {
            mode.dmFields |= DM_PAPERWIDTH | DM_PAPERLENGTH;
            mode.dmPaperWidth = c.userWidth;
            mode.dmPaperLength = c.userLength;
        }
        int width = 0;
        int height = 0;
        ASSERT_TRUE(GetPaperSize(&mode, &width, &height)) << c.code;
        EXPECT_EQ(width, c.width) << c.code;
        EXPECT_EQ(height, c.height) << c.code;
    }
    DEVMODE unknown;
    // A code that is not known, with no explicit size to fall back on, must fail instead of
    // quietly giving a default page.
    unknown.dmPaperSize = 77;
    int width = 0;
    int height = 0;
    EXPECT_FALSE(GetPaperSize(&unknown, &width, &height));
}

TEST_F(PrinterTest, RecordingPrinterKeepsJobsPagesTextsLinesAndFills)
{
    // At 254 dots per inch a pixel is a tenth of a millimetre, so paper sizes and pixel sizes are
    // the same numbers.
    platform::test::RecordPrintJobs(true, 254);
    DEVMODE mode;
    mode.dmPaperSize = DMPAPER_USER;
    mode.dmFields = DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH | DM_ORIENTATION;
    mode.dmPaperWidth = 1000;
    mode.dmPaperLength = 600;
    mode.dmOrientation = DMORIENT_LANDSCAPE;
    CDC dc;
    ASSERT_TRUE(dc.Attach(CreateDC(nullptr, "Label 80", nullptr, &mode)));
    // 254 dots per inch: ten pixels a millimetre.
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 254);
    // The 1000 x 600 paper is turned by the landscape orientation before the DC reports it.
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 600);
    EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 1000);
    DOCINFO doc;
    doc.lpszDocName = "rz_print_bill";
    ASSERT_GT(StartDoc(dc, &doc), 0);
    for (int page = 1; page <= 2; ++page) {
        ASSERT_GT(StartPage(dc), 0);
        CRect box(10, 20, 300, 60);
        dc.DrawText(page == 1 ? "第 1 页" : "第 2 页", &box, DT_SINGLELINE | DT_NOPREFIX);
        dc.MoveTo(0, 100);
        dc.LineTo(500, 100);
        dc.FillSolidRect(5, 5, 20, 30, RGB(0, 0, 0));
        ASSERT_GT(EndPage(dc), 0);
    }
    ASSERT_GT(EndDoc(dc), 0);
    // Detach first, so the CDC no longer owns the handle when it is deleted here and does not
    // delete it a second time.
    DeleteDC(dc.Detach());

    // Read after the DC is gone: the recorded jobs do not depend on its lifetime.
    const std::vector<platform::test::PrintedJob> jobs = platform::test::RecordedPrintJobs();
    ASSERT_EQ(jobs.size(), 1u);
    const platform::test::PrintedJob& job = jobs[0];
    EXPECT_EQ(job.printer, "Label 80");
    EXPECT_EQ(job.document, "rz_print_bill");
    EXPECT_EQ(job.devMode.dmOrientation, DMORIENT_LANDSCAPE);
    // The job keeps the DEVMODE as it was passed in, with the unturned width, although the page
    // itself came out 600 wide.
    EXPECT_EQ(job.devMode.dmPaperWidth, 1000);
    EXPECT_TRUE(job.ended);
    ASSERT_EQ(job.pages.size(), 2u);
    // One text on the second page shows that records are kept by page and do not pile up from the
    // first.
    ASSERT_EQ(job.pages[1].texts.size(), 1u);
    EXPECT_EQ(job.pages[1].texts[0].text, "第 2 页");
    // The recorded rectangle is the one given to DrawText, not the area its glyphs cover.
    EXPECT_EQ(CRect(job.pages[1].texts[0].rect), CRect(10, 20, 300, 60));
    ASSERT_EQ(job.pages[0].lines.size(), 1u);
    EXPECT_EQ(job.pages[0].lines[0].to.x, 500);
    ASSERT_EQ(job.pages[0].fills.size(), 1u);
    // FillSolidRect takes a width and height, the record holds edges: 5 + 20 = 25 and 5 + 30 = 35.
    EXPECT_EQ(CRect(job.pages[0].fills[0].rect), CRect(5, 5, 25, 35));
}

TEST_F(PrinterTest, UnknownPrinterHasNoDcAndAnAbortedJobIsRecordedAsSuch)
{
    EXPECT_EQ(CreateDC(nullptr, "No Such Printer", nullptr, nullptr), nullptr);
    // Without recording, a name only the fake list knows has nowhere to print.
    EXPECT_EQ(CreateDC(nullptr, "Office Laser", nullptr, nullptr), nullptr);
    // With recording on, the same name that was just refused gets a DC.
    platform::test::RecordPrintJobs(true);
    HDC hdc = CreateDC(nullptr, "Office Laser", nullptr, nullptr);
    ASSERT_NE(hdc, nullptr);
    EXPECT_EQ(StartPage(hdc), SP_ERROR); // no document yet
    DOCINFO doc;
    doc.lpszDocName = "x";
    ASSERT_GT(StartDoc(hdc, &doc), 0);
    ASSERT_GT(StartPage(hdc), 0);
    // Aborts with a page still open, and the document is then over: EndDoc has nothing left to end
    // and reports an error.
    EXPECT_GT(AbortDoc(hdc), 0);
    EXPECT_EQ(EndDoc(hdc), SP_ERROR);
    DeleteDC(hdc);
    const auto jobs = platform::test::RecordedPrintJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].aborted);
    EXPECT_FALSE(jobs[0].ended);
}

TEST_F(PrinterTest, DefaultPrinterChangesForThisProcessOnlyAndRefusesUnknownNames)
{
    // The default is kept for the whole process, so the old name is saved here and put back in the
    // last line for the tests that follow.
    char before[256] = {};
    DWORD size = sizeof(before);
    ASSERT_TRUE(GetDefaultPrinter(before, &size));
    EXPECT_TRUE(SetDefaultPrinter("Label 80"));
    EXPECT_FALSE(SetDefaultPrinter("Gone"));
    char now[256] = {};
    // The size is both input and output: it goes in as the capacity of the buffer and may come
    // back as the length of the name, so it is set again before the next call.
    size = sizeof(now);
    ASSERT_TRUE(GetDefaultPrinter(now, &size));
    // The refused name has not disturbed the default set before it.
    EXPECT_STREQ(now, "Label 80");
    CPrintDialog dialog(FALSE);
    ASSERT_TRUE(dialog.GetDefaults());
    EXPECT_EQ(dialog.GetDeviceName(), "Label 80");
    ASSERT_NE(dialog.GetDevMode(), nullptr);
    EXPECT_EQ(dialog.GetDevMode()->dmPaperSize, DMPAPER_A4);
    EXPECT_TRUE(SetDefaultPrinter(before));
}

// Draws the same marks on a page: a black box at 10..30 mm and a text.
void DrawMarks(HDC hdc)
{
    // FromHandle only wraps the handle; the caller still owns and deletes it.
    CDC* dc = CDC::FromHandle(hdc);
    const int dpi = dc->GetDeviceCaps(LOGPIXELSX);
    // Tenths of a millimetre to pixels, with 254 tenths to the inch: at 127 dots per inch 100
    // becomes 50 and the side of 200 becomes 100, so the box covers pixels 50 to 149.
    const int x = 100 * dpi / 254;
    const int y = 100 * dpi / 254;
    const int side = 200 * dpi / 254;
    dc->FillSolidRect(x, y, side, side, RGB(0, 0, 0));
}

int PageCountOf(const std::filesystem::path& pdf)
{
    const std::string command = "pdfinfo '" + pdf.string() + "' 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return -1;
    char line[512];
    // Stays -1 when pdfinfo is not there or cannot read the file, since no line then matches; the
    // scan leaves the value alone on lines that do not begin with "Pages:".
    int pages = -1;
    while (std::fgets(line, sizeof(line), pipe) != nullptr)
        std::sscanf(line, "Pages: %d", &pages);
    ::pclose(pipe);
    return pages;
}

TEST_F(PrinterTest, PdfAndPngTargetsWriteEveryPageWithTheSamePixels)
{
    // The resolution is set here for the image printer and again through dmPrintQuality in the
    // DEVMODE, so both targets draw on the same pixel grid and can be compared point by point.
    platform::SetImagePrinterResolution(127);
    struct Target {
        const char* printer;
        std::string output;
    };
    const Target targets[] = {{kPdfPrinterName, (dir / "doc.pdf").string()},
                              {kImagePrinterName, (dir / "doc.png").string()}};
    for (const Target& target : targets) {
        DEVMODE mode;
        mode.dmPaperSize = DMPAPER_A5;
        mode.dmPrintQuality = 127;
        HDC hdc = CreateDC(nullptr, target.printer, nullptr, &mode);
        ASSERT_NE(hdc, nullptr) << target.printer;
        DOCINFO doc;
        doc.lpszDocName = "doc";
        // Only a pointer is stored, so the string behind it has to outlive the job; the targets
        // array does.
        doc.lpszOutput = target.output.c_str();
        ASSERT_GT(StartDoc(hdc, &doc), 0);
        for (int page = 0; page < 3; ++page) {
            ASSERT_GT(StartPage(hdc), 0);
            DrawMarks(hdc);
            ASSERT_GT(EndPage(hdc), 0);
        }
        ASSERT_GT(EndDoc(hdc), 0);
        DeleteDC(hdc);
    }
    // A5 at 127 dots per inch: 740 x 1050 pixels, the box from 50 to 150.
    for (int page = 1; page <= 3; ++page) {
        // The PNG target writes one file for each page, adding the page number, counted from 1, to
        // the given name: doc.png becomes doc-1.png, doc-2.png and doc-3.png.
        QImage image(QString::fromStdString((dir / ("doc-" + std::to_string(page) + ".png")).string()));
        ASSERT_FALSE(image.isNull()) << page;
        EXPECT_EQ(image.size(), QSize(740, 1050));
        // Samples one point inside the box and one on each side of it; 151 lies just past its last
        // column, 149.
        EXPECT_EQ(image.pixel(60, 60) & 0xFFFFFFu, 0u);
        EXPECT_EQ(image.pixel(40, 60) & 0xFFFFFFu, 0xFFFFFFu);
        EXPECT_EQ(image.pixel(151, 60) & 0xFFFFFFu, 0xFFFFFFu);
    }
    EXPECT_EQ(PageCountOf(dir / "doc.pdf"), 3);
    // The PDF rasterised at the same resolution shows the box where the PNG page has it.
    const std::string raster = "pdftoppm -r 127 -f 2 -l 2 -png '" + (dir / "doc.pdf").string() + "' '" +
                               (dir / "raster").string() + "'";
    // Needs pdftoppm on the machine; it adds the page number to the prefix, hence raster-2.png
    // below.
    ASSERT_EQ(std::system(raster.c_str()), 0);
    QImage pdfPage(QString::fromStdString((dir / "raster-2.png").string()));
    ASSERT_FALSE(pdfPage.isNull());
    EXPECT_NEAR(pdfPage.width(), 740, 1);
    EXPECT_NEAR(pdfPage.height(), 1050, 1);
    // The rasteriser may round the page by a pixel and soften edges, so these checks use grey
    // thresholds and step one pixel further out than the PNG ones.
    EXPECT_LT(qGray(pdfPage.pixel(60, 60)), 40);
    EXPECT_GT(qGray(pdfPage.pixel(40, 60)), 215);
    EXPECT_GT(qGray(pdfPage.pixel(152, 60)), 215);
}

// The pictures a PDF holds, as pdfimages lists them (-1 when it cannot be read).
int ImageCountOf(const std::filesystem::path& pdf)
{
    const std::string command = "pdfimages -list '" + pdf.string() + "' 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return -1;
    char line[512];
    int lines = 0;
    while (std::fgets(line, sizeof(line), pipe) != nullptr)
        ++lines;
    // The exit status tells a PDF without pictures, which lists only the headings and gives 0,
    // from one that could not be read.
    return ::pclose(pipe) == 0 ? lines - 2 : -1; // two heading lines
}

// A PDF is drawn, not photographed: texts and rules go in as such, no page picture; and a file
// that cannot be written fails the page it would start instead of reporting success.
TEST_F(PrinterTest, PdfPagesCarryTheirTextsAndAnUnwritableFileFailsThePage)
{
    const std::string output = (dir / "texts.pdf").string();
    HDC hdc = CreateDC(nullptr, kPdfPrinterName, nullptr, nullptr);
    ASSERT_NE(hdc, nullptr);
    DOCINFO doc;
    doc.lpszDocName = "texts";
    doc.lpszOutput = output.c_str();
    ASSERT_GT(StartDoc(hdc, &doc), 0);
    const std::string pages[] = {platform::Utf8ToGbkString("收货人 张三"), "SO2026121700042"};
    for (const std::string& text : pages) {
        ASSERT_GT(StartPage(hdc), 0);
        TextOut(hdc, 100, 100, text.c_str(), static_cast<int>(text.size()));
        // A horizontal rule at y = 200 from x = 100 to 600, looked up again in the raster further
        // down.
        MoveToEx(hdc, 100, 200, nullptr);
        LineTo(hdc, 600, 200);
        ASSERT_GT(EndPage(hdc), 0);
    }
    ASSERT_GT(EndDoc(hdc), 0);
    DeleteDC(hdc);
    EXPECT_EQ(PageCountOf(output), 2);
    // No pictures at all means that the page was not stored as one big image of itself.
    EXPECT_EQ(ImageCountOf(output), 0);
    // Rasterised at 300 dots per inch so that the drawing coordinates can be used directly as
    // pixel positions: (300, 200) is on the rule and (300, 240) on bare paper.
    const std::string raster =
        "pdftoppm -r 300 -f 2 -l 2 -png '" + output + "' '" + (dir / "texts").string() + "'";
    ASSERT_EQ(std::system(raster.c_str()), 0);
    QImage second(QString::fromStdString((dir / "texts-2.png").string()));
    ASSERT_FALSE(second.isNull());
    EXPECT_LT(qGray(second.pixel(300, 200)), 100); // the rule
    EXPECT_GT(qGray(second.pixel(300, 240)), 215);

    // A directory standing at the output path cannot be opened as a file, whatever rights the user
    // running the tests has.
    std::filesystem::create_directories(dir / "taken.pdf");
    const std::string taken = (dir / "taken.pdf").string();
    doc.lpszOutput = taken.c_str();
    hdc = CreateDC(nullptr, kPdfPrinterName, nullptr, nullptr);
    ASSERT_NE(hdc, nullptr);
    ASSERT_GT(StartDoc(hdc, &doc), 0);
    // StartDoc still succeeds; the output is found to be unwritable when the first page starts.
    EXPECT_EQ(StartPage(hdc), SP_ERROR);
    AbortDoc(hdc);
    DeleteDC(hdc);
    // Abandoning the job must not remove something it did not create, not even an empty directory
    // of that name.
    EXPECT_TRUE(std::filesystem::is_directory(taken));
}

// The text of a PDF as pdftotext reads it (empty when it cannot be read).
std::string PdfTextOf(const std::string& pdf)
{
    // The lone dash sends the text to standard output, where the pipe picks it up.
    const std::string command = "pdftotext '" + pdf + "' - 2>/dev/null";
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[512];
        // A line longer than the buffer arrives in pieces, which the appending joins again without
        // a gap.
        while (std::fgets(buffer, sizeof(buffer), pipe) != nullptr)
            text += buffer;
        ::pclose(pipe);
    }
    return text;
}

// A saved PDF is searched and copied from: a number after letters ("HZ2612170001") reads back
// whole in every face the program prints in, not only as a picture of its digits.
TEST_F(PrinterTest, PdfTextsReadBackWithTheirDigitsInEveryFace)
{
    const std::string output = (dir / "faces.pdf").string();
    HDC hdc = CreateDC(nullptr, kPdfPrinterName, nullptr, nullptr);
    ASSERT_NE(hdc, nullptr);
    DOCINFO doc;
    doc.lpszDocName = "faces";
    doc.lpszOutput = output.c_str();
    ASSERT_GT(StartDoc(hdc, &doc), 0);
    ASSERT_GT(StartPage(hdc), 0);
    const std::string line = "运单号:HZ2612170001 货位 A-01-02 件数 120";
    int y = 100;
    for (const char* face : {"微软雅黑", "宋体", "黑体", "Arial"}) {
        HFONT font =
            CreateFont(-40, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, 0, 0, 0, 0, face);
        ASSERT_NE(font, nullptr) << face;
        HFONT old = SelectObject(hdc, font);
        TextOut(hdc, 100, y, line.c_str(), static_cast<int>(line.size()));
        // The second copy goes 60 pixels below the first, and the next face starts at 160, so 40
        // pixel text never overlaps and reads back line by line.
        RECT box{100, y + 60, 1800, y + 120};
        DrawText(hdc, line.c_str(), -1, &box, DT_LEFT | DT_SINGLELINE);
        // GDI does not delete a font that is selected into a DC, so the old one goes back first.
        SelectObject(hdc, old);
        DeleteObject(font);
        y += 160;
    }
    ASSERT_GT(EndPage(hdc), 0);
    ASSERT_GT(EndDoc(hdc), 0);
    DeleteDC(hdc);
    const std::string text = PdfTextOf(output);
    size_t whole = 0;
    for (size_t at = text.find("HZ2612170001"); at != std::string::npos;
         at = text.find("HZ2612170001", at + 1))
        ++whole;
    // Four faces, each drawn once by TextOut and once by DrawText, give eight copies. The number
    // counts only when it is found unbroken, so a face whose digits lose their character mapping
    // lowers the count.
    EXPECT_EQ(whole, 8u) << text;
    size_t places = 0;
    for (size_t at = text.find("A-01-02"); at != std::string::npos; at = text.find("A-01-02", at + 1))
        ++places;
    EXPECT_EQ(places, 8u) << text;
}

TEST_F(PrinterTest, AbandonedPdfLeavesNoFileAndOversizePagesAreRefused)
{
    const std::string output = (dir / "gone.pdf").string();
    HDC hdc = CreateDC(nullptr, kPdfPrinterName, nullptr, nullptr);
    ASSERT_NE(hdc, nullptr);
    DOCINFO doc;
    doc.lpszDocName = "gone";
    doc.lpszOutput = output.c_str();
    ASSERT_GT(StartDoc(hdc, &doc), 0);
    ASSERT_GT(StartPage(hdc), 0);
    ASSERT_GT(EndPage(hdc), 0);
    // One page has already been finished here, so the abort has to discard output that was begun,
    // not merely skip writing it.
    AbortDoc(hdc);
    DeleteDC(hdc);
    EXPECT_FALSE(std::filesystem::exists(output));

    DEVMODE huge;
    // No paper code, just an explicit size of 20000 tenths, which is a page two metres square.
    huge.dmPaperSize = 0;
    huge.dmFields = DM_PAPERWIDTH | DM_PAPERLENGTH;
    huge.dmPaperWidth = 20000;
    huge.dmPaperLength = 20000;
    hdc = CreateDC(nullptr, kPdfPrinterName, nullptr, &huge);
    ASSERT_NE(hdc, nullptr);
    ASSERT_GT(StartDoc(hdc, &doc), 0);
    // The DC and the document are still granted; the size is refused when a page of it is asked
    // for.
    EXPECT_EQ(StartPage(hdc), SP_ERROR);
    AbortDoc(hdc);
    DeleteDC(hdc);
}

} // namespace
