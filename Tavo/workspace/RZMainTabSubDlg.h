#pragma once
// CRZMainTabSubDlg: the tab area of the main window. It opens the page of a command id through
// the page catalogue (or selects its tab when it is open), keeps the tool bar in a column at
// its right, builds the first tabs after login and remembers the open tabs per user at exit.

#include "Tavo/framework/forms/RZTab.h"
#include "Tavo/workspace/ToolsBarSubDlg.h"

#include <memory>

class CRZManageSubDlg;
struct PageEntry;

inline constexpr int kMainStripHeight = 40;
inline constexpr int kToolsColumnWidth = 67;

class CRZMainTabSubDlg : public CRZTab
{
  public:
    explicit CRZMainTabSubDlg(CWnd* pParentWnd = nullptr);
    ~CRZMainTabSubDlg() override;

    // Opens the command's page when the catalogue has one and no tab shows it, then selects
    // the tab with that id.
    int OnCommandId(int code, int id) override;
    void RecalcLayout() override;
    // The first tabs after login: tool bar, menu, home and the user's remembered tabs online;
    // only the menu (and the offline waybill list, when it can be made) offline.
    void InitTabs() override;

    CMyDialog* OpenMenuPage();
    CMyDialog* OpenHomePage();
    CMyDialog* OpenBillDesign(int id);

    CToolsBarSubDlg m_toolsBar;

  protected:
    // The title for a page's tab, told apart from the titles of the tabs already open.
    [[nodiscard]] CString DistinctTitle(const CString& title, int id) const;
    [[nodiscard]] bool TitleShown(const CString& title) const;
    void OnDestroy();
    BOOL OnEraseBkgnd(CDC* pDC);

    DECLARE_MESSAGE_MAP()

  private:
    CMyDialog* OpenEntry(const PageEntry& entry);
    // A host page of the tab area holding the module page, under the page id.
    static CRZManageSubDlg* HostPage(std::unique_ptr<CMyDialog> page, int id);
    // Creates the page window hidden and adds its tab; null (and the page deleted) when the
    // window cannot be made.
    CRZTabItem* AddPageTab(CMyDialog* page, int width, const CString& title, int closable, int returnTo,
                           int tabId);
    void InitOfflineTabs();
    // Writes the remembered tabs and the selected one for the user, all or nothing.
    void SaveRememberedTabs();

    // While the remembered tabs are reopened: a page that cannot come back is not announced.
    bool m_restoring = false;
};
