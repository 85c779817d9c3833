#pragma once
// CPartnerPickerDlg: what the carrier and supplier pickers share: one list of the partners of a
// table, 确定 and a double click taking the choice into the chosen record and records (and a
// factory opener's result tree), the list not paged.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/schema/registry/RZTableContainer.h"

class CPartnerPickerDlg : public CRZBaseDlg
{
  public:
    CPartnerPickerDlg(CWnd* pParentWnd, const char* caption, const char* table, const char* listName,
                      const char* queryPath);

    int OnCommandId(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    // 取消 always; 确定 once the list has its grid.
    void UpdateButtons() override;
    // The choice into the chosen record and records.
    virtual void CollectSelection() = 0;
    // The first 100 partners of the record's department, with the filter when one is given.
    void QueryPartners(const char* filterName = nullptr, const char* filterValue = nullptr);

    CRZTableContainer m_chosenRecords;
    CRZTable m_chosenRecord;
    // Where a factory opener wants the chosen records as items; not owned, may be null.
    CAPPParamItem* m_resultTree = nullptr;
};
