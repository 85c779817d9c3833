// The drayage notes built in code: the frame every note shares (geometry, root, title, hidden
// items, colours, goods list and closing items) and the field tables of the pickup note, the
// delivery note and the delivery note of the dispatch model.

#include "Tavo/tms/drayage/RZTMSDrayageOrderDlg.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/tms/drayage/NoteTitle.h"

#include <string>
#include <vector>

namespace
{

enum class DrayageNoteKind { Pickup, Delivery, Dispatch };

// A field of a note: where it sits is the table's business, what it is the field's.
struct DrayageNoteField {
    const char* name;
    const char* caption = nullptr;   // replaces the UI table's caption when set
    const char* kind = "edit";       // on screen
    const char* paperKind = nullptr; // on paper, when it differs
    UINT fmt = kFmtFramed;
    const char* defaultValue = nullptr;
    COLORREF textColor = 0xFFFFFFFF; // value text colour when set
    COLORREF captionColor = 0xFFFFFFFF;
    int cells = 1; // columns the value box spans
};

// The measures of one note on screen or on paper.
struct DrayageNoteGeometry {
    int width;
    int height;
    int top;
    int frameLeft; // the form's frame and title from the page's edge
    int left;      // the fields' from the page's edge
    int rowHeight;
    // The first row's caption and value; the grid's cell and its captions.
    int captionWidth;
    int valueWidth;
    int cellWidth;
    int label;
};

DrayageNoteGeometry DrayageGeometryOf(bool paper, DrayageNoteKind kind, int width, int height)
{
    if (paper && kind == DrayageNoteKind::Pickup)
        return {2100, 1400, 100, 100, 100, 70, 150, 230, 380, 150};
    if (paper)
        return {2100, 1400, 100, 80, 80, 70, 140, 248, 388, 140};
    return {width, height, 10, 20, 60, 30, 70, 100, (width - 120) / 5, 70};
}

CSession* DrayageNoteSession()
{
    return theSession;
}

int DrayageFontWidening(int small, int medium, int large)
{
    const int size = DrayageNoteSession() != nullptr ? DrayageNoteSession()->fontSize : 0;
    return size >= 2 ? large : size == 1 ? medium : small;
}

bool DrayageDriverLeads()
{
    return DrayageNoteSession() != nullptr && DrayageNoteSession()->dispatchType == "driver";
}

const char* const kDrayageShareOptions[][2] = {{"manual", "手工输入"}, {"total_fee", "运费"}, {"bill", "按票"},
                                        {"piece", "件数"},      {"weight", "重量"},    {"volume", "体积"}};

} // namespace

namespace drayage_notes
{

// Builds one note on the editor; the rows come from the note's own tables.
class NoteBuilder
{
  public:
    NoteBuilder(CRZTMSDrayageOrderDlg& dlg, DrayageNoteKind kind, int forPrint)
        : m_dlg(dlg), m_kind(kind), m_paper(forPrint != 0),
          m_page(DrayageGeometryOf(m_paper, kind, dlg.m_requestedWidth > 0 ? dlg.m_requestedWidth : 1200,
                                   dlg.m_requestedHeight > 0 ? dlg.m_requestedHeight : 700)),
          m_table(theTableContainer.FindUITable(CRZTMSDrayageOrderDlg::kRunUiTable))
    {
        m_background = kind == DrayageNoteKind::Pickup ? kPaletteDrayagePickupNoteBack
                                                : kPaletteDrayageDeliveryNoteBack;
        m_dlg.m_designRect.SetRect(0, 0, m_page.width, m_page.height);
        m_dlg.m_mainListName =
            kind == DrayageNoteKind::Pickup ? CRZTMSDrayageOrderDlg::kPickupList : CRZTMSDrayageOrderDlg::kDeliveryList;
        if (kind != DrayageNoteKind::Pickup)
            m_dlg.m_backgroundColor = m_background;
    }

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
    [[nodiscard]] int LS() { return m_dlg.FitLabelWidth((m_page.width - 44) / 15); }
    [[nodiscard]] const char* Kind(const DrayageNoteField& field) const
    {
        if (m_paper && field.paperKind != nullptr)
            return field.paperKind;
        return field.kind;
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
        title->name_rc.SetRect(m_page.frameLeft, m_page.top, m_page.width - m_page.frameLeft,
                               m_page.top + 2 * m_page.rowHeight);
        title->value_rc = title->name_rc;
        title->name_font_size = 18;
        title->name_font_weight = 600;
        title->namealign = kAlignCenter;
        title->displayname = DepartmentNoteTitle(m_kind == DrayageNoteKind::Pickup ? "【提货单】" : "【送货单】");
        m_root->AddChild(title);
    }

