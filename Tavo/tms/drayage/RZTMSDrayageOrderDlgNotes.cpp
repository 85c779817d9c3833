// The drayage notes built in code: the frame every note shares (geometry, root, title, hidden
// items, colours, goods list and closing items) and the field tables of the pickup note, the
// delivery note and the delivery note of the dispatch model.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/tms/CaptionedItem.h"
#include "Tavo/tms/drayage/RZTMSDrayageOrderDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/tms/drayage/NoteTitle.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace
{

// The kind picks the paper measures, the field rows, the colours and the number of rows above the
// goods list.
enum class DrayageNoteKind { Pickup, Delivery, Dispatch };

// The measures of one note on screen or on paper.
struct DrayageNoteGeometry {
    // DrayageGeometryOf fills this struct by position, so a reordered or inserted member silently
    // shifts every measure behind it.
    int width;
    int height;
    int top;
    int frameLeft; // the form's frame and title from the page's edge
    int left;      // the fields' from the page's edge
    int rowHeight;
    // The first row's caption and value; the grid's cell and its captions.
    int captionWidth;
    // With captionWidth it sizes the first row's fields only; the grid rows use cellWidth and
    // label.
    int valueWidth;
    int cellWidth;
    int label;
};

// Paper has fixed measures and ignores width and height. Five cells fill the room between the
// margins: on paper 100 + 5 * 380 = 2000, which is 2100 less the margin of 100; on screen at width
// 1200 a cell is (1200 - 120) / 5 = 216 and the grid runs from 60 to 1140.
DrayageNoteGeometry DrayageGeometryOf(bool paper, DrayageNoteKind kind, int width, int height)
{
    if (paper && kind == DrayageNoteKind::Pickup)
        return {2100, 1400, 100, 100, 100, 70, 150, 230, 380, 150};
    if (paper)
        return {2100, 1400, 100, 80, 80, 70, 140, 248, 388, 140};
    return {width, height, 10, 20, 60, 30, 70, 100, (width - 120) / 5, 70};
}

// May be null, so each use checks it first and falls back to a default.
CSession* DrayageNoteSession()
{
    return theSession;
}

// Extra width for the date field by the session's font size: 2 and above take the large value, 1
// the medium, anything else or no session the small. With (30, 60, 80) and size 1 the result is
// 60.
int DrayageFontWidening(int small, int medium, int large)
{
    const int size = DrayageNoteSession() != nullptr ? DrayageNoteSession()->fontSize : 0;
    return size >= 2 ? large : size == 1 ? medium : small;
}

// Decides whether the driver or the vehicle comes first in the crew row and carries its lookup
// columns. Without a session the vehicle leads.
bool DrayageDriverLeads()
{
    return DrayageNoteSession() != nullptr && DrayageNoteSession()->dispatchType == "driver";
}

// Code and caption of each way to share the freight, offered in this order by SharedTypeField.
const char* const kDrayageShareOptions[][2] = {{"manual", "手工输入"}, {"total_fee", "运费"},
                                               {"bill", "按票"},       {"piece", "件数"},
                                               {"weight", "重量"},     {"volume", "体积"}};

} // namespace

namespace drayage_notes
{

// Builds one note on the editor; the rows come from the note's own tables.
class NoteBuilder
{
  public:
    // The initialisers run in the order in which the members are declared, and m_page needs
    // m_paper and m_table comes after both, so that order has to stay. The constructor already
    // changes the dialog: design rectangle, name of the goods list and, for the delivery kinds,
    // the background.
    NoteBuilder(CRZTMSDrayageOrderDlg& dlg, DrayageNoteKind kind, int forPrint)
        : m_dlg(dlg), m_kind(kind), m_paper(forPrint != 0),
          m_page(DrayageGeometryOf(m_paper, kind, RequestedWidthOr(dlg, 1200), RequestedHeightOr(dlg, 700))),
          m_table(theTableContainer.FindUITable(CRZTMSDrayageOrderDlg::kRunUiTable))
    {
        m_background =
            kind == DrayageNoteKind::Pickup ? kPaletteDrayagePickupNoteBack : kPaletteDrayageDeliveryNoteBack;
        m_dlg.m_designRect.SetRect(0, 0, m_page.width, m_page.height);
        m_dlg.m_mainListName = kind == DrayageNoteKind::Pickup ? CRZTMSDrayageOrderDlg::kPickupList
                                                               : CRZTMSDrayageOrderDlg::kDeliveryList;
        // The pickup colour reaches the dialog later, in MakeGoodsList, and on screen only.
        if (kind != DrayageNoteKind::Pickup)
            m_dlg.m_backgroundColor = m_background;
    }

    // The order matters. The root has to exist before anything is added to it, PostPass can colour
    // only the children already present, the goods list comes after it to keep its own look, and
    // Close needs the list's lower edge. The finished tree goes to the caller; the builder does
    // not delete it.
    CControlItem* Build()
    {
        MakeRoot();
        MakeTitle();
        if (m_kind == DrayageNoteKind::Pickup)
            PickupRows();
        else if (m_kind == DrayageNoteKind::Delivery)
            DeliveryRows();
        else
            DispatchRows();
        PostPass();
        MakeGoodsList();
        Close();
        return m_root;
    }

