#pragma once
// CRightsTabHost: a tab of pages chosen by rights. A frame with an inner sheet that holds, once
// and in the table's order, one page per row whose right the user holds, and opens on the first.
// The pages are reached by class name, so that a page not built into this program leaves no tab,
// or made by the row's own maker where the host's folder builds them itself.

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
};

// A tab's page made by its own class, for RightsTabDef::make.
template <class Page> std::unique_ptr<CMyDialog> MakeTabPage()
{
    return std::make_unique<Page>();
}

class CRightsTabHost : public CRZManageSubDlg
{
  public:
    CRightsTabHost(CWnd* pParentWnd, std::span<const RightsTabDef> tabs);
    ~CRightsTabHost() override;

    BOOL OnInitDialog() override;
    // The sheet fills the page inside its margins.
    void OnLayout() override;

    // How many tabs the user's rights allowed.
    [[nodiscard]] int TabCount() const { return m_added; }

    CRZSubSheet m_sheet;

  protected:
    // What the tab's page is opened with; heldOrRight: the tab is allowed by its second right.
    virtual void PrepareTab(const RightsTabDef& tab, bool heldOrRight, DialogOpenArgs& args);
    // The tab's page, made and in its tab.
    virtual void OnTabAdded(const RightsTabDef& tab, CMyDialog& page);
    // The height of a tab's page in a frame of this height.
    [[nodiscard]] virtual int TabPageHeight(int height) const;

  private:
    std::span<const RightsTabDef> m_tabs;
    int m_added = 0;
};
