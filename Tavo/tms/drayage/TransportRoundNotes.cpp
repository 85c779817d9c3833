// The drayage editor's forms for a transport round (RZ_TRANSPORT_ROUND): the round pickup note
// and the round delivery note, built in code on the editor's screen, and the refusal to save a
// round, which has no server paths of its own.

#include "Tavo/tms/drayage/RZTMSDrayageOrderDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/tms/CaptionedItem.h"
#include "Tavo/tms/drayage/NoteTitle.h"

#include <vector>

namespace
{

// FindUITable looks the round's fields up under this key, while kRoundFeeUiTable below describes
// the fee grid's columns. The two list names tell the pickup fee grid from the delivery one, and
// Build makes one of them the dialog's main list.
constexpr const char* kRoundUiTable = "ui_table_rz_transport_round";
constexpr const char* kRoundFeeUiTable = "ui_table_rz_transport_fee";
constexpr const char* kRoundFeeTable = "RZ_TRANSPORT_FEE";
constexpr const char* kRoundPickupFeeList = "rz_transport_fee_pickup_list";
constexpr const char* kRoundDeliveryFeeList = "rz_transport_fee_delivery_list";
constexpr COLORREF kRoundUnset = 0xFFFFFFFF;

// A field of a round note, framed unless its marks say otherwise; where it sits is the row's
// business. The caption replaces the UI table's when set; a value width of 0 is the grid cell's.
constexpr FormField RoundField(const char* name, const char* caption = nullptr, const char* kind = "edit",
                               UINT fmt = kFmtFramed, const char* defaultValue = nullptr, int valueWidth = 0)
{
    // Only GridRow takes its width from valueWidth here. FirstRow and StatementNumber hand Place
    // their widths directly, so setting it on one of their fields would not change the width they
    // pass.
    return {.name = name,
            .kind = kind,
            .caption = caption,
            .fmt = fmt,
            .defaultValue = defaultValue,
            .valueWidth = valueWidth};
}

// Pairs of stored code and shown text, which SharedType adds in this order as the children of the
// shared_type combo. The code is the child's name, so renaming one changes what the field stands
// for, while the text may change freely.
const char* const kRoundShareOptions[][2] = {{"manual", "手工输入"}, {"total_fee", "运费"},
                                             {"bill", "按票"},       {"piece", "件数"},
                                             {"weight", "重量"},     {"volume", "体积"}};

CSession* RoundNoteSession()
{
    // May be null, which both helpers below check before reading a setting.
    return theSession;
}

bool RoundDriverLeads()
{
    // Without a session this is false, and the crew row then puts the vehicle before the driver.
    return RoundNoteSession() != nullptr && RoundNoteSession()->dispatchType == "driver";
}

// Extra room for the date and time value at larger font sizes. FirstRow adds it to 170, so the
// value is 200 wide at size 0, 230 at size 1 and 250 from size 2 on, and the fields chained after
// it move right by the same amount.
int RoundTimeWidening()
{
    const int size = RoundNoteSession() != nullptr ? RoundNoteSession()->fontSize : 0;
    return size >= 2 ? 80 : size == 1 ? 60 : 30;
}

} // namespace

namespace round_notes
{

// Builds one round note on the editor.
class RoundNoteBuilder
{
  public:
    // m_P is the pitch of the five grid columns between two side margins of 60. At the default
    // width of 1200 it is (1200 - 120) / 5 = 216, and the integer division drops any remainder, so
    // the grid can end up to 4 units short of the right margin.
    RoundNoteBuilder(CRZTMSDrayageOrderDlg& dlg, bool pickup)
        : m_dlg(dlg), m_pickup(pickup), m_W(RequestedWidthOr(dlg, 1200)), m_H(RequestedHeightOr(dlg, 700)),
          m_P((m_W - 120) / 5),
          m_background(pickup ? kPaletteDrayagePickupNoteBack : kPaletteDrayageDeliveryNoteBack)
    {
    }

