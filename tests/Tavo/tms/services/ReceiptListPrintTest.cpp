// Printing the receipt list (打印): its own layout of the list when no template is stored, the
// stored template otherwise, the ticked receipts in the order the list shows them, as many copies
// as asked, and a picture of the drawn layout.
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/print/PrintSheetsAcross.h"
#include "Tavo/framework/print/PrinterBinding.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/services/RZTMSShippingOrderReceiptMgSubDlg.h"
#include "platform/base/CodePage.h"
#include "platform/print/Printer.h"
#include "platform/print/Spooler.h"
#include "src/dates/DateTime.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace
{

constexpr int kPrintedReceiptRows = 8;
constexpr const char* kRecordingPrinter = "Receipt Rec";

class ReceiptListPrint : public TmsListPageTest
{
  protected:
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        // The preview belongs to the printing folder, which this one reaches only through the
        // dialog seam: a stand-in keeps what the page hands over and prints as the preview does.
        recorded.emplace_back("CPrintViewDlg");
        RegisterDialogCreator("CPrintViewDlg", [this](const DialogOpenArgs& args) {
            previewType = args.GetField("print_type").str();
            previewTemplate = args.GetField("temp_id").str();
            previewOwner = args.owner;
            auto dialog = std::make_unique<CRecordingEditor>();
            ApplyDialogOpenArgs(*dialog, args);
            return std::unique_ptr<CMyDialog>(std::move(dialog));
        });
        session.departmentTitle = Utf8Text(u8"杭州分公司").c_str();
        session.employeeName = Utf8Text(u8"王芳").c_str();
        theSession = &session;
        platform::test::SetPrinterSource([](std::vector<std::string>& names) {
            names = {kRecordingPrinter};
            return true;
        });
        platform::test::RecordPrintJobs(true, 254);
    }
    void TearDown() override
    {
        platform::test::ClearModalScript();
        platform::test::RecordPrintJobs(false);
        platform::test::SetPrinterSource(nullptr);
        theSession = nullptr;
        TmsListPageTest::TearDown();
    }

    std::unique_ptr<CRZTMSShippingOrderReceiptMgSubDlg> OpenReceiptPage()
    {
        auto page = std::make_unique<CRZTMSShippingOrderReceiptMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                return page->GetMainListControl() != nullptr &&
                       page->GetMainListControl()->GetItemCount() == kPrintedReceiptRows;
            },
            10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // The waybill numbers of the rows at these positions of the list, top to bottom.
    static std::vector<std::string> NumbersAt(CRZReceiptMgSubDlg& page, std::initializer_list<int> positions)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        std::vector<std::string> numbers;
        for (const int pos : positions)
            numbers.push_back(grid->GetItemData(grid->GetRowId(pos))->GetValue("number").str());
        return numbers;
    }
    // Stores a receipt-list template of the department whose title text is the given one.
    void StoreTemplate(const char* id, const char* title)
    {
        const std::string content =
            "<item><type>note</type><name_rc><left>0</left><top>0</top><right>2100</right><bottom>2970</"
            "bottom>"
            "</name_rc><value_rc><left>0</left><top>0</top><right>2100</right><bottom>2970</bottom></"
            "value_rc>"
            "<item><name>title</name><type>text</type><displayname>" +
            std::string(title) +
            "</displayname><name_rc><left>100</left><top>50</top><right>2000</right><bottom>190</bottom></"
            "name_rc>"
            "</item><item><name>receipt_mg_table</name><type>list</type><value_rc><left>100</left><top>200</"
            "top>"
            "<right>2000</right><bottom>2800</bottom></value_rc><item><name>number</name><displayname>NO"
            "</displayname><name_rc><left>0</left><top>0</top><right>900</right><bottom>70</bottom></name_rc>"
            "</item><item><name>consignee_name</name><displayname>TO</displayname><name_rc><left>0</"
            "left><top>0"
            "</top><right>1000</right><bottom>70</bottom></name_rc></item></item></item>";
        CAPPParamItem row;
        row.AddChild("id", id);
        row.AddChild("company_id", DialogEnvironment().GetCompanyId().str());
        row.AddChild("department_id", DialogEnvironment().GetLoginDepartmentId().str());
        row.AddChild("type", "receipt_list");
        row.AddChild("name", "receipts");
        row.AddChild("version", "1");
        row.AddChild("is_used", "1");
        row.AddChild("content", content);
        ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&row));
    }
    // Presses 打印 and, while the preview is open, prints that many copies on the printer as the
    // preview does: the stored template, else the page's own layout, with the page's list.
    void PrintFromPreview(CRZTMSShippingOrderReceiptMgSubDlg& page, int copies,
                          const char* printer = kRecordingPrinter)
    {
        (void)WriteBoundPrinter(MakePrinterBindingKey("receipt_list", CString()), printer);
        platform::test::PushModalAction([&](HWND window) {
            const CString type(previewType.c_str());
            const CString templateId(previewTemplate.c_str());
            std::unique_ptr<CControlItem> layout(IsPositiveIntString(previewTemplate)
                                                     ? page.LoadNoteTemplate(templateId)
                                                     : page.BuildPrintLayout(type, 0));
            ASSERT_TRUE(layout);
            printed = page.PrintForm(type, templateId, layout.get(), copies, 1, 0, 0, 0, 0, nullptr,
                                     page.FindItem(page.m_mainListName), CString());
            static_cast<CDialog*>(CWnd::FromHandle(window))->EndDialog(IDOK);
        });
        page.OnCommandId(0, 1998);
        platform::test::ClearModalScript();
    }
    // The printed texts of a page that are the numbers of the list's rows, top to bottom.
    static std::vector<std::string> PrintedNumbers(const platform::test::PrintedPage& printed,
                                                   const std::vector<std::string>& all)
    {
        std::vector<std::pair<LONG, std::string>> found;
        for (const platform::test::PrintedText& text : printed.texts) {
            if (std::find(all.begin(), all.end(), text.text) != all.end())
                found.emplace_back(text.rect.top, text.text);
        }
        std::stable_sort(found.begin(), found.end());
        std::vector<std::string> numbers;
        for (const auto& entry : found)
            numbers.push_back(entry.second);
        return numbers;
    }
    // The sheets across the page's own layout prints each page of rows on.
    static size_t SheetsAcross(CRZTMSShippingOrderReceiptMgSubDlg& page)
    {
        std::unique_ptr<CControlItem> layout(page.BuildPrintLayout("receipt_list", 0));
        return layout ? std::max<size_t>(SplitSheetsAcross(*layout).size(), 1) : 0;
    }
    static bool Printed(const platform::test::PrintedPage& printed, const std::string& wanted)
    {
        return std::any_of(printed.texts.begin(), printed.texts.end(),
                           [&](const platform::test::PrintedText& text) { return text.text == wanted; });
    }

    CSession session;
    CWnd* previewOwner = nullptr;
    int printed = 0;
    std::string previewType;
    std::string previewTemplate;
};

} // namespace

