#include "Tavo/tms/services/TrackTransitOrderDlg.h"

CTrackTransitOrderDlg::CTrackTransitOrderDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
}

CTrackTransitOrderDlg::~CTrackTransitOrderDlg() = default;
