#pragma once
// CRZTMS3PLSelectSerialDlg (添加零件信息): the part numbers of a new 3PL order chosen from the
// carrier contract's items, with a box or piece count for each. The choices made so far come
// back on the rows of the same part numbers; every row given a quantity is returned.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/schema/registry/RZTableContainer.h"

class CRZTMS3PLSelectSerialDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "select_serial_list";
    static constexpr const char* kTable = "RZ_CARRIER_CONTRACT_ITEM";
    // Chosen rows are painted, and "显示已选" filters, by this background.

    explicit CRZTMS3PLSelectSerialDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildForm();
    void BuildListColumns(CControlItem* list) override;
    void OnQueryFinished(int code, const char* tag) override;
    void OnQueryReply(CAPPParamItem* reply) override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void OnItemModified(int code, int id) override;
    BOOL ValidateForm() override;

    // The earlier choices onto the list rows of the same part numbers (first row of each).
    void CarryEarlierChoices();

    // What the opener hands in: the contract keys and the rows chosen so far (not owned).
    CString m_projectName;
    CString m_projectType;
    CString m_supplier;
    CString m_carrierName;
    CString m_factory;
    const CRZTableContainer* m_earlier = nullptr;
    // The chosen records; the opener takes them out after OK.
    CRZTableContainer m_result;

  private:
    // The list is not the contract's whole list (its query failed or stopped at the row cap):
    // earlier choices it does not show are kept rather than dropped.
    bool m_listIncomplete = false;
    bool m_carried = false;
};
