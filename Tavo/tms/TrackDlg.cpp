/*
 * Requests tracking records by the order_id, order_type and department_id of m_record, which must
 * be filled before QueryTracks runs, for the main list.
 */
#include "Tavo/tms/TrackDlg.h"

#include "src/ParamItem.h"

CTrackDlg::CTrackDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd) {}

CTrackDlg::~CTrackDlg() = default;

void CTrackDlg::QueryTracks()
{
    CAPPParamItem params;
    for (const char* field : {"order_id", "order_type", "department_id"})
        params.AddChild(field, m_record.GetValue(field).str());
    SendQuery("/api/queryTrack", m_mainListName, &params, 0, GetPageSize(), kFlagQuiet);
}
