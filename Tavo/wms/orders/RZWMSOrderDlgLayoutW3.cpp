// Layout w3 of the warehouse order editors: the header rows without fee fields, then one field
// for the chargeable quantity of each receivable fee the company set up for the order type.

#include "Tavo/controls/Palette.h"
#include "Tavo/wms/orders/RZWMSOrderInDlg.h"
#include "Tavo/wms/orders/RZWMSOrderOutDlg.h"
#include "Tavo/wms/orders/WmsFormRows.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/system/SysTime.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"

#include <ctime>
#include <string>
#include <vector>

namespace
{

constexpr int kW3FeesPerRow = 7;

// The stock-in form's fields have a caption box of 90.
constexpr InField kW3InRow1[] = {{"making_time", "date"},
                                 {"contract_number", "edit"},
                                 {"order_number", "edit"},
                                 {"note_number", "edit"}};
constexpr InField kW3InRow2[] = {{"p_op_time", "datetime"},
                                 {"op_time", "edit", kFmtReadOnly},
                                 {"warehouse_name", "edit", kFmtReadOnly},
                                 {"wms_type", "combo", kFmtReadOnly | kCodeValue},
                                 {"delivery_type", "combo", kFmtReadOnly | kCodeValue}};
constexpr InField kW3InRow3[] = {{"box_type", "combo", kEmptyFirst},
                                 {"container_no", "edit"},
                                 {"seal_no", "edit"},
                                 {"consignee_name", "edit"},
                                 {"consignee_address", "edit"}};
constexpr InField kW3InRow4Vehicle[] = {{"carrier_name", "combo", 0, 0, kPaletteRequiredCaption},
                                        {"vehicle_number", "combo"},
                                        {"driver_name", "edit"},
                                        {"driver_mobile", "edit"},
                                        {"stevedore", "combo"}};
constexpr InField kW3InRow4Driver[] = {{"carrier_name", "combo", 0, 0, kPaletteRequiredCaption},
                                       {"driver_name", "combo"},
                                       {"driver_mobile", "edit"},
                                       {"vehicle_number", "edit"},
                                       {"stevedore", "combo"}};
constexpr InField kW3InRow5[] = {{"customer_name", "edit", kFmtReadOnly, 0, kPaletteRequiredCaption},
                                 {"customer_code", "edit", kFmtReadOnly},
                                 {"owner_name", "edit"},
                                 {"remark", "edit", 0, 0, kNoColour, true, 2}};
constexpr InField kW3InRow6[] = {{"pallet_quantity", "edit"}, {"keeper_name", "combo"}, {"gross", "edit"}};

constexpr InField kW3OutRow2[] = {{"making_time", "date"},
                                  {"p_op_time", "datetime"},
                                  {"op_time", "edit", kFmtReadOnly, 0, kPaletteMarkedCaption},
                                  {"warehouse_name", "edit", kFmtReadOnly, 0, kPaletteRequiredCaption},
                                  {"container_no", "edit", 0, 0, kPaletteMarkedCaption}};
constexpr InField kW3OutRow3[] = {{"consignee_name", "combo"}, {"consignee_contact", "combo"}, {"consignee_phone", "combo"}};
constexpr InField kW3OutRow4Vehicle[] = {{"carrier_name", "combo", 0, 0, kPaletteMarkedCaption},
                                         {"vehicle_number", "combo", 0, 0, kPaletteMarkedCaption},
                                         {"driver_name", "combo"},
                                         {"driver_mobile", "edit"},
                                         {"box_type", "combo", kEmptyFirst, 0, kPaletteMarkedCaption}};
constexpr InField kW3OutRow4Driver[] = {{"carrier_name", "combo", 0, 0, kPaletteMarkedCaption},
                                        {"driver_name", "combo"},
                                        {"driver_mobile", "edit"},
                                        {"vehicle_number", "edit", 0, 0, kPaletteMarkedCaption},
                                        {"box_type", "combo", kEmptyFirst, 0, kPaletteMarkedCaption}};
constexpr InField kW3OutRow5[] = {{"customer_name", "edit", kFmtReadOnly, 0, kPaletteRequiredCaption},
                                  {"customer_code", "edit", kFmtReadOnly},
                                  {"wms_type", "combo", kFmtReadOnly},
                                  {"remark", "edit"},
                                  {"stevedore", "combo"}};
constexpr InField kW3OutRow6[] = {{"pass_time", "edit", kFmtReadOnly, 0, kNoColour, false, 1, true},
                                  {"gross", "edit"},
                                  {"keeper_name", "combo"}};
constexpr InField kW3OutRow7[] = {{"pallet_quantity", "edit", 0, 0, kPaletteMarkedCaption}};

// The row with every caption box widened to the form's.
std::vector<InField> WithCaptionBox(std::span<const InField> row, int captionWidth)
{
    std::vector<InField> fields(row.begin(), row.end());
    for (InField& field : fields)
        field.captionWidth = captionWidth;
    return fields;
}

void SetLookupDisplay(CControlItem& form, const char* name, const char* display)
{
    if (CControlItem* item = form.FindItemSz(name))
        item->table_descr_item_name = display;
}

} // namespace

