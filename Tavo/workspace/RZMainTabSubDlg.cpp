#include "Tavo/workspace/RZMainTabSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/RZManageSubDlg.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/SqlText.h"
#include "Tavo/store/StoreTransaction.h"
#include "Tavo/workspace/DrayageTitles.h"
#include "Tavo/workspace/PageCatalogue.h"
#include "Tavo/workspace/RZHomePage.h"
#include "Tavo/workspace/RZMenuPage.h"
#include "Tavo/workspace/TileCatalogue.h"
#include "platform/gdi/GdiDC.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace
{

constexpr int kCloseMarkWidth = 20;
constexpr UINT kCloseMark = 202;
constexpr UINT kCloseMarkHover = 199;
constexpr UINT kMenuIcon = 203;
constexpr UINT kMenuIconSelected = 205;
constexpr int kFirstBillDesignId = 330;
constexpr int kLastBillDesignId = 340;

bool Offline()
{
    return theSession != nullptr && theSession->offlineMark;
}

CString SessionUser()
{
    return theSession != nullptr ? theSession->userName : CString();
}

int DecimalOrZero(const CString& text)
{
    return std::atoi(text.GetString());
}

// A command whose page this build does not have: no catalogue entry, an entry that opens no
// page of its own, or a page class that was not built in. Pages the user may not open are not
// missing: their tiles do not show.
bool PageMissing(const PageEntry* entry)
{
    if (entry == nullptr)
        return true;
    switch (entry->action) {
    case PageAction::Open:
        return PageAllowed(*entry) && !HasDialogCreator(entry->className);
    case PageAction::RightOnly:
    case PageAction::SelectOnly:
        return PageAllowed(*entry);
    case PageAction::BillDesign:
        break;
    }
    return false;
}

// The heading of the menu group whose tile sends the command; empty when no headed group does.
CString TileGroupCaption(int id)
{
    for (const MenuGroup& group : MenuGroups()) {
        for (const MenuTile& tile : group.tiles) {
            if (tile.id == id)
                return group.caption != nullptr ? CString(group.caption) : CString();
        }
    }
    return CString();
}

} // namespace

BEGIN_MESSAGE_MAP(CRZMainTabSubDlg, CRZTab)
ON_WM_DESTROY()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CRZMainTabSubDlg::CRZMainTabSubDlg(CWnd* pParentWnd) : CRZTab(kChildPageTemplateId, pParentWnd)
{
    m_stripRect = CRect(0, 0, 0, kMainStripHeight);
    m_firstTabX = 0;
    m_rightReserve = kToolsColumnWidth;
    m_closeIconSize = kCloseMarkWidth;
    m_stripColor = kPaletteMainTabStrip;
    // Slots: normal, under the pointer, then pressed and selected, then disabled.
    for (int slot = 0; slot < 9; ++slot) {
        m_faceColors[slot] = slot == 1 ? kPaletteMainTabHoverFace : kPaletteMainTabStrip;
        m_textColors[slot] = (slot >= 2 && slot <= 5) ? kPaletteMainTabSelectedTitle : kPaletteMainTabTitle;
    }
    for (int slot = 0; slot < 6; ++slot)
        m_closeIcons[slot] = (slot % 3 == 0) ? kCloseMark : kCloseMarkHover;
}

CRZMainTabSubDlg::~CRZMainTabSubDlg() = default;

BOOL CRZMainTabSubDlg::OnEraseBkgnd(CDC* /*pDC*/)
{
    // The strip, the tool bar and the pages paint the whole client area.
    return TRUE;
}

void CRZMainTabSubDlg::RecalcLayout()
{
    CRect client;
    GetClientRect(&client);
    if (m_toolsBar.GetSafeHwnd() != nullptr) {
        const int y = kMainStripHeight + m_captionHeight;
        MoveWindowOnMonitor(&m_toolsBar, client.Width() - m_rightReserve, y, m_rightReserve,
                            client.Height() - y, TRUE);
    }
    CRZTab::RecalcLayout();
}