TEST_F(ReceiptListPrint, TheTickedReceiptsPrintInListOrderWithTheTemplateAndCopies)
{
    const struct {
        const char* name;
        const char* templateId; // stored before the print; empty for none
        const char* title;      // GBK, as printed
        int copies;
    } cases[] = {
        {"own layout", "", "杭州分公司运单信息表", 2},
        {"stored template", "7301", "RECEIPTS BY TEMPLATE", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.templateId[0] != 0)
            StoreTemplate(c.templateId, c.title);
        auto page = OpenReceiptPage();
        CMyListCtrl* grid = page->GetMainListControl();
        const std::vector<std::string> all = NumbersAt(*page, {0, 1, 2, 3, 4, 5, 6, 7});
        // Ticked out of order: the print follows the list.
        for (const int pos : {5, 1, 3})
            grid->SetCheck(grid->GetRowId(pos), 0, 1);
        platform::test::RecordPrintJobs(true, 254);
        PrintFromPreview(*page, c.copies);

        EXPECT_EQ(previewType, "receipt_list");
        EXPECT_EQ(previewTemplate, c.templateId);
        EXPECT_EQ(previewOwner, page.get());
        EXPECT_EQ(printed, 1);
        const auto jobs = platform::test::RecordedPrintJobs();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].printer, kRecordingPrinter);
        EXPECT_TRUE(jobs[0].ended);
        ASSERT_EQ(jobs[0].pages.size(), static_cast<size_t>(c.copies));
        const std::vector<std::string> ticked = {all[1], all[3], all[5]};
        for (const platform::test::PrintedPage& printed : jobs[0].pages) {
            EXPECT_EQ(PrintedNumbers(printed, all), ticked);
            EXPECT_TRUE(Printed(printed, c.title));
        }
        // The list shows what went to paper.
        EXPECT_EQ(grid->GetItemCount(), 3);
        EXPECT_EQ(page->FindItem("show_select_only")->GetValue(), "1");
        page->DestroyWindow();
    }
}

