#pragma once
// CRZDrayageWriteOffListPage: what the two 短驳核销 lists share: they ask for the waybills' fields
// ("s_number") whenever the grid shows a consignor, consignee, goods or waybill column. Their
// rows name the table's event they hear and the driver and vehicle names of the bar.

#include "Tavo/finance/writeofflists/RZWriteOffListPage.h"

class CRZDrayageWriteOffListPage : public CRZWriteOffListPage
{
  public:
    using CRZWriteOffListPage::CRZWriteOffListPage;

    void AddQueryType(CAPPParamItem* params) override;
};
