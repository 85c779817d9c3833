// A stored dispatch bill printed on its own print page to the PDF printer: the paper has the
// page's size, and the title, the truck, the costs, every line and the signature bar are on it.

#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/print/PrinterBinding.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/vdispatch/RZTMSDispatchBillDlg.h"
#include "Tavo/tms/vdispatch/VehicleDispatchCreators.h"
#include "platform/print/Printer.h"
#include "platform/print/Spooler.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

class DispatchBillPrintTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        env.departmentId = "7";
        login->departmentId = "7";
        RegisterVehicleDispatchCreators();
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
    // What a command prints, or empty when it fails.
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

TEST_F(DispatchBillPrintTest, AStoredBillPrintsOnItsOwnPageWithItsLinesAndSignatures)
{
    DialogOpenArgs args;
    args.owner = &host;
    args.width = 1200;
    args.height = 740;
    std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZTMSDispatchDlg", args);
    auto* editor = dynamic_cast<CRZTMSDispatchBillDlg*>(made.get());
    ASSERT_NE(editor, nullptr);
    editor->SetRecordId("6202");
    ASSERT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
    CControlItem* lines = editor->FindItemIn("", CRZTMSDispatchBillDlg::kLines);
    ASSERT_NE(lines, nullptr);
    auto* grid = dynamic_cast<CMyListCtrl*>(lines->window);
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 2; }, 10000));
    // Each line by its consignee and goods, as the service sends them.
    std::vector<std::string> lineTexts;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const CRZTable* line = grid->GetItemData(grid->GetRowId(pos));
        for (const char* field : {"consignee_name", "goods_name"})
            lineTexts.push_back(line->GetValue(field).str());
    }

    const std::filesystem::path out = std::filesystem::path(store.Folder()) / "dispatch-print";
    std::filesystem::create_directories(out);
    ASSERT_TRUE(SetConfigValue("e_order_path", out.string().c_str()));
    (void)WriteBoundPrinter(MakePrinterBindingKey("tms_dispatch", CString()), kPdfPrinterName);
    std::unique_ptr<CControlItem> page(editor->BuildPrintLayout("tms_dispatch", 0));
    ASSERT_NE(page, nullptr);
    // Room on paper for what the bill holds: a time with its seconds, a bill number, a carrier's
    // full name (40 mm at the page's type), and captions of six characters.
    for (const char* field : {"dispatch_time", "number", "carrier_name", "vehicle_number", "vehicle_type",
                              "driver_phone", "suppercargo_phone", "total_fee", "remark"}) {
        const CControlItem* item = page->FindItemSz(field);
        ASSERT_NE(item, nullptr) << field;
        EXPECT_GE(item->value_rc.Width(), 400) << field;
        EXPECT_GE(item->name_rc.Width(), 200) << field;
        EXPECT_LE(item->value_rc.right, 2100 - 80) << field;
    }
    // The cargo columns fill the list's width, the waybill number and the consignee with room
    // for a twelve-character number and a ten-character name at the lines' type.
    const CControlItem* printed = page->FindItemSz(CRZTMSDispatchBillDlg::kLines);
    ASSERT_NE(printed, nullptr);
    int columnsWidth = 0;
    for (const CControlItem* column : printed->GetChildren())
        columnsWidth += column->name_rc.Width();
    EXPECT_LE(columnsWidth, printed->value_rc.Width());
    EXPECT_GE(columnsWidth, printed->value_rc.Width() - static_cast<int>(printed->GetChildren().size()));
    for (const auto& [column, least] : {std::pair{"number", 200}, {"consignee_name", 250}}) {
        const CControlItem* shown = printed->FindItemSz(column);
        ASSERT_NE(shown, nullptr) << column;
        EXPECT_GE(shown->name_rc.Width(), least) << column;
    }
    ASSERT_EQ(editor->PrintForm("tms_dispatch", CString(), page.get(), 1, 1, 0, 0, 0, 0, nullptr, nullptr,
                                CString()),
              1);

    const std::string pdf = (out / "rz_print_bill.pdf").string();
    ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf;
    // 2100 x 1400 tenths of a millimetre: 210 x 140 mm, in points.
    const std::string info = Output("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("595 x 397 pts"), std::string::npos) << info;
    const std::string text = Output("pdftotext -layout '" + pdf + "' -");
    for (const std::string& line : lineTexts)
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    // The PDF's text layer gives some characters as their radicals (人, 用, 车), so the checked
    // texts hold none of them.
    for (const char8_t* shown : {u8"恒通运输", u8"李海涛", u8"13867125501", u8"720", u8"制单", u8"送货"})
        EXPECT_NE(text.find(reinterpret_cast<const char*>(shown)), std::string::npos)
            << reinterpret_cast<const char*>(shown) << "\n"
            << text;
    editor->DestroyWindow();
}

} // namespace
