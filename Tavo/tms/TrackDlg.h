#pragma once
// CTrackDlg: the base of the tracking views of an order: it asks for the tracking records of
// the order its record names, into its main list.

#include "Tavo/framework/RZBaseDlg.h"

class CTrackDlg : public CRZBaseDlg
{
  public:
    explicit CTrackDlg(CWnd* pParentWnd);
    ~CTrackDlg() override;

    // The records of the record's order_id and order_type, in chunks of the rows per request;
    // further chunks follow while full ones come.
    void QueryTracks();
};
