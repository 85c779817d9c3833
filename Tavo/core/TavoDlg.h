#pragma once
// The main dialog: owner of the API client (its second base), the session and the login
// window for the whole run. It starts as the 320 x 480 login view and takes the login over
// from the login window: online through the API client, or offline against the local account.

#include "Tavo/core/LoginDlg.h"
#include "Tavo/core/RZAPIClient.h"
#include "Tavo/core/RZEventManager.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/MyDialog.h"
#include "platform/GdiRgn.h"

#include <memory>

class CCoreEnvironment;

inline constexpr UINT kMainTemplateId = 102;
// WM_USER+50 codes this dialog posts to itself after a login.
inline constexpr WPARAM kApiLoggedIn = 11;      // first online login done
inline constexpr WPARAM kApiLoggedInAgain = 12; // repeated login done
inline constexpr WPARAM kApiUpdateOffered = 80; // first login done, an update is offered
inline constexpr WPARAM kApiOfflineDone = 100;  // offline login done

class CTavoDlg : public CMyDialog, public CRZAPIClient
{
  public:
    explicit CTavoDlg(CWnd* pParent = nullptr);
    ~CTavoDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    void OnApiResult(int reserved, UINT dialogId, UINT cmd, UINT seq, const char* apiPath, const char* tag,
                     int flag, int errorCode, const char* body, int bodyLength) override;
    void ParseUserInfo(CAPPParamItem* userInfo) override;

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

  protected:
    LRESULT OnApiMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoginMessage(WPARAM wParam, LPARAM lParam);
    void OnClose();
    void OnDestroy();
    BOOL OnEraseBkgnd(CDC* pDC);

    DECLARE_MESSAGE_MAP()

  private:
    // The login window shows the text again with its form usable.
    void ShowLoginFailure(const CString& text);
    void CopyCredentials();

    CSession m_session;
    CString m_updateDescription, m_updateUrl, m_updateVersion, m_updatePackage, m_updateMd5;
    CString m_programFolder;
    int m_loggedIn = 0;
    CRgn m_windowRgn;
    CLoginSubDlg m_loginDlg;
    CRZEventManager m_eventManager;
    std::unique_ptr<CCoreEnvironment> m_environment;
    // A repeated login failed: later "401"s wait for the user to log in again.
    bool m_reloginFailed = false;
};

extern CTavoDlg* theMainDlg;
