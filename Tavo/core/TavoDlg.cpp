#include "Tavo/core/TavoDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/core/DownloadLeftovers.h"

#include "Tavo/controls/MyButton.h"
#include "Tavo/core/CoreEnvironment.h"
#include "Tavo/core/ProgramResources.h"
#include "Tavo/core/ReplyRouting.h"
#include "Tavo/core/startup/StartupSync.h"
#include "Tavo/core/update/UpdateManifest.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/PrivilegeText.h"
#include "Tavo/framework/dialog/ReplyStatus.h"
#include "Tavo/framework/forms/RZProgressDlg.h"
#include "Tavo/framework/print/PrinterEnum.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/Jpeg.h"
#include "platform/gdi/PaintDC.h"
#include "platform/system/Files.h"
#include "platform/system/InstanceChannel.h"
#include "platform/system/Profile.h"
#include "platform/system/SysTime.h"
#include "platform/windows/Icon.h"
#include "platform/windows/Menu.h"
#include "platform/windows/MessageMap.h"
#include "platform/windows/Resource.h"
#include "platform/windows/WinApp.h"
#include "src/http/HTTPUA.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/system/NumericSettings.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <ctime>

CTavoDlg* theMainDlg = nullptr;
CString theProgramTitle;

namespace
{

constexpr int kLoginWidth = 320;
constexpr int kLoginHeight = 480;
constexpr UINT kVersionCode = 149;
constexpr const char* kAppId = "tavo_win";
constexpr UINT kAboutMenuId = 0x10;
constexpr int kMainCaptionBand = 32;

// The service's address is a setting of the application profile, so that another server
// (or a test's) can be used without building the program again.
constexpr const char* kServerSection = "Server";
constexpr const char* kDefaultHost = "api.tavo.example";
constexpr const char* kDefaultFallback = "";

const DialogTemplate& MainTemplate()
{
    static const DialogTemplate tmpl = [] {
        DialogTemplate t;
        t.id = kMainTemplateId;
        t.style = WS_POPUP;
        t.cx = 213;
        t.cy = 260;
        t.caption = "";
        return t;
    }();
    return tmpl;
}

CAPPParamItem& ResetList(std::unique_ptr<CAPPParamItem>& list)
{
    if (list)
        list->Clear();
    else
        list = std::make_unique<CAPPParamItem>();
    return *list;
}

CString LoadResourceText(UINT id)
{
    char buffer[256] = {};
    return LoadString(nullptr, id, buffer, sizeof(buffer)) > 0 ? CString(buffer) : CString();
}

// "v%d.%d.%d.%d" of the executable's product version; empty when it has none.
CString ProductVersionText()
{
    char module[MAX_PATH] = {};
    (void)GetModuleFileName(nullptr, module, MAX_PATH);
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSize(module, &handle);
    if (size == 0)
        return CString();
    std::vector<char> block(size);
    VS_FIXEDFILEINFO* info = nullptr;
    UINT length = 0;
    if (!GetFileVersionInfo(module, handle, size, block.data()) ||
        !VerQueryValue(block.data(), "\\", reinterpret_cast<LPVOID*>(&info), &length) || info == nullptr)
        return CString();
    CString text;
    text.Format("v%d.%d.%d.%d", HIWORD(info->dwProductVersionMS), LOWORD(info->dwProductVersionMS),
                HIWORD(info->dwProductVersionLS), LOWORD(info->dwProductVersionLS));
    return text;
}

time_t SystemNow()
{
    return GetWallClockTime();
}

} // namespace

BEGIN_MESSAGE_MAP(CTavoDlg, CMyDialog)
ON_WM_SYSCOMMAND()
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_WM_DESTROY()
ON_MESSAGE(WM_API_NOTIFY, OnApiMessage)
ON_MESSAGE(WM_LOGIN_NOTIFY, OnLoginMessage)
ON_MESSAGE(WM_QUIT_PROGRAM, OnQuitMessage)
ON_MESSAGE(WM_COME_FORWARD, OnComeForwardMessage)
ON_WM_GETMINMAXINFO()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_NCMOUSEMOVE()
ON_WM_NCLBUTTONDOWN()
ON_WM_CLOSE()
ON_WM_NCHITTEST()
ON_WM_TIMER()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace
{

// The tab area lives in the workspace, which registers it with the dialog seam; without it the
// main window keeps a plain, empty strip.
std::unique_ptr<CRZTab> MakeTabArea()
{
    if (HasDialogCreator("CRZMainTabSubDlg")) {
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZMainTabSubDlg", {});
        if (auto* area = dynamic_cast<CRZTab*>(made.get())) {
            (void)made.release();
            return std::unique_ptr<CRZTab>(area);
        }
    }
    return std::make_unique<CRZTab>(kChildPageTemplateId, nullptr);
}

} // namespace

