#pragma once
// CSetReceiptSourceDlg "设置回单来源": where receipt pictures come from on this machine, a
// document camera (高拍仪) or photos (照片), and which video device is the camera. The source is
// a user setting of the machine; the device is the video-capture choice.

#include "platform/controls/ComboBox.h"
#include "platform/windows/Dialog.h"

class CSetReceiptSourceDlg : public CDialog
{
  public:
    enum { IDD = 445 };
    static constexpr int kSourceCombo = 1011;
    static constexpr int kDeviceCombo = 1012;

    explicit CSetReceiptSourceDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSourceChanged();

    CComboBox m_sourceCombo;
    CComboBox m_deviceCombo;
    // 0 document camera, 1 photos.
    int m_receiptSource = 0;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()
};
