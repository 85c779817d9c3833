#pragma once
// CRZTMSTransportOrderStubSubPage: a transport-order page with nothing of its own: the page
// base's colours, bottom band, state field and record sharing, ready for a dialog to fill.

#include "Tavo/tms/transportorder/RZTMSTransportOrderSubPage.h"

class CRZTMSTransportOrderStubSubPage : public CRZTMSTransportOrderSubPage
{
  public:
    explicit CRZTMSTransportOrderStubSubPage(CWnd* pParentWnd = nullptr)
        : CRZTMSTransportOrderSubPage(pParentWnd)
    {
    }
};
