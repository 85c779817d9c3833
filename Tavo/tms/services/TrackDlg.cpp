#include "Tavo/tms/services/TrackDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

CTrackDlg::CTrackDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd) {}

CTrackDlg::~CTrackDlg() = default;

void CTrackDlg::QueryTracks()
{
    CAPPParamItem params;
    for (const char* field : {"order_id", "order_type", "department_id"})
        params.AddChild(field, m_record.GetValue(field).str());
    SendQuery("/api/queryTrack", m_mainListName, &params, 0, GetPageSize(), kFlagQuiet);
}

CControlItem* CTrackDlg::MakeTrackList(const char* name, const char* caption, const char* uiTable)
{
    auto* list = new CControlItem;
    list->name = name;
    list->table_name = name;
    list->ui_table = uiTable;
    list->displayname = caption;
    list->type = "list";
    list->db_type = "table";
    list->line_color = kPaletteSteelBlueLine;
    return list;
}
