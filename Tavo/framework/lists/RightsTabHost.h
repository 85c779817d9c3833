#pragma once
// CRightsTabHost: a page of tabs of pages, a table of tab rows. A frame with an inner sheet that
// holds, once and in the table's order, one page per row whose rights the user holds, and opens
// on the first. The pages are reached by class name, so that a page not built into this program
// leaves no tab, or made by the row's own maker where the host's folder builds them itself.

#include "Tavo/framework/forms/RZSubSheet.h"
#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <memory>
#include <span>

struct DialogOpenArgs;

struct RightsTabDef {
    // Null: the tab shows to every user who may open the host.
    const char* right;
    // A second right that allows the tab as well; null: the first alone.
    const char* orRight;
    const char* caption;
    int width;
    const char* className;
    // Makes the tab's page instead of the factory's creator of className; null: the creator.
    std::unique_ptr<CMyDialog> (*make)() = nullptr;
    // The page's open mode and form (DialogOpenArgs::mode, dcMode); the form is set on the page
    // whether or not its creator passes it on.
    int mode = 0;
    int dcMode = 0;
    // One of two tabs chosen by a right: with a right here the tab shows only where holding it
    // is choiceHeld.
    const char* choiceRight = nullptr;
    bool choiceHeld = false;
    // The tab's page is read again each time the tab comes back into view (not on its first
    // showing, which its own first query covers): another tab's commands change what it shows.
    bool reloadWhenShownAgain = false;
};

// A tab's page made by its own class, for RightsTabDef::make.
template <class Page> std::unique_ptr<CMyDialog> MakeTabPage()
{
    return std::make_unique<Page>();
}

// The host's tab strip.
enum class TabStripLook : unsigned char {
    // The lighter second-level sheet (CRZSubSheet).
    Sub,
    // The flat strip of the module pages (CRZSheet).
    Flat,
};

class CRightsTabHost : public CRZManageSubDlg
{
    // The strip m_sheet names, made first so that m_sheet can be bound to it.
    std::unique_ptr<CRZSheet> m_strip;

  public:
    CRightsTabHost(CWnd* pParentWnd, std::span<const RightsTabDef> tabs,
                   TabStripLook look = TabStripLook::Sub);
    ~CRightsTabHost() override;

    BOOL OnInitDialog() override;
    // The sheet fills the page inside its margins.
    void OnLayout() override;
    // Creates the row's page in a holder of the sheet, at the next position; null when its class
    // is not built into this program or its window could not be made. Rights are not asked.
    CMyDialog* AddSubPage(const RightsTabDef& tab, const DialogOpenArgs& args);

    // How many tabs the user's rights allowed.
    [[nodiscard]] int TabCount() const { return m_added; }

    CRZSheet& m_sheet;

  protected:
    // What the tab's page is opened with; heldOrRight: the tab is allowed by its second right.
    virtual void PrepareTab(const RightsTabDef& tab, bool heldOrRight, DialogOpenArgs& args);
    // The tab's page, made and in its tab.
    virtual void OnTabAdded(const RightsTabDef& tab, CMyDialog& page);
    // The height of a tab's page in a frame of this height.
    [[nodiscard]] virtual int TabPageHeight(int height) const;
    // Whether the host opens on its first tab, once every tab is made.
    [[nodiscard]] virtual bool OpensOnFirstTab() const { return true; }

  private:
    std::span<const RightsTabDef> m_tabs;
    int m_added = 0;
    CWnd* m_firstHolder = nullptr;
};