CTavoDlg::CTavoDlg(CWnd* pParent)
    : CMyDialog(kMainTemplateId, pParent), m_loginDlg(nullptr),
      m_environment(std::make_unique<CCoreEnvironment>()), m_timeSource(&SystemNow)
{
    RegisterDialogTemplate(MainTemplate());
    theSession = &m_session;
    m_hIcon = LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(kProgramIconId));
    m_lastDay = DayOfMonth();

    m_session.serverHost = platform::GetAppProfileString(kServerSection, "host", kDefaultHost);
    m_session.fallbackAddress =
        platform::GetAppProfileString(kServerSection, "fallback_address", kDefaultFallback);
    m_session.serverPort = ReadNumericSetting(settings::kServerPort, &m_settingsProblem);
    // A profile too large to read leaves every setting at its default, the server's address too.
    if (const long long size = platform::OversizedProfileBytes(platform::kAppProfileName); size > 0) {
        theLog.Write(
            kLogError,
            "%s,%d\n%s is %lld bytes, more than the %lld a profile may have; its settings are not read",
            "Tavo", __LINE__, platform::kAppProfileName, size, platform::MaxProfileBytes());
        m_settingsProblem.Format("%s 有 %lld 字节，大于设置文件可有的 %lld 字节，其中的设置均未读取",
                                 platform::kAppProfileName, size, platform::MaxProfileBytes());
    }
    m_session.appId = kAppId;
    m_session.programFileName = "tavo.exe";
    m_session.versionCode = kVersionCode;
    m_appId = m_session.appId;
    m_versionCode = kVersionCode;
    m_host = m_session.serverHost;
    m_fallbackAddress = m_session.fallbackAddress;
    m_port = static_cast<unsigned short>(m_session.serverPort);
    // The time all attempts of one request share, for a network slower than the default allows.
    m_requestDeadlineSeconds = ReadNumericSetting(settings::kRequestDeadlineSeconds);
    // The largest picture decoded, for service pictures, logos and receipt photos; 0 or nothing
    // leaves the default, well above any camera.
    const int megapixels = ReadNumericSetting(settings::kMaxPictureMegapixels);
    platform::SetJpegPixelLimit(static_cast<uint64_t>(megapixels) * 1000000);
    (void)Start();

    theApiClient = this;
    theMainDlg = this;
    InstallDialogEnvironment(m_environment.get());
    // The dialog base made its fonts before a session existed; the session's sizes apply now.
    InitDialogFonts();
    m_captionHeight = kMainCaptionBand;
    m_captionButtonFlags = 0x7;
    m_captionStyle = 3;
    m_profileSection = "Tavo";
    m_minWindowWidth = kMainMinWidth;
    m_minWindowHeight = kMainMinHeight;
    LoadWindowRect();
    m_captionColor = kPaletteMainCaptionBand;
    m_backgroundColor = kPaletteMainCaptionBand;
    m_tabArea = MakeTabArea();
}

CTavoDlg::~CTavoDlg()
{
    Stop();
    CloseDownloads();
    CloseUpdateAgent();
    if (&DialogEnvironment() == m_environment.get())
        InstallDialogEnvironment(nullptr);
    if (theEventManager == &m_eventManager)
        theEventManager = nullptr;
    if (theMainDlg == this)
        theMainDlg = nullptr;
    if (theApiClient == this)
        theApiClient = nullptr;
    if (theSession == &m_session)
        theSession = nullptr;
    if (theTableContainer.m_pSession == &m_session)
        theTableContainer.m_pSession = nullptr;
}

void CTavoDlg::InitLocalDatabase()
{
    if (!theLogisticsDB.IsOpen())
        return;
    const int result = theLogisticsDB.MigrateLocalTables();
    if (result != 0)
        theLog.Write(kLogError, "%s,%d\n local tables failed: %d", "Tavo", __LINE__, result);
}