int CRZWMSOrderDlg::BuildFeeSectionW3(CControlItem* form, const UITableDef* uiTable, const CAPPParamItem& settings,
                                      int y, int captionWidth, int valueWidth)
{
    const int top = y;
    int x = margin;
    int count = 0;
    for (const auto& row : settings.children) {
        const std::string fee = row->GetChildValue("fee_code");
        const std::string quantity = row->GetChildValue("fee_qty_code");
        std::string selector = row->GetChildValue("c_type");
        if (selector.empty())
            selector = row->GetChildValue("is_deactive");
        // A quantity the form shows already is not repeated.
        if (fee.empty() || quantity.empty() || (selector != "7" && selector != "0") ||
            quantity.find("total_") != std::string::npos || form->FindItemSz(quantity.c_str()) != nullptr)
            continue;
        CControlItem* item = form->AddItem(quantity.c_str(), "", "", "", "edit", 0);
        x = ApplyColumnDef(item, uiTable, "edit", x, y, captionWidth, valueWidth, rowHeight, true);
        if (++count % kW3FeesPerRow == 0) {
            x = margin;
            y += rowHeight;
        }
    }
    return y - top;
}

CControlItem* CRZWMSOrderInDlg::BuildLayoutW3()
{
    const bool verified = m_record.GetValue("wms_order_state") == "verified";
    const UITableDef* uiTable = theTableContainer.FindUITable("ui_table_wms_order_in");
    const int width = m_requestedWidth;
    const int columnWidth = (width - 2 * margin - 8) / 5;
    int y = 0;
    CControlItem* form = BuildFormFrame(y);
    PlaceTimeButton(y, 90);
    (void)PlaceFormRow(*this, *form, uiTable, WithCaptionBox(kW3InRow1, 90), margin + columnWidth, y,
                       rowHeight, columnWidth, verified);
    const bool byDriver = DialogEnvironment().GetWmsEditorOptions().dispatchType == "driver";
    const std::span<const InField> rows[] = {kW3InRow2, kW3InRow3,
                                             byDriver ? std::span<const InField>(kW3InRow4Driver)
                                                      : std::span<const InField>(kW3InRow4Vehicle),
                                             kW3InRow5};
    for (const auto& row : rows) {
        y += rowHeight;
        (void)PlaceFormRow(*this, *form, uiTable, WithCaptionBox(row, 90), margin, y, rowHeight, columnWidth,
                           verified);
    }
    y += rowHeight;
    (void)PlaceFormRow(*this, *form, uiTable, WithCaptionBox(kW3InRow6, 90), margin + 2 * columnWidth, y,
                       rowHeight, columnWidth, verified);
    if (CControlItem* type = form->FindItemSz("wms_type")) {
        type->table_type_item_value = "wms_in_type";
        type->default_value = m_record.GetValue("wms_type");
        type->value = m_record.GetValue("wms_type");
    }
    if (m_editNew)
        form->FindItemSz("p_op_time")->default_value = FormatTime(GetWallClockTime()).c_str();
    SetLookupDisplay(*form, "carrier_name", "name");
    SetLookupDisplay(*form, "keeper_name", "name");
    form->FindItemSz("keeper_name")->valuealign = kAlignMiddle | kAlignLeft;
    for (const char* holder : {"carrier_name", byDriver ? "driver_name" : "vehicle_number", "keeper_name"})
        AddHolderItem(holder);

    y += rowHeight;
    if (const CAPPParamItem* settings = DialogEnvironment().FindOrderRFees("WMS_ORDER_IN");
        settings && !settings->children.empty())
        y += BuildFeeSectionW3(form, uiTable, *settings, y, 90, (width - 2 * margin) / 7 - 90) + rowHeight;
    sheetX = margin;
    sheetY = y + 4;
    sheetHeight = m_requestedHeight - buttonRowHeight - captionBand - sheetY - 20;
    StyleFormItems(form);
    BuildButtonRow();
    return form;
}

