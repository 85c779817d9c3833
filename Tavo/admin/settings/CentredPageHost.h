#pragma once
// CCentredPageHost: a settings tab page holding one page in a column at most kColumnWidth wide,
// centred on a wide tab and filling a narrow one from its left edge. Each such tab is its row,
// CentredPageRow.

#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <memory>

struct CentredPageRow {
    // Makes the held page, before its window exists.
    std::unique_ptr<CMyDialog> (*make)(CWnd* host);
    // The column keeps the host's top margin and twice its bottom margin below; false: the
    // column takes the tab's whole height.
    bool inMargins;
};

class CCentredPageHost : public CRZManageSubDlg
{
  public:
    static constexpr int kColumnWidth = 800;

    CCentredPageHost(CWnd* pParentWnd, const CentredPageRow& row);
    ~CCentredPageHost() override;

    BOOL OnInitDialog() override;
    void OnLayout() override;

  protected:
    [[nodiscard]] CMyDialog* HeldPage() const { return m_heldPage.get(); }

  private:
    const CentredPageRow& m_row;
    std::unique_ptr<CMyDialog> m_heldPage;
};