    CControlItem* Place(const DrayageNoteField& field, int x, int y, int labelWidth, int valueWidth, bool colon,
                        int* next = nullptr)
    {
        auto* item = new CControlItem;
        item->name = field.name;
        const int right = m_dlg.ApplyColumnDef(item, m_table, Kind(field), x, y, labelWidth, valueWidth,
                                               m_page.rowHeight, colon);
        if (next != nullptr)
            *next = right;
        if (field.caption != nullptr)
            item->displayname = field.caption;
        item->fmt |= field.fmt;
        if (field.defaultValue != nullptr)
            item->default_value = field.defaultValue;
        if (field.textColor != 0xFFFFFFFF)
            item->value_color = field.textColor;
        if (field.captionColor != 0xFFFFFFFF)
            item->text_color = field.captionColor;
        m_root->AddChild(item);
        RegisterLookup(*item);
        return item;
    }

    void RegisterLookup(const CControlItem& item)
    {
        if (m_paper)
            return;
        for (const char* lookup : {"vehicle_number", "driver_name", "vehicle_type", "oil_card_number",
                                   "suppercargo_name", "carrier_name"}) {
            if (item.name == lookup && item.type == "combo")
                m_dlg.GetOrAddTableContainer(item);
        }
    }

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
        Hidden("drayage_order_state", "string", "", false);
        Hidden("transport_type", "string", "", true);
    }

    void StatementNumber(int x)
    {
        if (m_paper)
            return;
        const int ls = LS();
        Place({"statement_number", nullptr, "edit", nullptr, kFmtReadOnly}, x, m_page.top + m_page.rowHeight,
              ls, (m_page.width - 44) / 5 - ls, true);
    }

    CControlItem* SharedTypeField(int x, int y, const char* caption, COLORREF captionColor)
    {
        auto* shared = new CControlItem;
        shared->name = "shared_type";
        shared->displayname = caption;
        shared->type = "combo";
        shared->db_type = "string";
        shared->length = 16;
        shared->fmt = kFmtCoded | kFmtReadOnly;
        shared->valuealign = kAlignLeft;
        shared->name_rc.SetRect(x, y, x + m_page.captionWidth + 20, y + m_page.rowHeight);
        shared->value_rc.SetRect(x + m_page.captionWidth + 20, y,
                                 x + m_page.captionWidth + 20 + m_page.valueWidth, y + m_page.rowHeight);
        if (captionColor != 0xFFFFFFFF)
            shared->text_color = captionColor;
        for (const auto& option : kDrayageShareOptions)
            (void)shared->AddItem(option[0], option[1], "", "", "", 0);
        m_root->AddChild(shared);
        return shared;
    }

    // Five fields a row from X0 at the pitch P; a field may span more cells.
    void GridRow(int row, const std::vector<DrayageNoteField>& fields, bool colon)
    {
        const int y = m_page.top + (3 + row) * m_page.rowHeight;
        for (size_t c = 0; c < fields.size(); ++c) {
            const DrayageNoteField& field = fields[c];
            Place(field, m_page.left + static_cast<int>(c) * m_page.cellWidth, y, m_page.label,
                  field.cells * m_page.cellWidth - m_page.label, colon);
        }
    }

    // Six fields a row at the pitch P6, captions 70 wide.
    void SixRow(int row, const std::vector<DrayageNoteField>& fields)
    {
        const int p6 = m_paper ? (2100 - 160) / 6 : (m_page.width - 120) / 6;
        const int y = m_page.top + (3 + row) * m_page.rowHeight;
        for (size_t c = 0; c < fields.size(); ++c)
            Place(fields[c], m_page.left + static_cast<int>(c) * p6, y, 70, fields[c].cells * p6 - 70, false);
    }

