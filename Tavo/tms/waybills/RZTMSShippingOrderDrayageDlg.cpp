/*
 * Shows a waybill's short-haul records as a list with a disabled entry form above it. OnInitDialog
 * creates the items first, lets the base class initialise the dialog, and then fills the transport
 * combo and disables the form. Form and list take their columns from the same table definition, so
 * a change there shows in both. Whether the driver or the vehicle comes first is a setting that
 * decides both the order of the two fields and which of them does the lookup.
 */
#include "Tavo/tms/waybills/RZTMSShippingOrderDrayageDlg.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"

#include <string_view>
#include <utility>
#include <vector>

// The dialog template is empty, as the items are added in code. The list name set here must be the
// one BuildList gives its list.
CRZTMSShippingOrderDrayageDlg::CRZTMSShippingOrderDrayageDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "运单短驳记录";
    m_mainListName = kDrayageList;
}

BOOL CRZTMSShippingOrderDrayageDlg::OnInitDialog()
{
    // The form and list have to exist before the base class initialises the dialog, and the lookup
    // of the form below relies on them too.
    BuildList();
    CRZBaseDlg::OnInitDialog();
    if (CControlItem* form = FindItem(kForm)) {
        FillTransportTypes(*form);
        // Disabled last, after the combo has its rows, so the form shows values but takes no
        // input.
        item_windows::Enable(*form, FALSE);
    }
    UpdateCaption();
    return TRUE;
}

void CRZTMSShippingOrderDrayageDlg::FillTransportTypes(CControlItem& form)
{
    // The form holds transport_type twice: the value it carries and the combo that shows it.
    for (CControlItem* item : form.GetChildren()) {
        // The carrier of the value has the same name but is no combo, so the type tells the two
        // apart.
        if (item->name != "transport_type" || item->type != ControlKind::Combo)
            continue;
        // The combo holds the code, such as pickup_2, and shows the description beside it, 提货.
        item->table_code_item_name = "code";
        item->table_descr_item_name = "descr";
        CAPPParamItem rows;
        CAPPParamItem* items = rows.AddArray("items");
        for (const auto& [code, text] :
             {std::pair<const char*, const char8_t*>{"pickup_2", u8"提货"}, {"delivery_2", u8"送货"}}) {
            // The descriptions are UTF-8 literals, whatever encoding the source is compiled with;
            // the cast below only changes the pointer type, not the bytes.
            CAPPParamItem* row = items->AddObject("item");
            row->AddChild("code", code);
            row->AddChild("descr", reinterpret_cast<const char*>(text));
        }
        (void)GetOrAddTableContainer(*item);
        FillComboFromRows(item, items, 0);
        // Set after the rows are in, so that the default code has a row to match.
        item->SetValue(item->default_value);
        item->RefreshControl();
    }
}

void CRZTMSShippingOrderDrayageDlg::BuildList()
{
    UseRequestedSizeForLayout();
    const auto [width, height] = RequestedSizeOr(*this, 1024, 760);
    const int margin = 10;
    // Four cells a row, a third of each its caption.
    const int cell = (width - 2 * margin - 10) / 4;
    // At a width of 1024 a cell is 248 and its third 82. What FitLabelWidth gives the caption is
    // taken from the value, so a cell keeps its 248.
    const int captionWidth = FitLabelWidth(cell / 3);
    BuildForm(1, margin, captionWidth, cell - captionWidth, 30);

    CControlItem* list = NewListItem(kDrayageList, kForm, "ui_table_rz_drayage_order", "");
    list->valuealign = kAlignCenter;
    list->namealign = kAlignRight;
    list->value_color = kPaletteGrey40ValueText;
    list->grid_color = m_itemFrameColor;
    list->fmt |= kFmtNumeric | kFmtOwnColumns | kFmtFramed;
    // The four form rows of 30 start at 10 and end at 130, so the list starting at 170 clears
    // them. The 88 left below it is measured from the dialog's height.
    list->value_rc.SetRect(margin, 170, width - margin, height - 88);
    AddItem(list);
    CreateItem(list);
    AddLayoutButtons(list, true);
    GetOrAddTableContainer(*list);
}

