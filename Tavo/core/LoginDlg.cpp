/*
 * Runs the login form from saved users to the hand-over of a login, without logging in itself. At
 * the start it reads the last user name and the remember choice from the local store, fills the
 * combo box with the saved users and unseals the chosen one's password. OK checks the input,
 * stores the user, disables the inputs and posts a code to the parent, leaving name and password
 * in the public members. The combo's items point into m_savedUserList, so the two must be refilled
 * together. All drawing goes over one background picture, with a plain colour in its place when
 * the picture is missing.
 */
#include "Tavo/core/LoginDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/controls/WindowMessages.h"

#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/SqlText.h"
#include "platform/controls/Button.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Edit.h"
#include "platform/gdi/PaintDC.h"
#include "platform/system/DataProtection.h"
#include "platform/system/SysTime.h"
#include "platform/windows/DataExchange.h"
#include "platform/windows/MessageBoxApi.h"
#include "platform/windows/MessageMap.h"
#include "src/crypto/Base64.h"
#include "src/text/StrUtil.h"

#include <ctime>

namespace
{

constexpr int kUserNameLimit = 16;
constexpr int kPasswordLimit = 32;
constexpr int kClientWidth = 320;
constexpr int kClientHeight = 480;

// The window is 320 x 480 pixels; the template gives it in dialog units of its font and
// LayoutControls places the controls in pixels.
const DialogTemplate& LoginTemplate()
{
    // Built once, on the first call, and kept for the program's run, so the reference handed to
    // the registration stays valid. The order of the items is also the order in which Tab visits
    // them.
    static const DialogTemplate tmpl = [] {
        DialogTemplate t;
        t.id = kLoginTemplateId;
        t.style = WS_CHILD;
        t.cx = 213;
        t.cy = 260;
        t.fontFace = "微软雅黑";
        t.pointSize = 10;
        t.items = {
            {"COMBOBOX", "", kIdcUserName, CBS_DROPDOWN | WS_TABSTOP | WS_VSCROLL, 0, 0, 0, 0, 0},
            {"EDIT", "", kIdcPassword, ES_PASSWORD | ES_AUTOHSCROLL | WS_TABSTOP | WS_BORDER, 0, 0, 0, 0, 0},
            {"BUTTON", "记住密码", kIdcRemember, BS_AUTOCHECKBOX | WS_TABSTOP, 0, 0, 0, 0, 0},
            {"BUTTON", "离线登录", kIdcOffline, BS_AUTOCHECKBOX | WS_TABSTOP, 0, 0, 0, 0, 0},
            {"BUTTON", "登录", IDOK, BS_OWNERDRAW | WS_TABSTOP, 0, 0, 0, 0, 0},
            {"BUTTON", "取消", IDCANCEL, BS_OWNERDRAW | WS_TABSTOP, 0, 0, 0, 0, 0},
        };
        return t;
    }();
    return tmpl;
}

// Button faces: normal, hover, pressed.
struct ButtonFaces {
    int id;
    UINT normal, hover, pressed;
};
// Listed as normal, hover, pressed, while SetBitmaps takes the pressed face before the hover one;
// OnInitDialog reorders them by member name.
constexpr ButtonFaces kButtonFaces[] = {{IDOK, 10008, 10007, 10009}, {IDCANCEL, 10011, 10010, 10012}};
constexpr int kButtonCaptionWeight = 600;

constexpr POINT kUserBitmapPlace = {60, 225};
constexpr POINT kPasswordBitmapPlace = {60, 272};

// Copies the bitmap's piece at (x, y) of the given size to the same place; false without it.
bool CopyBitmap(CDC* pDC, CBitmap& bitmap, int x, int y, int width, int height)
{
    // The false result is what makes the callers fill the area with a plain colour instead.
    if (bitmap.GetSafeHandle() == nullptr)
        return false;
    CDC source;
    source.CreateCompatibleDC(pDC);
    CBitmap* old = source.SelectObject(&bitmap);
    pDC->BitBlt(x, y, width, height, &source, x, y, SRCCOPY);
    // The old bitmap goes back before the memory DC ends, since a bitmap can't be selected into
    // another DC while this one still holds it.
    source.SelectObject(old);
    return true;
}

// Draws the whole bitmap with its top-left corner at the place.
void DrawBitmapAt(CDC* pDC, CBitmap& bitmap, POINT place)
{
    BITMAP info{};
    if (bitmap.GetSafeHandle() == nullptr || bitmap.GetBitmap(&info) == 0)
        return;
    CDC source;
    source.CreateCompatibleDC(pDC);
    CBitmap* old = source.SelectObject(&bitmap);
    pDC->BitBlt(place.x, place.y, info.bmWidth, info.bmHeight, &source, 0, 0, SRCCOPY);
    source.SelectObject(old);
}

struct ControlPlace {
    int id;
    int x, y, width, height;
};

// Pixels within the 320 x 480 window. The two buttons share a row: the login button ends at 58 +
// 94 = 152 and cancel starts at 166, which leaves a gap of 14.
constexpr ControlPlace kLayout[] = {
    {kIdcUserName, 94, 231, 162, 24}, {kIdcPassword, 94, 279, 162, 24}, {kIdcRemember, 58, 313, 100, 20},
    {kIdcOffline, 170, 313, 100, 20}, {IDOK, 58, 340, 94, 36},          {IDCANCEL, 166, 340, 94, 36},
};

// Cancel is left out on purpose of use: it stays enabled while a login is under way, so the user
// can still leave.
constexpr int kInputIds[] = {IDOK, kIdcUserName, kIdcPassword, kIdcRemember, kIdcOffline};

} // namespace

