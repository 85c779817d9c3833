// The transport editor's form and print page: the title, five rows of dispatch fields from the
// transport's layout, the line list under them, and in the form the per-line and bottom buttons.

#include "Tavo/tms/dispatch/RZTMSTransportDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

struct TransportField {
    const char* name;
    const char* kind;
};

// The page's measures: the form's in pixels, the print page's in tenths of a millimetre.
struct TransportGeometry {
    int W, H, R, M0, M, T, L, V;
};

TransportGeometry TransportGeometryOf(bool printMode, int W, int H, int labelWidth)
{
    if (printMode)
        return {2100, 1400, 70, 80, 80, 100, 140, (2100 - 160) / 5 - 140};
    return {W, H, 30, 20, 60, 10, labelWidth, (W - 44) / 5 - labelWidth};
}

// The default columns of the line list.
const CRZTMSDispatchDlg::LineColumn kRunLineColumns[] = {
    {"serial", 2},         {"project_name", 2}, {"project_type", 2},       {"supplier", 2},
    {"origin_address", 1}, {"dest_address", 1}, {"goods_code", 2},         {"goods_name", 2},
    {"r_piece", 1},        {"package_name", 2}, {"r_weight", 1},           {"r_volume", 1},
    {"r_freight", 1},      {"r_other_fee", 1},  {"r_other_fee_remark", 1}, {"r_remark", 2},
    {"r_total_fee", 1}};

} // namespace

CControlItem* CRZTMSTransportDlg::LayoutForm(bool printMode)
{
    if (!printMode)
        UseRequestedSizeForLayout();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 1200;
    const int height = m_requestedHeight > 0 ? m_requestedHeight : 740;
    const TransportGeometry g = TransportGeometryOf(printMode, width, height, printMode ? 140 : FitLabelWidth(70));
    const int R = g.R;
    const int margin = g.M;
    const int left = g.L;
    const int V = g.V;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_transport");
    m_mainListName = kLines;

    CControlItem* form = NewFormRoot(g.W, g.H);
    form->value_rc.SetRect(g.M0, g.T, g.W - g.M0, g.H - 90);
    if (printMode)
        form->value_rc.SetRect(0, 0, g.W, g.H);
    AddTitle(form, g.W, R, "【运输节点】");
    if (CControlItem* title = form->FindItemSz("title"))
        title->name_rc.SetRect(g.M0, g.T, g.W - g.M0, g.T + 2 * R);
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
    const int Vb = printMode ? V - 10 : V - 50;
    int x = place("making_time", "datetime", margin, y, left, left / 2 + V + 10, true).second;
    x = place("batch_number", "edit", x, y, left, Vb, true).second;
    x = place("dispatch_station_name", "combo", x, y, left - 20, Vb + 20, true).second;
    x = place("dest_station_name", "combo", x, y, left - 20, Vb + 20, true).second;
    if (!printMode) {
        CControlItem* shares =
            AddButtonItem("small_button", "费用分摊", kCmdShareFees, x + 20, y + (R - 22) / 2, 70, 22);
        ItemFaceColor(*shares) = kPaletteButtonFace;
    }
    (void)place("t_number", "edit", g.W - margin - Vb - left, y, left, Vb, true);

    // From row 2 on five fields fill a row; the print page keeps its caption and last width.
    const int L2 = printMode ? left : 70;
    const int V2 = printMode ? Vb : (g.W - 2 * margin) / 5 - 70;
    const bool driverFirst = DialogEnvironment().GetOrderFormOptions().dispatchType == "driver";
    std::vector<std::vector<TransportField>> rows;
    if (driverFirst)
        rows = {{{"supplier", "combo"}, {"supplier_phone", "edit"}, {"supplier_number", "edit"},
                 {"driver_name", "combo"}, {"vehicle_number", "combo"}},
                {{"vehicle_type", "combo"}, {"driver_phone", "edit"}, {"r_freight", "edit"}, {"r_pickup_fee", "edit"},
                 {"r_delivery_fee", "edit"}}};
    else
        rows = {{{"supplier", "combo"}, {"supplier_phone", "edit"}, {"supplier_number", "edit"},
                 {"vehicle_number", "combo"}, {"vehicle_type", "combo"}},
                {{"driver_name", "combo"}, {"driver_phone", "edit"}, {"r_freight", "edit"}, {"r_pickup_fee", "edit"},
                 {"r_delivery_fee", "edit"}}};
    rows.push_back({{"r_other_fee", "edit"}, {"r_other_fee_remark", "edit"}, {"r_warehouse_in_fee", "edit"},
                    {"r_advanced_fee", "edit"}, {"r_total_fee", "edit"}});
    rows.push_back({{"remark", "edit"}});
    for (const auto& row : rows) {
        y += R;
        x = margin;
        for (const TransportField& field : row) {
            const int value = std::string(field.name) == "remark" ? 4 * L2 + 5 * V2 : V2;
            auto [item, next] = place(field.name, field.kind, x, y, L2, value, false);
            x = next;
            if (std::string(field.name) == "supplier")
                item->value_color = kPaletteRequiredCaption; // required
        }
    }
    if (CControlItem* total = form->FindItemSz("r_total_fee")) {
        total->fmt |= kFmtReadOnly;
        for (const char* addend :
             {"r_freight", "r_pickup_fee", "r_delivery_fee", "r_warehouse_in_fee", "r_advanced_fee", "r_other_fee"})
            (void)total->AddItem(addend, "", "", "money", "", 16);
    }
    FinishFields(form);
    if (!printMode)
        return form;

    AddPrintLines(form, kLines, "ui_table_transport_relate_order",
                  CRect(margin, y + R, margin + 5 * (L2 + V2), g.H - g.T), R);
    return form;
}

CControlItem* CRZTMSTransportDlg::BuildPrintLayout(const CString& printType, int /*landscape*/)
{
    return printType == "transport" ? LayoutForm(true) : nullptr;
}

void CRZTMSTransportDlg::BuildForm()
{
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 1200;
    const int height = m_requestedHeight > 0 ? m_requestedHeight : 740;
    ShowFormWithLines(LayoutForm(false), kLines, "ui_table_transport_relate_order", 30, false, 1998, width,
                      height);
}

void CRZTMSTransportDlg::BuildListColumns(CControlItem* list)
{
    AddLineColumns(list, kRunLineColumns);
}