  private:
    // A third of a fifth of the usable width: at 1200 it is 1156 / 15 = 77 before the dialog fits
    // it to the label.
    [[nodiscard]] int LS() { return m_dlg.FitLabelWidth((m_page.width - 44) / 15); }
    // A box for the run's own number: the laid width, or what a run number (its kind, day and serial)
    // needs in the form's font, beside the edit's margins.
    [[nodiscard]] int RunNumberWidth(int laid)
    {
        // The larger of the two wins: with 100 laid and a sample measuring 96 the box becomes 104,
        // with a sample of 80 it stays 100.
        return std::max(laid, static_cast<int>(m_dlg.MeasureQueryBarText("TH2612180000", false).cx) + 8);
    }

    void MakeRoot()
    {
        m_root = new CControlItem;
        m_root->name = m_dlg.m_tableName;
        m_root->db_type = "table";
        m_root->type = "note";
        UseDocumentFormFonts(*m_root);
        m_root->bk_color = m_background;
        m_root->text_color = kPaletteTitleText;
        m_root->namealign = kAlignCenter;
        m_root->valuealign = kAlignCenter;
        m_root->owner = &m_dlg;
        // On paper the root's value area is the whole page. On screen it is inset by the frame
        // margin and stops above the bottom band with 40 to spare.
        if (m_paper) {
            m_root->name_rc.SetRect(0, 0, 2100, 0);
            m_root->value_rc.SetRect(0, 0, 2100, 1400);
        } else {
            m_root->name_rc.SetRect(0, 0, m_page.width, 0);
            m_root->value_rc.SetRect(m_page.frameLeft, m_page.top, m_page.width - m_page.frameLeft,
                                     m_page.height - CRZTMSDrayageOrderDlg::kBottomBand - 40);
            m_root->fmt = kFmtUnscaled;
        }
    }

    void MakeTitle()
    {
        auto* title = new CControlItem;
        title->name = "title";
        title->type = "text";
        // Two rows high: on screen from 10 to 70, on the pickup paper from 100 to 240. The
        // statement number shares the second of these rows, and the times or the vehicle bar
        // follow below.
        title->name_rc.SetRect(m_page.frameLeft, m_page.top, m_page.width - m_page.frameLeft,
                               m_page.top + 2 * m_page.rowHeight);
        title->value_rc = title->name_rc;
        title->name_font_size = 18;
        title->name_font_weight = 600;
        title->namealign = kAlignCenter;
        title->displayname =
            DepartmentNoteTitle(m_kind == DrayageNoteKind::Pickup ? "【提货单】" : "【送货单】");
        m_root->AddChild(title);
    }

    CControlItem* Place(const FormField& field, int x, int y, int labelWidth, int valueWidth, bool colon,
                        int* next = nullptr)
    {
        // Gives the x where the following field starts: 60 with a caption of 70 and a value of 100
        // gives 230. Callers may pass the address of the same variable they pass as x, because x
        // is a copy and the field is still placed at the old position.
        if (next != nullptr)
            *next = x + labelWidth + valueWidth;
        CControlItem* item = PlaceFormField(m_dlg, *m_root, m_table, field,
                                            {.x = x,
                                             .y = y,
                                             .captionWidth = labelWidth,
                                             .valueWidth = valueWidth,
                                             .height = m_page.rowHeight,
                                             .colon = colon});
        RegisterLookup(*item);
        return item;
    }

    void RegisterLookup(const CControlItem& item)
    {
        // A printed note is not typed into, so it gets no lookup stores.
        if (m_paper)
            return;
        // A store is made only where the field was really built as a combo. The carrier, for one,
        // is requested as a combo in the dispatch note only, though its name is listed for every
        // note.
        for (const char* lookup : {"vehicle_number", "driver_name", "vehicle_type", "oil_card_number",
                                   "suppercargo_name", "carrier_name"}) {
            if (item.name == lookup && item.type == ControlKind::Combo)
                m_dlg.GetOrAddTableContainer(item);
        }
    }

    // Adds a field without a rectangle that carries data of the run along. The id gets neither
    // default nor value here; the others take the record's value as default and, when withValue is
    // set, also as current value.
    void Hidden(const char* name, const char* dbType, const char* kind, bool withValue)
    {
        CControlItem* item = m_root->AddItem(name, "", "", dbType, kind, 32);
        if (std::string(name) == "id")
            return;
        item->default_value = m_dlg.m_record.GetValue(name);
        if (withValue)
            item->value = item->default_value;
    }

    void HiddenState()
    {
        // The state is given as a default only, while the transport type also becomes the current
        // value.
        Hidden("drayage_order_state", "string", "", false);
        Hidden("transport_type", "string", "", true);
    }

    void StatementNumber(int x)
    {
        if (m_paper)
            return;
        // Caption and value together take a fifth of the usable width: at 1200 that is 231, so the
        // value gets what the caption leaves.
        const int ls = LS();
        Place({.name = "statement_number", .fmt = kFmtReadOnly}, x, m_page.top + m_page.rowHeight, ls,
              (m_page.width - 44) / 5 - ls, true);
    }

