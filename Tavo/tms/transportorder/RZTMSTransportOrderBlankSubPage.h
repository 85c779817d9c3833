#pragma once
// CRZTMSTransportOrderBlankSubPage: a tab of the transport-order dialog whose page this version
// does not show yet (运输协议): it keeps its place in the tab order and
// only closes the dialog on 退出.

#include "Tavo/tms/transportorder/RZTMSTransportOrderSubPage.h"

class CRZTMSTransportOrderBlankSubPage : public CRZTMSTransportOrderSubPage
{
  public:
    explicit CRZTMSTransportOrderBlankSubPage(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
};
