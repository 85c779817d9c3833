// The grid page base: the derived texts of a goods row before it is shown, its cell colours, and
// the quantity description after an edit.

#include "Tavo/controls/Palette.h"
#include "Tavo/wms/orders/RZWMSOrderListSubDlg.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/wms/orders/WmsGridNames.h"
#include "src/numbers/FixedPoint.h"
#include "src/numbers/Units.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"

#include <string>
#include <vector>

namespace
{

// A number text is read from at most this many characters.
constexpr size_t kNumberTextLimit = 24;

// One colour pair shared by several columns. The names are string literals, so the stored pointers
// stay valid for the whole run.
struct GridCellColors {
    std::vector<const char*> columns;
    COLORREF text;
    COLORREF back;
};

// The colours of the cells by column; the state field's colours come first, from the page.
const GridCellColors kGridCellColors[] = {
    {{"r_package_quantity", "r_bulk_quantity", "r_quantity", "stock", "c_quantity"},
     kPaletteGrey40CellText,
     kPaletteGrey192Cell},
    {{"type", "warehouse_location_code", "increase_fee"}, kPaletteText, kPaletteLightSkyBlueCell},
    {{"actual_delivery_fee", "quantity"}, kPaletteText, kPaletteLightPinkCell},
    {{"actual_pickup_fee", "batch"}, kPaletteText, kPalettePaleGoldenrodCell},
    {{"actual_transit_fee", "warehouse_order_type"}, kPaletteText, kPalettePinkCell},
    {{"safety_stock"}, kPaletteText, kPaletteLemonChiffonCell},
    {{"package_quantity", "bulk_quantity"}, kPaletteText, kPaletteLightSkyBlue2Cell},
    {{"pallet_number"}, kPaletteText, kPaletteTanCell},
    {{"unloading_fee", "forklift_fee", "unstuffing_fee", "advanced_fee", "in_fee", "out_fee", "packing_fee",
      "process_fee", "labeling_fee", "sorting_fee", "palletizing_fee", "express_fee", "other_fee", "prepay"},
     kPaletteText,
     kPaletteDarkSeaGreenCell},
};

// Searches the groups in order and the first hit wins, so a column listed twice would take the
// earlier colours. The result points into the constant table; null means the column has no colours
// of its own.
const GridCellColors* GridColorsOf(const CString& name)
{
    for (const GridCellColors& colors : kGridCellColors) {
        for (const char* column : colors.columns) {
            if (name == column)
                return &colors;
        }
    }
    return nullptr;
}

// The shown number: its first 24 characters without redundant zeros; "0" when nothing is left.
std::string NumberText(const std::string& value)
{
    // The text is cut before the zeros are trimmed, so zeros after the cut play no part. "12.500"
    // becomes "12.5", and "0.00" trims to nothing and is shown as "0".
    std::string text = value.substr(0, kNumberTextLimit);
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    TrimNumberZeros(buffer.data());
    text = buffer.data();
    return text.empty() ? "0" : text;
}

const char* const kRowWeights[] = {"item_weight", "item_gross", "item_tare", "weight"};
const char* const kRowVolumes[] = {"item_volume", "volume"};

// The row's weights and volumes restated in the target units.
void ConvertRowUnits(CAPPParamItem& row, const std::string& weightUnit, const std::string& volumeUnit)
{
    // An empty target unit means that this kind is left as it is, which lets the caller convert
    // weights without volumes or the other way round.
    if (!weightUnit.empty()) {
        // The old unit is read before the loop and replaced only after it, because every field has
        // to be converted from the same source unit.
        const std::string from = row.GetChildValue("weight_unit");
        for (const char* field : kRowWeights) {
            // An empty field reads as 0 and is therefore written back as a number, not left empty.
            const INT64 value = ParseFixedPoint(row.GetChildValue(field), kWmsQuantityDecimals);
            row.SetChildValue(
                field, FixedToString(ConvertWeightUnit(from, weightUnit, value), kWmsQuantityDecimals));
        }
        row.SetChildValue("weight_unit", weightUnit);
    }
    if (!volumeUnit.empty()) {
        const std::string from = row.GetChildValue("volume_unit");
        for (const char* field : kRowVolumes) {
            const INT64 value = ParseFixedPoint(row.GetChildValue(field), kWmsQuantityDecimals);
            row.SetChildValue(
                field, FixedToString(ConvertVolumeUnit(from, volumeUnit, value), kWmsQuantityDecimals));
        }
        row.SetChildValue("volume_unit", volumeUnit);
    }
}

} // namespace