    // Unlike Place it does not move x on. The callers add captionWidth + 20 + valueWidth
    // themselves, 190 on screen, and have to be changed together with the rectangles here.
    CControlItem* SharedTypeField(int x, int y, const char* caption, COLORREF captionColor)
    {
        CControlItem* shared = NewCaptionedItem("shared_type", caption, "combo", "string");
        shared->length = 16;
        shared->fmt = kFmtCoded | kFmtReadOnly;
        shared->valuealign = kAlignLeft;
        shared->name_rc.SetRect(x, y, x + m_page.captionWidth + 20, y + m_page.rowHeight);
        shared->value_rc.SetRect(x + m_page.captionWidth + 20, y,
                                 x + m_page.captionWidth + 20 + m_page.valueWidth, y + m_page.rowHeight);
        // 0xFFFFFFFF is not used as a colour: it tells the function to leave the caption's colour
        // as it is.
        if (captionColor != 0xFFFFFFFF)
            shared->text_color = captionColor;
        for (const auto& option : kDrayageShareOptions)
            (void)shared->AddItem(option[0], option[1], "", "", "", 0);
        m_root->AddChild(shared);
        return shared;
    }

    // A grid field of the note: framed, whatever marks it has besides.
    static FormField Framed(FormField field)
    {
        // The field is a copy, so the caller's table keeps its own flags; the frame flag is added
        // to whatever marks it had.
        field.fmt |= kFmtFramed;
        return field;
    }

    // Five fields a row from the left at the cell's pitch; a field may span more cells.
    void GridRow(int row, std::span<const FormField> fields, bool colon)
    {
        // Three rows are taken by the title and the times, and row 0 is the date row. Row 1 on
        // screen therefore starts at 10 + 4 * 30 = 130.
        const int y = m_page.top + (3 + row) * m_page.rowHeight;
        for (size_t c = 0; c < fields.size(); ++c) {
            const FormField& field = fields[c];
            // The position follows from the index, not from the spans before it, so a field that
            // spans several cells has to be the last of its row or the next one would cover it. At
            // width 1200 a remark at index 3 with span 2 starts at 60 + 3 * 216 = 708 and ends at
            // 1140.
            Place(Framed(field), m_page.left + static_cast<int>(c) * m_page.cellWidth, y, m_page.label,
                  field.span * m_page.cellWidth - m_page.label, colon);
        }
    }
    void GridRow(int row, std::initializer_list<FormField> fields, bool colon)
    {
        // The span points into the braced list, which lives until the call ends. That is enough
        // because the fields are placed before the call returns.
        GridRow(row, std::span<const FormField>(fields.begin(), fields.size()), colon);
    }

    // Six fields a row at a sixth of the room, captions 70 wide.
    void SixRow(int row, std::span<const FormField> fields)
    {
        // MakeGoodsList works out the same pitch for the right edge of the delivery list, so both
        // have to change together. It is 180 on screen at width 1200 and 1940 / 6 = 323 on paper.
        const int p6 = m_paper ? (2100 - 160) / 6 : (m_page.width - 120) / 6;
        const int y = m_page.top + (3 + row) * m_page.rowHeight;
        // As in GridRow the index sets the position, so only the last field may span. At a pitch
        // of 180 a single field has 110 left for its value.
        for (size_t c = 0; c < fields.size(); ++c)
            Place(Framed(fields[c]), m_page.left + static_cast<int>(c) * p6, y, 70, fields[c].span * p6 - 70,
                  false);
    }
    void SixRow(int row, std::initializer_list<FormField> fields)
    {
        SixRow(row, std::span<const FormField>(fields.begin(), fields.size()));
    }

    // The vehicle and its driver pick from look-ups on screen and are written on paper.
    [[nodiscard]] const char* CrewKind() const { return m_paper ? "edit" : "combo"; }

    [[nodiscard]] std::vector<FormField> CrewRow(bool pickup) const
    {
        // Only the delivery notes force the vehicle number to upper case.
        const UINT upperOnDelivery = pickup ? 0u : kFmtUpperCase;
        FormField vehicle{
            .name = "vehicle_number", .kind = CrewKind(), .fmt = kFmtColumnList | upperOnDelivery};
        FormField driver{.name = "driver_name", .kind = CrewKind()};
        // The lookup's columns, parted by bars; the pickup note sets none here.
        if (!pickup)
            vehicle.defaultValue = "vehicle_number|driver_name";
        // The roles swap: the driver gets the column list and stands first. The vehicle's flags
        // are assigned, not added to, so it loses its own column list and keeps only the
        // upper-case mark. Both branches give five fields, one for each cell of the row.
        if (DrayageDriverLeads()) {
            driver.fmt = kFmtColumnList;
            driver.defaultValue = "driver_name|vehicle_number";
            vehicle.fmt = upperOnDelivery;
            vehicle.defaultValue = nullptr;
            return {driver, vehicle, VehicleType(), {.name = "driver_idnumber"}, {.name = "driver_phone"}};
        }
        return {vehicle, driver, VehicleType(), {.name = "driver_idnumber"}, {.name = "driver_phone"}};
    }