    // The order matters: the tables are found before any field is placed, the root exists before
    // its children, and the list name is set before FeeList uses it. The caller gets the finished
    // root as a raw pointer.
    CControlItem* Build()
    {
        m_dlg.m_designRect.SetRect(0, 0, m_W, m_H);
        m_dlg.m_mainListName = m_pickup ? kRoundPickupFeeList : kRoundDeliveryFeeList;
        m_table = theTableContainer.FindUITable(kRoundUiTable);
        m_runTable = theTableContainer.FindUITable(CRZTMSDrayageOrderDlg::kRunUiTable);
        MakeRoot();
        HeadItems();
        FirstRow();
        if (m_pickup)
            PickupGrid();
        else
            DeliveryGrid();
        // Runs before the fee list is added, because it recolours and centres every child the root
        // has by then. Run later, it would replace the list's frame-coloured lines with the
        // background and its left-aligned caption with a centred one.
        PostPass();
        FeeList();
        MoveLayoutButtons();
        Notice();
        m_dlg.AddBottomButtons();
        return m_root;
    }

  private:
    // The note's fixed measures: kT and kL are the top and left edges, kX0 the left edge of the
    // rows and kR the height of a row. kLW1 and kVW1 are the caption and value widths of the first
    // row, and kGridCaption is the caption width in the grid.
    static constexpr int kT = 10;
    static constexpr int kL = 20;
    static constexpr int kX0 = 60;
    static constexpr int kR = 30;
    static constexpr int kLW1 = 70;
    static constexpr int kVW1 = 100;
    static constexpr int kGridCaption = 70;

    void MakeRoot()
    {
        m_root = new CControlItem;
        m_root->name = CRZTMSDrayageOrderDlg::kRoundTable;
        m_root->db_type = "table";
        m_root->type = "note";
        m_root->name_font_name = "微软雅黑";
        m_root->value_font_name = "微软雅黑";
        m_root->name_font_size = 9;
        // The delivery note leaves the caption weight to the font.
        m_root->name_font_weight = m_pickup ? 400 : 0;
        m_root->value_font_size = 11;
        m_root->value_font_weight = 800;
        m_root->bk_color = m_background;
        m_root->text_color = kPaletteTitleText;
        m_root->namealign = kAlignCenter;
        m_root->valuealign = kAlignCenter;
        m_root->owner = &m_dlg;
        m_root->name_rc.SetRect(0, 0, m_W, 0);
        m_root->value_rc.SetRect(kL, kT, m_W - kL, m_H - CRZTMSDrayageOrderDlg::kBottomBand - 40);
    }

    // Places one field with its caption and value side by side in a row of height kR. When next is
    // given it receives the right edge, so a caller can pass the same x as position and result: x
    // goes in by value and is read before it is overwritten.
    CControlItem* Place(const FormField& field, int x, int y, int captionWidth, int valueWidth, bool colon,
                        int* next = nullptr)
    {
        // The run fields that a round's table lacks (settlement and collection) are the drayage
        // run's: they take its caption and lookup, so that no box stands unlabelled.
        const UITableDef* table = m_table;
        // The run's table steps in only if it has the column itself. A field known to neither
        // table keeps the round's table, even when that is null.
        if ((table == nullptr || table->FindColumn(field.name) == nullptr) && m_runTable != nullptr &&
            m_runTable->FindColumn(field.name) != nullptr)
            table = m_runTable;
        if (next != nullptr)
            *next = x + captionWidth + valueWidth;
        CControlItem* item = PlaceFormField(m_dlg, *m_root, table, field,
                                            {.x = x,
                                             .y = y,
                                             .captionWidth = captionWidth,
                                             .valueWidth = valueWidth,
                                             .height = kR,
                                             .colon = colon});
        // The lookup replies fill the drop-downs through the fields' containers.
        for (const char* lookup : {"d_name", "v_number", "v_type", "oil_card_number"}) {
            if (item->name == lookup)
                m_dlg.GetOrAddTableContainer(*item);
        }
        return item;
    }