CControlItem* CRZWMSOrderOutDlg::BuildLayoutW3()
{
    const UITableDef* uiTable = theTableContainer.FindUITable("ui_table_wms_order_out");
    const int width = m_requestedWidth;
    const int columnWidth = (width - 2 * margin - 8) / 5;
    int y = 0;
    CControlItem* form = BuildFormFrame(y);
    AddStationsRow(uiTable, form, margin + 80, y, 80, columnWidth - 80, rowHeight);
    y += rowHeight;
    (void)PlaceFormRow(*this, *form, uiTable, kW3OutRow2, margin, y, rowHeight, columnWidth, false);

    // The receiver, with the address as province, city and county lists before the street.
    y += rowHeight;
    int x = PlaceFormRow(*this, *form, uiTable, kW3OutRow3, margin, y, rowHeight, columnWidth, false);
    const int addressPartWidth = (columnWidth - 6) / 3;
    const InField province[] = {
        {"consignee_province", "combo", 0, 0, kNoColour, false, 1, false, 80, addressPartWidth}};
    x = PlaceFormRow(*this, *form, uiTable, province, x, y, rowHeight, columnWidth, false);
    for (const char* name : {"consignee_city", "consignee_county"}) {
        const InField part[] = {{name, "combo", 0, 0, kNoColour, false, 1, false, 0, addressPartWidth}};
        x = PlaceFormRow(*this, *form, uiTable, part, x + 2, y, rowHeight, columnWidth, false);
    }
    const InField street[] = {
        {"consignee_address", "combo", 0, 0, kNoColour, false, 1, false, 0, columnWidth - 80}};
    (void)PlaceFormRow(*this, *form, uiTable, street, margin + 4 * columnWidth + 80, y, rowHeight,
                       columnWidth, false);
    form->FindItemSz("consignee_province")->displayname = "收货地址:";
    for (const char* name : {"consignee_city", "consignee_county", "consignee_address"})
        form->FindItemSz(name)->displayname = "";

    const bool byDriver = DialogEnvironment().GetWmsEditorOptions().dispatchType == "driver";
    y += rowHeight;
    (void)PlaceFormRow(*this, *form, uiTable,
                       byDriver ? std::span<const InField>(kW3OutRow4Driver)
                                : std::span<const InField>(kW3OutRow4Vehicle),
                       margin, y, rowHeight, columnWidth, false);
    y += rowHeight;
    (void)PlaceFormRow(*this, *form, uiTable, kW3OutRow5, margin, y, rowHeight, columnWidth, false);

    // Escort and release ticks, then the release time; the row is full, so the pallets open the next.
    y += rowHeight;
    const InField ticks[] = {{"is_escort", "checkbox", 0, 0, kNoColour, false, 1, true, 80, 0},
                             {"is_pass", "checkbox", kFmtReadOnly, 0, kNoColour, false, 1, true, 80, 0}};
    (void)PlaceFormRow(*this, *form, uiTable, ticks, margin + 80, y, rowHeight, columnWidth, false);
    (void)PlaceFormRow(*this, *form, uiTable, kW3OutRow6, margin + 2 * columnWidth, y, rowHeight, columnWidth,
                       false);
    y += rowHeight;
    (void)PlaceFormRow(*this, *form, uiTable, kW3OutRow7, margin, y, rowHeight, columnWidth, false);

    for (const char* field : {"container_no", "box_type"}) {
        CControlItem* item = form->FindItemSz(field);
        item->default_value = m_record.GetValue(field);
        item->value = m_record.GetValue(field);
    }
    if (CControlItem* type = form->FindItemSz("wms_type"))
        type->table_type_item_value = "wms_out_type";
    if (m_editNew)
        form->FindItemSz("p_op_time")->default_value = FormatTime(GetWallClockTime()).c_str();
    SetLookupDisplay(*form, "carrier_name", "name");
    SetLookupDisplay(*form, "driver_name", "driver_name");
    SetLookupDisplay(*form, "stevedore", "name");
    SetLookupDisplay(*form, "keeper_name", "name");
    form->FindItemSz("keeper_name")->valuealign = kAlignMiddle | kAlignLeft;
    for (const char* holder : {"consignee_name", "consignee_contact", "carrier_name",
                               byDriver ? "driver_name" : "vehicle_number", "keeper_name"})
        AddHolderItem(holder);

    y += rowHeight;
    if (const CAPPParamItem* settings = DialogEnvironment().FindOrderRFees("WMS_ORDER_OUT");
        settings && !settings->children.empty())
        y += BuildFeeSectionW3(form, uiTable, *settings, y, 80, (width - 2 * margin) / 7 - 80) + rowHeight;
    sheetX = margin;
    sheetY = y + 8;
    sheetHeight = m_requestedHeight - buttonRowHeight - sheetY - 40;
    StyleFormItems(form);
    StyleInfoItems(form);
    KeepTitleBarCaptionsLeft(*form);
    BuildButtonRow();
    return form;
}
