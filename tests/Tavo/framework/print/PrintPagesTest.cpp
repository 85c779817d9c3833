// Template pages printed for real: a waybill form with texts, an amount in capitals, a bar code,
// a QR symbol and its page number, to the recording printer, to PNG pages and to a PDF file; the
// codes read back by a scanner, the PDF rasterised and compared with the PNG print.

#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/print/Printer.h"
#include "platform/print/Spooler.h"
#include "src/numbers/Decimal.h"
#include "src/text/Utf8Literal.h"
#include "tests/Tavo/framework/dialog/BarcodeScan.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

// Builds a waybill template and its data, prints it through PrintForm and checks what lands on the
// page, once as recorded text boxes and once as real PNG and PDF files. The fixture keeps the
// template in layout and the values in record, where an element such as consignee shares its name
// with its data item. Print first assigns a printer to the print type, then prints, so each test
// prepares its printer source, resolution or recording before calling it. Files go to the out
// folder of the temp directory, where the second test reads them back.
class CPrintedWaybillDlg : public CMyDialog
{
  public:
    CPrintedWaybillDlg() : CMyDialog(kTestTemplate, nullptr) {}
};

// Boxes are in tenths of a millimetre, caption first and value second. Codes are given an empty
// caption box, plain texts an empty value box. The item is returned so that a caller can still
// adjust it, as the upright remark does.
CControlItem* Element(CControlItem& parent, const char* name, const char* kind, const CRect& caption,
                      const CRect& value, const char* displayName = "")
{
    auto* item = new CControlItem;
    item->name = name;
    item->type = kind;
    item->name_rc = caption;
    item->value_rc = value;
    item->displayname = displayName;
    parent.AddChild(item);
    return item;
}

// The kind goes into db_type here, while Element puts its kind into type.
CControlItem* Data(CControlItem& root, const char* name, const char* value, const char* kind = "")
{
    auto* item = new CControlItem;
    item->name = name;
    item->db_type = kind;
    item->SetValue(value);
    root.AddChild(item);
    return item;
}

class PrintPagesTest : public DialogTestBase
{
  protected:
    class Environment : public TestEnvironment
    {
      public:
        CString GetCompanyId() const override { return "1001"; }
        // The text expected from the QR symbol starts with this address and ends with the
        // global_number value.
        CString GetHostUrl(const char*) const override { return "https://track.example.com/"; }
    };

    void SetUp() override
    {
        DialogTestBase::SetUp();
        InstallDialogEnvironment(&env);
        SetDecimalScale(8);
        theTableContainer.Clear();
        theTableContainer.LoadDefinitions();
        // A failed ASSERT leaves SetUp at once and the test body is skipped, but TearDown still
        // runs.
        ASSERT_TRUE(theLogisticsDB.Open(temp.File("tavo.db").c_str()));
        ASSERT_EQ(theLogisticsDB.MigrateLocalTables(), 0);
        // The PNG pages and the PDF are both read back from this folder.
        ASSERT_TRUE(SetConfigValue("e_order_path", temp.File("out").c_str()));
        platform::test::SetPrinterSource([](std::vector<std::string>& names) {
            names = {kPdfPrinterName, kImagePrinterName};
            return true;
        });
        // A 100 x 80 mm waybill.
        layout.name = "RZ_SHIPPING_ORDER";
        layout.value_rc = CRect(0, 0, 1000, 800);
        layout.SetAttribute("page_type", "right_bottom");
        Element(layout, "title", "text", CRect(100, 20, 900, 120), CRect(), "货物运单");
        Element(layout, "consignee", "edit", CRect(50, 150, 250, 230), CRect(250, 150, 650, 230), "收货人");
        Element(layout, "total_fee", "edit", CRect(50, 250, 250, 330), CRect(250, 250, 650, 330), "合计");
        // The record has no item named sum. The test expects total_fee's 12345 here, written in
        // capitals.
        Element(layout, "sum", "capital_unit", CRect(50, 350, 250, 430), CRect(250, 350, 950, 430), "大写");
        Element(layout, "global_number", "code_128", CRect(), CRect(50, 460, 650, 620));
        // No data item carries this name either: the symbol's text is put together from the host
        // address and global_number.
        Element(layout, "weixin_qr_code", "qr_code", CRect(), CRect(700, 460, 950, 710));
        // A caption standing upright in a column, and a unit with a raised mark.
        Element(layout, "remark", "text", CRect(900, 120, 990, 440), CRect(), "备注")->namealign |=
            kAlignVertical;
        Element(layout, "volume_unit", "text", CRect(700, 150, 850, 230), CRect(), "m^3");
        Data(record, "consignee", Utf8(u8"张三"));
        Data(record, "total_fee", "12345.00", "money");
        // A short number keeps the bar code's modules two pixels wide at screen resolution.
        Data(record, "global_number", "SO1742");
        record.name = "RZ_SHIPPING_ORDER";
    }
    // Runs before the members are destroyed, so the database is closed while its temp directory
    // still exists.
    void TearDown() override
    {
        // The first test leaves recording on, and a failed ASSERT can leave any test early, so it
        // is switched off here.
        platform::test::RecordPrintJobs(false);
        platform::test::SetPrinterSource(nullptr);
        theLogisticsDB.Close();
        DialogTestBase::TearDown();
    }
    int Print(const char* printer)
    {
        // "1001" is the company id the environment reports, and "s_order" must be the same print
        // type PrintForm is given below.
        EXPECT_EQ(theLogisticsDB.SetLocalPrinter("1001", "12", "s_order", "0", printer), 0);
        // Continuation pages, so the page has its number.
        return dialog.PrintForm("s_order", "0", &layout, 1, 0, 0, 0, 0, 0, &record, nullptr, "");
    }

