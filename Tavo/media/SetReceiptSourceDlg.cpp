/*
 * Lets the user choose between a document camera and photos, and pick the camera. The constructor
 * registers the dialog template and loads the stored source, OnInitDialog fills both boxes, and
 * OnOK writes both choices back. Box positions are the stored values themselves, so the order of
 * the entries must not change.
 */
#include "Tavo/media/SetReceiptSourceDlg.h"

#include "Tavo/framework/dialog/UserSettings.h"
#include "Tavo/media/VideoDevices.h"
#include "platform/windows/DataExchange.h"
#include "platform/windows/DialogTemplate.h"
#include "platform/windows/MessageMap.h"

#include <cstdio>

namespace
{

void RegisterReceiptSourceTemplate()
{
    // The constructor calls this each time, but the template is registered once.
    if (FindDialogTemplate(CSetReceiptSourceDlg::IDD) != nullptr)
        return;
    DialogTemplate t;
    t.id = CSetReceiptSourceDlg::IDD;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_CENTER;
    t.cx = 220;
    t.cy = 92;
    t.caption = "设置回单来源";
    t.fontFace = "微软雅黑";
    t.pointSize = 10;
    t.items = {{"STATIC", "回单来源:", 0xFFFF, SS_LEFT, 0, 12, 14, 50, 10},
               {"COMBOBOX", "", CSetReceiptSourceDlg::kSourceCombo,
                CBS_DROPDOWNLIST | WS_TABSTOP | WS_VSCROLL, 0, 66, 12, 140, 60},
               {"STATIC", "高拍仪选择:", 0xFFFF, SS_LEFT, 0, 12, 36, 52, 10},
               {"COMBOBOX", "", CSetReceiptSourceDlg::kDeviceCombo,
                CBS_DROPDOWNLIST | WS_TABSTOP | WS_VSCROLL, 0, 66, 34, 140, 80},
               {"BUTTON", "确定", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 102, 68, 50, 14},
               {"BUTTON", "取消", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 0, 156, 68, 50, 14}};
    RegisterDialogTemplate(t);
}

} // namespace

BEGIN_MESSAGE_MAP(CSetReceiptSourceDlg, CDialog)
ON_CBN_SELCHANGE(CSetReceiptSourceDlg::kSourceCombo, OnSourceChanged)
END_MESSAGE_MAP()

CSetReceiptSourceDlg::CSetReceiptSourceDlg(CWnd* pParentWnd) : CDialog(IDD, pParentWnd)
{
    // The base constructor has been given just the id; the template must exist by the time the
    // window is created.
    RegisterReceiptSourceTemplate();
    DWORD source = 0;
    (void)ReadUserSettingDword("Settings", "receipt_source", source, 0);
    m_receiptSource = static_cast<int>(source);
}

void CSetReceiptSourceDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kSourceCombo, m_sourceCombo);
    DDX_Control(pDX, kDeviceCombo, m_deviceCombo);
    // Ties the position in the box to m_receiptSource, 0 or 1.
    DDX_CBIndex(pDX, kSourceCombo, m_receiptSource);
}

BOOL CSetReceiptSourceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The template's entries, then the stored source among them.
    m_sourceCombo.AddString("高拍仪");
    m_sourceCombo.AddString("照片");
    // The base OnInitDialog exchanged data while the box was still empty, so the selection is made
    // again now that the entries exist.
    m_sourceCombo.SetCurSel(m_receiptSource);
    EnumVideoCaptureDevices();
    for (size_t i = 0; i < g_videoCaptureDevices.size(); ++i) {
        char text[300];
        // Numbers start at 1 for the user, so index 0 reads "1. " and the name.
        std::snprintf(text, sizeof text, "%d. %s", static_cast<int>(i + 1),
                      g_videoCaptureDevices[i].friendlyName.GetString());
        m_deviceCombo.AddString(text);
    }
    if (!g_videoCaptureDevices.empty()) {
        int chosen = GetSelectedVideoDevice();
        if (chosen < 0)
            chosen = 0;
        SaveSelectedVideoDevice(chosen);
        m_deviceCombo.SetCurSel(chosen);
    }
    // The camera choice matters for source 0 alone.
    m_deviceCombo.EnableWindow(m_receiptSource == 0);
    return TRUE;
}

void CSetReceiptSourceDlg::OnSourceChanged()
{
    // Brings the new selection into m_receiptSource before it is tested.
    UpdateData(TRUE);
    m_deviceCombo.EnableWindow(m_receiptSource == 0);
}

void CSetReceiptSourceDlg::OnOK()
{
    UpdateData(TRUE);
    const int device = m_deviceCombo.GetCurSel();
    // GetCurSel gives -1 when no camera is listed, and the stored device is then kept.
    if (device >= 0)
        SaveSelectedVideoDevice(device);
    // A setting that cannot be written is not reported.
    (void)WriteUserSettingDword("Settings", "receipt_source", static_cast<DWORD>(m_receiptSource));
    EndDialog(IDOK);
}
