#pragma once
// CRZDrayageWriteOffListPage: what the two 短驳核销 lists share: they listen to their own table's
// event, fill the driver and vehicle names of the bar, and ask for the waybills' fields
// ("s_number") whenever the grid shows a consignor, consignee, goods or waybill column.

#include "Tavo/finance/writeofflists/RZWriteOffListPage.h"

class CRZDrayageWriteOffListPage : public CRZWriteOffListPage
{
  public:
    CRZDrayageWriteOffListPage(CWnd* pParentWnd, const WriteOffPageDef& def, const char* tableEvent);

    BOOL OnInitDialog() override;
    void AddQueryType(CAPPParamItem* params) override;

  private:
    const char* m_tableEvent;
};
