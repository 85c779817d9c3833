#pragma once
// CRZTMSCarrierContractItemMgSubDlg: the page of the items of all TMS carrier contracts, whose
// dimension and package cells are edited in place after 修改数量 and sent by 保存数量.

#include "Tavo/tms/fees/RZTMSContractListDlg.h"

class CRZTMSCarrierContractItemMgSubDlg : public CRZTMSContractListDlg
{
  public:
    explicit CRZTMSCarrierContractItemMgSubDlg(CWnd* parent);

    int OnCommandId(int code, int id) override;
    // The eight dimension and package columns take typing.
    void SetupEditableColumns(CControlItem* list) override;
    // The rows edited since 修改数量 go to the item update path and are clean again.
    void SaveQuantities();

    int m_editingQuantities = 0;
};
