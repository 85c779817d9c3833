// The preview page: laid out once for the bound printer, every page the very pixels that printer
// gets, as many pages as the print, stepped through forward and back; a WMS document's print
// reported only when it printed.

#include "PreviewFixture.h"
#include "tests/Tavo/core/DialogClientHarness.h"
#include "tests/Tavo/core/ProgramDone.h"

#include <cstdlib>
#include <filesystem>
#include <map>

namespace
{

using platform::test::Snapshot;

// Counts the pixels whose colour differs, or gives -1 when the sizes differ, so a caller expecting
// 0 fails on a wrong size as well as on wrong ink. Checking the size first also keeps the shared
// index below inside both buffers.
int DifferentPixels(const Snapshot& a, const Snapshot& b)
{
    if (a.width != b.width || a.height != b.height)
        return -1;
    int different = 0;
    // The mask keeps the low 24 bits, the colour, so two pixels that differ in alpha alone count
    // as equal: 0xFF102030 matches 0x00102030.
    for (size_t i = 0; i < a.argb.size(); ++i)
        different += (a.argb[i] & 0xFFFFFF) != (b.argb[i] & 0xFFFFFF) ? 1 : 0;
    return different;
}

class PrintViewSubDlgTest : public PreviewFixture
{
};

} // namespace

TEST_F(PrintViewSubDlgTest, EveryPageIsThePrintedPageAndTheCountIsThePrintsAndThePdfs)
{
    MakeGrid(30);
    CPrintViewSubDlg& view = OpenPage();
    ASSERT_EQ(view.GetPageCount(), 3);
    // Shown at screen size: 210 x 148 mm at 96 dots per inch.
    EXPECT_EQ(view.GetInitialWidth(), 793);
    // At 25.4 mm to the inch, 148 x 96 / 25.4 is 559.4 and 210 x 96 / 25.4 is 793.7; both expected
    // sizes drop the fraction rather than round it.
    EXPECT_EQ(view.GetInitialHeight(), 559);

    // One call prints the whole document, so all three image files must be there before the loop
    // starts to read them. The view itself still has to stand on page 1 afterwards.
    view.PrintViewPage(1, 1);
    for (int number = 1; number <= 3; ++number) {
        // The view already stands on page 1, so only pages 2 and 3 need a step; stepping on the
        // first pass too would compare page 2 with the first file.
        if (number > 1) {
            ASSERT_TRUE(view.NextPage());
        }
        EXPECT_EQ(view.GetCurrentPage(), number);
        const Snapshot shown = platform::test::RenderDC(view.GetPageImageDC());
        const std::string png = temp.File("out/rz_print_bill-" + std::to_string(number) + ".png");
        const Snapshot printed = platform::test::LoadPng(png.c_str());
        // 210 mm come out as 2100 pixels, ten to the millimetre, which is 254 dots per inch.
        ASSERT_EQ(printed.width, 2100) << png;
        EXPECT_EQ(printed.height, 1480);
        EXPECT_EQ(DifferentPixels(shown, printed), 0) << "page " << number;
        if (const char* shots = std::getenv("TAVO_PRINT_SHOTS"))
            shown.SavePng((std::string(shots) + "/preview-page-" + std::to_string(number) + ".png").c_str());
    }
    EXPECT_FALSE(std::filesystem::exists(temp.File("out/rz_print_bill-4.png")));

    // The same document to a PDF: as many pages.
    ASSERT_EQ(theLogisticsDB.SetLocalPrinter("1001", "12", kGoodsPrintType, "0", kPdfPrinterName), 0);
    // The view was opened while another printer was bound, so this print has to follow the binding
    // just stored.
    view.PrintViewPage(1, 1);
    // The PDF is turned into one image per page, so its pages can be counted by file name:
    // pdf-3.png must exist and pdf-4.png must not. This needs pdftoppm on the machine's path;
    // without it the command returns non-zero and the test stops here.
    const std::string raster =
        "pdftoppm -r 254 -png '" + temp.File("out/rz_print_bill.pdf") + "' '" + temp.File("out/pdf") + "'";
    ASSERT_EQ(std::system(raster.c_str()), 0);
    EXPECT_TRUE(std::filesystem::exists(temp.File("out/pdf-3.png")));
    EXPECT_FALSE(std::filesystem::exists(temp.File("out/pdf-4.png")));
}

