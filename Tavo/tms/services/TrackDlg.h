#pragma once
// CTrackDlg: the base of the tracking views of an order: it asks for the tracking records of
// the order its record names, into its main list.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CTrackDlg : public CRZBaseDlg
{
  public:
    explicit CTrackDlg(CWnd* pParentWnd);
    ~CTrackDlg() override;

    // The records of the record's order_id and order_type, in chunks of the rows per request;
    // further chunks follow while full ones come.
    void QueryTracks();

  protected:
    // A list of the tracking views (not yet added to the dialog), framed in their blue.
    [[nodiscard]] static CControlItem* MakeTrackList(const char* name, const char* caption, const char* uiTable);
};