// Forces FormatRecord to read the settings again and UnitText to look its names up again.
// OnQueryData calls it at the start of each reply.
void CRZWMSOrderListSubDlg::ResetDisplayCache()
{
    displaySettingsRead = false;
    unitTexts.clear();
}

CString CRZWMSOrderListSubDlg::UnitText(const char* optionType, const CString& code)
{
    // The line break separates type and code, so that "ab" with "c" and "a" with "bc" do not end
    // up under one key.
    const std::string key = std::string(optionType) + '\n' + code.str();
    const auto found = unitTexts.find(key);
    if (found != unitTexts.end())
        return found->second;
    const CString text = DialogEnvironment().GetConstantDescr(optionType, code);
    // An empty description is stored as well, so an unknown code is looked up once per reply and
    // not again for each row.
    unitTexts.emplace(key, text);
    return text;
}

// Adds the display fields to a row of a reply before it reaches the grid. The order matters: the
// description is made from the row as received, then units are converted, and the combined number
// and unit texts come last so that they show converted values.
void CRZWMSOrderListSubDlg::FormatRecord(CAPPParamItem* row)
{
    if (!row)
        return;
    // A row without a quantity keeps whatever description it came with. Otherwise a temporary
    // record is built, because the formatter takes a record and not a reply item.
    if (const std::string quantity = row->GetChildValue("quantity"); !quantity.empty()) {
        CRZTable record;
        record.LoadFromItem(row);
        row->SetChildValue(
            "descr", FormatGoodsQuantity(ParseFixedPoint(quantity, kWmsQuantityDecimals), &record).str());
    }
    // The trace code stands in for a missing "i_number"; an existing number is not replaced.
    if (row->GetChildValue("i_number").empty() && !row->GetChildValue("trace_code").empty())
        row->SetChildValue("i_number", row->GetChildValue("trace_code"));
    row->SetChildValue("input_weight", row->GetChildValue("p_weight"));

    // The settings and unit names are read once per reply, not once per row.
    if (!displaySettingsRead) {
        inUnitsAsOrder = GetConfigValue("wms_in_list_unit_save_as_order") == "1";
        outUnitsAsOrder = GetConfigValue("wms_out_list_unit_save_as_order") == "1";
        const CDialogEnvironment::WmsGridOptions options = DialogEnvironment().GetWmsGridOptions();
        weightUnitType = options.weightUnitType;
        volumeUnitType = options.volumeUnitType;
        displaySettingsRead = true;
    }
    if (parentRecord) {
        const CString type = parentRecord->GetValue("order_type");
        // The order's units are imposed by direction: each of the two settings acts on its own
        // order type, and other types keep the units of their rows.
        if ((type == "in" && inUnitsAsOrder) || (type == "out" && outUnitsAsOrder)) {
            const std::string orderWeight = parentRecord->GetValue("unit_of_weight").str();
            const std::string orderVolume = parentRecord->GetValue("unit_of_volume").str();
            const std::string rowWeight = row->GetChildValue("weight_unit");
            const std::string rowVolume = row->GetChildValue("volume_unit");
            // Conversion needs both units to be known and different. If the order has no weight
            // unit, for example, this is false and the row keeps its weights while its volumes may
            // still be converted.
            const bool weight = !orderWeight.empty() && !rowWeight.empty() && orderWeight != rowWeight;
            const bool volume = !orderVolume.empty() && !rowVolume.empty() && orderVolume != rowVolume;
            if (weight || volume)
                ConvertRowUnits(*row, weight ? orderWeight : std::string(),
                                volume ? orderVolume : std::string());
        }
    }
    // Read after the conversion, so the name belongs to the unit the numbers are now in.
    const std::string weightText =
        UnitText(weightUnitType.str().c_str(), row->GetChildValue("weight_unit").c_str()).str();
    const std::string volumeText =
        UnitText(volumeUnitType.str().c_str(), row->GetChildValue("volume_unit").c_str()).str();
    const std::string pieceUnit = row->GetChildValue("piece_unit");
    // Number and unit are joined without a space: "12.500" with a unit text of "kg" is shown as
    // "12.5kg". A missing value appears as 0 with its unit.
    row->SetChildValue("weight_and_unit", NumberText(row->GetChildValue("weight")) + weightText);
    row->SetChildValue("p_weight_and_unit", NumberText(row->GetChildValue("p_weight")) + weightText);
    row->SetChildValue("volume_and_unit", NumberText(row->GetChildValue("volume")) + volumeText);
    row->SetChildValue("p_volume_and_unit", NumberText(row->GetChildValue("p_volume")) + volumeText);
    row->SetChildValue("piece_and_unit", NumberText(row->GetChildValue("piece")) + pieceUnit);
    row->SetChildValue("p_piece_and_unit", NumberText(row->GetChildValue("p_piece")) + pieceUnit);
}