TEST_F(PrintViewSubDlgTest, StepsBetweenTheFirstAndTheLastPage)
{
    MakeGrid(30);
    CPrintViewSubDlg& view = OpenPage();
    ASSERT_EQ(view.GetPageCount(), 3);
    // A refused step returns false and must leave the page number alone: from page 1 exactly two
    // forward steps succeed, and the refused third one leaves the view on page 3.
    EXPECT_FALSE(view.PrevPage());
    EXPECT_TRUE(view.NextPage());
    EXPECT_TRUE(view.NextPage());
    EXPECT_FALSE(view.NextPage());
    EXPECT_EQ(view.GetCurrentPage(), 3);
    EXPECT_TRUE(view.PrevPage());
    EXPECT_EQ(view.GetCurrentPage(), 2);
    // The window shows the page, scaled: the title's ink in its top band.
    view.MoveWindow(0, 0, view.GetInitialWidth(), view.GetInitialHeight(), TRUE);
    view.ShowWindow(SW_SHOW);
    const Snapshot window = platform::test::RenderWindow(view.GetSafeHwnd());
    EXPECT_EQ(window.width, 793);
    EXPECT_GT(window.CountDifferent(RECT{30, 30, 760, 100}, RGB(255, 255, 255)), 100);
}

TEST_F(PrintViewSubDlgTest, AShortDocumentIsOnePage)
{
    MakeGrid(3);
    CPrintViewSubDlg& view = OpenPage();
    EXPECT_EQ(view.GetPageCount(), 1);
    EXPECT_FALSE(view.NextPage());
    EXPECT_FALSE(view.PrevPage());
    EXPECT_EQ(view.GetCurrentPage(), 1);
}

TEST_F(PrintViewSubDlgTest, WithoutAnOpenerThereIsNothingToPrint)
{
    // Built by hand so that m_ownerDlg stays unset. Create must still succeed, with no template, a
    // page count of 1 rather than 0, and a print call that writes no file.
    page = std::make_unique<CPrintViewSubDlg>(&host);
    page->m_printType = kGoodsPrintType;
    ASSERT_TRUE(page->Create(kChildPageTemplateId, &host));
    EXPECT_EQ(page->GetTemplate(), nullptr);
    EXPECT_EQ(page->GetPageCount(), 1);
    page->PrintViewPage(1, 1);
    EXPECT_FALSE(std::filesystem::exists(temp.File("out/rz_print_bill-1.png")));
}

// One print and whether it must be counted. The name becomes part of the test's name;
// outputWritable set to false makes the print itself fail.
struct CountCase {
    const char* name;
    const char* printType;
    const char* id;
    bool outputWritable;
    bool reported;
};

// The refused rows each break one condition: a type that is not counted, a print that fails, an
// empty id, and an id with a character that is no digit. The others stay valid, so "42" is refused
// once for its type and once for the failed print.
const CountCase kCountCases[] = {
    {"OutOrderPrinted", "wms_out_order", "72001", true, true},
    {"InOrderPrinted", "wms_in_order", "71001", true, true},
    {"ShippingOrderNeverCounted", "wms_shipping_order", "42", true, false},
    {"FailedPrintNoCount", "wms_out_order", "42", false, false},
    {"RecordWithoutIdNoCount", "wms_out_order", "", true, false},
    {"IdNotANumberNoCount", "wms_out_order", "42;1", true, false},
};

class PrintCountTest : public PreviewFixture, public ::testing::WithParamInterface<CountCase>
{
};