    // Adds a field without a caption and loads its default from the dialog's record. The id gets
    // no default here. withValue also makes the record's value the current one, which t_type gets
    // and t_state does not.
    void Hidden(const char* name, const char* dbType, const char* kind, bool withValue)
    {
        CControlItem* item = m_root->AddItem(name, "", "", dbType, kind, 32);
        if (CString(name) == "id")
            return;
        item->default_value = m_dlg.m_record.GetValue(name);
        if (withValue)
            item->value = item->default_value;
    }

    // The title covers two row heights, from 10 to 70, across the full note. StatementNumber
    // places its field at 40, within that band, so moving one means checking the other.
    void Title()
    {
        auto* title = new CControlItem;
        title->name = "title";
        title->type = "text";
        title->name_rc.SetRect(kL, kT, m_W - kL, kT + 2 * kR);
        title->value_rc = title->name_rc;
        title->name_font_size = 18;
        title->name_font_weight = 600;
        title->namealign = kAlignCenter;
        title->displayname = DepartmentNoteTitle(m_pickup ? "【提货单】" : "【送货单】");
        m_root->AddChild(title);
    }

    void StatementNumber(int x)
    {
        // The cell is a fifth of the width less 44, and the caption's width is fitted starting
        // from a third of that cell. The value takes what is left: at 1200 the cell is 231 wide,
        // so a wider caption narrows the value and leaves the cell's right edge in place.
        const int ls = m_dlg.FitLabelWidth((m_W - 44) / 15);
        Place(RoundField("statement_number", nullptr, "edit", kFmtReadOnly), x, kT + kR, ls,
              (m_W - 44) / 5 - ls, true);
    }

    void HeadItems()
    {
        Title();
        // The pickup note puts the statement number at the note's left edge, 20, and the delivery
        // note lines it up with the rows at 60. The id also comes at a different point in the
        // order of the children.
        if (m_pickup) {
            StatementNumber(kL);
            (void)m_dlg.AddVehicleAdvanceBar(m_root, kX0, kT + 2 * kR, kR);
            Hidden("id", "id", "id", false);
        } else {
            Hidden("id", "id", "id", false);
            StatementNumber(kX0);
            (void)m_dlg.AddVehicleAdvanceBar(m_root, kX0, kT + 2 * kR, kR);
        }
        Hidden("t_state", "string", "", false);
        Hidden("t_type", "string", "", true);
    }

    // Built without Place, so the caption carries its own colon and no UI table is consulted. The
    // caption is 20 wider than its neighbours', which makes the field 190 wide; FirstRow advances
    // x by the same sum, and the two must change together.
    void SharedType(int x, int y)
    {
        CControlItem* shared =
            NewCaptionedItem("shared_type", m_pickup ? "提运费分摊:" : "送货费分摊:", "combo", "string");
        shared->length = 16;
        shared->fmt = kFmtCoded | kFmtReadOnly;
        shared->valuealign = kAlignLeft;
        shared->name_rc.SetRect(x, y, x + kLW1 + 20, y + kR);
        shared->value_rc.SetRect(x + kLW1 + 20, y, x + kLW1 + 20 + kVW1, y + kR);
        // PostPass leaves the text colour alone, so this red survives it.
        if (!m_pickup)
            shared->text_color = kPaletteRed250Text;
        for (const auto& option : kRoundShareOptions)
            (void)shared->AddItem(option[0], option[1], "", "", "", 0);
        m_root->AddChild(shared);
    }

