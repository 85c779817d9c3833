#pragma once
// The login window: user name (remembered in the local store), password (remembered only in
// protected form), "记住密码" and "离线登录"; it hands the login over to its parent with
// WM_LOGIN_NOTIFY and shows the progress and failure texts in its status band.

#include "Tavo/controls/MyButton.h"
#include "platform/controls/ComboBox.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiFont.h"
#include "platform/windows/Dialog.h"
#include "src/params/ParamItem.h"

inline constexpr UINT kLoginTemplateId = 129;
inline constexpr int kIdcUserName = 1068;
inline constexpr int kIdcPassword = 1001;
inline constexpr int kIdcRemember = 1002;
inline constexpr int kIdcOffline = 1057;
// Bitmap resources: the 320 x 480 background and the pictures beside the user name and password.
inline constexpr UINT kLoginBackgroundBitmap = 455;
inline constexpr UINT kLoginUserBitmap = 138;
inline constexpr UINT kLoginPasswordBitmap = 137;

// WM_LOGIN_NOTIFY codes posted to the main dialog.
inline constexpr WPARAM kLoginOffline = 1;
inline constexpr WPARAM kLoginOnline = 2;

class CLoginSubDlg : public CDialog
{
  public:
    explicit CLoginSubDlg(CWnd* pParent = nullptr);
    ~CLoginSubDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // Stores the text and repaints the status band at once.
    void SetStatusText(const CString& text);
    [[nodiscard]] const CString& GetStatusText() const { return m_statusText; }
    // The login button, the user name, the password and both boxes, together.
    void EnableControls(bool enable);
    void LayoutControls();
    void OnSelchangeUser();

    // Whether passwords can be protected for this user; without it "记住密码" is not offered.
    [[nodiscard]] static bool CanProtectPasswords();
    // The protected form kept in TEMP_USER (Base64 of the sealed blob); empty on failure.
    [[nodiscard]] static CString ProtectPassword(const CString& password);
    // The password of a protected form; empty when it cannot be unprotected.
    [[nodiscard]] static CString UnprotectPassword(const CString& stored);

    CString m_userName;
    CString m_password;
    int m_offlineChoice = 0;
    int m_rememberChoice = BST_UNCHECKED;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnTimer(UINT_PTR nIDEvent);
    void OnSize(UINT nType, int cx, int cy);
    LRESULT OnNcHitTest(CPoint point);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void DrawStatusText(CDC* pDC);

    DECLARE_MESSAGE_MAP()

  private:
    // The user-name box, or null before the window exists.
    CComboBox* UserCombo();
    void LoadSavedUsers();
    void StoreUser();

    CString m_statusText;
    CAPPParamItem m_savedUserList;
    CComboBox m_userCombo; // the template's user-name box, attached at OnInitDialog
    CFont m_inputFont;
    CFont m_statusFont;
    CMyButton m_loginButton;
    CMyButton m_cancelButton;
    CBitmap m_background;
    CBitmap m_userBitmap;
    CBitmap m_passwordBitmap;
    bool m_canRemember = false;
};
