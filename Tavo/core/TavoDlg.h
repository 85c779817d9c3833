#pragma once
// The main dialog: owner of the API client (its second base), the session and the login
// window for the whole run. It starts as the 320 x 480 login view and takes the login over
// from the login window: online through the API client, or offline against the local account.

#include "Tavo/core/LoginDlg.h"
#include "Tavo/core/RZAPIClient.h"
#include "Tavo/core/Session.h"
#include "Tavo/core/startup/AddressBookSync.h"
#include "Tavo/core/startup/ConfigCaches.h"
#include "Tavo/core/startup/StartupSync.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/events/RZEventManager.h"
#include "Tavo/framework/forms/RZTab.h"
#include "platform/gdi/GdiRgn.h"
#include "src/system/Lock.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <map>
#include <memory>

class CCoreEnvironment;
class CHTTPUA;
struct UpdateManifest;
enum class UpdateRefusal;
namespace platform
{
class CInstanceChannel;
}
class CMyDialog;

// Start-up synchronisation: the upload dialog goes through its window before it is deleted.
struct UploadDlgDeleter {
    void operator()(CMyDialog* dialog) const;
};

inline constexpr UINT kMainTemplateId = 102;
// WM_API_NOTIFY codes this dialog posts to itself after a login.
inline constexpr WPARAM kApiLoggedIn = 11;      // first online login done
inline constexpr WPARAM kApiLoggedInAgain = 12; // repeated login done
inline constexpr WPARAM kApiUpdateOffered = 80; // first login done, an update is offered
inline constexpr WPARAM kApiOfflineDone = 100;  // offline login done
// Self-update steps.
inline constexpr WPARAM kApiUpdateManifest = 101;    // the signed manifest arrived
inline constexpr WPARAM kApiUpdateDownloaded = 102;  // the package arrived
inline constexpr WPARAM kApiUpdateDownloaded2 = 103; // the package "up.vzip" arrived
inline constexpr WPARAM kApiRunUpdater = 104;        // the new program is unpacked and checked
inline constexpr WPARAM kApiUpdateUnpacked2 = 105;   // "up.vzip" unpacked; nothing takes it further
inline constexpr WPARAM kApiExportDownloaded = 106;  // lParam: id << 16 | low 16 bits of the result
inline constexpr WPARAM kApiShowMainWindow = 108;
// The frame drawn around the main window's caption band when not maximized.
inline constexpr int kMainFrameInset = 2;
inline constexpr int kMainMinWidth = 1024;
inline constexpr int kMainMinHeight = 700;
// Timers of the main window.
inline constexpr UINT_PTR kDayChangeTimer = 2;
inline constexpr UINT_PTR kNewWaybillTimer = 500;

class CTavoDlg : public CMyDialog, public CRZAPIClient
{
  public:
    explicit CTavoDlg(CWnd* pParent = nullptr);
    ~CTavoDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    // Takes the user information of a login reply into the session.
    void ParseUserInfo(CAPPParamItem* userInfo);

    // The schema pass over the local store: its pragmas and the local tables.
    static void InitLocalDatabase();

    [[nodiscard]] bool OfflineLogin();
    void HandleLoginReply(CAPPParamItem* reply);
    // The department list of a login reply ("dp_privilege") and its masks ("dp_privileges").
    void ParseDepartmentPrivileges(CAPPParamItem* reply);

    void SetProgramFolder(const CString& folder) { m_programFolder = folder; }
    [[nodiscard]] CSession& GetSession() { return m_session; }
    [[nodiscard]] CLoginSubDlg& GetLoginDlg() { return m_loginDlg; }
    [[nodiscard]] CRZEventManager& GetEventManager() { return m_eventManager; }
    [[nodiscard]] bool IsUpdateOfferPending() const
    {
        return !m_updateUrl.IsEmpty() && !m_updateMd5.IsEmpty();
    }