CRZTabItem* CRZMainTabSubDlg::AddPageTab(CMyDialog* page, int width, const CString& title, int closable,
                                         int returnTo, int tabId)
{
    RegisterChildPageTemplate();
    if (!page->Create(kChildPageTemplateId, this)) {
        delete page;
        return nullptr;
    }
    page->ShowWindow(SW_HIDE);
    return AddTab(width, title, page, closable, 0, returnTo, -1, tabId);
}

bool CRZMainTabSubDlg::TitleShown(const CString& title) const
{
    for (const CRZTabItem* tab = GetFirstTab(); tab != nullptr; tab = tab->m_next) {
        if (tab->m_title == title)
            return true;
    }
    return false;
}

CString CRZMainTabSubDlg::DistinctTitle(const CString& title, int id) const
{
    // Several pages share a title (回单管理 of waybills, T orders and the fleet): one opened
    // beside another of its title carries its menu group, or a number where the group is the
    // same too.
    const CString qualified = title + "(";
    const CString group = TileGroupCaption(id);
    bool rival = false;
    bool groupTaken = group.IsEmpty();
    for (const CRZTabItem* tab = GetFirstTab(); tab != nullptr; tab = tab->m_next) {
        if (tab->m_title != title && tab->m_title.Left(qualified.GetLength()) != qualified)
            continue;
        rival = true;
        groupTaken = groupTaken || TileGroupCaption(tab->m_tabId) == group;
    }
    if (!rival)
        return title;
    if (!groupTaken)
        return qualified + group + ")";
    for (int n = 2;; ++n) {
        CString numbered;
        numbered.Format("%s(%d)", title.GetString(), n);
        if (!TitleShown(numbered))
            return numbered;
    }
}

CMyDialog* CRZMainTabSubDlg::OpenMenuPage()
{
    auto* page = new CRZMenuPage;
    CRZTabItem* tab = AddPageTab(page, 70, "三", 0, 0, kMenuTabId);
    if (tab == nullptr)
        return nullptr;
    tab->m_face.m_images[0] = kMenuIcon;
    tab->m_face.m_images[1] = kMenuIcon;
    tab->m_face.m_images[2] = kMenuIconSelected;
    return page;
}

CMyDialog* CRZMainTabSubDlg::OpenHomePage()
{
    if (!HasPermission("welcome"))
        return nullptr;
    auto* page = new CRZHomePage;
    CRect desktop;
    ::GetClientRect(::GetDesktopWindow(), &desktop);
    page->SetDialogSize(desktop.Width(), desktop.Height() - kMainStripHeight - m_captionHeight);
    return AddPageTab(page, 70, "首页", 0, 0, kHomeTabId) != nullptr ? page : nullptr;
}

CRZManageSubDlg* CRZMainTabSubDlg::HostPage(std::unique_ptr<CMyDialog> page, int id)
{
    auto* host = new CRZManageSubDlg;
    host->m_hostedPage = page.release();
    host->SetPageId(static_cast<UINT>(id));
    return host;
}

CMyDialog* CRZMainTabSubDlg::OpenEntry(const PageEntry& entry)
{
    if (!PageAllowed(entry))
        return nullptr;
    if (!HasDialogCreator(entry.className)) {
        // The page class comes with its subsystem; until then its command opens nothing.
        theLog.Write(kLogInfo, "%s,%d\n no page class %s for command %d", "RZMainTabSubDlg", __LINE__,
                     entry.className, entry.id);
        return nullptr;
    }
    DialogOpenArgs args;
    if (entry.settingName != nullptr)
        args.SetField(entry.settingName, entry.settingValue);
    std::unique_ptr<CMyDialog> page = CreateDialogByName(entry.className, args);
    if (!page)
        return nullptr;
    CMyDialog* window = nullptr;
    if (entry.kind == PageKind::Hosted) {
        window = HostPage(std::move(page), entry.id);
    } else {
        auto* selfHosted = dynamic_cast<CRZManageSubDlg*>(page.get());
        if (selfHosted == nullptr)
            return nullptr;
        selfHosted->SetPageId(static_cast<UINT>(entry.id));
        window = page.release();
    }
    const CString title = entry.title != nullptr ? CString(entry.title) : SessionDrayageTitle(entry.id);
    CRZTabItem* tab =
        AddPageTab(window, entry.width, DistinctTitle(title, entry.id), 1, kMenuTabId, entry.id);
    if (tab == nullptr)
        return nullptr;
    tab->m_remember = entry.remembered ? 1 : 0;
    return window;
}

