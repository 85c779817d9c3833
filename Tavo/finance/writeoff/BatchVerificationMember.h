/*
 * Puts one working class between the general batch dialog and the final classes, which add nothing
 * but the choice of a constant row. The overrides read that row at start-up together with the fee
 * code and field that the creator sets after construction, so dialogs differ by data and not by
 * code.
 */
#pragma once
// The batch write-off dialogs of the order tables other than waybills, each a row of one table
// of members: its caption, paths, query words, list columns, filter bar and start-up lookup.

#include "Tavo/finance/writeoff/RZFinanceBatchVefificationDlg.h"

// Declared without its fields, since a reference is all that is needed here; the layout of a row
// can change without touching this header.
struct BatchMember;

class CBatchVerificationMember : public CRZFinanceBatchVefificationDlg
{
  public:
    // Takes the row by reference, so a temporary must not be passed.
    CBatchVerificationMember(CWnd* pParentWnd, const BatchMember& member);

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    void BuildFilterBar(int labelWidth, int fieldWidth, int x, int y, int height) override;
    void PruneFeeKindColumns(CControlItem* list) override;

  private:
    // Neither owned nor copied: the row must outlive the dialog.
    const BatchMember& m_member;
};

class CRZTMSFinanceTransportOrderBatchVerificationDlg final : public CBatchVerificationMember
{
  public:
    explicit CRZTMSFinanceTransportOrderBatchVerificationDlg(CWnd* pParentWnd);
};

class CRZTMSFinanceTransferOrderBatchVerificationDlg final : public CBatchVerificationMember
{
  public:
    explicit CRZTMSFinanceTransferOrderBatchVerificationDlg(CWnd* pParentWnd);
};

class CRZTMSFinanceDrayageOrderBatchVerificationDlg final : public CBatchVerificationMember
{
  public:
    explicit CRZTMSFinanceDrayageOrderBatchVerificationDlg(CWnd* pParentWnd);
};

class CRZTMSFinanceDistributionBatchVerificationDlg final : public CBatchVerificationMember
{
  public:
    explicit CRZTMSFinanceDistributionBatchVerificationDlg(CWnd* pParentWnd);
};

class CRZTMSFinanceDispatchBatchVerificationDlg final : public CBatchVerificationMember
{
  public:
    explicit CRZTMSFinanceDispatchBatchVerificationDlg(CWnd* pParentWnd);
};

// The creators register this class under exactly this spelling, and the text there must follow if
// the class is renamed.
class CRZFinanceWMSOrderPBatchVeificationDlg final : public CBatchVerificationMember
{
  public:
    explicit CRZFinanceWMSOrderPBatchVeificationDlg(CWnd* pParentWnd);
};

class CRZTMSFinanceTOrderBatchVerificationDlg final : public CBatchVerificationMember
{
  public:
    explicit CRZTMSFinanceTOrderBatchVerificationDlg(CWnd* pParentWnd);
};

class CRZTMSFinanceTOrderExpenseBatchVerificationDlg final : public CBatchVerificationMember
{
  public:
    explicit CRZTMSFinanceTOrderExpenseBatchVerificationDlg(CWnd* pParentWnd);
};

class CRZTMSFinanceTransportExpenseBatchVerificationDlg final : public CBatchVerificationMember
{
  public:
    explicit CRZTMSFinanceTransportExpenseBatchVerificationDlg(CWnd* pParentWnd);
};