    // ---- Main window: top bar, frame, timers, selectors and export downloads ----
    // Turns the login view into the main window once the start-up synchronisation is done.
    void BuildMainUI();
    // Custom captions again, then the local units when the constants know them.
    void ReloadUnits();
    // Paints the caption band: logo, department, account, name, product and company texts.
    void DrawCaption(CDC* dc) override;
    // Without a frame while maximized.
    void MaximizeWindow() override;
    void RecalcLayout() override;
    void OnItemChanged(int code, int id) override;
    void InitWarehouseSelector();
    void RefreshDepartmentSelector();
    void OnSwitchDepartmentReply(CAPPParamItem* reply);
    void OnNewOrderReply(CAPPParamItem* reply);
    // Places the main window over the work area and shows it.
    void ShowMainWindow();
    // A finished export shows its folder; the file itself is never opened or run.
    void OnExportDownloaded(int id, int result);
    // The largest exported file a download writes: a workbook of the service's longest lists is
    // far below it, and a larger body is refused before it fills the disk.
    static constexpr uint64_t kExportFileCap = uint64_t{256} << 20;
    // Downloads a server file into localPath on an agent of its own, up to kExportFileCap and
    // without following redirects; code 106 reports the end.
    void DownloadToFile(const CString& url, const CString& localPath);
    // Completion callbacks of the download agents (on the agents' threads).
    static void OnFileDownloaded(int id, int result);
    static void OnUpdateDownloaded(int userValue, int result);
    // The workspace's tab area, made through the dialog seam (a plain strip without it).
    [[nodiscard]] CRZTab& GetTabArea() { return *m_tabArea; }
    [[nodiscard]] size_t GetDownloadCount();
    // The wall clock of the day change and the new-waybill poll; tests drive their own. The
    // current day is taken from the new clock.
    using TimeSource = time_t (*)();
    void SetTimeSource(TimeSource source)
    {
        m_timeSource = source;
        m_lastDay = DayOfMonth();
    }

    // Start-up synchronisation ---------------------------------------------------------------
    // The chain after an online login (WM_API_NOTIFY codes), the caches it fills, the name
    // histories and the hand-over of waybills entered offline.
    void RequestUITableVersions() { m_sync.RequestUITableVersions(); }
    void RequestUserUITableVersions() { m_sync.RequestUserUITableVersions(); }
    void RequestPrintTemplateVersions() { m_sync.RequestPrintTemplateVersions(); }
    void RequestPrinterSetup() { m_sync.RequestPrinterSetup(); }
    void RequestOrderFeeItems() { m_sync.RequestOrderFeeItems(); }
    void RequestOrderRFees() { m_sync.RequestOrderRFees(); }
    void RequestFeeNames() { m_sync.RequestFeeNames(); }
    void RequestFeeItems() { m_sync.RequestFeeItems(); }
    void RequestParamsSetting() { m_sync.RequestParamsSetting(); }
    void RequestRegions(int offset, int rows) { m_sync.RequestRegions(offset, rows); }
    void RequestOriginStations(int offset, int rows) { m_sync.RequestOriginStations(offset, rows); }
    void RequestDestStations(int offset, int rows) { m_sync.RequestDestStations(offset, rows); }
    void RequestViaStations(int offset, int rows) { m_sync.RequestViaStations(offset, rows); }
    void RequestGoodsNames(int offset, int rows) { m_sync.RequestGoodsNames(offset, rows); }
    void RequestPackageNames(int offset, int rows) { m_sync.RequestPackageNames(offset, rows); }
    void RequestWarehouseNames(int offset, int rows) { m_sync.RequestWarehouseNames(offset, rows); }
    void RequestVehicleTypes(int offset, int rows) { m_sync.RequestVehicleTypes(offset, rows); }
    void RequestNextUITable() { m_caches.RequestNextUITable(); }
    void RequestNextUserUITable() { m_caches.RequestNextUserUITable(); }
    void RequestNextPrintTemplate() { m_caches.RequestNextPrintTemplate(); }
    void RefreshPrintTemplate(const CString& departmentId, const CString& templateId)
    {
        m_sync.RefreshPrintTemplate(departmentId, templateId);
    }
    // Online: empties the local name histories and asks for the first page of each.
    void RequestHistories() { m_sync.RequestHistories(); }