BOOL CTavoDlg::OnInitDialog()
{
    CMyDialog::OnInitDialog();
    m_backgroundColor = m_captionColor;
    m_captionTextColor = kPaletteMainCaptionText;

    const CString aboutText = LoadResourceText(kAboutMenuTextId);
    if (CMenu* systemMenu = GetSystemMenu(FALSE); systemMenu != nullptr && !aboutText.IsEmpty()) {
        systemMenu->AppendMenu(MF_SEPARATOR);
        systemMenu->AppendMenu(MF_STRING, kAboutMenuId, aboutText);
    }
    ModifyStyle(0, WS_SYSMENU | WS_MINIMIZEBOX);
    theProgramTitle = LoadResourceText(kProgramTitleId);
    // An "upgrade" start hands the update over and ends here; nothing before it touches temp/.
    if (HandOverUpdate())
        return TRUE;

    // Leftovers of an update are removed at every ordinary start.
    for (const char* leftover : {"temp\\tavo.exe", "temp\\tavo.vzip"})
        (void)DeleteFile(CString(m_programFolder + leftover));
    // So are the parts of downloads a killed program left, in every folder downloads use.
    RemoveDownloadLeftovers(m_programFolder);

    (void)m_loginDlg.Create(kLoginTemplateId, this);

    theTableContainer.m_pSession = &m_session;
    theTableContainer.Clear();
    theTableContainer.LoadDefinitions();

    for (const char* name : {"only_delivery_pickup", "t_order_with_province_city_county"})
        theLogisticsDB.DeleteParamsSettings(CString(), CString(), name);

    CRect window;
    CRect client;
    GetWindowRect(&window);
    GetClientRect(&client);
    MoveWindowOnMonitor(this, 0, 0, kLoginWidth + window.Width() - client.Width(),
                        kLoginHeight + window.Height() - client.Height(), TRUE);
    // The login window opens in the middle of that monitor's work area, not in its corner.
    CenterWindow();
    if (m_loginDlg.GetSafeHwnd() != nullptr) {
        m_loginDlg.MoveWindow(0, 0, kLoginWidth, kLoginHeight, TRUE);
        m_loginDlg.ShowWindow(SW_SHOW);
    }
    GetWindowRect(&window);
    // The window owns the region once it is set.
    if (m_windowRgn.CreateRoundRectRgn(0, 0, window.Width() + 1, window.Height() + 1, 4, 4)) {
        SetWindowRgn(m_windowRgn, TRUE);
        (void)m_windowRgn.Detach();
    }

    SetNotifyWindow(GetSafeHwnd());
    m_session.programFolder = m_programFolder;
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    for (const char* folder : {"temp", "data"}) {
        const CString path = m_programFolder + folder;
        if (!PathFileExists(path))
            (void)CreateDirectory(path, nullptr);
    }
    // The login view shows no caption buttons; the main view brings them back.
    for (CMyButton* button :
         {m_closeButton.get(), m_maximizeButton.get(), m_minimizeButton.get(), m_restoreButton.get()})
        if (button != nullptr && button->GetSafeHwnd() != nullptr)
            button->ShowWindow(SW_HIDE);

    FormatVersionText();
    ListenAsRunningInstance();

    theEventManager = &m_eventManager;
    m_eventManager.RegisterAllEvents();
    MakeDesktopLauncher();
    FitCaptionBandToFont();
    StartPrinterEnum();
    return TRUE;
}

void CTavoDlg::FormatVersionText()
{
    const CString version = ProductVersionText();
    if (!version.IsEmpty())
        m_session.versionText = version;
    SetWindowText(theProgramTitle);
}

LRESULT CTavoDlg::OnApiMessage(WPARAM wParam, LPARAM lParam)
{
    if (m_sync.OnStep(wParam))
        return 0;
    switch (wParam) {
    case kApiLoggedInAgain:
        RefreshDepartmentSelector();
        break;
    case kApiUpdateOffered:
        StartUpdateDownload();
        break;
    case kApiUpdateManifest:
        OnUpdateManifestArrived();
        break;
    case kApiUpdateDownloaded:
    case kApiUpdateDownloaded2:
        InstallUpdate(wParam);
        break;
    case kApiRunUpdater:
        RunUpdater();
        break;
    case kApiUpdateUnpacked2:
        theLog.Write(kLogInfo, "%s,%d\n update unpacked from up.vzip; code %u is not taken further",
                     "TavoDlg", __LINE__, static_cast<unsigned>(wParam));
        break;
    case kApiExportDownloaded:
        OnExportDownloaded(static_cast<int>(static_cast<unsigned long>(lParam) >> 16),
                           static_cast<int>(static_cast<short>(lParam & 0xFFFF)));
        break;
    case kApiShowMainWindow:
        DestroyUploadDialog();
        ShowMainWindow();
        break;
    default:
        break;
    }
    return 0;
}

