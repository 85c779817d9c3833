#include "Tavo/tms/services/TrackDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <string_view>

CTrackDlg::CTrackDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
}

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
    CControlItem* list = NewListItem(name, name, uiTable, caption);
    list->line_color = kPaletteSteelBlueLine;
    return list;
}

void CTrackDlg::PlaceTrackFields(CControlItem& header, const FormGrid& grid,
                                 std::span<const FormField> fields)
{
    constexpr size_t kPerRow = 4;
    for (size_t first = 0; first < fields.size(); first += kPerRow)
        (void)PlaceFormFields(*this, header, nullptr, grid,
                              fields.subspan(first, std::min(kPerRow, fields.size() - first)),
                              static_cast<int>(first / kPerRow));
    for (const FormField& field : fields) {
        CControlItem* item = header.FindItemSz(field.name);
        if (item != nullptr && std::string_view(field.kind) == "date")
            item->value = FormatDateTimeOffset(0);
    }
}