    [[nodiscard]] std::vector<DrayageNoteField> CrewRow(bool pickup) const
    {
        const char* pairKind = "combo";
        const char* pairPaper = "edit";
        DrayageNoteField vehicle{"vehicle_number", nullptr, pairKind, pairPaper, pickup ? 0x41000u : 0x1041000u};
        DrayageNoteField driver{"driver_name", nullptr, pairKind, pairPaper, 0x1000};
        if (!pickup)
            vehicle.defaultValue = "vehicle_number|driver_name";
        if (DrayageDriverLeads()) {
            driver.fmt = kFmtFramed | kFmtColumnList;
            driver.defaultValue = "driver_name|vehicle_number";
            vehicle.fmt = pickup ? 0x1000u : 0x1001000u;
            vehicle.defaultValue = nullptr;
            return {driver, vehicle, VehicleType(), {"driver_idnumber"}, {"driver_phone"}};
        }
        return {vehicle, driver, VehicleType(), {"driver_idnumber"}, {"driver_phone"}};
    }

    [[nodiscard]] static DrayageNoteField VehicleType()
    {
        return {"vehicle_type", nullptr, "combo", "edit", 0x41000, "name|spec|max_weight|max_volume"};
    }

    void MarkCrewLead()
    {
        // The leading field of the vehicle/driver pair carries the pair's mark.
        const char* lead = DrayageDriverLeads() ? "driver_name" : "vehicle_number";
        if (CControlItem* item = m_root->FindItemSz(lead)) {
            item->fmt2 |= kFmt2LookupCombo;
            if (DrayageDriverLeads())
                item->table_descr_item_name = "driver_name";
        }
    }

    void PickupRows()
    {
        StatementNumber(m_page.frameLeft);
        if (!m_paper)
            (void)m_dlg.AddVehicleAdvanceBar(m_root, m_page.left, m_page.top + 2 * m_page.rowHeight,
                                             m_page.rowHeight);
        Hidden("id", "id", "id", false);
        HiddenState();
        const int y = m_page.top + 3 * m_page.rowHeight;
        const CString now = FormatDateTimeOffset(0).c_str();
        int x = m_page.left;
        CControlItem* time =
            Place({"dispatch_time", "提货日期:", "datetime", nullptr, 0}, x, y, m_page.captionWidth,
                  m_page.captionWidth + m_page.valueWidth + DrayageFontWidening(30, 60, 80), false, &x);
        time->default_value = now;
        time->valuealign = kAlignLeft;
        Place({"batch_number", nullptr, "edit", nullptr, kFmtReadOnly}, x, y, m_page.captionWidth,
              m_page.valueWidth, true, &x)
            ->valuealign = kAlignLeft;
        if (!m_paper) {
            SharedTypeField(x, y, "提运费分摊:", 0xFFFFFFFF);
            x += m_page.captionWidth + 20 + m_page.valueWidth;
            CControlItem* station = Place({"dispatch_station_name", nullptr, "edit", nullptr, 0}, x, y, 40, 100,
                                          true, &x);
            station->default_value = DepartmentName();
            station->text_color = kPaletteRedText;
            station->valuealign = kAlignLeft;
            Place({"vehicle_source", nullptr, "combo", nullptr, kFmtReadOnly}, x, y, 70, 70, true, &x);
        }
        Place({"number", nullptr, "edit", nullptr, 0},
              m_page.width - m_page.left - m_page.captionWidth - m_page.valueWidth, y, m_page.captionWidth,
              m_page.valueWidth, true)
            ->valuealign = kAlignRight;

        GridRow(1, CrewRow(true), true);
        MarkCrewLead();
        GridRow(2, {{"carrier_name"}, {"d_freight"}, {"d_forklift_fee"}, {"d_loading_fee"}, {"d_other_fee"}}, true);
        if (CControlItem* carrier = m_root->FindItemSz("carrier_name"); carrier != nullptr && !m_paper) {
            // The carrier's caption stands without a colon.
            CString caption = carrier->displayname;
            if (caption.Right(1) == ":")
                carrier->displayname = caption.Left(caption.GetLength() - 1);
        }
        GridRow(3,
                {{"total_fee", nullptr, "edit", nullptr, 0x1200, nullptr, kPaletteRed250Text},
                 {"settlement_type", nullptr, "combo", nullptr, 0x1202, "prepay"},
                 {"prepay", "现　　付"},
                 {"receipt_pay", "回　　付"},
                 {"monthly", "月　　结"}},
                true);
        GridRow(4,
                {{"collect", "到　　付"},
                 {"oil_card_number", "油卡卡号", "combo", nullptr, 0x41000, "number|company|balance"},
                 {"oil_card", "油卡金额"},
                 {"remark", nullptr, "edit", nullptr, 0x1000, nullptr, 0xFFFFFFFF, 0xFFFFFFFF, 2}},
                true);
        FinishPayments();
    }

