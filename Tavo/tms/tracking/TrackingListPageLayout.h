#pragma once
// The query bar and grid that the tracking list (跟踪记录) and the track-fetch list (轨迹记录) lay
// out alike: a date range and the page's fields from its UI table above a paged grid with its
// layout and export buttons.

#include <span>

class CControlItem;
class CRZMainClientSubDlg;

struct TrackingQueryField {
    const char* name;
    const char* kind;     // "edit" or "combo"
    int captionNarrower;  // pixels taken off the caption
};

struct TrackingListLayout {
    const char* listName;
    const char* table;
    const char* uiTable;
    const char* listCaption;
    const char* dateCaption;
    unsigned fmt;  // the grid's format flags
    std::span<const TrackingQueryField> fields;
};

// Lays the bar and the grid out (made on the first call, placed on every call); the grid.
CControlItem* PlaceTrackingList(CRZMainClientSubDlg& page, const TrackingListLayout& layout);