    // Members are destroyed in reverse order: the dialog goes before the record and layout, and
    // the temp directory after them.
    Environment env;
    TempDir temp;
    CControlItem layout;
    CControlItem record;
    CPrintedWaybillDlg dialog;
};

TEST_F(PrintPagesTest, WaybillPageHasItsTextsCapitalsAndPageNumberInTheirBoxes)
{
    platform::test::SetPrinterSource([](std::vector<std::string>& names) {
        names = {"Rec"};
        return true;
    });
    // 254 dots an inch is ten a millimetre. Recording has to be on before the print starts.
    platform::test::RecordPrintJobs(true, 254);
    ASSERT_EQ(Print("Rec"), 1);
    const auto jobs = platform::test::RecordedPrintJobs();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    const auto& texts = jobs[0].pages[0].texts;
    // Returns the box of the first text that matches exactly. A missing text gives an empty box
    // centred on (0, 0), which lies outside every box tested below, so the check fails.
    auto boxOf = [&](const std::string& text) {
        for (const auto& t : texts) {
            if (t.text == text)
                return CRect(t.rect);
        }
        return CRect();
    };
    // Ten pixels a millimetre: template tenths of a millimetre are pixels here.
    EXPECT_TRUE(CRect(100, 20, 900, 120).PtInRect(boxOf("货物运单").CenterPoint()));
    EXPECT_TRUE(CRect(250, 150, 650, 230).PtInRect(boxOf("张三").CenterPoint()));
    EXPECT_TRUE(CRect(250, 250, 650, 330).PtInRect(boxOf("12345.00").CenterPoint()) ||
                CRect(250, 250, 650, 330).PtInRect(boxOf("12345").CenterPoint()));
    // The sum box is 700 wide, or five cells of 140 for the five digits of 12345. The first cell
    // runs from 250 to 390, the last from 810 to 950.
    EXPECT_TRUE(CRect(250, 350, 390, 430).PtInRect(boxOf("壹").CenterPoint()));
    EXPECT_TRUE(CRect(810, 350, 950, 430).PtInRect(boxOf("元").CenterPoint()));
    // The upright caption: one character a line in a column one character wide.
    const CRect upright = boxOf("备注");
    EXPECT_GE(upright.left, 900);
    EXPECT_LT(upright.Width(), 60);
    // "m^3": the mark stands higher than the unit, right after it.
    const CRect unit = boxOf("m");
    const CRect mark = boxOf("3");
    EXPECT_FALSE(unit.IsRectEmpty());
    EXPECT_LT(mark.top, unit.top);
    EXPECT_EQ(mark.left, unit.right);
    // "right_bottom": a 20 x 7 mm band inside the page's bottom right corner.
    const CRect number = boxOf("第 1 页");
    EXPECT_FALSE(number.IsRectEmpty());
    // The 200 x 70 band in a 1000 x 800 page starts at 800, 730; the limits of 790 and 720 allow
    // 10 more for an inset.
    EXPECT_GE(number.left, 790);
    EXPECT_LE(number.right, 1000);
    EXPECT_GE(number.top, 720);
    EXPECT_LE(number.bottom, 800);
}

// The bounding box of dark pixels in a region of a gray page.
CRect InkBox(const std::vector<unsigned char>& gray, int width, const CRect& region)
{
    // Expects one byte a pixel, rows without padding, and a region inside the image, as nothing is
    // clipped here. Right and bottom are exclusive: dark pixels at (5, 7) and (9, 8) give 5, 7,
    // 10, 9. A region without ink gives an empty box.
    CRect box;
    bool any = false;
    for (int y = region.top; y < region.bottom; ++y) {
        for (int x = region.left; x < region.right; ++x) {
            if (gray[static_cast<size_t>(y) * width + x] >= 128)
                continue;
            // The first dark pixel has to start the box; growing from the zero box would hold left
            // and top at 0.
            if (!any)
                box = CRect(x, y, x + 1, y + 1);
            box.left = std::min<LONG>(box.left, x);
            box.top = std::min<LONG>(box.top, y);
            box.right = std::max<LONG>(box.right, x + 1);
            box.bottom = std::max<LONG>(box.bottom, y + 1);
            any = true;
        }
    }
    return box;
}