    void FinishPayments()
    {
        if (CControlItem* total = m_root->FindItemSz("total_fee"))
            CRZTMSDrayageOrderDlg::SetTotalFeeParts(total);
        if (CControlItem* settlement = m_root->FindItemSz("settlement_type")) {
            settlement->table_type_item_value = "drayage_settlement_type";
            if (m_kind != DrayageNoteKind::Pickup)
                settlement->text_color = kPaletteRed250Text;
        }
    }

    [[nodiscard]] static CString DepartmentName()
    {
        return DrayageNoteSession() != nullptr ? DrayageNoteSession()->departmentName : CString();
    }

    // The station field of the delivery notes' first row.
    void StationFields(int& x, int y, int caption, int value, bool dispatchModel)
    {
        const bool transport = m_dlg.m_record.GetValue("transport_type") == "transport";
        const bool useLine = DrayageNoteSession() != nullptr && DrayageNoteSession()->useLine;
        if (transport) {
            CControlItem* hidden = m_root->AddItem("dispatch_station_name", "", "", "string", "", 32);
            hidden->value = DepartmentName();
            CControlItem* dest = Place({"dest_station_name", nullptr, "combo", nullptr, 0}, x, y, caption, value,
                                       true, &x);
            dest->default_value = DepartmentName();
            dest->valuealign = kAlignLeft;
        } else if (useLine) {
            Place({"line_name", nullptr, "combo", nullptr, 0}, x, y, caption, value, true, &x)->valuealign =
                kAlignLeft;
        } else {
            CControlItem* station = Place({"dispatch_station_name", nullptr, dispatchModel ? "combo" : "edit",
                                           nullptr, 0},
                                          x, y, caption, value, true, &x);
            station->default_value = DepartmentName();
            station->text_color = kPaletteRedText;
            station->valuealign = kAlignLeft;
            if (dispatchModel)
                Place({"dest_station_name", nullptr, "combo", nullptr, 0}, x, y, caption, value, true, &x)
                    ->valuealign = kAlignRight;
        }
    }

    void DeliveryRows()
    {
        Hidden("id", "id", "id", false);
        StatementNumber(m_page.left);
        const CString now = FormatDateTimeOffset(0).c_str();
        int x = m_page.left;
        if (!m_paper)
            x = m_dlg.AddVehicleAdvanceBar(m_root, m_page.left, m_page.top + 2 * m_page.rowHeight,
                                           m_page.rowHeight);
        const int ls = m_paper ? 140 : LS();
        const int vs = m_paper ? 348 : (m_page.width - 44) / 5 - 40;
        for (const char* name : {"p_depart_time", "depart_time"}) {
            CControlItem* time = Place({name, nullptr, "datetime", nullptr, 0}, x,
                                       m_page.top + 2 * m_page.rowHeight, ls, vs, true, &x);
            time->default_value = now;
            time->valuealign = kAlignLeft;
        }
        HiddenState();
        const int y = m_page.top + 3 * m_page.rowHeight;
        x = m_page.left;
        CControlItem* time =
            Place({"dispatch_time", nullptr, "datetime", nullptr, 0}, x, y, m_page.captionWidth,
                  m_page.captionWidth + m_page.valueWidth + DrayageFontWidening(20, 30, 50), true, &x);
        time->default_value = now;
        time->valuealign = kAlignLeft;
        Place({"batch_number", nullptr, "edit", nullptr, kFmtReadOnly}, x, y, m_page.captionWidth,
              m_page.valueWidth, true, &x)
            ->valuealign = kAlignLeft;
        if (!m_paper) {
            SharedTypeField(x, y, "送货费分摊:", kPaletteMutedCaption);
            x += m_page.captionWidth + 20 + m_page.valueWidth;
            StationFields(x, y, 40, 100, false);
            Place({"vehicle_source", nullptr, "combo", nullptr, kFmtReadOnly}, x, y, 70, 70, true, &x);
        }
        Place({"number", nullptr, "edit", nullptr, 0}, x, y, m_paper ? 110 : 40, m_paper ? 248 : 100, true)
            ->valuealign = kAlignRight;

        GridRow(1, CrewRow(false), false);
        MarkCrewLead();
        GridRow(2,
                {{"carrier_name"},
                 {"dr_type", nullptr, "combo", "combo", 0x1200},
                 {"total_fee", nullptr, "edit", nullptr, 0x1200, nullptr, kPaletteRed250Text},
                 {"settlement_type", nullptr, "combo", "combo", 0x1202, "prepay"},
                 {"oil_card_number", nullptr, "combo", "combo", 0x41000, "number|company|balance"}},
                false);
        SixRow(3, {{"oil_card", "油卡金额"},
                   {"prepay", "现　　付"},
                   {"receipt_pay", "回　　付"},
                   {"monthly", "月　　结"},
                   {"collect", "到　　付"},
                   {"d_freight"}});
        SixRow(4, {{"d_advanced_fee"}, {"d_forklift_fee"}, {"d_unloading_fee"}, {"d_warehouse_in_fee"},
                   {"d_park_fee"}, {"d_customs_fee"}});
        std::vector<DrayageNoteField> last;
        if (!m_dlg.IsV1())
            last.push_back({"rt_fee"});
        last.push_back({"d_other_fee"});
        last.push_back({"c_collect", nullptr, "edit", nullptr, 0x1200});
        last.push_back({"c_collection_fee", nullptr, "edit", nullptr, 0x1200});
        last.push_back({"remark", nullptr, "edit", nullptr, 0x1000, nullptr, 0xFFFFFFFF, 0xFFFFFFFF,
                        m_dlg.IsV1() ? 3 : 2});
        SixRow(5, last);
        FinishPayments();
    }

