#include "Tavo/tms/waybills/RZTMSShippingOrderDrayageDlg.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"

#include <string_view>
#include <utility>
#include <vector>

namespace
{

struct DrayageField {
    const char* name;
    const char* kind;
};

} // namespace

CRZTMSShippingOrderDrayageDlg::CRZTMSShippingOrderDrayageDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "运单短驳记录";
    m_mainListName = kDrayageList;
}

BOOL CRZTMSShippingOrderDrayageDlg::OnInitDialog()
{
    BuildList();
    CRZBaseDlg::OnInitDialog();
    if (CControlItem* form = FindItem(kForm)) {
        FillTransportTypes(*form);
        item_windows::Enable(*form, FALSE);
    }
    UpdateCaption();
    return TRUE;
}

void CRZTMSShippingOrderDrayageDlg::FillTransportTypes(CControlItem& form)
{
    // The form holds transport_type twice: the value it carries and the combo that shows it.
    for (CControlItem* item : form.GetChildren()) {
        if (item->name != "transport_type" || item->type != "combo")
            continue;
        item->table_code_item_name = "code";
        item->table_descr_item_name = "descr";
        CAPPParamItem rows;
        CAPPParamItem* items = rows.AddArray("items");
        for (const auto& [code, text] : {std::pair<const char*, const char8_t*>{"pickup_2", u8"提货"},
                                         {"delivery_2", u8"送货"}}) {
            CAPPParamItem* row = items->AddObject("item");
            row->AddChild("code", code);
            row->AddChild("descr", reinterpret_cast<const char*>(text));
        }
        (void)GetOrAddTableContainer(*item);
        FillComboFromRows(item, items, 0);
        item->SetValue(item->default_value);
        item->RefreshControl();
    }
}

void CRZTMSShippingOrderDrayageDlg::BuildList()
{
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 1024;
    const int height = m_requestedHeight > 0 ? m_requestedHeight : 760;
    const int m = 10;
    const int q = (width - 2 * m - 10) / 4;
    const int cw = FitLabelWidth(q / 3);
    BuildForm(1, m, cw, q - cw, 30);

    auto* list = new CControlItem;
    list->name = kDrayageList;
    list->type = "list";
    list->db_type = "table";
    list->table_name = kForm;
    list->ui_table = "ui_table_rz_drayage_order";
    list->valuealign = kAlignCenter;
    list->namealign = kAlignRight;
    list->value_color = kPaletteGrey40ValueText;
    list->grid_color = m_itemFrameColor;
    list->fmt |= kFmtNumeric | kFmtOwnColumns | kFmtFramed;
    list->value_rc.SetRect(m, 170, width - m, height - 88);
    AddItem(list);
    CreateItem(list);
    AddLayoutButtons(list, true);
    GetOrAddTableContainer(*list);
}

void CRZTMSShippingOrderDrayageDlg::BuildForm(int mode, int x, int cw, int d, int e)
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
    if (CControlItem* kind = form->AddItem("transport_type", "", transport, "string", "", 16))
        kind->default_value = transport;

    const bool driverFirst = DialogEnvironment().GetOrderFormOptions().dispatchType == "driver";
    const std::vector<std::vector<DrayageField>> rows = {
        {{"dispatch_time", "datetime"}, {"transport_type", "combo"}},
        {{"carrier_name", "combo"},
         {driverFirst ? "driver_name" : "vehicle_number", "combo"},
         {driverFirst ? "vehicle_number" : "driver_name", "combo"},
         {"driver_phone", "edit"}},
        {{"d_freight", "edit"}, {"d_loading_fee", "edit"}, {"d_warehouse_in_fee", "edit"}, {"d_other_fee", "edit"}},
        {{"total_fee", "edit"}, {"settlement_type", "combo"}, {"remark", "edit"}},
    };
    char now[32] = {};
    GetNowText(now);
    int y = 10;
    for (const std::vector<DrayageField>& row : rows) {
        int left = x;
        for (size_t n = 0; n < row.size(); ++n) {
            const std::string_view name = row[n].name;
            int valueWidth = n == 0 ? d + 15 : d - 5;
            if (name == "remark")
                valueWidth = cw + 2 * (d - 5);
            auto* item = new CControlItem;
            item->name = row[n].name;
            const int next = ApplyColumnDef(item, layout, row[n].kind, left, y, cw, valueWidth, e, name != "remark");
            item->fmt |= kFmtFramed;
            item->namealign = kAlignRight;
            if (name == "dispatch_time") {
                item->value = now;
                item->default_value = item->value;
            } else if (name == "transport_type") {
                item->fmt |= kFmtReadOnly | kFmtFramed;
                item->value = transport;
                item->default_value = transport;
            } else if (name == "total_fee") {
                item->fmt |= kFmtReadOnly | kFmtFramed;
                item->value_color = kPaletteMutedCaption;
            } else if (name == "settlement_type") {
                item->table_name = "RZ_CONSTANT";
                item->table_code_item_name = "code";
                item->table_descr_item_name = "descr";
                item->table_type_item_name = "type";
                item->table_type_item_value = "drayage_settlement_type";
                item->fmt |= kFmtCoded | kFmtReadOnly | kFmtFramed;
                item->text_color = kPaletteMutedCaption;
                item->value = "prepay";
                item->default_value = item->value;
            } else if (name == (driverFirst ? "driver_name" : "vehicle_number")) {
                item->table_descr_item_name = row[n].name;
                item->fmt |= driverFirst ? 0x41000 : 0x1041000;
                item->fmt2 |= kFmt2LookupCombo;
            } else if (name == "vehicle_number") {
                item->fmt |= kFmtFramed | kFmtUpperCase;
            }
            if (!form->AddChild(item)) {
                delete item;
                continue;
            }
            if (name == "driver_name" || name == "vehicle_number")
                (void)GetOrAddTableContainer(*item);
            left = next;
        }
        y += e;
    }
    StyleFormItems(form);
}
