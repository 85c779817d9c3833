#pragma once
// CRZFinancePartnerStatementDlg: what the supplier and carrier statement editors add to the
// transport statement editors: a line removed before it was saved re-runs the totals and marks
// the form changed; removals wait for the last chunk of lines; data events are matched by
// their name (the statement's event against its id, a document's against the lines' key);
// the settlement filter without the write-off records button; the printed title's choice; the
// statement read again after 作废.

#include "Tavo/finance/transport/RZFinanceFamilyStatementDlg.h"

class CRZFinancePartnerStatementDlg : public CRZFinanceFamilyStatementDlg
{
  public:
    CRZFinancePartnerStatementDlg(CWnd* parent, const StatementEditorType& type);

    void DeleteRecord(int code, int id) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void RefreshEventRow(const CString& eventName, CAPPParamItem* row) override;
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;

  protected:
    // The record may name the user's branches joined for the lookups and the picker; the form
    // saves the statement under one: the record's when it names one, else the working branch.
    void KeepOneBranchInForm(CControlItem& form);
    // "结算情况：" with 全部, 结清, 未结, 34 px below rowTop; the x after 未结.
    int AddPartnerSettlementRow(int rowTop);
    // The party's name for the printed title when the box is ticked (GBK), else the department's.
    [[nodiscard]] CString PartyTitleOr(const char* partyField) const;
    // The printed list's element name, as the stored templates know it.
    [[nodiscard]] virtual const char* PrintListName() const = 0;
    [[nodiscard]] virtual const char* PrintListCaption() const { return ":"; }
};