    void DispatchRows()
    {
        Hidden("id", "id", "id", false);
        StatementNumber(m_page.left);
        const CString now = FormatDateTimeOffset(0).c_str();
        const int ls = LS();
        const int y0 = m_page.top + 2 * m_page.rowHeight;
        int x = m_page.left;
        for (const char* name : {"p_depart_time", "depart_time"}) {
            CControlItem* time = Place({name, nullptr, "datetime", nullptr, 0}, x, y0, ls,
                                       (m_page.width - 44) / 5 - 40, true, &x);
            time->default_value = now;
            time->valuealign = kAlignLeft;
        }
        CControlItem* time = Place({"dispatch_time", nullptr, "datetime", nullptr, 0}, x, y0, ls,
                                   (m_page.width - 44) / 5 + DrayageFontWidening(20, 30, 50), true, &x);
        time->default_value = now;
        time->valuealign = kAlignLeft;
        if (m_dlg.FindItemById(kCmdReturnTrip) == nullptr)
            (void)m_dlg.AddButtonItem("add_button", "返程", kCmdReturnTrip, x + 80,
                                      y0 + (m_page.rowHeight - 24) / 2, 72, 24);
        HiddenState();
        const int y = m_page.top + 3 * m_page.rowHeight;
        x = m_page.left;
        Place({"batch_number", nullptr, "edit", nullptr, kFmtReadOnly}, x, y, m_page.captionWidth,
              m_page.valueWidth, true, &x)
            ->valuealign = kAlignLeft;
        SharedTypeField(x, y, "送货费分摊:", kPaletteMutedCaption);
        x += m_page.captionWidth + 20 + m_page.valueWidth;
        StationFields(x, y, 50, 100, true);
        Place({"vehicle_source", nullptr, "combo", nullptr, kFmtReadOnly}, x, y, 70, 70, true, &x);
        Place({"number", nullptr, "edit", nullptr, 0}, m_page.width - m_page.left - 150, y, 50, 100, true)
            ->valuealign = kAlignRight;

        GridRow(1, CrewRow(false), false);
        MarkCrewLead();
        GridRow(2,
                {{"suppercargo_name", nullptr, "combo"},
                 {"suppercargo_idnumber"},
                 {"suppercargo_phone"},
                 {"carrier_name", nullptr, "combo"},
                 {"carrier_phone"}},
                false);
        if (CControlItem* carrier = m_root->FindItemSz("carrier_name"))
            carrier->table_descr_item_name = "name";
        GridRow(3,
                {{"d_freight"},
                 {"d_advanced_fee", nullptr, "edit", nullptr, 0x1200},
                 {"d_forklift_fee", nullptr, "edit", nullptr, 0x1200},
                 {"d_unloading_fee", nullptr, "edit", nullptr, 0x1200},
                 {"d_warehouse_in_fee", nullptr, "edit", nullptr, 0x1200}},
                false);
        GridRow(4,
                {{"d_park_fee", nullptr, "edit", nullptr, 0x1200},
                 {"d_customs_fee", nullptr, "edit", nullptr, 0x1200},
                 {"d_other_fee", nullptr, "edit", nullptr, 0x1200},
                 {"total_fee", nullptr, "edit", nullptr, 0x1200, nullptr, kPaletteRed250Text},
                 {"settlement_type", nullptr, "combo", nullptr, 0x1202, "prepay"}},
                false);
        GridRow(5,
                {{"prepay", "现　　付"},
                 {"receipt_pay", "回　　付"},
                 {"monthly", "月　　结"},
                 {"collect", "到　　付"},
                 {"oil_card_number", nullptr, "combo", nullptr, 0x41000, "number|company|balance"}},
                false);
        GridRow(6,
                {{"oil_card", "油卡金额"},
                 {"trips"},
                 {"remark", nullptr, "edit", nullptr, 0x1000, nullptr, 0xFFFFFFFF, 0xFFFFFFFF, 3}},
                false);
        FinishPayments();
    }

