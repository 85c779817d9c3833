// The preview dialog opened from a dialog's preview entry: its page bar, navigation, and a
// printer set-up changed in its bar stored for this machine and then used by the form printer.

#include "PreviewFixture.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/print/PrinterEnum.h"
#include "Tavo/print/PrintCreators.h"
#include "Tavo/print/PrintViewDlg.h"
#include "platform/controls/ComboBox.h"
#include "src/text/Utf8Literal.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace
{

class PrintViewDlgTest : public PreviewFixture
{
  protected:
    void SetUp() override
    {
        PreviewFixture::SetUp();
        // The printer choice is a combo: the window maker that makes the program's combos.
        testWindows.makeControls = &CreateComboTestControls;
        RegisterPrintCreators();
        StartPrinterEnum();
    }
    void TearDown() override
    {
        StopPrinterEnum();
        platform::test::ClearModalScript();
        PreviewFixture::TearDown();
    }

    // Runs the preview entry of the opener; the action sees the open preview.
    void Preview(const std::function<void(CPrintViewDlg&)>& action)
    {
        bool seen = false;
        platform::test::PushModalAction([&](HWND window) {
            auto* preview = dynamic_cast<CPrintViewDlg*>(CWnd::FromHandle(window));
            ASSERT_NE(preview, nullptr);
            seen = true;
            action(*preview);
            preview->EndDialog(IDOK);
        });
        opener.m_mainListName = "goods";
        opener.PrintPreview(kGoodsPrintType, "");
        EXPECT_TRUE(seen);
    }

    static CString Text(CPrintViewDlg& preview, const char* name)
    {
        CControlItem* item = preview.FindItem(name);
        return item != nullptr ? CString(item->value) : CString("<none>");
    }
};

} // namespace

TEST_F(PrintViewDlgTest, ShowsThePagesAndStepsThroughThem)
{
    MakeGrid(30);
    Preview([&](CPrintViewDlg& preview) {
        EXPECT_EQ(Text(preview, "pages"), Utf8(u8"共 3 页"));
        EXPECT_EQ(Text(preview, "page"), Utf8(u8"第 1 页"));
        preview.OnCommandId(0, 1401);
        EXPECT_EQ(Text(preview, "page"), Utf8(u8"第 2 页"));
        preview.OnCommandId(0, 1401);
        preview.OnCommandId(0, 1401);
        EXPECT_EQ(Text(preview, "page"), Utf8(u8"第 3 页"));
        preview.OnCommandId(0, 1400);
        EXPECT_EQ(Text(preview, "page"), Utf8(u8"第 2 页"));
        const platform::test::Snapshot shot = platform::test::RenderWindow(preview.GetSafeHwnd());
        if (const char* shots = std::getenv("TAVO_PRINT_SHOTS"))
            shot.SavePng((std::string(shots) + "/preview-dialog.png").c_str());
        // The page sits white on the dialog's blue-grey, below the page bar.
        EXPECT_EQ(shot.Pixel(5, 200), RGB(174, 198, 208));
        EXPECT_GT(shot.CountDifferent(RECT{20, 40, 1180, 700}, RGB(174, 198, 208)), 100000);
    });
}

TEST_F(PrintViewDlgTest, AChangedOffsetIsStoredAndTheFormPrinterUsesIt)
{
    MakeGrid(3);
    Preview([&](CPrintViewDlg& preview) {
        preview.SetItemValue(kGoodsPrintType, "horizontal", "1.5");
        preview.SetItemValue(kGoodsPrintType, "vertical", "-0.5");
        preview.OnCommandId(0, 1902);
    });
    CAPPParamItem setup;
    theLogisticsDB.GetSetupPrinter("12", kGoodsPrintType, "0", kImagePrinterName, &setup);
    EXPECT_EQ(GetParamValue(&setup, "horizontal"), "1.5");
    EXPECT_EQ(GetParamValue(&setup, "vertical"), "-0.5");
    CString bound;
    (void)theLogisticsDB.GetLocalPrinter("1001", "12", kGoodsPrintType, "0", bound);
    EXPECT_EQ(bound, kImagePrinterName);

    // The form printer then prints on that printer, 15 mm right and 5 mm up.
    const platform::test::Snapshot first =
        platform::test::LoadPng(temp.File("out/rz_print_bill-1.png").c_str());
    ASSERT_EQ(first.width, 2100);
    int leftmost = first.width;
    for (int y = 0; y < first.height; ++y)
        for (int x = 0; x < first.width; ++x)
            if ((first.argb[static_cast<size_t>(y) * first.width + x] & 0xFFFFFF) != 0xFFFFFF)
                leftmost = std::min(leftmost, x);
    // The title and the table start at 10 mm; the offset moves them to 25 mm.
    EXPECT_GE(leftmost, 240);
    EXPECT_LE(leftmost, 260);
}

TEST_F(PrintViewDlgTest, ARefusedOffsetStoresNothingAndPrintsNothing)
{
    MakeGrid(3);
    std::string warned;
    Preview([&](CPrintViewDlg& preview) {
        preview.SetItemValue(kGoodsPrintType, "horizontal", "25");
        platform::test::PushModalAction([&](HWND box) {
            warned = "shown";
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        preview.OnCommandId(0, 1902);
    });
    EXPECT_EQ(warned, "shown");
    CAPPParamItem setup;
    theLogisticsDB.GetSetupPrinter("12", kGoodsPrintType, "0", kImagePrinterName, &setup);
    EXPECT_TRUE(GetParamValue(&setup, "horizontal").empty());
    EXPECT_FALSE(std::filesystem::exists(temp.File("out/rz_print_bill-1.png")));
}

TEST_F(PrintViewDlgTest, NoCopiesWarnsAndPrintsNothing)
{
    MakeGrid(3);
    std::string warned;
    Preview([&](CPrintViewDlg& preview) {
        preview.SetItemValue(CString(), "print_number", "0");
        platform::test::PushModalAction([&](HWND box) {
            warned = static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str();
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        preview.OnCommandId(0, 1902);
    });
    EXPECT_EQ(warned, "请输入正确的打印份数！");
    EXPECT_FALSE(std::filesystem::exists(temp.File("out/rz_print_bill-1.png")));
}
