// The order-task editor's form: the title, three rows of dispatch fields from the order task's
// layout, the line list under them, the per-line and bottom buttons and the freight notice.

#include "Tavo/tms/dispatch/RZTMSTOrderTaskDlg.h"

#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"

#include <algorithm>
#include <string>

namespace
{

struct OrderTaskField {
    const char* name;
    const char* kind;
    UINT fmt;
};

} // namespace

void CRZTMSTOrderTaskDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int W = m_requestedWidth > 0 ? m_requestedWidth : 1200;
    const int H = m_requestedHeight > 0 ? m_requestedHeight : 740;
    const int R = 30;
    const int M = 60;
    const int L = FitLabelWidth(((W - 44) / 5) / 3);
    const int V = (W - 44) / 5 - L;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_t_order_task");

    CControlItem* form = NewFormRoot(W, H);
    AddTitle(form, W, R, "【派车单】");
    AddHiddenFields(form);
    const auto place = [&](const char* name, const char* kind, int x, int y, int caption, int value, bool colon) {
        auto* item = new CControlItem;
        item->name = name;
        const int next = ApplyColumnDef(item, table, kind, x, y, caption, value, R, colon);
        item->default_value = m_record.GetValue(name);
        form->AddChild(item);
        return std::pair{item, next};
    };
    int y = 10 + 2 * R;
    const int Vb = V - 40;
    int x = place("making_time", "datetime", M, y, L, L / 2 + V + 20, true).second;
    auto [batch, afterBatch] = place("batch_number", "edit", x, y, L, Vb, true);
    batch->fmt |= 0x200;
    CControlItem* shares = AddButtonItem("small_button", "费用分摊", 1568, afterBatch + 20, y + (R - 22) / 2, 70, 22);
    ItemFaceColor(*shares) = RGB(174, 198, 208);
    if (CControlItem* number = place("t_number", "edit", W - M - Vb - L, y, L, Vb, true).first;
        number->displayname.IsEmpty())
        number->displayname = "运输单号:";

    // The business type is chosen for a main-haul dispatch of no leg; a leg's is fixed.
    const bool chosenBusiness = m_legMode == 0 && m_record.GetValue("t_t") == "m";
    const bool driverFirst = DialogEnvironment().GetOrderFormOptions().dispatchType == "driver";
    const OrderTaskField crew[2] = {{"driver_name", "combo", driverFirst ? 0x41000u : 0x1000u},
                                    {"vehicle_number", "combo", driverFirst ? 0x1001000u : 0x1041000u}};
    const OrderTaskField rows[2][5] = {
        {{"supplier", "combo", 0x1080},
         {"b_t", chosenBusiness ? "combo" : "edit", chosenBusiness ? 0x1081u : 0x1280u},
         driverFirst ? crew[0] : crew[1],
         driverFirst ? crew[1] : crew[0],
         {"driver_phone", "edit", 0x1000}},
        {{"r_freight", "edit", 0x1000},
         {"r_other_fee", "edit", 0x1000},
         {"r_total_fee", "edit", 0x1200},
         {"remark", "edit", 0x1000},
         {nullptr, nullptr, 0}}};
    const int V2 = (W - 2 * M) / 5 - 70;
    for (const auto& row : rows) {
        y += R;
        x = M;
        for (const OrderTaskField& field : row) {
            if (field.name == nullptr)
                break;
            const int value = std::string(field.name) == "remark" ? 70 + 2 * V2 : V2;
            auto [item, next] = place(field.name, field.kind, x, y, 70, value, false);
            x = next;
            item->fmt |= field.fmt;
            if (std::string(field.name) == "supplier") {
                item->value_color = RGB(255, 0, 0); // required
                item->table_descr_item_name = "name";
            }
        }
    }
    if (CControlItem* business = form->FindItemSz("b_t"); business != nullptr && !chosenBusiness) {
        business->default_value = m_legMode != 0 ? CString("l") : m_record.GetValue("b_t");
        business->value = business->default_value;
    }
    if (CControlItem* total = form->FindItemSz("r_total_fee")) {
        for (const char* addend : {"r_freight", "r_other_fee"})
            (void)total->AddItem(addend, "", "", "money", "", 16);
    }
    FinishFields(form);
    AddItem(form);
    AdoptChildren(form);
    AddDepartmentItem(form);
    if (CControlItem* lines = AddLineList(kTable, "ui_table_rz_t_order_task", M, y + R, W, H))
        AddLineButtons(*lines, true);
    AddHolderItem(kShareHolder);
    AddNotice(W, H);
    AddBottomButtons(W, H, 1902);
}

void CRZTMSTOrderTaskDlg::BuildListColumns(CControlItem* list)
{
    if (list == nullptr)
        return;
    const UITableDef* layout = theTableContainer.FindUITable(list->ui_table.str());
    if (layout == nullptr)
        return;
    const struct {
        const char* name;
        int units;
    } columns[] = {{"serial", 2},         {"project_name", 2},   {"project_type", 2}, {"supplier", 2},
                   {"origin_address", 1}, {"dest_address", 1},   {"goods_name", 2},   {"r_piece", 1},
                   {"package_name", 2},   {"r_weight", 1},       {"r_volume", 1},     {"r_mileage", 1},
                   {"r_freight", 1},      {"r_other_fee", 1},    {"r_other_fee_remark", 1}, {"r_remark", 2}};
    const double unit = list->value_rc.Width() / (GetSafeHwnd() != nullptr ? 23.0 : 22.0);
    for (const auto& column : columns) {
        if (CControlItem* item = AddTableItem(list, layout, column.name))
            item->name_rc = CRect(0, 0, static_cast<int>(column.units * unit), 0);
    }
}