    [[nodiscard]] FormField VehicleType() const
    {
        return {.name = "vehicle_type",
                .kind = CrewKind(),
                .fmt = kFmtColumnList,
                .defaultValue = "name|spec|max_weight|max_volume"};
    }

    void MarkCrewLead()
    {
        // The leading field of the vehicle/driver pair carries the pair's mark.
        const char* lead = DrayageDriverLeads() ? "driver_name" : "vehicle_number";
        // Works on fields already placed, so it has to follow the crew row; before it the search
        // would find nothing and the mark would be missing.
        if (CControlItem* item = m_root->FindItemSz(lead)) {
            item->fmt2 |= kFmt2LookupCombo;
            if (DrayageDriverLeads())
                item->table_descr_item_name = "driver_name";
        }
    }

    void PickupRows()
    {
        StatementNumber(m_page.frameLeft);
        // The bar belongs to the screen only. Its returned position is not needed here, since
        // nothing else stands in that row.
        if (!m_paper)
            (void)m_dlg.AddVehicleAdvanceBar(m_root, m_page.left, m_page.top + 2 * m_page.rowHeight,
                                             m_page.rowHeight);
        Hidden("id", "id", "id", false);
        HiddenState();
        const int y = m_page.top + 3 * m_page.rowHeight;
        const CString now = FormatDateTimeOffset(0).c_str();
        int x = m_page.left;
        // The caption brings its own colon, so none is asked for. On screen with the small font
        // the value is 70 + 100 + 30 = 200 wide and the next field starts at 330.
        CControlItem* time = Place(
            {.name = "dispatch_time", .kind = "datetime", .caption = "提货日期:"}, x, y, m_page.captionWidth,
            m_page.captionWidth + m_page.valueWidth + DrayageFontWidening(30, 60, 80), false, &x);
        time->default_value = now;
        time->valuealign = kAlignLeft;
        Place({.name = "batch_number", .fmt = kFmtReadOnly}, x, y, m_page.captionWidth, m_page.valueWidth,
              true, &x)
            ->valuealign = kAlignLeft;
        // Sharing, station and vehicle source are left off the printed note.
        if (!m_paper) {
            SharedTypeField(x, y, "提运费分摊:", 0xFFFFFFFF);
            x += m_page.captionWidth + 20 + m_page.valueWidth;
            CControlItem* station = Place({.name = "dispatch_station_name"}, x, y, 40, 100, true, &x);
            station->default_value = DepartmentName();
            station->text_color = kPaletteRedText;
            station->valuealign = kAlignLeft;
            Place({.name = "vehicle_source", .kind = "combo", .fmt = kFmtReadOnly}, x, y, 70, 70, true, &x);
        }
        const int numberWidth = m_paper ? m_page.valueWidth : RunNumberWidth(m_page.valueWidth);
        // Measured from the right margin instead of from x, so the number ends flush with the
        // grid. At width 1200 and a box of 100 it starts at 970 and ends at 1140; a wider box
        // grows to the left.
        Place({.name = "number"}, m_page.width - m_page.left - m_page.captionWidth - numberWidth, y,
              m_page.captionWidth, numberWidth, true)
            ->valuealign = kAlignRight;

        GridRow(1, CrewRow(true), true);
        MarkCrewLead();
        GridRow(2,
                {{.name = "carrier_name"},
                 {.name = "d_freight"},
                 {.name = "d_forklift_fee"},
                 {.name = "d_loading_fee"},
                 {.name = "d_other_fee"}},
                true);
        // Only a trailing colon is cut, so a caption without one stays whole. The printed note
        // keeps its colon.
        if (CControlItem* carrier = m_root->FindItemSz("carrier_name"); carrier != nullptr && !m_paper) {
            // The carrier's caption stands without a colon.
            CString caption = carrier->displayname;
            if (caption.Right(1) == ":")
                carrier->displayname = caption.Left(caption.GetLength() - 1);
        }
        GridRow(3,
                {{.name = "total_fee", .fmt = kFmtReadOnly},
                 {.name = "settlement_type",
                  .kind = "combo",
                  .fmt = kFmtReadOnly | kFmtCoded,
                  .defaultValue = "prepay"},
                 {.name = "prepay", .caption = "现　　付"},
                 {.name = "receipt_pay", .caption = "回　　付"},
                 {.name = "monthly", .caption = "月　　结"}},
                true);
        // Three single fields and a remark of span 2 fill the five cells.
        GridRow(4,
                {{.name = "collect", .caption = "到　　付"},
                 {.name = "oil_card_number",
                  .kind = "combo",
                  .caption = "油卡卡号",
                  .fmt = kFmtColumnList,
                  .defaultValue = "number|company|balance"},
                 {.name = "oil_card", .caption = "油卡金额"},
                 {.name = "remark", .span = 2}},
                true);
        // Finds its fields by name, so it has to come after the rows that place them.
        FinishPayments();
    }

