#pragma once
// CQuotationInfoDlg: one quotation, the prices agreed with a customer, a carrier or a
// distribution partner for one route: a header of charges and conditions and a grid of price
// ranges. The opener names the kind by the dialog's table name.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

// Which bounds of a range row an operation uses: the fee computation reads "to" from both,
// "gt" and "lt" from the begin only and "starting" from the end only.
struct RangeBounds {
    bool known = false; // false: an operation the dialog does not know; nothing changes
    bool begin = false;
    bool end = false;
};
[[nodiscard]] RangeBounds RangeBoundsOf(const CString& operation);

class CQuotationInfoDlg : public CRZBaseDlg
{
  public:
    explicit CQuotationInfoDlg(CWnd* pParentWnd = nullptr);
    ~CQuotationInfoDlg() override;
    // The opener's table name as the kind, mode 0 for the carrier range layout, the id to show
    // or a new quotation.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void UpdateButtons() override;
    void OnItemChanged(int code, int id) override;
    void OnListEditNextRow(int code, int listId) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void OnModify(int code, int id) override;
    void OnListCellChanged(WPARAM listId, LPARAM lParam) override;
    void OnListSelChanged(int code, int listId) override;
    void SetupEditableColumns(CControlItem* list) override;
    void OnSaveItems(CAPPParamItem* request) override;
    void ShowRowInForm(CControlItem* form, CAPPParamItem* row) override;

    void BuildForm();
    // The step-fee box under the last row, joins the form, and the range list under them.
    void AddStepFeeAndRanges(CControlItem& form, const UITableDef* table, int lastTop);
    void AddEmptyRangeRow(CControlItem* grid);
    void QueryRecord();

    // The range grid's name: the kind's range table.
    [[nodiscard]] const CString& RangeListName() const { return m_mainListName; }
    // 1: the customer range layout; 0: the carrier one.
    int m_rangeLayout = 1;

  private:
    [[nodiscard]] bool IsEditing() const { return m_editNew != 0 || m_editModify != 0; }
    [[nodiscard]] CControlItem* RangeList() const;
    // The form, its step-fee box and the range grid together.
    void EnableForm(BOOL enable);
    // The range columns' editors opened or closed for the operation; the row's unused bound
    // cells emptied when a row is given.
    void ApplyRangeOperation(const CString& operation, int rowId);
    void ReloadCustomerLookups(const CString& customer);
};