    // The configuration caches' handlers, answered by the caches object.
    void OnGlobalParamsReply(CAPPParamItem* reply) { m_caches.OnGlobalParamsReply(reply); }
    void OnPermissionReply(CAPPParamItem* reply) { m_caches.OnPermissionReply(reply); }
    void OnUITableVersionReply(CAPPParamItem* reply) override { m_caches.OnUITableVersionReply(reply); }
    void OnUITableReply(CAPPParamItem* reply) { m_caches.OnUITableReply(reply); }
    void OnUserUITableVersionReply(CAPPParamItem* reply) override
    {
        m_caches.OnUserUITableVersionReply(reply);
    }
    void OnUserUITableReply(CAPPParamItem* reply) { m_caches.OnUserUITableReply(reply); }
    void OnPrintTemplateVersionReply(CAPPParamItem* reply) { m_caches.OnPrintTemplateVersionReply(reply); }
    void OnPrintTemplateReply(CAPPParamItem* reply) { m_caches.OnPrintTemplateReply(reply); }
    void OnPrintTemplateRefreshReply(CAPPParamItem* reply) { m_caches.OnPrintTemplateRefreshReply(reply); }
    void OnPrinterSetupReply(CAPPParamItem* reply) { m_caches.OnPrinterSetupReply(reply); }
    void OnOrderFeeItemReply(CAPPParamItem* reply) { m_caches.OnOrderFeeItemReply(reply); }
    void OnOrderRFeeReply(CAPPParamItem* reply) { m_caches.OnOrderRFeeReply(reply); }
    void OnFeeNameReply(CAPPParamItem* reply) { m_caches.OnFeeNameReply(reply); }
    void OnFeeItemReply(CAPPParamItem* reply) { m_caches.OnFeeItemReply(reply); }
    void OnParamsSettingReply(CAPPParamItem* reply) { m_caches.OnParamsSettingReply(reply); }
    void OnRegionReply(CAPPParamItem* reply) { m_caches.OnRegionReply(reply); }
    void OnVehicleTypeReply(CAPPParamItem* reply) { m_caches.OnVehicleTypeReply(reply); }
    void OnOriginStationReply(CAPPParamItem* reply) { m_sync.OnOriginStationReply(reply); }
    void OnDestStationReply(CAPPParamItem* reply) { m_sync.OnDestStationReply(reply); }
    void OnViaStationReply(CAPPParamItem* reply) { m_sync.OnViaStationReply(reply); }
    void OnGoodsNameReply(CAPPParamItem* reply) { m_sync.OnGoodsNameReply(reply); }
    void OnPackageNameReply(CAPPParamItem* reply) { m_sync.OnPackageNameReply(reply); }
    void OnWarehouseNameReply(CAPPParamItem* reply) { m_sync.OnWarehouseNameReply(reply); }
    void ReconcilePrintTemplates(CAPPParamItem* list) { m_caches.ReconcilePrintTemplates(list); }
    void StorePrintTemplates(CAPPParamItem* list) { m_caches.StorePrintTemplates(list); }
    void StorePrinterSetup(CAPPParamItem* list) { m_caches.StorePrinterSetup(list); }

    [[nodiscard]] bool HasPendingOfflineWaybills();
    // Sends the department's waybills entered offline, each once, through the upload dialog,
    // which settles every answer itself; the start-up goes on at once when none waits.
    void UploadOfflineWaybills();
    [[nodiscard]] CMyDialog* GetUploadDialog() const { return m_uploadDlg.get(); }
    // Closes the upload dialog when one is open (codes 3 and 108).
    void DestroyUploadDialog();

    // The login window shows the text again with its form usable.
    void ShowLoginFailure(const CString& text);

