#pragma once
// CRZTMSOfflineShippingOrderMgPage: the tab page "运单管理" of an offline session, page id 215,
// hosting the offline waybill list as a member page inside its margins.

#include "Tavo/framework/lists/RZManageSubDlg.h"
#include "Tavo/tms/waybills/RZTMSOfflineShippingOrderMgSubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZTMSOfflineShippingOrderMgPage : public CRZManageSubDlg
{
  public:
    CRZTMSOfflineShippingOrderMgPage();
    ~CRZTMSOfflineShippingOrderMgPage() override;
    // The dialog-factory creator.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    // Creates the list page as a child and lays it out.
    BOOL OnInitDialog() override;
    // The list page fills the client area less the margins.
    void OnLayout() override;

    [[nodiscard]] CRZTMSOfflineShippingOrderMgSubDlg& GetListPage() { return m_listPage; }

  private:
    CRZTMSOfflineShippingOrderMgSubDlg m_listPage;
};