// The base class paints first and the colours set here go over it; the reverse order would let the
// base override them.
void CRZWMSOrderListSubDlg::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    CMyOrderDlg::PaintRowState(grid, rowId, record);
    if (!grid)
        return;
    for (int index = 0; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        if (!column || !column->m_item)
            continue;
        const CString& name = column->Name();
        COLORREF text = 0;
        COLORREF back = 0;
        // Tested before the table, so the state column keeps its colours even if its name is also
        // listed there.
        if (name == m_stateField) {
            text = kPaletteText;
            back = kPaletteLightPinkBack;
        } else if (const GridCellColors* colors = GridColorsOf(name)) {
            text = colors->text;
            back = colors->back;
        } else {
            // Columns without colours of their own keep what the base class gave them.
            continue;
        }
        grid->SetItemTextColor(rowId, index, text);
        grid->SetItemBkColor(rowId, index, back);
    }
}

// The quantity is a scaled integer with kWmsQuantityDecimals decimals, as CellValue returns it in
// RecalcByColumn. The record supplies what the formatter needs besides the amount.
void CRZWMSOrderListSubDlg::SetRowDescr(CMyListCtrl* grid, int rowId, INT64 quantity, const CRZTable* record)
{
    if (!grid)
        return;
    CString text = FormatGoodsQuantity(quantity, record);
    // Without a description the text already in the cell stays.
    if (text.IsEmpty())
        return;
    // The formatter's text is UTF-8 and the grid cell takes GBK. FormatRecord stores the same kind
    // of text unconverted, because there it goes into a reply item and not into a cell.
    Utf8ToGbk(text);
    (void)grid->SetItemTextByName(rowId, "descr", text);
}

// Moves the list's rows into the request and numbers them from 1. Returns 0 when no row was
// refused, which includes a missing list, grid or row group, and otherwise the number of the first
// row whose quantity is not positive.
int CRZWMSOrderListSubDlg::CollectNumberedRows(CAPPParamItem& request, const char* rowsName,
                                               const char* quantityField)
{
    CControlItem* list = MainList();
    if (!list || !GridOfList(list))
        return 0;
    CAPPParamItem collected;
    list->CollectParams(&collected, TRUE);
    CAPPParamItem* rows = collected.FindChild(rowsName);
    if (!rows)
        return 0;
    // The rows must leave the temporary item before the request takes them, so that they have one
    // owner and outlive the temporary at the end of the method.
    collected.DetachChild(rows);
    request.AppendChild(rows);
    int seq = 1;
    for (const auto& row : rows->children) {
        // Stops at the first bad row: quantities 5, 3 and 0 number two rows and return 3. The rows
        // are already in the request by then, so a caller must check the result before sending it.
        if (ParseFixedPoint(row->GetChildValue(quantityField), kWmsQuantityDecimals) <= 0)
            return seq;
        row->SetChildValue("iseq", std::to_string(seq++));
    }
    return 0;
}