    void FinishPayments()
    {
        if (CControlItem* total = m_root->FindItemSz("total_fee")) {
            // Red before its parts join it, which take its colours.
            total->value_color = kPaletteRed250Text;
            CRZTMSDrayageOrderDlg::SetTotalFeeParts(total);
        }
        // The settlement caption is red on the delivery notes and keeps its colour on the pickup
        // note.
        if (CControlItem* settlement = m_root->FindItemSz("settlement_type")) {
            settlement->table_type_item_value = "drayage_settlement_type";
            if (m_kind != DrayageNoteKind::Pickup)
                settlement->text_color = kPaletteRed250Text;
        }
    }

    // Empty when there is no session.
    [[nodiscard]] static CString DepartmentName()
    {
        return DrayageNoteSession() != nullptr ? DrayageNoteSession()->departmentName : CString();
    }

    // The station field of the delivery notes' first row.
    void StationFields(int& x, int y, int caption, int value, bool dispatchModel)
    {
        // The first matching case wins: a transport run shows its destination even when the
        // session works with lines. In each case x moves past what was placed, while y stays as it
        // was.
        const bool transport = m_dlg.m_record.GetValue("transport_type") == "transport";
        const bool useLine = DrayageNoteSession() != nullptr && DrayageNoteSession()->useLine;
        if (transport) {
            // The sending station is not shown on a transport run, but it is still part of the
            // form and gets the user's department as its value.
            CControlItem* hidden = m_root->AddItem("dispatch_station_name", "", "", "string", "", 32);
            hidden->value = DepartmentName();
            CControlItem* dest =
                Place({.name = "dest_station_name", .kind = "combo"}, x, y, caption, value, true, &x);
            dest->default_value = DepartmentName();
            dest->valuealign = kAlignLeft;
        } else if (useLine) {
            Place({.name = "line_name", .kind = "combo"}, x, y, caption, value, true, &x)->valuealign =
                kAlignLeft;
        } else {
            CControlItem* station =
                Place({.name = "dispatch_station_name", .kind = dispatchModel ? "combo" : "edit"}, x, y,
                      caption, value, true, &x);
            station->default_value = DepartmentName();
            station->text_color = kPaletteRedText;
            station->valuealign = kAlignLeft;
            // The dispatch model shows both stations, so x moves on by two fields: with 50 and 100
            // that is 300 instead of 150.
            if (dispatchModel)
                Place({.name = "dest_station_name", .kind = "combo"}, x, y, caption, value, true, &x)
                    ->valuealign = kAlignRight;
        }
    }

    void DeliveryRows()
    {
        Hidden("id", "id", "id", false);
        StatementNumber(m_page.left);
        // Taken once, so the three times of the note start out equal.
        const CString now = FormatDateTimeOffset(0).c_str();
        int x = m_page.left;
        // The bar shares its row with the times, so they start where the bar ends. On paper there
        // is no bar and they start at the margin.
        if (!m_paper)
            x = m_dlg.AddVehicleAdvanceBar(m_root, m_page.left, m_page.top + 2 * m_page.rowHeight,
                                           m_page.rowHeight);
        const int ls = m_paper ? 140 : LS();
        // On screen a fifth of the usable width less 40: at 1200 that is 231 - 40 = 191.
        const int vs = m_paper ? 348 : (m_page.width - 44) / 5 - 40;
        for (const char* name : {"p_depart_time", "depart_time"}) {
            CControlItem* time = Place({.name = name, .kind = "datetime"}, x,
                                       m_page.top + 2 * m_page.rowHeight, ls, vs, true, &x);
            time->default_value = now;
            time->valuealign = kAlignLeft;
        }
        HiddenState();
        const int y = m_page.top + 3 * m_page.rowHeight;
        x = m_page.left;
        CControlItem* time =
            Place({.name = "dispatch_time", .kind = "datetime"}, x, y, m_page.captionWidth,
                  m_page.captionWidth + m_page.valueWidth + DrayageFontWidening(20, 30, 50), true, &x);
        time->default_value = now;
        time->valuealign = kAlignLeft;
        Place({.name = "batch_number", .fmt = kFmtReadOnly}, x, y, m_page.captionWidth, m_page.valueWidth,
              true, &x)
            ->valuealign = kAlignLeft;
        // On paper these fields are missing, so x stays behind the batch number and the run's
        // number follows it directly.
        if (!m_paper) {
            SharedTypeField(x, y, "送货费分摊:", kPaletteMutedCaption);
            x += m_page.captionWidth + 20 + m_page.valueWidth;
            StationFields(x, y, 40, 100, false);
            Place({.name = "vehicle_source", .kind = "combo", .fmt = kFmtReadOnly}, x, y, 70, 70, true, &x);
        }
        if (m_paper) {
            Place({.name = "number"}, x, y, 110, 248, true)->valuealign = kAlignRight;
        } else {
            // At the row's end, as wide as the run's number needs.
            const int numberWidth = RunNumberWidth(100);
            // The larger value keeps the number from covering the fields before it. At width 1200
            // with the small font x has reached 960, and a box of 100 starts at 1000, flush with
            // the right margin; if the fields ran further, the number would move right instead.
            Place({.name = "number"}, std::max(x, m_page.width - m_page.left - 40 - numberWidth), y, 40,
                  numberWidth, true)
                ->valuealign = kAlignRight;
        }

        GridRow(1, CrewRow(false), false);
        MarkCrewLead();
        GridRow(2,
                {{.name = "carrier_name"},
                 {.name = "dr_type", .kind = "combo", .fmt = kFmtReadOnly},
                 {.name = "total_fee", .fmt = kFmtReadOnly},
                 {.name = "settlement_type",
                  .kind = "combo",
                  .fmt = kFmtReadOnly | kFmtCoded,
                  .defaultValue = "prepay"},
                 {.name = "oil_card_number",
                  .kind = "combo",
                  .fmt = kFmtColumnList,
                  .defaultValue = "number|company|balance"}},
                false);
        SixRow(3, {{.name = "oil_card", .caption = "油卡金额"},
                   {.name = "prepay", .caption = "现　　付"},
                   {.name = "receipt_pay", .caption = "回　　付"},
                   {.name = "monthly", .caption = "月　　结"},
                   {.name = "collect", .caption = "到　　付"},
                   {.name = "d_freight"}});
        SixRow(4, {{.name = "d_advanced_fee"},
                   {.name = "d_forklift_fee"},
                   {.name = "d_unloading_fee"},
                   {.name = "d_warehouse_in_fee"},
                   {.name = "d_park_fee"},
                   {.name = "d_customs_fee"}});
        // Built step by step because rt_fee is dropped when IsV1 holds. The remark makes up for
        // it, so the six cells are filled either way: 4 + 2 with the fee, 3 + 3 without.
        std::vector<FormField> last;
        if (!m_dlg.IsV1())
            last.push_back({.name = "rt_fee"});
        last.push_back({.name = "d_other_fee"});
        last.push_back({.name = "c_collect", .fmt = kFmtReadOnly});
        last.push_back({.name = "c_collection_fee", .fmt = kFmtReadOnly});
        last.push_back({.name = "remark", .span = m_dlg.IsV1() ? 3 : 2});
        SixRow(5, last);
        FinishPayments();
    }