CMyDialog* CRZMainTabSubDlg::OpenBillDesign(int id)
{
    const PageEntry* entry = FindPageEntry(id);
    if (entry == nullptr || !PageAllowed(*entry))
        return nullptr;
    // Each picker runs modally over the tab area at its own size; its choice is its record.
    const auto pick = [this](const char* className, int width, int height, CRZTable& choice) {
        DialogOpenArgs args;
        args.owner = this;
        args.width = width;
        args.height = height;
        return OpenDialogModal(className, args, &choice) == IDOK;
    };
    CRZTable chosen;
    if (!pick("CRZSelectBillDesignTypeDlg", 520, 600, chosen))
        return nullptr;
    CString billType = chosen.GetValue("code");
    const CString typeName = chosen.GetValue("name");
    if (billType.IsEmpty())
        return nullptr;
    CString expressName;
    if (billType == "wms_express_order") {
        CRZTable company;
        if (!pick("CSelectExpressCompanyDlg", 400, 350, company))
            return nullptr;
        expressName = company.GetValue("name");
        billType = company.GetValue("code");
    }
    DialogOpenArgs designArgs;
    designArgs.SetField("bill_type", billType);
    designArgs.SetField("express_name", expressName);
    designArgs.SetField("caption", typeName);
    std::unique_ptr<CMyDialog> page = CreateDialogByName(entry->className, designArgs);
    auto* designer = dynamic_cast<CRZManageSubDlg*>(page.get());
    if (designer == nullptr)
        return nullptr;
    designer->SetPageId(static_cast<UINT>(id));
    designer->SetCaptionText(typeName);
    page.release();
    return AddPageTab(designer, 90, "单据设计", 1, kMenuTabId, id) != nullptr ? designer : nullptr;
}

int CRZMainTabSubDlg::OnCommandId(int code, int id)
{
    const PageEntry* entry = FindPageEntry(id);
    const bool open = FindTabByPageId(static_cast<UINT>(id)) != nullptr;
    // A tile that would open nothing says so, instead of leaving the click unanswered; a
    // remembered tab that cannot come back is passed over quietly.
    if (!open && !m_restoring) {
        if (const MenuTile* tile = FindMenuTile(id); tile != nullptr && PageMissing(entry)) {
            std::string text = "【";
            text += MenuTileCaption(*tile).str();
            text += "】页面在本版本中暂不可用！";
            (void)ShowWarning(text.c_str());
            return CRZTab::OnCommandId(code, id);
        }
    }
    if (entry != nullptr && !open) {
        if (id == kMenuTabId) {
            (void)OpenMenuPage();
        } else if (id == kHomeTabId) {
            (void)OpenHomePage();
        } else {
            switch (entry->action) {
            case PageAction::Open:
                (void)OpenEntry(*entry);
                break;
            case PageAction::BillDesign:
                (void)OpenBillDesign(id);
                break;
            case PageAction::RightOnly:
                (void)PageAllowed(*entry);
                break;
            case PageAction::SelectOnly:
                break;
            }
        }
    }
    return CRZTab::OnCommandId(code, id);
}

