#pragma once
// CTrackTransitOrderDlg: the tracking view of a transit order, on the detail base with its empty
// template: no fields and no commands of its own, only what the base lays out and starts.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CTrackTransitOrderDlg : public CRZBaseDlg
{
  public:
    explicit CTrackTransitOrderDlg(CWnd* pParentWnd);
    ~CTrackTransitOrderDlg() override;

    BOOL OnInitDialog() override;
};