BEGIN_MESSAGE_MAP(CLoginSubDlg, CDialog)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_TIMER()
ON_WM_SIZE()
ON_WM_NCHITTEST()
ON_WM_CTLCOLOR()
ON_CBN_SELCHANGE(kIdcUserName, OnSelchangeUser)
END_MESSAGE_MAP()

CLoginSubDlg::CLoginSubDlg(CWnd* pParent) : CDialog(kLoginTemplateId, pParent)
{
    // The base class was given only the template's id, so the template must be registered before
    // the window is created.
    RegisterDialogTemplate(LoginTemplate());
}

CLoginSubDlg::~CLoginSubDlg() = default;

// Carries the name, the password and the offline choice between controls and members. The remember
// box isn't exchanged here: OnInitDialog sets it and StoreUser reads it directly.
void CLoginSubDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, kIdcUserName, m_userName);
    DDV_MaxChars(pDX, m_userName, kUserNameLimit);
    DDX_Text(pDX, kIdcPassword, m_password);
    DDV_MaxChars(pDX, m_password, kPasswordLimit);
    DDX_Check(pDX, kIdcOffline, m_offlineChoice);
}

bool CLoginSubDlg::CanProtectPasswords()
{
    // Seals a short sample text; an empty result means that sealing doesn't work for this user.
    return !ProtectPassword("probe").IsEmpty();
}