TEST_P(PrintCountTest, IsReportedOnlyForAPrintedWmsDocumentWithAnId)
{
    // The fake service is declared before the client, so the client is destroyed first at the end
    // of the scope.
    const CountCase& c = GetParam();
    // The count goes over the real client to the service, which keeps it.
    FakeService fake;
    CRZAPIClient client;
    WatchedClient watchedClient{client};
    DialogMapTargets targets;
    StartClientOnFake(client, fake, targets);
    env.client = &client;
    MakeGrid(3);
    ASSERT_EQ(theLogisticsDB.SetLocalPrinter("1001", "12", c.printType, "0", kImagePrinterName), 0);
    CPrintViewSubDlg& view = OpenPage(c.printType, c.id);
    // The path is changed only after the page is open, so it is the print that fails and not the
    // opening of the preview.
    if (!c.outputWritable) {
        // The output folder is a file: no page can be written, the print fails.
        const std::string blocked = temp.File("blocked");
        std::fclose(std::fopen(blocked.c_str(), "w"));
        ASSERT_TRUE(SetConfigValue("e_order_path", blocked.c_str()));
    }
    // The report is judged by the difference from here, so posts made while the page was opened do
    // not count.
    const int posts = env.posts;
    view.PrintViewPage(1, 1);
    EXPECT_EQ(env.posts - posts, c.reported ? 1 : 0);
    if (c.reported) {
        EXPECT_EQ(env.lastPostApi, "/api/setWMSOrderPrintCount");
        // The closing quote is part of the searched text, so a longer id that merely starts with
        // the expected one does not match.
        EXPECT_NE(env.lastPostParams.find(std::string("\"id\":\"") + c.id + "\""), std::string::npos)
            << env.lastPostParams;
        EXPECT_NE(env.lastPostParams.find(std::string("\"print_type\":\"") + c.printType + "\""),
                  std::string::npos);
        (void)platform::test::PumpUntil([&] { return !fake.PrintCounts().empty(); }, 10000);
    }
    EXPECT_TRUE(WaitUntilDone());
    // The key joins path, id and type, as in "/api/setWMSOrderPrintCount|72001|wms_out_order", and
    // the value is how often it was counted. Comparing whole maps catches a second count and a
    // count under another key; a print that is not reported must leave the map empty.
    const std::map<std::string, int> expected =
        c.reported ? std::map<std::string, int>{{std::string("/api/setWMSOrderPrintCount|") + c.id + "|" +
                                                     c.printType,
                                                 1}}
                   : std::map<std::string, int>{};
    EXPECT_EQ(fake.PrintCounts(), expected);
    // Stopped while the fake service and the reply targets still exist; the pointer in env is then
    // cleared because the client is local to this test.
    client.Stop();
    env.client = nullptr;
}

// GoogleTest accepts only letters, digits and underscores in these names and needs each to be
// unique, which the names in the table must respect.
INSTANTIATE_TEST_SUITE_P(Cases, PrintCountTest, ::testing::ValuesIn(kCountCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintViewSubDlgTest, AStoredWmsTemplateBindsItsFieldsToTheOrderRecord)
{
    // All elements share one rectangle, since this test looks them up by name and never checks
    // their place.
    auto element = [](const char* name) {
        return std::string("<item><type>edit</type><name>") + name +
               "</name><value_rc><left>100</left><top>100</top><right>600</right><bottom>180</bottom></"
               "value_rc>"
               "</item>";
    };
    CAPPParamItem item;
    item.AddChild("id", "88");
    item.AddChild("company_id", "1001");
    item.AddChild("department_id", "12");
    item.AddChild("type", "wms_shipping_order");
    item.AddChild("name", "out");
    item.AddChild("version", "1");
    item.AddChild("is_used", "1");
    // The elements are nested inside the table's item, before its closing tag, which makes them
    // children of the layout searched below. The table covers 2100 x 1480, the page in tenths of a
    // millimetre.
    item.AddChild("content", "<item><type>table</type><name>WMS</name><value_rc><left>0</left><top>0</top>"
                             "<right>2100</right><bottom>1480</bottom></value_rc>" +
                                 element("number") + element("op_date") + element("po_number") + "</item>");
    ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&item));
    ASSERT_EQ(theLogisticsDB.SetLocalPrinter("1001", "12", "wms_shipping_order", "0", kImagePrinterName), 0);
    // The owner, form, type and template id are set before Create, because the layout is read
    // straight after it with no further call to load one.
    page = std::make_unique<CPrintViewSubDlg>(&host);
    page->m_ownerDlg = &opener;
    page->m_formItem = &form;
    page->m_printType = "wms_shipping_order";
    page->m_templateId = "88";
    ASSERT_TRUE(page->Create(kChildPageTemplateId, &host));
    CControlItem* layout = page->GetTemplate();
    ASSERT_NE(layout, nullptr);
    EXPECT_NE(layout->FindItemSz("note_number"), nullptr);
    EXPECT_NE(layout->FindItemSz("op_time"), nullptr);
    EXPECT_NE(layout->FindItemSz("order_number"), nullptr);
    // The stored names number, op_date and po_number must come back as note_number, op_time and
    // order_number. This line shows that a field is renamed, not added a second time under the new
    // name.
    EXPECT_EQ(layout->FindItemSz("number"), nullptr);
    // The stored template, not the opener's own layout.
    EXPECT_EQ(opener.layoutsBuilt, 0);
    // A shipping order's prints are not counted.
    page->PrintViewPage(1, 1);
    EXPECT_EQ(env.posts, 0);
}