    // ---- Address-book synchronisation (nothing starts it) ----
    // A side: names, then contacts, then the names and contacts deleted on the service; the
    // contact starters run the contact passes alone.
    void StartConsignorSync();
    void StartConsigneeSync();
    void StartConsignorContactSync();
    void StartConsigneeContactSync();
    void OnConsignorNameReply(CAPPParamItem* reply);
    void OnConsignorContactReply(CAPPParamItem* reply);
    void OnDeletedConsignorNameReply(CAPPParamItem* reply);
    void OnDeletedConsignorContactReply(CAPPParamItem* reply);
    void OnConsigneeNameReply(CAPPParamItem* reply);
    void OnConsigneeContactReply(CAPPParamItem* reply);
    void OnDeletedConsigneeNameReply(CAPPParamItem* reply);
    void OnDeletedConsigneeContactReply(CAPPParamItem* reply);
    // One page into the named local table, matched by positive id, as one unit; false when it
    // was rolled back. A table without a local definition stores nothing (true).
    bool UpsertLocalRecords(const char* table, CAPPParamItem* items);
    // Deletes the page's positive ids from the table as one unit; false when rolled back.
    bool DeleteLocalRecords(const char* table, CAPPParamItem* items);
    [[nodiscard]] const AddressBookListState& GetAddressBookList(AddressBookList list) const
    {
        return m_addressBookLists[static_cast<int>(list)];
    }

    // ---- Requests and handlers no step uses yet ----
    void RequestSuperData();
    void RequestPrinterSetupRefresh(const CString& templateName, const CString& departmentId);
    // One template node into the local store; false when it was not stored.
    bool StorePrintTemplate(const CAPPParamItem* printTemplate);
    void OnSuperDataReply(CAPPParamItem* reply);
    void OnWmsCustomerReply(CAPPParamItem* reply);
    // A "401" to the heartbeat ends a logged-in session: log in again.
    void OnHeartbeatReply(CAPPParamItem* reply);
    // The version-text step of the opening: the product version into the session, then the
    // program's title as the window text.
    void FormatVersionText();

    // ---- Self-update ----
    // Takes an "app_upgrade" object as the offer when its version is above the own one (and,
    // for a login, not the one declined last); true when the offer is pending.
    bool TakeUpdateOffer(const CAPPParamItem& offer, bool skipDeclined);
    // The reply of "get_app_version": an offer taken here starts the update (code 80).
    void OnAppVersionReply(CAPPParamItem* reply);
    // Code 80: fetch the signed manifest, then the package "tavo.vzip" (code 102).
    void StartUpdateDownload();
    // The same for a package "up.vzip", ending in code 103.
    void StartUpdateDownload2();
    // Code 101: check the manifest, then fetch the package it describes.
    void OnUpdateManifestArrived();
    // Codes 102 and 103: check and unpack the package into the temp folder.
    void InstallUpdate(WPARAM code);
    // Code 104: show the notes; on "确定" start the new program as the updater and end.
    void RunUpdater();
    // The "upgrade" start of the new program from the temp folder: replaces the program in the
    // folder above, starts it and ends. True when the process was ended.
    bool HandOverUpdate();
    // Where the program's launcher is made (empty: none) and where running copies find each
    // other (empty: no channel); the program's own run sets both, tests use folders of theirs.
    void SetDesktopFolder(const CString& folder) { m_desktopFolder = folder; }
    void SetInstanceChannelFolder(const std::string& folder) { m_channelFolder = folder; }
    // The name under which the running program answers on the instance channel.
    [[nodiscard]] static std::string InstanceChannelName();
    // Limits of the update transfers: the wait for the first byte, and the window over which a
    // transfer must keep up its least rate; tests shorten them.
    struct UpdateTransferLimits {
        int64_t firstByteSeconds = 120;
        int rateWindowSeconds = 30;
    };
    static UpdateTransferLimits s_updateLimits;
    // The updater's wait before each look for a running copy (tests shorten it).
    static int s_updaterPassWaitMs;
    // Makes the file the updater writes the new program into, beside the old one: a descriptor,
    // or -1 with errno set. Tests stand in a folder that refuses it, whoever runs them.
    static int (*s_createProgramFile)(const char* path);

  private:
    std::unique_ptr<CMyDialog, UploadDlgDeleter> m_uploadDlg;