    void DispatchRows()
    {
        Hidden("id", "id", "id", false);
        StatementNumber(m_page.left);
        const CString now = FormatDateTimeOffset(0).c_str();
        const int ls = LS();
        // The three times share this row, the run's own date included; the date row below starts
        // with the batch number.
        const int y0 = m_page.top + 2 * m_page.rowHeight;
        int x = m_page.left;
        for (const char* name : {"p_depart_time", "depart_time"}) {
            CControlItem* time =
                Place({.name = name, .kind = "datetime"}, x, y0, ls, (m_page.width - 44) / 5 - 40, true, &x);
            time->default_value = now;
            time->valuealign = kAlignLeft;
        }
        CControlItem* time = Place({.name = "dispatch_time", .kind = "datetime"}, x, y0, ls,
                                   (m_page.width - 44) / 5 + DrayageFontWidening(20, 30, 50), true, &x);
        time->default_value = now;
        time->valuealign = kAlignLeft;
        // The button belongs to the dialog and not to the note, so a note built again finds the
        // one already there and adds no second. It is centred in the row: (30 - 24) / 2 = 3 below
        // the row's top.
        if (m_dlg.FindItemById(kCmdReturnTrip) == nullptr)
            (void)m_dlg.AddButtonItem("add_button", "返程", kCmdReturnTrip, x + 80,
                                      y0 + (m_page.rowHeight - 24) / 2, 72, 24);
        HiddenState();
        const int y = m_page.top + 3 * m_page.rowHeight;
        x = m_page.left;
        Place({.name = "batch_number", .fmt = kFmtReadOnly}, x, y, m_page.captionWidth, m_page.valueWidth,
              true, &x)
            ->valuealign = kAlignLeft;
        SharedTypeField(x, y, "送货费分摊:", kPaletteMutedCaption);
        x += m_page.captionWidth + 20 + m_page.valueWidth;
        // With the dispatch model set, a run that is neither transport nor by line gets both
        // stations as combos.
        StationFields(x, y, 50, 100, true);
        Place({.name = "vehicle_source", .kind = "combo", .fmt = kFmtReadOnly}, x, y, 70, 70, true, &x);
        const int numberWidth = RunNumberWidth(100);
        // Held to the right margin, but never further left than the end of the fields before it.
        Place({.name = "number"}, std::max(x, m_page.width - m_page.left - 50 - numberWidth), y, 50,
              numberWidth, true)
            ->valuealign = kAlignRight;

        GridRow(1, CrewRow(false), false);
        MarkCrewLead();
        GridRow(2,
                {{.name = "suppercargo_name", .kind = "combo"},
                 {.name = "suppercargo_idnumber"},
                 {.name = "suppercargo_phone"},
                 {.name = "carrier_name", .kind = "combo"},
                 {.name = "carrier_phone"}},
                false);
        // Can be set only once the row above has placed the carrier.
        if (CControlItem* carrier = m_root->FindItemSz("carrier_name"))
            carrier->table_descr_item_name = "name";
        // Among the fees of this note the freight is the one placed without the read-only mark;
        // the rest, the total included, carry it.
        GridRow(3,
                {{.name = "d_freight"},
                 {.name = "d_advanced_fee", .fmt = kFmtReadOnly},
                 {.name = "d_forklift_fee", .fmt = kFmtReadOnly},
                 {.name = "d_unloading_fee", .fmt = kFmtReadOnly},
                 {.name = "d_warehouse_in_fee", .fmt = kFmtReadOnly}},
                false);
        GridRow(4,
                {{.name = "d_park_fee", .fmt = kFmtReadOnly},
                 {.name = "d_customs_fee", .fmt = kFmtReadOnly},
                 {.name = "d_other_fee", .fmt = kFmtReadOnly},
                 {.name = "total_fee", .fmt = kFmtReadOnly},
                 {.name = "settlement_type",
                  .kind = "combo",
                  .fmt = kFmtReadOnly | kFmtCoded,
                  .defaultValue = "prepay"}},
                false);
        GridRow(5,
                {{.name = "prepay", .caption = "现　　付"},
                 {.name = "receipt_pay", .caption = "回　　付"},
                 {.name = "monthly", .caption = "月　　结"},
                 {.name = "collect", .caption = "到　　付"},
                 {.name = "oil_card_number",
                  .kind = "combo",
                  .fmt = kFmtColumnList,
                  .defaultValue = "number|company|balance"}},
                false);
        // The last grid row is 6 here, against 4 on the pickup and 5 on the delivery note.
        // MakeGoodsList counts on these numbers.
        GridRow(
            6,
            {{.name = "oil_card", .caption = "油卡金额"}, {.name = "trips"}, {.name = "remark", .span = 3}},
            false);
        FinishPayments();
    }

