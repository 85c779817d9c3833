#pragma once
// CRZMenuPage: the menu tab (page id 100). A scrolling host fills it and shows the tile panel.

#include "Tavo/framework/forms/ScrollViewDlg.h"
#include "Tavo/framework/lists/RZManageSubDlg.h"

class CRZMenuSubDlg;

inline constexpr UINT kMenuPageId = 100;

class CRZMenuPage : public CRZManageSubDlg
{
  public:
    explicit CRZMenuPage(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnLayout() override;

    [[nodiscard]] CScrollViewDlg& GetScrollView() { return m_scrollView; }
    [[nodiscard]] CRZMenuSubDlg* GetPanel() const { return m_panel; }

  protected:
    // ownColours false keeps the list page's background, which the panel and the host then take.
    CRZMenuPage(CWnd* pParentWnd, bool ownColours);
    // The menu's height in the host, once it has its width: its own.
    [[nodiscard]] virtual int MenuHeight(int visibleHeight) const;

  private:
    CScrollViewDlg m_scrollView;
    // Owned by the scroll view, which deletes it.
    CRZMenuSubDlg* m_panel = nullptr;
};
