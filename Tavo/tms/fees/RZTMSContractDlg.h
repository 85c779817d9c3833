#pragma once
// CRZTMSContractDlg: the header dialog of a TMS customer or carrier contract, the two kinds
// differing only in their data (TmsContractKind): the header form, the item grid with its
// Excel buttons, the oil-price and refresh buttons above it and the bottom buttons by right.

#include "Tavo/tms/fees/RZContractDlg.h"

struct TmsContractKind;

class CRZTMSContractDlg : public CRZContractDlg
{
  public:
    CRZTMSContractDlg(CWnd* owner, const TmsContractKind& kind);

    BOOL OnInitDialog() override;
    // Edits count only in new or edit mode, without the order-form lookups.
    void OnItemModified(int code, int id) override;
    // Two rows of header fields, the item grid and the buttons.
    void BuildLayout();
    // 添加, 修改 and 保存 by the kind's rights, 打印 and 退出.
    void AddButtonRow();

    [[nodiscard]] const TmsContractKind& Kind() const { return m_kind; }
    [[nodiscard]] bool IsCustomerKind() const;

  private:
    // The kind's header rows and the buttons this dialog shows.
    [[nodiscard]] ContractFormShape Shape() const;

    const TmsContractKind& m_kind;
};