CString CLoginSubDlg::ProtectPassword(const CString& password)
{
    // A copy, because the blob needs a pointer to writable bytes.
    std::string plain = password.str();
    DATA_BLOB in{static_cast<DWORD>(plain.size()), reinterpret_cast<BYTE*>(plain.data())};
    DATA_BLOB out{0, nullptr};
    // With the no-UI flag the call fails instead of showing a prompt, and the failure comes back
    // as an empty string.
    if (!CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        return {};
    const std::string text = Base64Encode(out.pbData, static_cast<int>(out.cbData));
    // The system allocated the output, so it must be released with LocalFree once it has been
    // encoded.
    LocalFree(out.pbData);
    return CString(text.c_str());
}

CString CLoginSubDlg::UnprotectPassword(const CString& stored)
{
    // Users stored without "记住密码" have an empty field here, which gives an empty password without
    // a call to the system.
    if (stored.IsEmpty())
        return {};
    std::string blob = Base64Decode(stored.str());
    DATA_BLOB in{static_cast<DWORD>(blob.size()), reinterpret_cast<BYTE*>(blob.data())};
    DATA_BLOB out{0, nullptr};
    if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        return {};
    // The unsealed bytes have no terminating zero, so the string is built from their length.
    CString password(std::string(reinterpret_cast<const char*>(out.pbData), out.cbData).c_str());
    LocalFree(out.pbData);
    return password;
}

CComboBox* CLoginSubDlg::UserCombo()
{
    return m_userCombo.GetSafeHwnd() != nullptr ? &m_userCombo : nullptr;
}

BOOL CLoginSubDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_userCombo.SubclassDlgItem(kIdcUserName, this);
    if (theLogisticsDB.IsOpen()) {
        m_userName = theLogisticsDB.GetConfig("username");
        // Only the exact text "true" ticks the box; a missing or different setting leaves it
        // clear.
        m_rememberChoice = theLogisticsDB.GetConfig("savepwd") == "true" ? BST_CHECKED : BST_UNCHECKED;
    }
    // Without data protection a password would have to be kept in the clear: the box is not
    // offered then.
    m_canRemember = CanProtectPasswords();
    if (!m_canRemember)
        m_rememberChoice = BST_UNCHECKED;

    (void)m_inputFont.CreatePointFont(140, "Arial");
    (void)m_statusFont.CreatePointFont(110, "微软雅黑");
    (void)m_background.LoadBitmap(kLoginBackgroundBitmap);
    (void)m_userBitmap.LoadBitmap(kLoginUserBitmap);
    (void)m_passwordBitmap.LoadBitmap(kLoginPasswordBitmap);
    for (const ButtonFaces& faces : kButtonFaces) {
        CMyButton& button = faces.id == IDOK ? m_loginButton : m_cancelButton;
        if (!button.SubclassDlgItem(faces.id, this))
            continue;
        // The caption comes from the template's text and is handed to the button, which is
        // owner-drawn.
        button.GetWindowText(button.m_caption);
        button.m_fontWeight = kButtonCaptionWeight;
        (void)button.SetBitmaps(faces.normal, faces.pressed, 0, 0, 0, faces.hover);
    }
    if (CComboBox* combo = UserCombo()) {
        combo->SetFont(&m_inputFont);
        combo->LimitText(kUserNameLimit);
    }
    if (CWnd* edit = GetDlgItem(kIdcPassword)) {
        edit->SetFont(&m_inputFont);
        // Stops typing at the same 32 characters that the data exchange checks later.
        edit->SendMessage(EM_LIMITTEXT, kPasswordLimit, 0);
    }
    CheckDlgButton(kIdcRemember, m_rememberChoice);
    if (CWnd* remember = GetDlgItem(kIdcRemember))
        remember->ShowWindow(m_canRemember ? SW_SHOW : SW_HIDE);

    // Must come after m_userName is read, because that name decides which saved user is selected.
    LoadSavedUsers();
    LayoutControls();
    if (CWnd* combo = GetDlgItem(kIdcUserName))
        combo->SetFocus();
    // One shot: OnTimer puts the focus on the user name again after 200 ms, in case it moved
    // during the start.
    SetTimer(1, 200);
    return TRUE;
}

