#pragma once
// CTrackDlg: the base of the tracking views of an order: it asks for the tracking records of
// the order its record names, into its main list.

#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include <span>

// A field of an order's key data, shown only.
constexpr FormField TrackShownField(const char* name, const char* caption)
{
    return {.name = name, .caption = caption, .fmt = kFmtFramed | kFmtReadOnly, .dbType = "string"};
}
// The one date of an order's key data that is typed in.
constexpr FormField TrackDateField(const char* name, const char* caption)
{
    return {.name = name, .kind = "date", .caption = caption, .fmt = kFmtFramed, .dbType = "string"};
}

// A transport order's key data, two rows of four.
inline constexpr FormField kTransportOrderTrackFields[] = {
    TrackShownField("number", "合同编号:"),         TrackShownField("batch_number", "车次批号:"),
    TrackShownField("vehicle_number", "车牌号码:"), TrackShownField("dest_station_name", "到站:"),
    TrackShownField("driver_name", "司机:"),        TrackShownField("driver_phone", "司机电话:"),
    TrackShownField("dispatch_time", "发车时间:"),  TrackDateField("expect_arrived_time", "预到时间:"),
};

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
    [[nodiscard]] static CControlItem* MakeTrackList(const char* name, const char* caption,
                                                     const char* uiTable);
    // The order's key data into the header, four fields a row on the grid; a date starts at today.
    void PlaceTrackFields(CControlItem& header, const FormGrid& grid, std::span<const FormField> fields);
};