TEST_F(PrintPagesTest, CodesOnPngAndPdfPagesScanToTheirExactValuesAndTheBoxesAgree)
{
    for (const int dpi : {96, 300}) {
        SCOPED_TRACE(dpi);
        platform::SetImagePrinterResolution(dpi);
        ASSERT_EQ(Print(kImagePrinterName), 1);
        const std::string png = temp.File("out/rz_print_bill-1.png");
        int width = 0;
        int height = 0;
        const std::vector<unsigned char> gray = LoadGrayPng(png, &width, &height);
        ASSERT_FALSE(gray.empty());
        // Tenths of a millimetre to pixels, rounded to nearest by adding half of 254: at 96 dpi,
        // 1000 gives 96127 / 254 = 378.
        EXPECT_EQ(width, (1000 * dpi + 127) / 254);
        EXPECT_EQ(height, (800 * dpi + 127) / 254);
        std::vector<ScannedCode> codes = ScanGray(gray, width, height);
        // Sorting by type puts CODE-128 before QR-Code, so the indexes below don't depend on the
        // order of scanning.
        std::sort(codes.begin(), codes.end(),
                  [](const ScannedCode& a, const ScannedCode& b) { return a.type < b.type; });
        // Copies are kept only when the variable names a folder, which must already exist.
        if (const char* shots = std::getenv("TAVO_PRINT_SHOTS"))
            std::filesystem::copy_file(png,
                                       std::string(shots) + "/print-waybill-" + std::to_string(dpi) + ".png",
                                       std::filesystem::copy_options::overwrite_existing);
        ASSERT_EQ(codes.size(), 2u);
        EXPECT_EQ(codes[0].type, "CODE-128");
        EXPECT_EQ(codes[0].data, "SO1742");
        EXPECT_EQ(codes[1].type, "QR-Code");
        EXPECT_EQ(codes[1].data, "https://track.example.com/qn.html?gn=SO1742");

        platform::test::RecordPrintJobs(true, dpi);
        ASSERT_EQ(Print(kPdfPrinterName), 1);
        platform::test::RecordPrintJobs(false);
        const std::string pdf = temp.File("out/rz_print_bill.pdf");
        if (const char* shots = std::getenv("TAVO_PRINT_SHOTS"))
            std::filesystem::copy_file(pdf,
                                       std::string(shots) + "/print-waybill-" + std::to_string(dpi) + ".pdf",
                                       std::filesystem::copy_options::overwrite_existing);
        // Rasterising at the PNG's resolution makes the pixels comparable. The quotes keep paths
        // with spaces whole.
        const std::string raster =
            "pdftoppm -r " + std::to_string(dpi) + " -png '" + pdf + "' '" + temp.File("out/pdf") + "'";
        ASSERT_EQ(std::system(raster.c_str()), 0);
        int pdfWidth = 0;
        int pdfHeight = 0;
        const std::vector<unsigned char> pdfGray =
            LoadGrayPng(temp.File("out/pdf-1.png"), &pdfWidth, &pdfHeight);
        ASSERT_FALSE(pdfGray.empty());
        EXPECT_NEAR(pdfWidth, width, 1);
        EXPECT_NEAR(pdfHeight, height, 1);
        std::vector<ScannedCode> pdfCodes = ScanGray(pdfGray, pdfWidth, pdfHeight);
        EXPECT_EQ(pdfCodes.size(), 2u);
        // These codes are not sorted, so each may match either value.
        for (const ScannedCode& code : pdfCodes)
            EXPECT_TRUE(code.data == codes[0].data || code.data == codes[1].data) << code.data;
        // The bar code and the QR symbol stand in the same boxes, within two pixels.
        const int w = std::min(width, pdfWidth);
        const int h = std::min(height, pdfHeight);
        for (const CRect& templateBox : {CRect(50, 460, 650, 620), CRect(700, 460, 950, 710)}) {
            // Division rounds down: at 96 dpi the bar code's left edge of 50 becomes 18 and its
            // right edge of 650 becomes 245.
            CRect region(templateBox.left * dpi / 254, templateBox.top * dpi / 254,
                         templateBox.right * dpi / 254, templateBox.bottom * dpi / 254);
            region.right = std::min<LONG>(region.right, w);
            region.bottom = std::min<LONG>(region.bottom, h);
            const CRect a = InkBox(gray, width, region);
            const CRect b = InkBox(pdfGray, pdfWidth, region);
            // Only the PNG's box needs this check: an empty PDF box has its left at 0, too far
            // from the PNG's to pass the comparison below.
            EXPECT_FALSE(a.IsRectEmpty());
            EXPECT_NEAR(a.left, b.left, 2);
            EXPECT_NEAR(a.top, b.top, 2);
            EXPECT_NEAR(a.right, b.right, 2);
            EXPECT_NEAR(a.bottom, b.bottom, 2);
        }
    }
}

} // namespace
