#pragma once
// CRZSelectCarrierDlg: 承运商选择, the company's carriers to pick one from, or several with the
// multiple-choice flag. The choice is in the chosen record and the chosen records (and, opened
// through the dialog factory, in the record and the opener's result tree).

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/schema/registry/RZTableContainer.h"

#include <memory>

struct DialogOpenArgs;

class CRZSelectCarrierDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "SELECT_CARRIER_LIST";

    explicit CRZSelectCarrierDlg(CWnd* pParentWnd = nullptr);
    // Mode 1 allows several carriers.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    int OnCommandId(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    void UpdateButtons() override;
    void CollectSelection();

    int m_multiSelect = 0;
    CRZTableContainer m_chosenRecords;
    CRZTable m_chosenRecord;
    // Where a factory opener wants the chosen records as items; not owned, may be null.
    CAPPParamItem* m_resultTree = nullptr;
};
