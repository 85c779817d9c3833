#pragma once
// CRZWMSInventoryUnpackListSubDlg: the stock page's "拆包记录" tab. The unpack records, each
// opened in the unpack dialog with Enter and invalidated one at a time.

#include "Tavo/wms/stockviews/RZWMSInventorySubDlg.h"

class CRZWMSInventoryUnpackListSubDlg : public CRZWMSInventorySubDlg
{
  public:
    static constexpr const char* kList = "WMS_UNPACK_LIST";

    explicit CRZWMSInventoryUnpackListSubDlg(CWnd* pParentWnd = nullptr);

    // Enter: the current record in the unpack dialog, as it was stored.
    void OnListActivate(int code, int listId) override;
};
