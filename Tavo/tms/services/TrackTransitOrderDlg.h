#pragma once
// CTrackTransitOrderDlg: the tracking view of a transit order, on the detail base with its empty
// template: no fields and no commands of its own, so its start-up is the base's alone.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CTrackTransitOrderDlg : public CRZBaseDlg
{
  public:
    explicit CTrackTransitOrderDlg(CWnd* pParentWnd);
    ~CTrackTransitOrderDlg() override;
};