// Mode 1 sets the form up for pickup, any other mode for delivery; BuildList asks for pickup.
void CRZTMSShippingOrderDrayageDlg::BuildForm(int mode, int left, int captionWidth, int valueWidth,
                                              int rowHeight)
{
    const UITableDef* layout = theTableContainer.FindUITable("ui_table_rz_drayage_order");
    auto* form = new CControlItem;
    form->name = kForm;
    form->table_name = kForm;
    form->type = "table";
    form->db_type = "table";
    form->namealign = kAlignCenter;
    form->valuealign = kAlignCenter;
    AddItem(form);
    const char* transport = mode == 1 ? "pickup_2" : "delivery_2";
    if (CControlItem* state = form->AddItem("drayage_order_state", "", "", "string", "", 16)) {
        state->value = m_record.GetValue("drayage_order_state");
        state->default_value = state->value;
    }
    // Carries the transport code; the combo of the same name in the first row shows it.
    if (CControlItem* kind = form->AddItem("transport_type", "", transport, "string", "", 16))
        kind->default_value = transport;

    // Only the second and third fields of the carrier row trade places.
    const bool driverFirst = DialogEnvironment().GetOrderFormOptions().dispatchType == "driver";
    const std::vector<std::vector<FormField>> rows = {
        {{.name = "dispatch_time", .kind = "datetime"}, {.name = "transport_type", .kind = "combo"}},
        {{.name = "carrier_name", .kind = "combo"},
         {.name = driverFirst ? "driver_name" : "vehicle_number", .kind = "combo"},
         {.name = driverFirst ? "vehicle_number" : "driver_name", .kind = "combo"},
         {.name = "driver_phone"}},
        {{.name = "d_freight"},
         {.name = "d_loading_fee"},
         {.name = "d_warehouse_in_fee"},
         {.name = "d_other_fee"}},
        {{.name = "total_fee"}, {.name = "settlement_type", .kind = "combo"}, {.name = "remark"}},
    };
    int y = 10;
    for (const std::vector<FormField>& row : rows) {
        int x = left;
        for (size_t n = 0; n < row.size(); ++n) {
            const std::string_view name = row[n].name;
            // The row's first value is wider; the remark takes the rest of its row.
            int fieldWidth = n == 0 ? valueWidth + 15 : valueWidth - 5;
            // The 15 added to the first value equals the three 5s taken off the others, so four
            // fields still fill four cells. With a caption of 82 and a value of 166 the remark,
            // third in its row, gets 82 + 2 * 161 = 404: its own value plus the whole fourth
            // field.
            if (name == "remark")
                fieldWidth = captionWidth + 2 * (valueWidth - 5);
            auto* item = new CControlItem;
            item->name = row[n].name;
            const int next = ApplyColumnDef(item, layout, row[n].kind, x, y, captionWidth, fieldWidth,
                                            rowHeight, name != "remark");
            LookDrayageField(*item, transport, driverFirst);
            // A field the form does not take is still owned here. It is deleted and x stays put,
            // so the next field moves into its place.
            if (!form->AddChild(item)) {
                delete item;
                continue;
            }
            // These two are lookup partners and each needs a container of its own for rows.
            if (name == "driver_name" || name == "vehicle_number")
                (void)GetOrAddTableContainer(*item);
            x = next;
        }
        y += rowHeight;
    }
    StyleFormItems(form);
}

// Sets the look and the starting value by field name, after the column definition has been
// applied, so what is set here wins over it.
void CRZTMSShippingOrderDrayageDlg::LookDrayageField(CControlItem& item, const char* transport,
                                                     bool driverFirst)
{
    const std::string_view name = item.name.str();
    item.fmt |= kFmtFramed;
    item.namealign = kAlignRight;
    // A new record starts at the present time, kept as the default too.
    if (name == "dispatch_time") {
        char now[32] = {};
        GetNowText(now);
        item.value = now;
        item.default_value = item.value;
    } else if (name == "transport_type") {
        item.fmt |= kFmtReadOnly | kFmtFramed;
        item.value = transport;
        item.default_value = transport;
    } else if (name == "total_fee") {
        item.fmt |= kFmtReadOnly | kFmtFramed;
        item.value_color = kPaletteMutedCaption;
    } else if (name == "settlement_type") {
        // The field stores a code from the constant list and starts with prepay, which is also its
        // default.
        SetConstantLookup(&item, "drayage_settlement_type", kFmtCoded | kFmtReadOnly | kFmtFramed);
        item.text_color = kPaletteMutedCaption;
        item.value = "prepay";
        item.default_value = item.value;
    } else if (name == (driverFirst ? "driver_name" : "vehicle_number")) {
        // The first of the pair looks its party up and fills the other.
        item.table_descr_item_name = item.name;
        item.fmt |= driverFirst ? 0x41000 : 0x1041000;
        item.fmt2 |= kFmt2LookupCombo;
    } else if (name == "vehicle_number") {
        // Reached only when the driver comes first; otherwise the branch above has already taken
        // the vehicle number.
        item.fmt |= kFmtFramed | kFmtUpperCase;
    }
}