void CLoginSubDlg::LoadSavedUsers()
{
    // This frees the rows that the combo's item data points to, so the box has to be emptied and
    // refilled below before any item is used again.
    m_savedUserList.Clear();
    if (theLogisticsDB.IsOpen())
        (void)theLogisticsDB.ReadItems(
            CSqlText("select username,password from TEMP_USER order by update_time desc"), &m_savedUserList,
            {{"username"}, {"password"}}, true);
    CComboBox* combo = UserCombo();
    if (combo == nullptr)
        return;
    combo->ResetContent();
    int selected = -1;
    for (const auto& row : m_savedUserList.children) {
        const std::string name = row->GetChildValue("username");
        if (name.empty())
            continue;
        const int index = combo->AddString(name.c_str());
        // The item keeps a bare pointer to its row, owned by m_savedUserList; OnSelchangeUser
        // reads the sealed password through it.
        combo->SetItemData(index, reinterpret_cast<DWORD_PTR>(row.get()));
        if (selected < 0 && m_userName == name.c_str())
            selected = index;
    }
    if (combo->GetCount() == 0)
        return;
    // Without a match for the last user name, index 0 is chosen, which is the most recently stored
    // user because the query sorts by update_time descending.
    combo->SetCurSel(selected < 0 ? 0 : selected);
    // Selecting from code sends no selection message, so the handler is called directly to fill in
    // the password.
    OnSelchangeUser();
}

void CLoginSubDlg::OnSelchangeUser()
{
    CComboBox* combo = UserCombo();
    if (combo == nullptr)
        return;
    const int index = combo->GetCurSel();
    if (index < 0)
        return;
    CString name;
    combo->GetLBText(index, name);
    // The edit part may still show the previous name when the selection message arrives, so the
    // chosen text is written into it here.
    combo->SetWindowText(name);
    // A row without a usable password gives an empty text, which also clears the password of the
    // user chosen before.
    const auto* row = reinterpret_cast<const CAPPParamItem*>(combo->GetItemData(index));
    if (row != nullptr)
        SetDlgItemText(kIdcPassword, UnprotectPassword(row->GetChildValue("password").c_str()));
}

void CLoginSubDlg::LayoutControls()
{
    for (const ControlPlace& place : kLayout)
        if (CWnd* control = GetDlgItem(place.id))
            control->MoveWindow(place.x, place.y, place.width, place.height, TRUE);
}

void CLoginSubDlg::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    // A size of 0 x 0, as when the window is minimized, needs no layout.
    if (cx != 0 || cy != 0)
        LayoutControls();
}

void CLoginSubDlg::StoreUser()
{
    // The old row is deleted and a new one inserted, so a name has one row and its fresh time puts
    // it first in the list. Logging in with the box clear also drops a password kept earlier,
    // because the new row holds an empty one.
    const long long now = static_cast<long long>(GetWallClockTime());
    CSqlText remove("delete from TEMP_USER where username=");
    remove.BindText(m_userName);
    (void)theLogisticsDB.Execute(remove);

    // Both conditions count: when sealing isn't possible the box is hidden and its state is
    // ignored.
    const bool remember = m_canRemember && IsDlgButtonChecked(kIdcRemember) == BST_CHECKED;
    m_rememberChoice = remember ? BST_CHECKED : BST_UNCHECKED;
    // The password is kept only sealed for this user; a failed seal keeps nothing.
    const CString stored = remember ? ProtectPassword(m_password) : CString();
    CSqlText insert("insert into TEMP_USER(username,password,update_time) values(");
    insert.BindText(m_userName).Add(",").BindText(stored).Add(",").BindInt(now).Add(")");
    (void)theLogisticsDB.Execute(insert);
    (void)theLogisticsDB.SetConfig("savepwd", remember ? "true" : "false");
}

