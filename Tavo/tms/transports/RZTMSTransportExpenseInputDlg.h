#pragma once
// CRZTMSTransportExpenseInputDlg: "运输报销费用录入", the expense claims of one transport. The
// grid lists the department's fee items; a line with a non-zero amount becomes one claim record
// of the transport when saved. 添加类型 brings further fee types from the global chooser,
// 删除类型 removes a fee item from the department.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

class CAPPParamItem;

class CRZTMSTransportExpenseInputDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_TRANSPORT";
    static constexpr const char* kList = "RZ_TRANSPORT_EXPENSE";
    // The tag of the claim save: the reply names claims, never the transport of the header.
    static constexpr const char* kSaveTag = "rz_transport_expense_save";
    static constexpr int kQuantityDecimals = 4;

    explicit CRZTMSTransportExpenseInputDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // The header in two rows, the fee grid, its two buttons and the edit row.
    void BuildLayout();
    void BuildListColumns(CControlItem* list) override;
    void SetupEditableColumns(CControlItem* list) override;
    void OnQueryFinished(int code, const char* tag) override;
    void OnSaveItemsReply(CAPPParamItem* reply) override;
    void OnSaveFinished(int /*code*/, const char* /*tag*/, const char* /*api*/) override {}
    void OnDeleteFinished(int /*code*/, const char* /*tag*/) override {}
    void OnAdd(int code, int id) override;
    int OnCommandId(int code, int id) override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    void OnListCellChanged(WPARAM listId, LPARAM lParam) override { OnListRowChanged(listId, lParam); }
    void SaveForm(int code, int id) override;
    void UpdateButtons() override;

    // The qualifying lines in display order, numbered from 1; null when none qualifies.
    [[nodiscard]] std::unique_ptr<CAPPParamItem> CollectClaimLines(const CString& claimant,
                                                                   const CString& opDate) const;
    // The transport the claims belong to, as handed at opening.
    [[nodiscard]] const CString& TransportId() const { return m_transportId; }

  private:
    [[nodiscard]] CMyListCtrl* FeeGrid() const;
    void DeleteFeeType();
    void ShowClaimTotal();
    CString m_transportId;
};