TEST_F(ReceiptListPrint, WithoutTickedRowsTheWholeListPrints)
{
    auto page = OpenReceiptPage();
    const std::vector<std::string> all = NumbersAt(*page, {0, 1, 2, 3, 4, 5, 6, 7});
    PrintFromPreview(*page, 1);
    const auto jobs = platform::test::RecordedPrintJobs();
    ASSERT_EQ(jobs.size(), 1u);
    // One page of rows, on each sheet across; the waybill numbers on the first.
    ASSERT_EQ(jobs[0].pages.size(), SheetsAcross(*page));
    EXPECT_EQ(PrintedNumbers(jobs[0].pages[0], all), all);
    EXPECT_EQ(page->GetMainListControl()->GetItemCount(), kPrintedReceiptRows);
}

// The list as shown has two dozen columns: on paper each cell and each caption holds its whole
// text, the waybill number and the date with its time too.
TEST_F(ReceiptListPrint, EveryPrintedCellHoldsItsWholeText)
{
    auto page = OpenReceiptPage();
    const std::vector<std::string> all = NumbersAt(*page, {0, 1, 2, 3, 4, 5, 6, 7});
    PrintFromPreview(*page, 1);
    const auto jobs = platform::test::RecordedPrintJobs();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), SheetsAcross(*page));
    EXPECT_EQ(PrintedNumbers(jobs[0].pages[0], all), all);
    CMyListCtrl* grid = page->GetMainListControl();
    size_t cells = 0;
    std::string cut;
    for (const platform::test::PrintedPage& paper : jobs[0].pages) {
        for (const platform::test::PrintedText& text : paper.texts) {
            cells += text.text == grid->GetItemTextByName(grid->GetRowId(0), "consignor_name").str() ? 1 : 0;
            if (text.cut)
                cut += " [" + platform::GbkToUtf8String(text.text) + "]";
        }
    }
    EXPECT_GE(cells, 1u);
    EXPECT_TRUE(cut.empty()) << "cut on paper:" << cut;
}

TEST_F(ReceiptListPrint, APageWithoutAWindowLaysOutTheFixedColumnsAcrossThePage)
{
    const struct {
        int landscape;
        int width;
        int height;
    } pages[] = {{0, 2100, 2970}, {1, 2970, 2100}};
    const std::vector<std::string> fixed = {
        "accept_date", "number", "consignor_name", "consignor_contact", "goods_name",    "package_name",
        "piece",       "weight", "volume",         "delivery_type",     "receipt_descr", "consignee_name",
        "remark"};
    const int units[] = {3, 2, 4, 2, 2, 2, 1, 1, 1, 2, 3, 4, 4};
    CRZTMSShippingOrderReceiptMgSubDlg designerPage;
    for (const auto& p : pages) {
        SCOPED_TRACE(p.landscape);
        std::unique_ptr<CControlItem> root(designerPage.BuildPrintLayout("receipt_list", p.landscape));
        ASSERT_TRUE(root);
        EXPECT_EQ(root->name, CString("SHIPPING_ORDER"));
        EXPECT_EQ(root->value_rc, CRect(0, 0, p.width, p.height));
        EXPECT_EQ(root->FindItemSz("title")->displayname, CString("杭州分公司运单信息表"));
        CControlItem* table = root->FindItemSz("receipt_mg_table");
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->value_rc, CRect(100, 190, p.width - 100, p.height - 70));
        std::vector<std::string> names;
        int total = 0;
        for (const CControlItem* column : table->GetChildren()) {
            names.push_back(column->name.str());
            total += column->name_rc.Width();
        }
        EXPECT_EQ(names, fixed);
        // The columns keep their shares and fill the table.
        EXPECT_EQ(total, p.width - 200);
        const int unit = (p.width - 200) / 31;
        for (size_t i = 0; i + 1 < names.size(); ++i)
            EXPECT_EQ(table->GetChild(static_cast<int>(i))->name_rc.Width(),
                      units[i] * unit * (p.width - 200) / (31 * unit))
                << names[i];
        const CControlItem* lister = root->FindItemSz("lister");
        ASSERT_NE(lister, nullptr);
        EXPECT_EQ(lister->value, CString(Utf8Text(u8"王芳").c_str()));
        EXPECT_EQ(lister->value_rc, CRect(280, p.height - 70, 505, p.height));
        const CControlItem* date = root->FindItemSz("print_date");
        ASSERT_NE(date, nullptr);
        EXPECT_EQ(date->value, CString(GetTodayString().c_str()));
        EXPECT_EQ(date->value_rc, CRect(p.width - 325, p.height - 70, p.width - 100, p.height));
    }
}

