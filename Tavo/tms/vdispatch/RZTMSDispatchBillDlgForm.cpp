// The dispatch bill's form and print page: the title band, the fields of the standard or the
// d2 layout in rows of six, the cargo grid, the per-line buttons under it, the notice and the
// bottom buttons.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/tms/vdispatch/RZTMSDispatchBillDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/tms/ListPrintItems.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{

constexpr int kBillColumns = 6;

constexpr const char* kStandardCosts[] = {"freight",          "point_fee",  "forklift_fee", "fuel_fee",
                                          "subsidy",          "hotel_fee",  "bridge_fee",   "fixed_fee",
                                          "warehouse_in_fee", "manage_fee", "labor_fee",    "ferry_fee",
                                          "change_fee",       "meal_fee",   "other_fee"};
constexpr const char* kD2Costs[] = {"freight",   "road_fee", "forklift_fee", "fuel_fee",         "subsidy",
                                    "hotel_fee", "park_fee", "maintain_fee", "warehouse_in_fee", "manage_fee",
                                    "labor_fee", "meal_fee", "other_fee",    "other_fee_remark"};

// The fields before the costs: the dates, the stations on screen, the number, the carrier and
// the crew, the driver or the vehicle first by the dispatch type.
std::vector<FormField> BillFieldsBeforeCosts(bool printMode, bool d2)
{
    const bool dateTime = theSession != nullptr && theSession->dispatchingHasTime;
    const char* dateKind = dateTime ? "datetime" : "date";
    std::vector<FormField> fields = {{.name = "dispatch_time", .kind = dateKind}};
    if (d2)
        fields.push_back({.name = "back_time", .kind = dateKind});
    else
        fields.push_back({.name = "batch_number"});
    if (!printMode) {
        fields.push_back({.name = "dispatch_station_name", .kind = "combo"});
        fields.push_back({.name = "dest_station_name", .kind = "combo"});
    }
    fields.push_back({.name = "number"});
    fields.push_back({.name = "carrier_name", .kind = "combo"});
    const bool driverFirst = DialogEnvironment().GetOrderFormOptions().dispatchType == "driver";
    if (driverFirst) {
        fields.push_back({.name = "driver_name", .kind = "combo"});
        fields.push_back({.name = "vehicle_number"});
    } else {
        fields.push_back({.name = "vehicle_number", .kind = "combo"});
        fields.push_back({.name = "driver_name"});
    }
    for (const FormField& crew :
         {FormField{.name = "vehicle_type", .kind = "combo"}, FormField{.name = "driver_phone"},
          FormField{.name = "copilot_name", .kind = "combo"}, FormField{.name = "copilot_phone"},
          FormField{.name = "suppercargo_name", .kind = "combo"}, FormField{.name = "suppercargo_phone"},
          FormField{.name = "pallet_quantity"}})
        fields.push_back(crew);
    return fields;
}

// The costs of the layout, their total, the advance and the remark.
std::vector<FormField> BillCosts(bool d2)
{
    std::vector<FormField> costs;
    for (const char* cost :
         d2 ? std::vector<const char*>(std::begin(kD2Costs), std::end(kD2Costs))
            : std::vector<const char*>(std::begin(kStandardCosts), std::end(kStandardCosts)))
        costs.push_back({.name = cost});
    for (const char* name : {"total_fee", "advance_fee", "remark"})
        costs.push_back({.name = name});
    return costs;
}

} // namespace

// The page's measures: the form's in pixels, the print page's in tenths of a millimetre; the
// fields a row and each field's caption width. The print page takes three fields a row: a
// sixth of its width cut the numbers, times and names it prints.
struct CRZTMSDispatchBillDlg::BillGeometry {
    int width;
    int height;
    int rowHeight;
    int margin;
    int captionWidth;
    int columns;
    // A cell of the row, and its value.
    int cell = 0;
    int cellValue = 0;
    const UITableDef* table = nullptr;
    bool printMode = false;
};

CControlItem* CRZTMSDispatchBillDlg::BuildStandardLayout(bool printMode)
{
    return BuildLayout(printMode, false);
}