void CTavoDlg::ParseUserInfo(CAPPParamItem* userInfo)
{
    if (m_session.ApplyUserInfo(userInfo, GetWallClockTime()))
        PostMessage(WM_API_NOTIFY, API_NOTIFY_USER_INFO, 0);
}

void CTavoDlg::CopyCredentials()
{
    // A login that starts the session anew (the first, or one after a stopped start-up, maybe
    // of another account) sees nothing of the attempt before; the form brought back over a
    // live session logs that session in again.
    if (!m_session.loggedInMark)
        m_session.ForgetLogin();
    m_session.userName = m_loginDlg.m_userName;
    m_session.password = m_loginDlg.m_password;
    m_userName = m_session.userName;
    m_password = m_session.password;
}

LRESULT CTavoDlg::OnLoginMessage(WPARAM wParam, LPARAM)
{
    switch (wParam) {
    case kLoginOffline:
        m_reloginFailed = false;
        CopyCredentials();
        (void)OfflineLogin();
        break;
    case kLoginOnline:
        m_reloginFailed = false;
        CopyCredentials();
        Login();
        break;
    case kLoginAgain:
        // After a failed repeated login the form is back; logging in again is the user's
        // step, so "401"s meanwhile do not send the same credentials over and over.
        if (!m_reloginFailed)
            Login();
        break;
    default:
        break;
    }
    return 0;
}

void CTavoDlg::ShowLoginFailure(const CString& text)
{
    if (m_loginDlg.GetSafeHwnd() == nullptr)
        return;
    m_loginDlg.ShowWindow(SW_SHOW);
    // A port or a profile the settings could not give is named: the failure may well come from it.
    m_loginDlg.SetStatusText(m_settingsProblem.IsEmpty() ? text : text + "（" + m_settingsProblem + "）");
    m_loginDlg.EnableControls(true);
}

void CTavoDlg::HandleLoginReply(CAPPParamItem* reply)
{
    if (!ReplySucceeded(reply)) {
        SetLoginState(kLoginNone);
        CString text = "登录返回错误，";
        text += ReplyFailureText(reply);
        text += "!";
        // A failed repeated login brings the form back instead of trying again by itself.
        if (m_session.loggedInMark)
            m_reloginFailed = true;
        ShowLoginFailure(text);
        return;
    }

    ResetList(m_session.departmentList);
    if (CAPPParamItem* data = reply->FindChild("data")) {
        ParseUserInfo(data);
        if (const CAPPParamItem* permission = data->FindChild("permission"))
            ResetList(m_session.rightsList).CopyFrom(permission);
        if (const CAPPParamItem* upgrade = data->FindChild("app_upgrade"))
            (void)TakeUpdateOffer(*upgrade, true);
    }
    if (const CAPPParamItem* hosts = reply->FindChild("HOST")) {
        m_session.ClearHosts();
        for (const auto& host : hosts->children)
            m_session.AddHost(host->GetChildValue("host_type").c_str(), host->GetChildValue("url").c_str(),
                              host->GetChildValue("md5").c_str());
    }
    ParseDepartmentPrivileges(reply);
    const std::string sessionId = reply->GetChildValue("jsessionid");
    if (!sessionId.empty())
        SetSessionId(sessionId);
    const long expires = std::strtol(reply->GetChildValue("expires").c_str(), nullptr, 10);
    if (expires >= 1)
        m_expires = static_cast<unsigned int>(expires);
    SetLoginState(kLoginDone);
    m_reloginFailed = false;

    if (m_session.loggedInMark) {
        PostMessage(WM_API_NOTIFY, kApiLoggedInAgain, 0);
        return;
    }
    m_session.loggedInMark = true;
    PostMessage(WM_API_NOTIFY, IsUpdateOfferPending() ? kApiUpdateOffered : kApiLoggedIn, 0);
}

void CTavoDlg::ParseDepartmentPrivileges(CAPPParamItem* reply)
{
    if (CAPPParamItem* departments = reply->FindChild("dp_privilege")) {
        CAPPParamItem& list =
            *(m_session.departmentList ? m_session.departmentList
                                       : m_session.departmentList = std::make_unique<CAPPParamItem>());
        for (auto& node : departments->children)
            list.children.push_back(std::move(node));
        departments->children.clear();
    }
    m_session.departmentPrivilegeMap.clear();
    if (CAPPParamItem* masks = reply->FindChild("dp_privileges")) {
        for (const auto& node : masks->children) {
            const std::string id = node->GetChildValue("department_id");
            if (id.empty())
                continue;
            m_session.departmentPrivilegeMap[id] = PrivilegeMaskFromText(node->GetChildValue("privileges"));
        }
        masks->children.clear();
    }
}