    // The fields are chained from left to right through x. At width 1200 and font size 0 the time
    // starts at 60, b_number at 330, shared_type at 500 and v_source at 690, ending at 830.
    // t_number is measured from the right margin instead and stands at 970 whatever the font size.
    void FirstRow()
    {
        const int y = kT + 3 * kR;
        int x = kX0;
        // The pickup caption already ends in a colon, so Place is asked for one only on the
        // delivery note.
        CControlItem* time = Place(RoundField("d_time", m_pickup ? "提货日期:" : nullptr, "datetime", 0), x,
                                   y, kLW1, kLW1 + kVW1 + RoundTimeWidening(), !m_pickup, &x);
        time->default_value = FormatDateTimeOffset(0).c_str();
        time->valuealign = kAlignLeft;
        Place(RoundField("b_number", nullptr, "edit", kFmtReadOnly), x, y, kLW1, kVW1, true, &x)->valuealign =
            kAlignLeft;
        SharedType(x, y);
        x += kLW1 + 20 + kVW1;
        Place(RoundField("v_source", nullptr, "combo", kFmtReadOnly), x, y, kLW1, kVW1 - 30, true, &x);
        Place(RoundField("t_number", nullptr, "edit", 0), m_W - kX0 - kLW1 - kVW1, y, kLW1, kVW1, true)
            ->valuealign = kAlignRight;
    }

    // Fields from column 0 at the pitch P; a field's own value width may span more cells.
    void GridRow(int row, const std::vector<FormField>& fields, bool colon)
    {
        // Rows count from 1 below the first row, which lies at 100: row 1 is at 130 and row 3 at
        // 190. At a pitch of 216 the second column starts at 276, and a value without its own
        // width gets 216 - 70 = 146.
        const int y = kT + (3 + row) * kR;
        for (size_t c = 0; c < fields.size(); ++c) {
            const FormField& field = fields[c];
            const int width = field.valueWidth > 0 ? field.valueWidth : m_P - kGridCaption;
            Place(field, kX0 + static_cast<int>(c) * m_P, y, kGridCaption, width, colon);
        }
    }

    // Row 1: carrier, the vehicle/driver pair in the order of the dispatch type, type, phone.
    [[nodiscard]] std::vector<FormField> CrewRow() const
    {
        FormField vehicle = RoundField("v_number", nullptr, "combo", m_pickup ? 0x41000u : 0x1041000u,
                                       m_pickup ? nullptr : "vehicle_number|driver_name");
        FormField driver = RoundField("d_name", nullptr, "combo", 0x1000);
        const FormField type =
            RoundField("v_type", nullptr, "combo", 0x41000, "name|spec|max_weight|max_volume");
        const FormField carrier = RoundField("carrier", nullptr, "combo", 0x1000);
        const FormField phone = RoundField("d_phone");
        // When the driver leads, the two fields swap places and the driver gets the column names.
        // The vehicle's are cleared along with its format, so that only the leading field of the
        // pair carries the list.
        if (RoundDriverLeads()) {
            driver.fmt = kFmtFramed | kFmtColumnList;
            driver.defaultValue = "driver_name|vehicle_number";
            vehicle.fmt = m_pickup ? 0x1000u : 0x1001000u;
            vehicle.defaultValue = nullptr;
            return {carrier, driver, vehicle, type, phone};
        }
        return {carrier, vehicle, driver, type, phone};
    }

    // Finds the driver field by name, so it has to follow the GridRow call that places the crew
    // row. With the vehicle leading it changes nothing.
    void DriverLookupColumn()
    {
        if (!RoundDriverLeads())
            return;
        if (CControlItem* driver = m_root->FindItemSz("d_name"))
            driver->table_descr_item_name = "driver_name";
    }