CControlItem* CRZTMSDispatchBillDlg::BuildLayoutD2()
{
    return BuildLayout(false, true);
}

CControlItem* CRZTMSDispatchBillDlg::BuildLayout(bool printMode, bool d2)
{
    if (!printMode)
        UseRequestedSizeForLayout();
    const auto [width, height] = RequestedSizeOr(*this, 1200, 740);
    BillGeometry page = printMode ? BillGeometry{2100, 1400, 70, 80, 220, 3}
                                  : BillGeometry{width, height, 30, 20, 70, kBillColumns};
    page.cell = (page.width - 2 * page.margin) / page.columns;
    page.cellValue = page.cell - page.captionWidth - 4;
    page.table = theTableContainer.FindUITable("ui_table_rz_tms_dispatch");
    page.printMode = printMode;

    auto* form = new CControlItem;
    form->name = kTable;
    form->type = "note";
    form->db_type = "table";
    form->value_font_name = "微软雅黑";
    form->name_rc.SetRect(0, 0, page.width, 0);
    form->value_rc.SetRect(page.margin, 10, page.width - page.margin, page.height - 90);
    if (printMode)
        form->value_rc.SetRect(0, 0, page.width, page.height);
    form->bk_color = kPaletteDispatchBillFormBack;

    // The title band: the department's title, and in its lower row the statement number.
    form->AddChild(MakeTitleBand(CRect(page.margin, 10, page.width - page.margin, 10 + 2 * page.rowHeight)));
    int y = 10 + page.rowHeight;
    if (CControlItem* number =
            PlaceBillField(*form, page, "statement_number", "edit", page.margin, y, page.cellValue)) {
        number->fmt |= kFmtReadOnly;
        number->visible = m_record.GetValue("is_reconciled") == "1" ? 1 : 0;
    }
    AddHiddenFields(*form, {"op", "op_name", "transport_type", "id", "transport_state"});

    // The fields before the costs, then the costs, in rows of six.
    y = FlowBillFields(*form, page, BillFieldsBeforeCosts(printMode, d2), y);
    y = FlowBillFields(*form, page, BillCosts(d2), y);
    if (CControlItem* total = form->FindItemSz("total_fee")) {
        total->fmt |= kFmtReadOnly;
        // A sum, shown as it is kept: no lookup text stands in for its value.
        total->fmt &= ~kFmtCoded;
        total->value_color = kPaletteMutedCaption;
        for (const char* part : kTotalFeeParts)
            (void)total->AddItem(part, "", "", "money", "", 16);
    }
    if (CControlItem* advance = form->FindItemSz("advance_fee"))
        advance->value_color = kPaletteMutedCaption;
    StyleFormFields(*form, kPaletteDispatchBillFormBack);
    if (printMode)
        AddBillPrintLines(*form, page, y + page.rowHeight);
    return form;
}

CControlItem* CRZTMSDispatchBillDlg::PlaceBillField(CControlItem& form, const BillGeometry& page,
                                                    const char* name, const char* kind, int x, int y,
                                                    int valueWidth)
{
    auto* item = new CControlItem;
    item->name = name;
    const char* shown = page.printMode && std::string(kind) == "combo" ? "edit" : kind;
    (void)ApplyColumnDef(item, page.table, shown, x, y, page.captionWidth, valueWidth, page.rowHeight, true);
    item->default_value = m_record.GetValue(name);
    form.AddChild(item);
    return item;
}

int CRZTMSDispatchBillDlg::FlowBillFields(CControlItem& form, const BillGeometry& page,
                                          const std::vector<::FormField>& run, int y)
{
    int column = 0;
    for (const ::FormField& field : run) {
        if (column == 0)
            y += page.rowHeight;
        const int x = page.margin + column * page.cell;
        const bool stationWithButton = !page.printMode && std::string(field.name) == "dest_station_name";
        CControlItem* item = PlaceBillField(form, page, field.name, field.kind, x, y,
                                            stationWithButton ? page.cellValue - 76 : page.cellValue);
        if (std::string(field.name) == "dispatch_time" && item->default_value.IsEmpty())
            item->default_value = m_record.GetValue("dispatch_time");
        if (std::string(field.name) == "back_time")
            item->fmt |= kFmtReadOnly;
        if (stationWithButton) {
            CControlItem* shares = AddButtonItem("small_button", "费用分摊", kCmdShareFees,
                                                 x + page.captionWidth + page.cellValue - 72,
                                                 y + (page.rowHeight - 22) / 2, 70, 22);
            ItemFaceColor(*shares) = kPaletteButtonFace;
        }
        column = (column + 1) % page.columns;
    }
    return y;
}