bool CTavoDlg::OfflineLogin()
{
    CAPPParamItem accounts;
    theLogisticsDB.GetAccountInfos(m_session.userName, &accounts);
    const CAPPParamItem* row = accounts.children.empty() ? nullptr : accounts.children.front().get();
    const char* failure = nullptr;
    if (row == nullptr)
        failure = "该用户不存在!";
    else if (!CLogisticsDB::VerifyAccountPassword(row->GetChildValue("md5_password").c_str(),
                                                  m_session.password))
        failure = "输入密码错误!";
    else if (row->GetChildValue("company_id").empty())
        failure = "没有公司信息!";
    if (failure == nullptr)
        m_session.companyId = row->GetChildValue("company_id").c_str();
    if (failure == nullptr && row->GetChildValue("department_id").empty())
        failure = "没有部门信息!";
    if (failure != nullptr) {
        ShowLoginFailure(failure);
        return false;
    }

    m_session.workingDepartmentId = row->GetChildValue("department_id").c_str();
    m_session.departmentId = m_session.workingDepartmentId;
    m_session.companyName = row->GetChildValue("company_name").c_str();
    m_session.companyBusinessType = "LTTL";
    m_session.departmentBusinessType = "LTL";
    m_session.departmentName = row->GetChildValue("department_name").c_str();
    m_session.departmentTitle = row->GetChildValue("department_title").c_str();
    if (m_session.departmentTitle.IsEmpty())
        m_session.departmentTitle = m_session.departmentName;
    m_session.departmentShortName.Empty();
    m_session.employeeName = row->GetChildValue("displayname").c_str();
    m_session.userName = m_loginDlg.m_userName;
    m_session.password = m_loginDlg.m_password;
    m_session.unlockVerifier = row->GetChildValue("md5_password");

    CAPPParamItem* department = ResetList(m_session.departmentList).AddObject("item");
    department->AddChild("name", m_session.departmentName.str());
    department->AddChild("id", m_session.departmentId.str());
    department->AddChild("phone", "");
    department->AddChild("department_title", row->GetChildValue("department_title"));
    // The main UI applies the department node again: it keeps the title shown now.
    department->AddChild("title", m_session.departmentTitle.str());

    theTableContainer.m_pSession = &m_session;
    theTableContainer.Clear();
    theTableContainer.LoadDefinitions();

    m_session.onlineMark = false;
    m_session.loggedInMark = true;
    m_session.offlineMark = true;
    m_session.userPhone = theLogisticsDB.GetConfig("service_phone");
    m_session.multiTemp = false;
    theLogisticsDB.SetCompanyId(m_session.companyId);
    theLogisticsDB.SetDepartmentId(m_session.workingDepartmentId);
    m_session.LoadLocalOptions();
    m_session.LoadConstants();
    m_session.LoadRegions();
    PostMessage(WM_API_NOTIFY, kApiOfflineDone, 0);
    return true;
}

void CTavoDlg::OnDestroy()
{
    StopPrinterEnum();
    CMyDialog::OnDestroy();
    CloseDownloads();
    CloseUpdateAgent();
    if (m_instanceChannel)
        m_instanceChannel->Close();
    Stop();
    HideBusyPopup();
    theTableContainer.Clear();
}

void CTavoDlg::FitCaptionBandToFont()
{
    CClientDC dc(this);
    CFont font;
    font.CreateFont(-MulDiv(12, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, 600, FALSE, FALSE, FALSE,
                    GB2312_CHARSET, OUT_STROKE_PRECIS, CLIP_STROKE_PRECIS, DRAFT_QUALITY,
                    VARIABLE_PITCH | FF_SWISS, "微软雅黑");
    CFont* old = dc.SelectObject(&font);
    CRect measured(0, 0, 0, 0);
    dc.DrawText("微软雅黑", &measured, DT_CALCRECT);
    dc.SelectObject(old);
    if (m_captionHeight < measured.Height() + 4)
        m_captionHeight = measured.Height() + 4;
}

BOOL CTavoDlg::OnEraseBkgnd(CDC* pDC)
{
    if (pDC != nullptr) {
        CRect client;
        GetClientRect(&client);
        pDC->FillSolidRect(&client, kPaletteSteelBlue2Fill);
    }
    return TRUE;
}
