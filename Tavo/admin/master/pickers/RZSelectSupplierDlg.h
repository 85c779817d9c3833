#pragma once
// CRZSelectSupplierDlg: 选择供应商, the suppliers to pick one from; in service-provider mode
// (选择服务商) several, ticked. Suppliers already in the opener's exclusion list are not shown.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/schema/registry/RZTableContainer.h"

#include <memory>

struct DialogOpenArgs;

class CRZSelectSupplierDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "SELECT_SUPPLIER_LIST";

    explicit CRZSelectSupplierDlg(CWnd* pParentWnd = nullptr);
    // Mode 1 is the service-provider mode.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    int OnCommandId(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    void UpdateButtons() override;
    void OnQueryFinished(int code, const char* tag) override;
    void CollectSelection();

    int m_serviceProvider = 0;
    // The opener's related suppliers, compared by "supplier_name"; not owned, may be null.
    const CRZTableContainer* m_excluded = nullptr;
    CRZTableContainer m_chosenRecords;
    CRZTable m_chosenRecord;
    // Where a factory opener wants the chosen records as items; not owned, may be null.
    CAPPParamItem* m_resultTree = nullptr;
};
