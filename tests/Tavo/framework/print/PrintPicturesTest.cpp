// The pictures of a print template decoded once, at the size they print, however often its
// pages are drawn, and pages beyond what can be drawn in a bounded time and memory (a picture
// beyond the pictures' limit too) refused with their template named.

#include "Tavo/framework/print/PrintPictures.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/print/PrintTemplateLimits.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/base/CodePage.h"
#include "platform/gdi/Jpeg.h"
#include "platform/print/Printer.h"
#include "platform/print/Spooler.h"
#include "platform/testing/TestSeams.h"
#include "src/crypto/Base64.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"
#include "tests/harness/XmlRect.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{

class PicturesEnvironment : public TestEnvironment
{
  public:
    CString GetCompanyId() const override { return "1001"; }
};

// A JPEG of one colour.
std::string Jpeg(int width, int height, BYTE r, BYTE g, BYTE b)
{
    std::vector<BYTE> rgb(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0; i < rgb.size(); i += 3) {
        rgb[i] = r;
        rgb[i + 1] = g;
        rgb[i + 2] = b;
    }
    std::vector<BYTE> jpeg;
    EXPECT_TRUE(platform::EncodeJpeg(rgb.data(), width, height, width * 3, 90, jpeg));
    return std::string(jpeg.begin(), jpeg.end());
}

BYTE Shade(int i)
{
    return static_cast<BYTE>(20 + i * 5);
}

// A template page (width x height template units) of eight pictures a row, 120 x 110 units
// each, picture i of its own shade of red.
std::string PicturePage(int pictures, int width, int height, int pictureSide = 160)
{
    std::string items;
    for (int i = 0; i < pictures; ++i) {
        const int left = 10 + (i % 8) * 120;
        const int top = 10 + (i / 8) * 110;
        items += "<item><name>picture" + std::to_string(i) + "</name><type>jpg</type>" +
                 XmlRect("value_rc", left, top, left + 110, top + 100) + "<value>" +
                 Base64Encode(Jpeg(pictureSide, pictureSide, Shade(i), 40, 60)) + "</value></item>";
    }
    return "<item><type>table</type>" + XmlRect("value_rc", 0, 0, width, height) + items + "</item>";
}

class PrintPicturesTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        InstallDialogEnvironment(&pictures);
        theTableContainer.Clear();
        theTableContainer.LoadDefinitions();
        ASSERT_TRUE(theLogisticsDB.Open(temp.File("tavo.db").c_str()));
        ASSERT_EQ(theLogisticsDB.MigrateLocalTables(), 0);
        platform::test::SetPrinterSource([](std::vector<std::string>& names) {
            names = {"Office Laser"};
            return true;
        });
        platform::test::RecordPrintJobs(true, 96);
        ASSERT_TRUE(SetDefaultPrinter("Office Laser"));
        print_pictures::Forget();
    }
    void TearDown() override
    {
        platform::test::ClearModalScript();
        platform::test::RecordPrintJobs(false);
        platform::test::SetPrinterSource(nullptr);
        theLogisticsDB.Close();
        print_pictures::Forget();
        platform::SetJpegPixelLimit(0);
        DialogTestBase::TearDown();
    }
    void StoreTemplate(const char* id, const std::string& content)
    {
        CAPPParamItem row;
        row.AddChild("id", id);
        row.AddChild("company_id", "1001");
        row.AddChild("department_id", "12");
        row.AddChild("type", "s_order");
        row.AddChild("name", platform::GbkToUtf8String("运单模板") + id);
        row.AddChild("version", "1");
        row.AddChild("is_used", "1");
        row.AddChild("content", content);
        ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&row));
    }
    // The warnings shown meanwhile, each answered.
    void AnswerWarnings()
    {
        platform::test::ClearModalScript();
        for (int i = 0; i < 4; ++i)
            platform::test::PushModalAction([this](HWND box) {
                if (auto* warning = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                    warnings.push_back(warning->m_text.str());
                static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
            });
    }
    // The bill of forty pictures printed in `copies` copies: one job of a page a copy, each
    // picture decoded once for all of them.
    void PrintDecodingEachPictureOnce(const char* id, int copies)
    {
        const uint64_t before = print_pictures::Decodes();
        ASSERT_EQ(dialog.PrintBill("s_order", id, copies, ""), 1);
        const auto jobs = platform::test::RecordedPrintJobs();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].pages.size(), static_cast<size_t>(copies));
        EXPECT_EQ(print_pictures::Decodes() - before, 40u);
    }

    PicturesEnvironment pictures;
    TempDir temp;
    CMyDialog dialog{kTestTemplate, nullptr};
    std::vector<std::string> warnings;
};

} // namespace