  protected:
    LRESULT OnApiMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoginMessage(WPARAM wParam, LPARAM lParam);
    void OnClose();
    void OnDestroy();
    BOOL OnEraseBkgnd(CDC* pDC);
    // Main window frame.
    LRESULT OnNcHitTest(CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnNcMouseMove(UINT nHitTest, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnNcLButtonDown(UINT nHitTest, CPoint point);
    void OnPaint();
    // The window's icon stands for it while it is dragged minimized.
    HCURSOR OnQueryDragIcon();
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnTimer(UINT_PTR nIDEvent);
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    LRESULT OnQuitMessage(WPARAM wParam, LPARAM lParam);
    // Another copy was started on this program's data folder: the window comes to the front.
    LRESULT OnComeForwardMessage(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

  private:
    void CopyCredentials();

    CSession m_session;
    CStartupSync m_sync{*this, m_session, *this};
    CConfigCaches m_caches{m_sync, m_session};
    CString m_updateDescription, m_updateUrl, m_updateVersion, m_updatePackage, m_updateMd5;
    CString m_programFolder;
    int m_loggedIn = 0;
    CRgn m_windowRgn;
    HICON m_hIcon = nullptr; // the program icon, resource 128
    CLoginSubDlg m_loginDlg;
    CRZEventManager m_eventManager;
    std::unique_ptr<CCoreEnvironment> m_environment;
    // A repeated login failed: later "401"s wait for the user to log in again.
    bool m_reloginFailed = false;
    std::array<AddressBookListState, kAddressBookListCount> m_addressBookLists;
    void StartAddressBookPass(const AddressBookPass& pass);
    void RequestAddressBookPage(const AddressBookPass& pass, int offset);
    void HandleAddressBookPage(const AddressBookPass& pass, CAPPParamItem* reply);
    // Controls of the login form usable again, when it shows before a first login.
    void EnableLoginFormIfShown();

    // ---- Main window ----
    void AddTopBarItem(CControlItem* item);
    void ApplyWarehouseSelector(CControlItem* item);
    // The resize zone of a point against a rectangle (4 px margin), with its cursor.
    void TrackResizeZone(const CRect& rect, CPoint point);
    // Zones 10..17 start the system's sizing; elsewhere the top strip moves the window.
    // The band grows to the height of its 12-point title font, plus 4.
    void FitCaptionBandToFont();
    void StartSizingOrMove(CPoint point, bool inCaptionStrip);
    [[nodiscard]] int DayOfMonth() const;
    void CheckDayChange();
    void PollNewWaybills();
    [[nodiscard]] time_t Now() const { return m_timeSource(); }
    void CloseDownloads();
    [[nodiscard]] bool IsShownMaximized() const { return m_maximized != 0; }

    int m_resizeZone = 9;
    int m_lastDay = 0;
    int64_t m_nextNewWaybillPoll = 0;
    TimeSource m_timeSource;
    std::unique_ptr<CRZTab> m_tabArea;
    CLock m_downloadLock;
    std::map<int, std::unique_ptr<CHTTPUA>> m_downloads;

    // ---- Self-update ----
    void StartUpdate(const char* packageName, WPARAM doneCode);
    // Starts one update transfer into the temp folder; false when it could not start.
    bool StartUpdateTransfer(const CString& url, const char* fileName, uint64_t limit, WPARAM doneCode);
    void RefuseUpdate(UpdateRefusal refusal, const std::string& detail);
    void GiveUpUpdate();
    [[nodiscard]] bool IsUpdateAlreadyUnpacked();
    [[nodiscard]] CString UpdateFolder() const { return m_programFolder + "temp\\"; }
    void DeleteUpdateDownloads();
    void CloseUpdateAgent();
    void ListenAsRunningInstance();
    void MakeDesktopLauncher();
    std::unique_ptr<CHTTPUA> m_updateAgent;
    std::unique_ptr<UpdateManifest> m_updateManifest;
    const char* m_updatePackageName = "tavo.vzip";
    WPARAM m_updateDoneCode = kApiUpdateDownloaded;
    std::unique_ptr<platform::CInstanceChannel> m_instanceChannel;
    // Where a copy started on the same data folder asks this one to come forward.
    std::unique_ptr<platform::CInstanceChannel> m_folderChannel;
    std::string m_channelFolder;
    CString m_desktopFolder;
    // What was wrong with the [Server] port setting, or with the profile as a whole, named in a
    // login failure; empty when nothing.
    CString m_settingsProblem;
};

extern CTavoDlg* theMainDlg;
// The program's title (string resource 104), loaded by the main dialog.
extern CString theProgramTitle;
