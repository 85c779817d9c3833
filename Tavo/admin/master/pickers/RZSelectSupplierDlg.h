#pragma once
// CRZSelectSupplierDlg: 选择供应商, the suppliers to pick one from; in service-provider mode
// (选择服务商) several, ticked. Suppliers already in the opener's exclusion list are not shown.

#include "Tavo/admin/master/pickers/PartnerPickerDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZSelectSupplierDlg : public CPartnerPickerDlg
{
  public:
    static constexpr const char* kList = "SELECT_SUPPLIER_LIST";

    explicit CRZSelectSupplierDlg(CWnd* pParentWnd = nullptr);
    // Mode 1 is the service-provider mode.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void OnQueryFinished(int code, const char* tag) override;
    void CollectSelection() override;

    int m_serviceProvider = 0;
    // The opener's related suppliers, compared by "supplier_name"; not owned, may be null.
    const CRZTableContainer* m_excluded = nullptr;
};
