#pragma once
// CRZTMSOrderMainInfoDlg: "订单信息", the modal host of the order view: one scrollable page with the
// order read-only and its expenses; no buttons.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

class CScrollViewDlg;
class CRZTMSOrderMainInfoSubDlg;

class CRZTMSOrderMainInfoDlg : public CRZBaseDlg
{
  public:
    explicit CRZTMSOrderMainInfoDlg(CWnd* pParentWnd = nullptr);
    ~CRZTMSOrderMainInfoDlg() override;

    BOOL OnInitDialog() override;
    [[nodiscard]] CRZTMSOrderMainInfoSubDlg* Page() const { return m_page; }

  private:
    std::unique_ptr<CScrollViewDlg> m_scrollHost;
    CRZTMSOrderMainInfoSubDlg* m_page = nullptr; // owned by the scroll host
};
