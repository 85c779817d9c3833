#pragma once
// CRZFinanceBatchVefificationDlg (费用核销): the batch write-off of one fee kind of many documents
// of one order table. Documents still owing the fee are queried into the left list, moved to
// the right one, and written off in one request after the write-off info form; each document is
// booked once: nothing leaves while a request is in flight, and the rows sent leave the right
// list once the service took them (or once the outcome is unknown, when the left list is read
// again instead of offering them twice).

#include "Tavo/framework/pickers/SelectOrderDlg.h"

#include <string>
#include <vector>

struct UITableDef;

class CRZFinanceBatchVefificationDlg : public CSelectOrderDlg
{
  public:
    explicit CRZFinanceBatchVefificationDlg(CWnd* pParentWnd);
    ~CRZFinanceBatchVefificationDlg() override;

    BOOL OnInitDialog() override;
    void AddQueryType(CAPPParamItem* params) override;
    void PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void OnItemModified(int code, int id) override;
    int OnCommandId(int code, int id) override;
    void OnSaveItemsReply(CAPPParamItem* reply) override;
    void OnSaveReply(CAPPParamItem* reply) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;

    // The columns of both lists pruned to the current fee kind.
    virtual void PruneFeeKindColumns(CControlItem* list);
    // The derived dialog's filter bar: its dates and combos, the hidden conditions and the query
    // buttons, in the query container.
    virtual void BuildFilterBar(int labelWidth, int fieldWidth, int x, int y, int height) = 0;

    // Title, fee field, caption and list code from the fee-kind code or the custom fee.
    void ApplyFeeKind();
    // The notice, the filter bar, the buttons and the two lists, each made once.
    void BuildLayout();
    // Removes every fee of the fee list but the kept one, with its companions.
    void RemoveOtherFeeColumns(CControlItem* list, const CString& kept);
    // The custom fee's three columns from the layout, each when the list lacks it.
    void AddCustomFeeColumns(CControlItem* list, const UITableDef* layout);
    // The current fee's three columns, each when the list lacks it.
    void AddCurrentFeeColumns(CControlItem* list, const UITableDef* layout);
    // The three hidden conditions every query of the bar sends.
    void AddHiddenFeeConditions(CControlItem* bar);
    // The write-off of the right list's rows (command 1528).
    void WriteOff();

    [[nodiscard]] CString SourceListName() const;
    [[nodiscard]] CString TargetListName() const;

    // ---- set by the opener ----
    int m_feeCode = 0;
    // A custom fee comes as its field and its caption (UTF-8).
    CString m_feeField;
    CString m_feeCaption;

    // ---- set by the derived dialog ----
    CString m_listUITable;
    // Every department of the session rather than the one chosen.
    bool m_allDepartments = false;

    // ---- worked out while the dialog starts ----
    CString m_displayCaption;
    CString m_listCode;
    std::vector<CString> m_feeList;

  protected:
    // True when a custom fee (field and caption) was handed over.
    [[nodiscard]] bool IsCustomFee() const { return !m_feeField.IsEmpty() && !m_feeCaption.IsEmpty(); }
    // The ids of the documents of the request in flight; empty when none is.
    std::vector<std::string> m_sentIds;
    // The service took the request in flight.
    bool m_replyTaken = false;
    // The service itself answered the request in flight with a refusal and its reason.
    bool m_replyRefused = false;

  private:
    // Takes the rows of these documents out of the right list and its container.
    void RemoveSentRows();
};
