#pragma once
// CSetFeeSharedTypeDlg ("设置费用分摊方式"): how each fee of a transport document is shared over
// the orders it carries, one row per fee field of the opener, stored on the service by
// department, document table and fee.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CSetFeeSharedTypeDlg : public CRZBaseDlg
{
  public:
    explicit CSetFeeSharedTypeDlg(CWnd* pParentWnd);
    ~CSetFeeSharedTypeDlg() override;

    // The seam's creator: "table_name" and "fee_fields" (the fee field names, comma separated)
    // as fields, the size from the opener.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset) override;
    void SaveForm(int code, int id) override;
    // 保存 sends every row, changed or not: it is offered whenever there is a row to send.
    void UpdateButtons() override;

    // The opener's item whose children are its fee fields (not owned) and its table name.
    CControlItem* m_feeFields = nullptr;
    CString m_ownerTable;

  private:
    void BuildLayout();
    [[nodiscard]] CMyListCtrl* ShareGrid() const;

    std::unique_ptr<CControlItem> m_ownFeeFields;
};
