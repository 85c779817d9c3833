// The order-task editor's form and print page: the title, three rows of dispatch fields from the
// order task's layout, the line list under them, in the form the per-line and bottom buttons and
// the freight notice, on the page the signatures.

#include "Tavo/controls/Palette.h"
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

// The page's measures: the form's in pixels, the print page's in tenths of a millimetre. The
// print page gives the first row's captions, the making time and the task number room for the
// whole of them.
struct OrderTaskGeometry {
    int W, H, R, M, T, L, Vb, L2, V2, number, time;
};

OrderTaskGeometry OrderTaskGeometryOf(bool printMode, int W, int H, int labelWidth)
{
    if (printMode) {
        const int V = (2100 - 160) / 5 - 140;
        return {2100, 1400, 70, 80, 100, 200, 300, 140, V - 10, 400, 400};
    }
    const int V = (W - 44) / 5 - labelWidth;
    return {W, H, 30, 60, 10, labelWidth, V - 40, 70, (W - 120) / 5 - 70, V - 40, labelWidth / 2 + V + 20};
}

// The default columns of the line list.
const CRZTMSDispatchDlg::LineColumn kTaskLineColumns[] = {
    {"order_number", 2},   {"project_name", 2}, {"project_type", 2},       {"supplier", 2},
    {"origin_address", 1}, {"dest_address", 1}, {"goods_name", 2},         {"r_piece", 1},
    {"package_name", 2},   {"r_weight", 1},     {"r_volume", 1},           {"r_mileage", 1},
    {"r_freight", 1},      {"r_other_fee", 1},  {"r_other_fee_remark", 1}, {"r_remark", 2}};

} // namespace

CControlItem* CRZTMSTOrderTaskDlg::LayoutForm(bool printMode)
{
    if (!printMode)
        UseRequestedSizeForLayout();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 1200;
    const int height = m_requestedHeight > 0 ? m_requestedHeight : 740;
    const OrderTaskGeometry g = OrderTaskGeometryOf(printMode, width, height, FitLabelWidth(((width - 44) / 5) / 3));
    const int W = g.W;
    const int R = g.R;
    const int margin = g.M;
    const int left = g.L;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_t_order_task");

    m_mainListName = kLines;

    CControlItem* form = NewFormRoot(W, g.H);
    if (printMode)
        form->value_rc.SetRect(0, 0, W, g.H);
    AddTitle(form, W, R, "【派车单】");
    if (CControlItem* title = form->FindItemSz("title"); title != nullptr && printMode)
        title->name_rc.SetRect(margin, g.T, W - margin, g.T + 2 * R);
    AddHiddenFields(form);
    // The print page shows every choice as plain text.
    const auto kindOf = [printMode](const char* kind) { return printMode && std::string(kind) == "combo" ? "edit" : kind; };
    const auto place = [&](const char* name, const char* kind, int x, int y, int caption, int value, bool colon) {
        auto* item = new CControlItem;
        item->name = name;
        const int next = ApplyColumnDef(item, table, kindOf(kind), x, y, caption, value, R, colon);
        item->default_value = m_record.GetValue(name);
        form->AddChild(item);
        return std::pair{item, next};
    };
    int y = g.T + 2 * R;
    const int Vb = g.Vb;
    int x = place("making_time", "datetime", margin, y, left, g.time, true).second;
    auto [batch, afterBatch] = place("batch_number", "edit", x, y, left, Vb, true);
    batch->fmt |= kFmtReadOnly;
    if (!printMode) {
        CControlItem* shares = AddButtonItem("small_button", "费用分摊", kCmdShareFees, afterBatch + 20,
                                             y + (R - 22) / 2, 70, 22);
        ItemFaceColor(*shares) = kPaletteLightSteelBlueFace;
    }
    if (CControlItem* number =
            place("t_number", "edit", W - margin - g.number - left, y, left, g.number, true).first;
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
    const int L2 = g.L2;
    const int V2 = g.V2;
    for (const auto& row : rows) {
        y += R;
        x = margin;
        for (const OrderTaskField& field : row) {
            if (field.name == nullptr)
                break;
            int value = std::string(field.name) == "remark" ? L2 + 2 * V2 : V2;
            // On paper the supplier's full name takes room the two-character business type and
            // the short plate number leave.
            if (printMode && std::string(field.name) == "supplier")
                value += 200;
            else if (printMode && std::string(field.name) == "b_t")
                value -= 160;
            else if (printMode && std::string(field.name) == "vehicle_number")
                value -= 40;
            auto [item, next] = place(field.name, field.kind, x, y, L2, value, false);
            x = next;
            item->fmt |= field.fmt;
            if (std::string(field.name) == "supplier") {
                item->value_color = kPaletteRequiredCaption; // required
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
    if (printMode)
        AddPrintLines(form, kTable, "ui_table_rz_t_order_task",
                      CRect(margin, y + R, margin + 5 * (L2 + V2), g.H - g.T), R, true);
    return form;
}

CControlItem* CRZTMSTOrderTaskDlg::BuildPrintLayout(const CString& printType, int /*landscape*/)
{
    return printType == m_printType ? LayoutForm(true) : nullptr;
}

void CRZTMSTOrderTaskDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 1200;
    const int height = m_requestedHeight > 0 ? m_requestedHeight : 740;
    ShowFormWithLines(LayoutForm(false), kTable, "ui_table_rz_t_order_task", 0, true, 1902, width, height);
}

void CRZTMSTOrderTaskDlg::BuildListColumns(CControlItem* list)
{
    AddLineColumns(list, kTaskLineColumns);
}