    void PostPass()
    {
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
        const int rows = m_kind == DrayageNoteKind::Pickup ? 8 : m_kind == DrayageNoteKind::Delivery ? 9 : 10;
        const int top = m_page.top + rows * m_page.rowHeight;
        const int p6 = m_paper ? (2100 - 160) / 6 : (m_page.width - 120) / 6;
        const int right =
            m_kind == DrayageNoteKind::Delivery ? m_page.left + 6 * p6 : m_page.left + 5 * m_page.cellWidth;
        m_listBottom = m_paper ? top + (1400 - m_page.top - top) / m_page.rowHeight * m_page.rowHeight
                               : m_page.height - CRZTMSDrayageOrderDlg::kCaptionBand -
                                     CRZTMSDrayageOrderDlg::kBottomBand - 58;
        auto* list = new CControlItem;
        list->name = m_dlg.m_mainListName;
        list->type = "list";
        list->db_type = "table";
        list->ui_table = CRZTMSDrayageOrderDlg::kGoodsUiTable;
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
        list->name_rc.SetRect(m_page.left, top, right, top);
        list->value_rc.SetRect(m_page.left, top, right, m_listBottom);
        m_root->AddChild(list);
        if (m_paper) {
            m_dlg.BuildListColumns(list);
            m_dlg.SetChildNameAlign(list);
            for (CControlItem* column : list->GetChildren())
                column->namealign = kAlignMiddle | kAlignCenter;
            return;
        }
        m_dlg.m_backgroundColor = m_background;
        m_dlg.CreateItem(list);
        m_dlg.SetupEditableColumns(list);
        m_dlg.GetOrAddTableContainer(*list);
        m_dlg.AddLayoutButtons(list, true);
    }

    void Close()
    {
        if (m_paper) {
            auto* bar = new CControlItem;
            bar->name = "bottom_bar";
            bar->type = "container";
            bar->value_rc.SetRect(m_page.left, m_listBottom, m_page.width - m_page.left, 1400);
            bar->name_rc = bar->value_rc;
            const char* carrierCaption = m_kind == DrayageNoteKind::Pickup ? "提货人：" : "送货人：";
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
        for (const auto& [name, x] :
             {std::pair{"adjust_ui", m_page.width - 184}, std::pair{"lock_adjust_ui", m_page.width - 104}}) {
            CControlItem* button = m_dlg.FindItem(name);
            if (button == nullptr)
                continue;
            const int width = button->name_rc.Width();
            const int height = button->value_rc.Height();
            button->name_rc.SetRect(x, 14, x + width, 14 + height);
            button->value_rc = button->name_rc;
            button->fmt |= kFmtUnscaled;
        }
        const int bottom =
            m_page.height - CRZTMSDrayageOrderDlg::kCaptionBand - CRZTMSDrayageOrderDlg::kBottomBand;
        CControlItem* notice = m_dlg.FindItem("static_notice");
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
    bool m_paper;
    DrayageNoteGeometry m_page;
    const UITableDef* m_table;
    COLORREF m_background;
    CControlItem* m_root = nullptr;
    int m_listBottom = 0;
};

} // namespace drayage_notes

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

void CRZTMSDrayageOrderDlg::SetTotalFeeParts(CControlItem* total)
{
    if (total == nullptr)
        return;
    total->DeleteChildren();
    for (const char* fee : {"d_freight", "d_forklift_fee", "d_loading_fee", "d_unloading_fee", "d_warehouse_in_fee",
                            "d_advanced_fee", "d_other_fee", "d_park_fee", "d_customs_fee"})
        (void)total->AddItem(fee, "", "", "", "", 0);
}