void CRZTMSDispatchBillDlg::AddBillPrintLines(CControlItem& form, const BillGeometry& page, int y)
{
    // The print page: the cargo grid with the default columns and the bottom bar of names.
    CControlItem* lines = NewListItem(kLines, kLines, "ui_table_rz_tms_dispatch_relate_goods", "");
    const int listBottom = y + (page.height - 100 - y) / page.rowHeight * page.rowHeight;
    lines->name_rc.SetRect(page.margin, y, page.width - page.margin, y);
    lines->value_rc.SetRect(page.margin, y, page.width - page.margin, listBottom);
    form.AddChild(lines);
    BuildListColumns(lines);
    SetChildNameAlign(lines);
    // Seventeen columns share the page's width: a smaller type, and shares by what a column
    // holds, keep the waybill numbers and the consignees' names whole.
    lines->SetFontSpec("微软雅黑", 7, 400, FALSE, FALSE);
    lines->SetFontSpec("微软雅黑", 7, 400, TRUE, FALSE);
    SharePrintColumns(*lines);
    AddDispatchSignatureBar(form, page.margin, page.width - page.margin, listBottom, page.height);
}

void CRZTMSDispatchBillDlg::SharePrintColumns(CControlItem& lines)
{
    // Tenths of a share; a column not named takes ten.
    static constexpr std::pair<const char*, int> kShares[] = {
        {"number", 24},     {"consignee_name", 30}, {"transport_type", 14}, {"consignee_contact", 16},
        {"goods_name", 16}, {"r_piece", 8},         {"package_name", 12},   {"r_volume", 9},
        {"r_remark", 15}};
    const auto shareOf = [](const CControlItem* column) {
        for (const auto& [name, share] : kShares)
            if (column->name == name)
                return share;
        return 10;
    };
    int total = 0;
    for (const CControlItem* column : lines.GetChildren())
        total += shareOf(column);
    if (total == 0)
        return;
    const int width = lines.value_rc.Width();
    for (CControlItem* column : lines.GetChildren())
        column->name_rc = CRect(0, 0, width * shareOf(column) / total, 0);
}

CControlItem* CRZTMSDispatchBillDlg::BuildPrintLayout(const CString& printType, int /*landscape*/)
{
    return printType == "tms_dispatch" ? BuildStandardLayout(true) : nullptr;
}

void CRZTMSDispatchBillDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const auto [width, height] = RequestedSizeOr(*this, 1200, 740);
    const bool d2 = DialogEnvironment().GetDispatchUi() == "d2";
    CControlItem* form = d2 ? BuildLayoutD2() : BuildStandardLayout(false);
    int y = 0;
    for (const CControlItem* field : form->GetChildren())
        y = std::max(y, static_cast<int>(field->value_rc.bottom));
    AddItem(form);
    AdoptChildren(form);
    AddDepartmentItem(form);

    // The layout buttons stand on the grid's top edge: the grid leaves them a row of their own
    // below the last fields, so they never cover a field's box.
    CControlItem* lines =
        AddRowsGridItem("ui_table_rz_tms_dispatch_relate_goods", CRect(20, y + 30, width - 20, height - 160));
    AddRowButtons(*lines);
    AddHolderItem(kShareHolder);
    if (CControlItem* notice = AddTextItem(20, height - 112, width - 200, 30, "static_notice",
                                           "【运费】为在货物列表的【运费】栏分别输入的运费的合计！")) {
        notice->value_color = kPaletteMarkedCaption;
        notice->SetFontSpec("微软雅黑", 12, 600, TRUE, FALSE);
    }
    AddBottomButtons(width, height);
}
