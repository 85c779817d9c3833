// The receipt-source dialog: the stored source shown, the device list, the device combo
// following the source, the choice stored on OK only, a disabled device choice replaced at once.

#include "Tavo/media/SetReceiptSourceDlg.h"
#include "Tavo/framework/dialog/UserSettings.h"
#include "Tavo/media/VideoDevices.h"
#include "tests/Tavo/media/ScannerFixture.h"

namespace
{

class SetReceiptSourceDlgTest : public ScannerFixture
{
  protected:
    // Runs the dialog; the action acts on it while it is shown.
    INT_PTR Run(std::function<void(CSetReceiptSourceDlg&)> action)
    {
        platform::test::PushModalAction([action](HWND hwnd) {
            auto* dialog = dynamic_cast<CSetReceiptSourceDlg*>(CWnd::FromHandle(hwnd));
            ASSERT_NE(dialog, nullptr);
            action(*dialog);
        });
        CSetReceiptSourceDlg dialog(nullptr);
        return dialog.DoModal();
    }
    static CComboBox& Sources(CSetReceiptSourceDlg& dialog) { return dialog.m_sourceCombo; }
    static DWORD StoredSource(DWORD fallback)
    {
        DWORD value = 0;
        (void)ReadUserSettingDword("Settings", "receipt_source", value, fallback);
        return value;
    }
};

} // namespace

TEST_F(SetReceiptSourceDlgTest, PhotosChosenAndConfirmedAreStored)
{
    EXPECT_EQ(Run([](CSetReceiptSourceDlg& dialog) {
                  EXPECT_EQ(Sources(dialog).GetCurSel(), 0) << "高拍仪 without a stored value";
                  CString text;
                  Sources(dialog).GetLBText(1, text);
                  EXPECT_EQ(text, "照片");
                  ASSERT_EQ(dialog.m_deviceCombo.GetCount(), 1);
                  dialog.m_deviceCombo.GetLBText(0, text);
                  EXPECT_EQ(text, "1. 测试图案");
                  EXPECT_EQ(dialog.m_deviceCombo.GetCurSel(), 0);
                  EXPECT_TRUE(dialog.m_deviceCombo.IsWindowEnabled());
                  Sources(dialog).SetCurSel(1);
                  dialog.OnSourceChanged();
                  EXPECT_FALSE(dialog.m_deviceCombo.IsWindowEnabled());
                  dialog.OnOK();
              }),
              IDOK);
    EXPECT_EQ(StoredSource(99), 1U);

    // Opened again it shows the photos, the device combo off; 高拍仪 turns it on.
    Run([](CSetReceiptSourceDlg& dialog) {
        EXPECT_EQ(Sources(dialog).GetCurSel(), 1);
        EXPECT_FALSE(dialog.m_deviceCombo.IsWindowEnabled());
        Sources(dialog).SetCurSel(0);
        dialog.OnSourceChanged();
        EXPECT_TRUE(dialog.m_deviceCombo.IsWindowEnabled());
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(StoredSource(99), 1U) << "a cancel stores nothing";
}

TEST_F(SetReceiptSourceDlgTest, ADisabledDeviceChoiceIsReplacedEvenOnCancel)
{
    EnumVideoCaptureDevices();
    SaveSelectedVideoDevice(-2);
    ASSERT_EQ(GetSelectedVideoDevice(), -2);
    Run([](CSetReceiptSourceDlg& dialog) { dialog.EndDialog(IDCANCEL); });
    EXPECT_EQ(GetSelectedVideoDevice(), 0);
    EXPECT_EQ(StoredSource(99), 99U) << "nothing stored for the source";

    // Without a device the list stays empty and the choice untouched.
    platform::test::EnableVideoPattern(false);
    SaveSelectedVideoDevice(-2);
    Run([](CSetReceiptSourceDlg& dialog) {
        EXPECT_EQ(dialog.m_deviceCombo.GetCount(), 0);
        dialog.OnOK();
    });
    EnumVideoCaptureDevices();
    EXPECT_EQ(GetSelectedVideoDevice(), -2);
    EXPECT_EQ(StoredSource(99), 0U);
}