    void PickupGrid()
    {
        GridRow(1, CrewRow(), true);
        DriverLookupColumn();
        if (CControlItem* carrier = m_root->FindItemSz("carrier")) {
            // The carrier's caption stands without a colon.
            const CString caption = carrier->displayname;
            // Place was asked for a colon on the whole row, so it is taken off afterwards. A
            // caption that ends in anything else stays as it is.
            if (caption.Right(1) == ":")
                carrier->displayname = caption.Left(caption.GetLength() - 1);
        }
        GridRow(2,
                {RoundField("total_fee", nullptr, "edit", 0x1200),
                 RoundField("settlement_type", nullptr, "combo", 0x1202, "prepay"),
                 RoundField("prepay", "现　　付"), RoundField("receipt_pay", "回　　付"),
                 RoundField("monthly", "月　　结")},
                true);
        // Sets the type and the option key on the placed item, whichever UI table described it, so
        // this must come after row 2 is placed.
        if (CControlItem* settlement = m_root->FindItemSz("settlement_type")) {
            settlement->db_type = "string";
            settlement->table_type_item_value = "drayage_settlement_type";
        }
        // 到付 takes the third cell of the last row, so that no field runs past the note's edge;
        // the remark fills the two cells left, ending where the grid ends.
        GridRow(3,
                {RoundField("oil_card_number", "油卡卡号", "combo", 0x41000, "number|company|balance"),
                 RoundField("oil_card", "油卡金额"), RoundField("collect", "到　　付"),
                 RoundField("remark", nullptr, "edit", 0x1000, nullptr, 2 * m_P - kGridCaption)},
                true);
    }

    // The same crew and fee fields as on the pickup note, without the settlement type and without
    // added colons, plus a fourth row for the collection amounts. That extra row is why FeeList
    // starts one row lower here.
    void DeliveryGrid()
    {
        GridRow(1, CrewRow(), false);
        DriverLookupColumn();
        GridRow(2,
                {RoundField("total_fee", nullptr, "edit", 0x1200), RoundField("prepay", "现　　付"),
                 RoundField("receipt_pay", "回　　付"), RoundField("monthly", "月　　结"),
                 RoundField("collect", "到　　付")},
                false);
        GridRow(3,
                {RoundField("oil_card_number", nullptr, "combo", 0x41000, "number|company|balance"),
                 RoundField("oil_card", "油卡金额")},
                false);
        // The remark starts in the third column and its value is 70 + 2 * 146 = 362 wide at the
        // default width. It runs from 492 to 924, which fills two cells and leaves the fifth
        // column free.
        GridRow(
            4,
            {RoundField("c_collect", nullptr, "edit", 0x1200),
             RoundField("c_collection_fee", nullptr, "edit", 0x1200),
             RoundField("remark", nullptr, "edit", 0x1000, nullptr, kGridCaption + 2 * (m_P - kGridCaption))},
            false);
        for (const char* name : {"c_collect", "c_collection_fee"}) {
            if (CControlItem* item = m_root->FindItemSz(name))
                item->db_type = "string";
        }
    }

    // Gives the children one look after all rows are placed. It overrides caption alignment but
    // not value alignment, so the left and right values set in FirstRow are kept.
    void PostPass()
    {
        for (CControlItem* child : m_root->GetChildren()) {
            child->bk_color = m_background;
            child->line_color = m_background;
            child->focus_bk_color = m_dlg.m_selectColor;
            if (child->name != "title")
                child->namealign = kAlignCenter;
        }
        m_dlg.m_backgroundColor = m_background;
    }

    void FeeList()
    {
        // The list begins where the last row ends: pickup row 3 ends at 220 and delivery row 4 at
        // 250. A row added to either grid needs this count raised too.
        const int top = kT + (m_pickup ? 7 : 8) * kR;
        const int right = kX0 + 5 * m_P;
        auto* list = NewListItem(m_dlg.m_mainListName, CString(), kRoundFeeUiTable, CString());
        if (!m_pickup)
            list->table_name = kRoundFeeTable;
        // Ruled, with totals; its columns are the UI table's (or the user's layout of it), so it
        // leaves out the mark by which a grid asks the editor for columns of its own, which the
        // editor has only for drayage goods.
        list->fmt = kFmtNumeric | kFmtFramed;
        list->namealign = kAlignLeft;
        list->valuealign = kAlignCenter;
        list->bk_color = m_background;
        list->line_color = m_dlg.m_frameColor;
        list->value_font_name = "微软雅黑";
        // Top and bottom are equal, so the caption takes no height and the grid starts at the same
        // line.
        list->name_rc.SetRect(kX0, top, right, top);
        // The 58 keeps the grid clear of the notice, which starts 50 above the same bottom line,
        // so 8 units stay free between them.
        list->value_rc.SetRect(kX0, top, right,
                               m_H - CRZTMSDrayageOrderDlg::kCaptionBand -
                                   CRZTMSDrayageOrderDlg::kBottomBand - 58);
        m_root->AddChild(list);
        m_dlg.CreateItem(list);
        m_dlg.SetupEditableColumns(list);
        m_dlg.GetOrAddTableContainer(*list);
        m_dlg.AddLayoutButtons(list, true);
    }

