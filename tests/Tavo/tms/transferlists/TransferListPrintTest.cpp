// The transfer list printed on the PDF printer, upright and across the page: the paper follows
// the layout's orientation, and every order of the list is on it.

#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/framework/print/PrinterBinding.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/transferlists/RZTMSTransferOrderMgSubDlg.h"
#include "platform/print/Printer.h"
#include "platform/print/Spooler.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace
{

class TransferListPrintTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        login->departmentTitle = Utf8Text(u8"杭州分公司").c_str();
        platform::test::SetPrinterSource([](std::vector<std::string>& names) {
            names = {kPdfPrinterName};
            return true;
        });
    }
    void TearDown() override
    {
        platform::test::SetPrinterSource(nullptr);
        TOrderPageTest::TearDown();
    }
    // The text a command prints, or empty when it fails.
    static std::string Output(const std::string& command)
    {
        std::string text;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr)
            return text;
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe) != nullptr)
            text += buffer;
        (void)pclose(pipe);
        return text;
    }
};

TEST_F(TransferListPrintTest, BothOrientationsPrintToAPdfOfThatShapeWithEveryOrder)
{
    auto page = std::make_unique<CRZTMSTransferOrderMgSubDlg>(&host);
    ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
    page->MoveWindow(0, 0, 1500, 640);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == 6; },
        10000));
    CMyListCtrl* grid = page->GetMainListControl();
    // The orders by their acceptance times: the designer's narrow number column holds only the
    // start of each number on upright paper.
    std::vector<std::string> numbers;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos)
        numbers.push_back(grid->GetItemData(grid->GetRowId(pos))->GetValue("accept_date").str());
    (void)WriteBoundPrinter(MakePrinterBindingKey("transfer_order_list", CString()), kPdfPrinterName);

    const struct {
        int landscape;
        const char* size; // as pdfinfo reports the paper, in points
    } pages[] = {{0, "595 x 842 pts"}, {1, "842 x 595 pts"}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.landscape);
        const std::filesystem::path out =
            std::filesystem::path(store.Folder()) / ("out" + std::to_string(p.landscape));
        std::filesystem::create_directories(out);
        ASSERT_TRUE(SetConfigValue("e_order_path", out.string().c_str()));
        // The designer's fixed columns, filled from the page's list.
        CRZTMSTransferOrderMgSubDlg designer;
        std::unique_ptr<CControlItem> layout(designer.BuildPrintLayout("transfer_order_list", p.landscape));
        ASSERT_TRUE(layout);
        ASSERT_EQ(page->PrintForm("transfer_order_list", CString(), layout.get(), 1, 1, 0, 0, 0, 0, nullptr,
                                  page->FindItem(page->m_mainListName), CString()),
                  1);
        const std::string pdf = (out / "rz_print_bill.pdf").string();
        ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf;
        const std::string info = Output("pdfinfo '" + pdf + "'");
        EXPECT_NE(info.find(p.size), std::string::npos) << info;
        const std::string text = Output("pdftotext -layout '" + pdf + "' -");
        for (const std::string& number : numbers)
            EXPECT_NE(text.find(number), std::string::npos) << number << "\n" << text;
        EXPECT_NE(text.find(reinterpret_cast<const char*>(u8"杭州分公司中转信息表")), std::string::npos)
            << text;
    }
}

} // namespace