    void PostPass()
    {
        // Overwrites the colours and caption alignment given during placing, but leaves the value
        // alignment, so the left and right settings of single fields survive. The goods list is
        // added later and is not touched.
        for (CControlItem* child : m_root->GetChildren()) {
            child->bk_color = m_background;
            child->line_color = m_background;
            child->focus_bk_color = m_dlg.m_selectColor;
            if (child->name != "title")
                child->namealign = kAlignCenter;
        }
    }

    void MakeGoodsList()
    {
        // Counts the rows above the list: three for the head plus the grid rows 0 to the last. The
        // pickup note ends with row 4 and gives 8, delivery 5 and 9, dispatch 6 and 10. A row
        // added to a note has to be added here too, or the list would cover it.
        const int rows = m_kind == DrayageNoteKind::Pickup ? 8 : m_kind == DrayageNoteKind::Delivery ? 9 : 10;
        const int top = m_page.top + rows * m_page.rowHeight;
        const int p6 = m_paper ? (2100 - 160) / 6 : (m_page.width - 120) / 6;
        // The delivery note ends in rows of six, so its list follows that pitch. On paper the
        // rounding shows: 80 + 6 * 323 = 2018 against 80 + 5 * 388 = 2020.
        const int right =
            m_kind == DrayageNoteKind::Delivery ? m_page.left + 6 * p6 : m_page.left + 5 * m_page.cellWidth;
        // On paper the height is cut to whole rows: for the pickup note top is 660, (1400 - 100 -
        // 660) / 70 gives 9, and the list ends at 660 + 630 = 1290. On screen it ends 8 above the
        // notice that Close places.
        m_listBottom = m_paper ? top + (1400 - m_page.top - top) / m_page.rowHeight * m_page.rowHeight
                               : m_page.height - CRZTMSDrayageOrderDlg::kCaptionBand -
                                     CRZTMSDrayageOrderDlg::kBottomBand - 58;
        auto* list =
            NewListItem(m_dlg.m_mainListName, CString(), CRZTMSDrayageOrderDlg::kGoodsUiTable, CString());
        // The pickup list keeps the table name and text colour it got from NewListItem.
        if (m_kind != DrayageNoteKind::Pickup) {
            list->table_name = CRZTMSDrayageOrderDlg::kLineTable;
            list->text_color = kPaletteGrey40Text;
        }
        list->fmt = kFmtNumeric | kFmtOwnColumns | kFmtFramed;
        list->namealign = kAlignLeft;
        list->valuealign = kAlignCenter;
        list->bk_color = m_background;
        list->value_font_name = "微软雅黑";
        list->line_color = m_dlg.m_frameColor;
        // The caption area has no height, so the list's own area starts right at top.
        list->name_rc.SetRect(m_page.left, top, right, top);
        list->value_rc.SetRect(m_page.left, top, right, m_listBottom);
        m_root->AddChild(list);
        // Paper needs the columns but no control, store or buttons. The alignment loop comes last
        // because it overrides what the two calls before it have set on the columns.
        if (m_paper) {
            m_dlg.BuildListColumns(list);
            m_dlg.SetChildNameAlign(list);
            for (CControlItem* column : list->GetChildren())
                column->namealign = kAlignMiddle | kAlignCenter;
            return;
        }
        // On screen the list is created as a control first and then made editable. The store
        // requested here is the one AddGoodsLine puts its lines into.
        m_dlg.m_backgroundColor = m_background;
        m_dlg.CreateItem(list);
        m_dlg.SetupEditableColumns(list);
        m_dlg.GetOrAddTableContainer(*list);
        m_dlg.AddLayoutButtons(list, true);
    }