void CRZMainTabSubDlg::InitTabs()
{
    if (Offline()) {
        InitOfflineTabs();
        return;
    }
    if (m_toolsBar.GetSafeHwnd() == nullptr) {
        RegisterChildPageTemplate();
        if (m_toolsBar.Create(kChildPageTemplateId, this))
            m_toolsBar.ShowWindow(SW_HIDE);
    }
    CAPPParamItem saved;
    (void)theLogisticsDB.GetUserTabs(SessionUser(), &saved);
    (void)OpenMenuPage();
    if (theSession == nullptr || theSession->accountType != "custom")
        (void)OpenHomePage();
    m_restoring = true;
    for (const auto& row : saved.children) {
        const int id = std::atoi(row->value.c_str());
        if (id == 0 || (id >= kFirstBillDesignId && id <= kLastBillDesignId))
            continue;
        SendMessage(WM_MY_NOTIFY, NOTIFY_COMMAND, id);
    }
    m_restoring = false;
    const int current = DecimalOrZero(theLogisticsDB.GetUserConfig(SessionUser(), "cur_tab"));
    int choice = kMenuTabId;
    if (current != 0 && FindTabByPageId(static_cast<UINT>(current)) != nullptr)
        choice = current;
    else if (FindTabByPageId(kHomeTabId) != nullptr)
        choice = kHomeTabId;
    SelectTabByPageId(static_cast<UINT>(choice));
    RecalcLayout();
    if (m_toolsBar.GetSafeHwnd() != nullptr)
        m_toolsBar.ShowWindow(SW_SHOW);
}

void CRZMainTabSubDlg::InitOfflineTabs()
{
    m_rightReserve = 0;
    (void)OpenMenuPage();
    // The offline waybill list comes with the waybills; until then the menu is all there is.
    int choice = kMenuTabId;
    if (HasDialogCreator(kOfflineWaybillClass)) {
        if (std::unique_ptr<CMyDialog> list = CreateDialogByName(kOfflineWaybillClass, {});
            list != nullptr && AddPageTab(HostPage(std::move(list), kOfflineWaybillTabId), 90, "运单管理", 0,
                                          kMenuTabId, kOfflineWaybillTabId) != nullptr)
            choice = kOfflineWaybillTabId;
    }
    SelectTabByPageId(static_cast<UINT>(choice));
    RecalcLayout();
}

void CRZMainTabSubDlg::SaveRememberedTabs()
{
    // Before any login there is nothing to remember; an offline session leaves the tabs of the
    // user's last online session alone.
    if (theSession == nullptr || !theSession->loggedInMark || theSession->offlineMark)
        return;
    const CString user = theSession->userName;
    CStoreTransaction unit(theLogisticsDB);
    if (!unit.IsOpen())
        return;
    CSqlText remove("delete from USER_TAB where username=");
    remove.BindText(user);
    bool written = theLogisticsDB.Execute(remove);
    int seq = 1;
    // Every remembered tab is written, however many are open: each one comes back.
    for (CRZTabItem* tab = GetFirstTab(); tab != nullptr && written; tab = tab->m_next) {
        if (!tab->m_remember)
            continue;
        CString id;
        id.Format("%u", static_cast<unsigned>(tab->m_tabId));
        CSqlText insert("insert into USER_TAB(username,tab_id,seq) values(");
        insert.BindText(user).Add(",").BindText(id).Add(",").BindNumber(std::to_string(seq)).Add(")");
        written = theLogisticsDB.Execute(insert);
        if (written && tab->m_selected)
            written = theLogisticsDB.SetUserConfig(user, "cur_tab", id);
        ++seq;
    }
    if (!written) {
        // A half-written list would reopen the wrong tabs: the last saved one stays instead.
        unit.Rollback();
        theLog.Write(kLogError, "%s,%d\n remembered tabs of %s not saved", "RZMainTabSubDlg", __LINE__,
                     user.GetString());
        return;
    }
    if (!unit.Commit())
        theLog.Write(kLogError, "%s,%d\n remembered tabs of %s not saved", "RZMainTabSubDlg", __LINE__,
                     user.GetString());
}

void CRZMainTabSubDlg::OnDestroy()
{
    SaveRememberedTabs();
    if (m_toolsBar.GetSafeHwnd() != nullptr)
        m_toolsBar.DestroyWindow();
    CRZTab::OnDestroy();
}
