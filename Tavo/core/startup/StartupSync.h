#pragma once
// The start-up synchronisation after an online login, and what its reply handlers share:
// reading a reply's outcome and paging members, and the failure message of a step.

#include "Tavo/framework/dialog/ReplyStatus.h"
#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

#include <functional>

class CAPPParamItem;
struct APPRequestIdentity;

// WM_API_NOTIFY codes of the start-up chain.
inline constexpr WPARAM kSyncPrepareMainUI = 3;
inline constexpr WPARAM kSyncNextUserUITable = 4;
inline constexpr WPARAM kSyncNextPrintTemplate = 5;
inline constexpr WPARAM kSyncNextUITable = 6;
inline constexpr WPARAM kSyncUserUITableVersions = 13;
inline constexpr WPARAM kSyncPrintTemplateVersions = 15;
inline constexpr WPARAM kSyncPrinterSetup = 16;
inline constexpr WPARAM kSyncFinished = 100;
inline constexpr WPARAM kSyncUploadOffline = 107;

// A request of the start-up chain: answered to the main dialog, command 0, sequence 0, flags 0.
[[nodiscard]] APPRequestIdentity MainDialogRequest(const char* path, const char* tag);
// The leading decimal number of a member's text; 0 when absent or not a number.
[[nodiscard]] int ReplyNumber(const CAPPParamItem* reply, const char* name);
// The user text of a reply code; the network failures get the network texts.
[[nodiscard]] CString ReplyErrorText(int code);
// The user text of a failed reply: the message naming the HTTP status of a page that stood in
// for the service's reply, else the error text of its code.
[[nodiscard]] CString ReplyFailureText(const CAPPParamItem* reply);
// The step's text, the reply's failure text, then "!".
[[nodiscard]] CString StepFailureText(const char* prefix, const CAPPParamItem* reply);

// One batch of local writes as one exclusive transaction. A batch that cannot begin writes
// nothing; one whose writes report failure, or whose commit fails, is rolled back. False then
// (and logged with what it was).
bool RunLocalBatch(const char* what, const std::function<bool()>& writes);

class CApiGateway;
class CSession;
class CTavoDlg;

// The start-up synchronisation of the main dialog: the chain's steps (WM_API_NOTIFY codes), the
// requests each step sends, the dispatch of the main dialog's replies by tag and the name
// histories refilled behind the main UI. The window, the login form and the main UI stay the
// owner's; the caches the chain fills are the configuration caches'.
class CStartupSync
{
  public:
    CStartupSync(CTavoDlg& owner, CSession& session, CApiGateway& api);
    CStartupSync(const CStartupSync&) = delete;
    CStartupSync& operator=(const CStartupSync&) = delete;

    // Runs the chain's step of that code; false when the code is not one of the chain's.
    bool OnStep(WPARAM code);
    // Posts the chain's next step to the owner's window.
    void PostStep(WPARAM code);
    // Sends one request of the chain; its reply comes back through the main dialog's list.
    void SendQuery(const char* path, const char* tag, CAPPParamItem* params, int offset, int rows);

    void RequestUITableVersions();
    void RequestUserUITableVersions();
    // One page of the template version list, from the offset on.
    void RequestPrintTemplateVersions(int offset = 0);
    void RequestPrinterSetup();
    void RequestOrderFeeItems();
    void RequestOrderRFees();
    void RequestFeeNames();
    void RequestFeeItems();
    // The user's rights in the session's department.
    void RequestPermission();
    void RequestParamsSetting();
    void RequestRegions(int offset, int rows);
    void RequestOriginStations(int offset, int rows);
    void RequestDestStations(int offset, int rows);
    void RequestViaStations(int offset, int rows);
    void RequestGoodsNames(int offset, int rows);
    void RequestPackageNames(int offset, int rows);
    void RequestWarehouseNames(int offset, int rows);
    void RequestVehicleTypes(int offset, int rows);
    void RefreshPrintTemplate(const CString& departmentId, const CString& templateId);
    // Online: empties the local name histories of the store's company and department and asks
    // for the first page of each, and of the vehicle types.
    void RequestHistories();

    void OnOriginStationReply(CAPPParamItem* reply);
    void OnDestStationReply(CAPPParamItem* reply);
    void OnViaStationReply(CAPPParamItem* reply);
    void OnGoodsNameReply(CAPPParamItem* reply);
    void OnPackageNameReply(CAPPParamItem* reply);
    void OnWarehouseNameReply(CAPPParamItem* reply);

    // A stopping step failed: the message, then the login form again, usable.
    void StopChain(const CString& text);
    // A failed step's message, when the step shows one.
    void ShowStepFailure(const char* prefix, const CAPPParamItem* reply);

  private:
    // Takes one reply of the main dialog's list and hands it to the handler of its tag.
    void DispatchMainReply();
    // Code 3: the registry, the constants and the regions, then the main UI.
    void PrepareMainUI();

    CTavoDlg& m_owner;
    CSession& m_session;
    CApiGateway& m_api;
};