    void Close()
    {
        // The printed note ends with a strip for names below the list and returns before the
        // buttons and the notice.
        if (m_paper) {
            auto* bar = new CControlItem;
            bar->name = "bottom_bar";
            bar->type = "container";
            bar->value_rc.SetRect(m_page.left, m_listBottom, m_page.width - m_page.left, 1400);
            bar->name_rc = bar->value_rc;
            const char* carrierCaption = m_kind == DrayageNoteKind::Pickup ? "提货人：" : "送货人：";
            // The maker stands at the left margin and the carrying person at the right, each 400
            // wide. On the pickup note the right one runs from 1650 to 2050, which is 50 past the
            // list's edge.
            const struct {
                const char* name;
                const char* caption;
                int left;
                int right;
            } texts[] = {{"op_name", "制单人：", m_page.left, m_page.left + 400},
                         {"driver_name", carrierCaption, m_page.width - m_page.left - 350,
                          m_page.width - m_page.left + 50}};
            for (const auto& text : texts) {
                auto* item = new CControlItem;
                item->name = text.name;
                item->displayname = text.caption;
                item->type = "text";
                item->name_rc.SetRect(text.left, m_listBottom, text.right, m_listBottom + 50);
                item->value_rc = item->name_rc;
                item->namealign = kAlignTop | kAlignLeft;
                bar->AddChild(item);
            }
            m_root->AddChild(bar);
            return;
        }
        m_dlg.PlaceLayoutButtonsAt(m_page.width - 104, 14, true);
        const int bottom =
            m_page.height - CRZTMSDrayageOrderDlg::kCaptionBand - CRZTMSDrayageOrderDlg::kBottomBand;
        CControlItem* notice = m_dlg.FindItem("static_notice");
        // A notice left from an earlier build is used again instead of adding a second one; its
        // flags, colour and font are set in both cases.
        if (notice == nullptr)
            notice =
                m_dlg.AddTextItem(CRZTMSDrayageOrderDlg::kMargin + 40, bottom - 50,
                                  m_page.width - 2 * CRZTMSDrayageOrderDlg::kMargin - 40, 40, "static_notice",
                                  "【运费】为在货物列表的【运费】栏分别输入的运费的合计！");
        if (notice != nullptr) {
            notice->fmt |= kFmtNotPrinted | kFmtUnscaled;
            notice->text_color = kPaletteRed254Text;
            notice->SetFontSpec("微软雅黑", 12, 600, TRUE, FALSE);
        }
        m_dlg.AddBottomButtons();
    }

    CRZTMSDrayageOrderDlg& m_dlg;
    DrayageNoteKind m_kind;
    // Has to stay declared ahead of m_page, whose initialiser reads it.
    bool m_paper;
    DrayageNoteGeometry m_page;
    // The run table's field definitions, looked up once and handed to PlaceFormField for each
    // field.
    const UITableDef* m_table;
    COLORREF m_background;
    // Null until MakeRoot; all later steps use it without a check.
    CControlItem* m_root = nullptr;
    // Set by MakeGoodsList and read by Close on paper, so it is 0 until the list has been laid
    // out.
    int m_listBottom = 0;
};

} // namespace drayage_notes

// The builder lives only for this expression. The returned tree outlives it, and so do the changes
// made to the dialog on the way.
CControlItem* CRZTMSDrayageOrderDlg::BuildPickupNote(int forPrint)
{
    return drayage_notes::NoteBuilder(*this, DrayageNoteKind::Pickup, forPrint).Build();
}

CControlItem* CRZTMSDrayageOrderDlg::BuildDeliveryNote(int forPrint)
{
    return drayage_notes::NoteBuilder(*this, DrayageNoteKind::Delivery, forPrint).Build();
}

CControlItem* CRZTMSDrayageOrderDlg::BuildDispatchDeliveryNote(int forPrint)
{
    return drayage_notes::NoteBuilder(*this, DrayageNoteKind::Dispatch, forPrint).Build();
}

// Makes the fees children of the total, the item OnItemModified hands to CalcTax. A null total is
// ignored.
void CRZTMSDrayageOrderDlg::SetTotalFeeParts(CControlItem* total)
{
    if (total == nullptr)
        return;
    // Old parts go first, so a repeated call does not list a fee twice.
    total->DeleteChildren();
    // Has to name the same fees as kDrayageTotalParts, by which typing recognises a part of the
    // total.
    for (const char* fee :
         {"d_freight", "d_forklift_fee", "d_loading_fee", "d_unloading_fee", "d_warehouse_in_fee",
          "d_advanced_fee", "d_other_fee", "d_park_fee", "d_customs_fee"})
        (void)total->AddItem(fee, "", "", "", "", 0);
}