void CLoginSubDlg::OnOK()
{
    UpdateData(TRUE);
    // Trimming comes before the checks, so a name or password made only of spaces is refused as
    // empty.
    m_userName.Trim();
    m_password.Trim();
    if (m_userName.IsEmpty()) {
        ::MessageBox(GetSafeHwnd(), "用户名不能为空！请输入正确的用户名后再登录！", nullptr, MB_OK);
        return;
    }
    if (m_password.IsEmpty()) {
        ::MessageBox(GetSafeHwnd(), "用户密码不能为空！请输入密码后再登录！", nullptr, MB_OK);
        return;
    }
    // The user is stored before the outcome of the login is known, so a login that fails is
    // remembered as well.
    if (theLogisticsDB.IsOpen())
        StoreUser();
    // Prevents a second login from being posted while the first is running. Nothing in this class
    // enables the inputs again; whoever handles the outcome calls EnableControls(true) for another
    // try.
    EnableControls(false);
    if (theLogisticsDB.IsOpen())
        (void)theLogisticsDB.SetConfig("username", m_userName);
    // Posted, not sent: the parent handles it after this method has returned, when the status text
    // is already on screen. The base OnOK isn't called, so the window stays open.
    if (CWnd* parent = GetParent())
        parent->PostMessage(WM_LOGIN_NOTIFY, m_offlineChoice ? kLoginOffline : kLoginOnline, 0);
    SetStatusText("正在登录，请稍后...");
}

void CLoginSubDlg::OnCancel()
{
    // The dialog doesn't end itself; it asks the parent to close.
    if (CWnd* parent = GetParent())
        parent->PostMessage(WM_CLOSE, 0, 0);
}

void CLoginSubDlg::EnableControls(bool enable)
{
    for (int id : kInputIds)
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(enable ? TRUE : FALSE);
}

void CLoginSubDlg::SetStatusText(const CString& text)
{
    // Kept before the window is checked, so a text set early is shown by the first OnPaint.
    m_statusText = text;
    if (GetSafeHwnd() == nullptr)
        return;
    // Draws at once instead of waiting for a paint message, which would come late if the thread is
    // busy.
    CClientDC dc(this);
    DrawStatusText(&dc);
}

void CLoginSubDlg::DrawStatusText(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    // In a 320 x 480 client area the band runs from (25, 390) to (295, 476). Its background is
    // restored first, or the new text would be drawn over the old one.
    CRect band(25, 390, client.right - 25, client.bottom - 4);
    if (!CopyBitmap(pDC, m_background, band.left, band.top, band.Width(), band.Height()))
        pDC->FillSolidRect(&band, kPaletteLoginBack);
    CRect textRect(25, 390, client.right - 25, 470);
    CFont* old = pDC->SelectObject(&m_statusFont);
    pDC->SetTextColor(kPaletteRedText);
    pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(m_statusText, &textRect, DT_WORDBREAK);
    pDC->SelectObject(old);
}

void CLoginSubDlg::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // The order matters: the background covers the whole area, so the pictures and the status text
    // have to follow it.
    if (!CopyBitmap(&dc, m_background, 0, 0, kClientWidth, kClientHeight))
        dc.FillSolidRect(&client, kPaletteLoginBack);
    DrawBitmapAt(&dc, m_userBitmap, kUserBitmapPlace);
    DrawBitmapAt(&dc, m_passwordBitmap, kPasswordBitmapPlace);
    DrawStatusText(&dc);
}

BOOL CLoginSubDlg::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased, since OnPaint covers all of it; erasing first would make
    // the window flicker.
    return TRUE;
}

// The check boxes' texts stand on the background picture.
HBRUSH CLoginSubDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // Check boxes ask for their colours as static controls. The null brush leaves the picture
    // behind them untouched.
    if (nCtlColor == CTLCOLOR_STATIC) {
        pDC->SetBkMode(TRANSPARENT);
        return reinterpret_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
    }
    return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CLoginSubDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != 1)
        return;
    // Stopped at the first tick, or the focus would be pulled back to the user name every 200 ms.
    KillTimer(1);
    if (CWnd* combo = GetDlgItem(kIdcUserName))
        combo->SetFocus();
}

LRESULT CLoginSubDlg::OnNcHitTest(CPoint point)
{
    // Both the rectangle and the point are in screen coordinates. The transparent answer passes
    // mouse hits on the form's bare area to the parent window, while the controls, being windows
    // of their own, still get theirs.
    CRect window;
    GetWindowRect(&window);
    if (window.PtInRect(point))
        return HTTRANSPARENT;
    return CDialog::OnNcHitTest(point);
}