    // Moves the buttons that FeeList has just added to the note's top right corner, so it must run
    // after FeeList.
    void MoveLayoutButtons() { m_dlg.PlaceLayoutButtonsAt(m_W - 104, 14, true); }

    void Notice()
    {
        const int bottom = m_H - CRZTMSDrayageOrderDlg::kCaptionBand - CRZTMSDrayageOrderDlg::kBottomBand;
        const int margin = CRZTMSDrayageOrderDlg::kMargin;
        // An existing notice is reused, so building the note again on the same dialog does not add
        // a second one. The format, colour and font below are applied in both cases.
        CControlItem* notice = m_dlg.FindItem("static_notice");
        if (notice == nullptr)
            notice = m_dlg.AddTextItem(margin + 40, bottom - 50, m_W - 2 * margin - 40, 40, "static_notice",
                                       "【运费】为在货物列表的【运费】栏分别输入的运费的合计！");
        if (notice == nullptr)
            return;
        notice->fmt |= kFmtNotPrinted | kFmtUnscaled;
        notice->text_color = kPaletteRed254Text;
        notice->SetFontSpec("微软雅黑", 12, 600, TRUE, FALSE);
    }

    CRZTMSDrayageOrderDlg& m_dlg;
    bool m_pickup;
    int m_W;
    int m_H;
    // Must stay declared after m_W: members are initialised in the order of declaration, and the
    // pitch is computed from the width.
    int m_P;
    COLORREF m_background;
    // Either table may be null when the lookup finds nothing, and Place checks for that before
    // asking for a column.
    const UITableDef* m_table = nullptr;
    const UITableDef* m_runTable = nullptr;
    CControlItem* m_root = nullptr;
};

} // namespace round_notes

CControlItem* CRZTMSDrayageOrderDlg::BuildRoundPickupNote(int /*forPrint*/)
{
    return round_notes::RoundNoteBuilder(*this, true).Build();
}

CControlItem* CRZTMSDrayageOrderDlg::BuildRoundDeliveryNote(int /*forPrint*/)
{
    return round_notes::RoundNoteBuilder(*this, false).Build();
}

CControlItem* CRZTMSDrayageOrderDlg::BuildRoundForm()
{
    // Only a round of kind exactly "pickup" is a pickup; "pickup_2" gets the delivery note.
    const bool pickup = m_record.GetValue("t_type") == "pickup";
    // The print type follows the same test as the form, so the two agree. A record without a
    // t_type also counts as a delivery.
    m_printType = pickup ? "pickup_bill" : "delivery_bill";
    return pickup ? BuildRoundPickupNote(0) : BuildRoundDeliveryNote(0);
}

// True means the save has been refused and the user told, so the caller must stop. For any other
// table it returns false without a message, and saving goes on.
bool CRZTMSDrayageOrderDlg::RefusesRoundSave()
{
    if (m_tableName != kRoundTable)
        return false;
    // The service has no paths for rounds: posting one to the drayage paths would store it as a
    // drayage order.
    ShowWarning("运输记录没有保存的服务接口，不能保存！");
    return true;
}
