#pragma once
// CRZSelectCarrierDlg: 承运商选择, the company's carriers to pick one from, or several with the
// multiple-choice flag. The choice is in the chosen record and the chosen records (and, opened
// through the dialog factory, in the record and the opener's result tree).

#include "Tavo/admin/master/pickers/PartnerPickerDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZSelectCarrierDlg : public CPartnerPickerDlg
{
  public:
    static constexpr const char* kList = "SELECT_CARRIER_LIST";

    explicit CRZSelectCarrierDlg(CWnd* pParentWnd = nullptr);
    // Mode 1 allows several carriers.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void CollectSelection() override;

    int m_multiSelect = 0;
};
