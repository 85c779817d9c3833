#pragma once
// CShippingOrderInfoDlg: "托运单信息", one waybill shown read-only on a scrolling page: the
// waybill's form, its transport legs, its receipts and its fee write-offs and statement.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

class CScrollViewDlg;
class CShippingOrderMainInfoSubDlg;
struct DialogOpenArgs;

class CShippingOrderInfoDlg : public CRZBaseDlg
{
  public:
    static constexpr int kMargin = 4;

    explicit CShippingOrderInfoDlg(CWnd* pParentWnd = nullptr);
    ~CShippingOrderInfoDlg() override;
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;

    // The page inside the scroll view; null before the window exists.
    [[nodiscard]] CShippingOrderMainInfoSubDlg* GetPage() const { return m_page; }

  private:
    std::unique_ptr<CScrollViewDlg> m_scrollHost;
    // Owned by the scroll view, which deletes it with itself.
    CShippingOrderMainInfoSubDlg* m_page = nullptr;
};