TEST_F(PrintPicturesTest, FortyPicturesPrintedAndDrawnAgainAreEachDecodedOnce)
{
    const std::string content = PicturePage(40, 1000, 600);
    StoreTemplate("51", content);
    const uint64_t before = print_pictures::Decodes();
    // Two copies: the page twice, each picture on both.
    ASSERT_NO_FATAL_FAILURE(PrintDecodingEachPictureOnce("51", 2));
    // And drawn once more as a picture of the page: nothing is decoded again, and every picture
    // shows in its place in its own shade.
    const std::string path = temp.File("page.jpg");
    ASSERT_EQ(dialog.RenderNoteToJpeg(content.c_str(), path.c_str()), 1);
    EXPECT_EQ(print_pictures::Decodes() - before, 40u);
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<BYTE> rgb;
    int width = 0;
    int height = 0;
    ASSERT_TRUE(
        platform::DecodeJpeg(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), rgb, width, height));
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        const int x = (10 + (i % 8) * 120 + 55) * 96 / 254;
        const int y = (10 + (i / 8) * 110 + 50) * 96 / 254;
        const size_t at = (static_cast<size_t>(y) * width + x) * 3;
        ASSERT_LT(at + 2, rgb.size());
        EXPECT_NEAR(rgb[at], Shade(i), 12);
        EXPECT_NEAR(rgb[at + 1], 40, 12);
    }
}

TEST_F(PrintPicturesTest, APageBeyondItsBoundsIsRefusedNamingItsTemplate)
{
    // 363 bytes of template asking for a 2 m square page, inside the clamp of every side.
    const std::string square = "<item><type>table</type>" + XmlRect("value_rc", 0, 0, 20000, 20000) +
                               "<item><name>title</name><type>text</type></item></item>";
    std::string manyTexts = "<item><type>table</type>" + XmlRect("value_rc", 0, 0, 1000, 600);
    for (int i = 0; i <= kMaxPageElements; ++i)
        manyTexts += "<item><name>t" + std::to_string(i) + "</name><type>text</type>" +
                     XmlRect("name_rc", 0, 0, 100, 20) + "</item>";
    manyTexts += "</item>";
    struct Case {
        const char* id;
        const std::string* content;
        const char* reason;
    };
    // A picture larger than the pictures' limit (here 1 megapixel) is named with its size.
    platform::SetJpegPixelLimit(1000000);
    const std::string largePicture = PicturePage(1, 1000, 600, 1200);
    // A PNG whose header claims 65536 x 65536 pixels: 2^32 of them, none in 32 bits.
    const char kHugePng[] = "\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x01\x00\x00\x00\x01\x00\x00\x08\x02"
                            "\x00\x00\x00\xe3\xe6\xa7\xb4\x00\x00\x00\x08IDAT\x78\x9c\x03\x00\x00\x00"
                            "\x00\x01\x48\x06\x89\xd2\x00\x00\x00\x00IEND\xae\x42\x60\x82";
    const std::string hugePicture =
        "<item><type>table</type>" + XmlRect("value_rc", 0, 0, 1000, 600) +
        "<item><name>picture0</name><type>png</type>" + XmlRect("value_rc", 10, 10, 120, 110) + "<value>" +
        Base64Encode(std::string(kHugePng, sizeof kHugePng - 1)) + "</value></item></item>";
    const Case cases[] = {
        {"52", &square, "纸张2000×2000毫米，大于A0"},
        {"53", &manyTexts, "有1001个元素，多于1000个"},
        {"54", &largePicture, "图片“picture0”有1200×1200像素，多于1百万像素"},
        {"56", &hugePicture, "图片“picture0”有65536×65536像素，多于1百万像素"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        StoreTemplate(c.id, *c.content);
        warnings.clear();
        AnswerWarnings();
        EXPECT_EQ(dialog.PrintBill("s_order", c.id, 1, ""), 0);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0], std::string("打印模板“运单模板") + c.id + "”超出可打印的范围（" + c.reason +
                                   "），未打印！");
        // The picture of such a page is not made either.
        EXPECT_EQ(dialog.RenderNoteToJpeg(c.content->c_str(), temp.File("refused.jpg").c_str()), 0);
    }
    EXPECT_TRUE(platform::test::RecordedPrintJobs().empty());
    // An A0 page is within the bounds and prints.
    StoreTemplate("55", "<item><type>table</type>" + XmlRect("value_rc", 0, 0, 8410, 11890) +
                            "<item><name>title</name><type>text</type></item></item>");
    warnings.clear();
    AnswerWarnings();
    EXPECT_EQ(dialog.PrintBill("s_order", "55", 1, ""), 1);
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(platform::test::RecordedPrintJobs().size(), 1u);
}

TEST_F(PrintPicturesTest, FortyLargePicturesAreEachDecodedOncePerJobAtTheSizeTheyPrint)
{
    // Forty distinct pictures of 1300 x 1300 pixels: more in all than the pictures kept may hold
    // at their own size, a 41 x 37 pixel box each at the printer's 96 dots an inch.
    const std::string content = PicturePage(40, 1000, 600, 1300);
    StoreTemplate("56", content);
    const uint64_t pixelsBefore = platform::DecodedJpegPixels();
    // Three copies: the page three times, each picture on every one.
    ASSERT_NO_FATAL_FAILURE(PrintDecodingEachPictureOnce("56", 3));
    // Each was decoded at an eighth of its sides, the smallest scale that covers its box, and
    // is kept at the size of its box (its sides rounded up to 16 pixels).
    EXPECT_LE(platform::DecodedJpegPixels() - pixelsBefore, 40u * 163 * 163);
    EXPECT_LE(print_pictures::KeptPixels(), 40u * 48 * 48);
}