TEST_F(ReceiptListPrint, TheOwnLayoutTakesTheListsColumnsAsShownAndIsDrawnAsAPage)
{
    auto page = OpenReceiptPage();
    CMyListCtrl* grid = page->GetMainListControl();
    std::vector<std::string> shown;
    std::vector<std::string> captions;
    for (int index = grid->GetSeqColumnIndex() + 1; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        if (column->m_item != nullptr && column->Width() > 0) {
            shown.push_back(column->m_item->name.str());
            captions.push_back(column->m_item->displayname.str());
        }
    }
    std::unique_ptr<CControlItem> root(page->BuildPrintLayout("receipt_list", 1));
    ASSERT_TRUE(root);
    const CControlItem* table = root->FindItemSz("receipt_mg_table");
    ASSERT_NE(table, nullptr);
    std::vector<std::string> printed;
    int total = 0;
    for (const CControlItem* column : table->GetChildren()) {
        printed.push_back(column->name.str());
        // The first sheet across fills the table: the columns on every sheet and on the first.
        const CString sheet = column->GetAttribute(kPrintSheetAcrossAttribute);
        if (sheet.IsEmpty() || sheet == "1")
            total += column->name_rc.Width();
    }
    EXPECT_EQ(printed, shown);
    EXPECT_EQ(total, 2970 - 200);

    // Too many columns for one sheet even at the smallest size: the page of rows prints on sheets
    // across, and each shown column's caption on one of them, in the list's order (sheet by
    // sheet, left to right), the rows' numbers on every sheet.
    PrintFromPreview(*page, 1);
    {
        const auto jobs = platform::test::RecordedPrintJobs();
        ASSERT_EQ(jobs.size(), 1u);
        const std::vector<platform::test::PrintedPage>& sheets = jobs[0].pages;
        ASSERT_GE(sheets.size(), 2u);
        EXPECT_EQ(sheets.size(), SheetsAcross(*page));
        std::vector<std::pair<size_t, LONG>> places;
        std::string lost;
        for (const std::string& caption : captions) {
            std::pair<size_t, LONG> place{sheets.size(), 0};
            for (size_t at = 0; at < sheets.size() && place.first == sheets.size(); ++at) {
                for (const platform::test::PrintedText& text : sheets[at].texts) {
                    if (text.text == caption) {
                        place = {at, text.rect.left};
                        break;
                    }
                }
            }
            if (place.first == sheets.size())
                lost += " [" + platform::GbkToUtf8String(caption) + "]";
            places.push_back(place);
        }
        EXPECT_TRUE(lost.empty()) << "shown columns on no sheet:" << lost;
        EXPECT_TRUE(std::is_sorted(places.begin(), places.end())) << "the columns print out of their order";
        for (const platform::test::PrintedPage& sheet : sheets)
            EXPECT_TRUE(Printed(sheet, captions.front())) << "a sheet without the rows' numbers";
        EXPECT_TRUE(Printed(sheets.back(), captions.back()));
    }

    // The list is far wider on screen than an upright page: even asked upright, it goes across
    // the page and tells the printer so.
    std::unique_ptr<CControlItem> upright(page->BuildPrintLayout("receipt_list", 0));
    ASSERT_TRUE(upright);
    EXPECT_EQ(upright->value_rc, CRect(0, 0, 2970, 2100));
    EXPECT_NE(upright->fmt & 0x800000u, 0u);
    EXPECT_EQ(upright->FindItemSz("receipt_mg_table")->value_rc, CRect(100, 190, 2870, 2030));

    // Printed on the image printer, the page as paper gets it: the title, the ruled rows and the
    // bottom bar.
    platform::test::RecordPrintJobs(false);
    platform::test::SetPrinterSource([](std::vector<std::string>& names) {
        names = {kRecordingPrinter, kImagePrinterName};
        return true;
    });
    platform::SetImagePrinterResolution(127);
    const std::filesystem::path out = std::filesystem::path(store.Folder()) / "out";
    std::filesystem::create_directories(out);
    ASSERT_TRUE(SetConfigValue("e_order_path", out.string().c_str()));
    PrintFromPreview(*page, 1, kImagePrinterName);
    std::string written;
    for (const auto& entry : std::filesystem::directory_iterator(out))
        if (entry.path().extension() == ".png")
            written = entry.path().string();
    ASSERT_FALSE(written.empty());
    const platform::test::Snapshot paper = platform::test::LoadPng(written.c_str());
    EXPECT_EQ(paper.width, 2970 * 127 / 254); // A4 across: the wide list is printed landscape
    EXPECT_GT(paper.CountDifferent(CRect(0, 0, paper.width, paper.height), RGB(255, 255, 255)), 5000);
    const char* shots = std::getenv("TAVO_SHOT_DIR");
    if (shots != nullptr)
        std::filesystem::copy_file(written, std::filesystem::path(shots) / "receipt_list_print.png",
                                   std::filesystem::copy_options::overwrite_existing);
}
