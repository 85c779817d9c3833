#include "Tavo/tms/fees/RZTMSRateDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/RecordPaths.h"
#include <cstdlib>
#include <string>

namespace
{

constexpr int kRateCaptionWidth = 90;
constexpr int kRateRowHeight = 36;
constexpr int kRateFieldHeight = 30;

// Each lookup keeps its rows in a record container of the item's own name.
constexpr const char* kRateLookupItems[] = {"weight_unit", "volume_unit", "vehicle_type", "origin_station",
                                            "dest_station"};

// The tariff's key, kind and route, four cells a row.
constexpr FormField kRateKeyRows[] = {
    {.name = "rate_id", .span = 2, .at = {0, 0}},
    {.name = "fee_type", .kind = "combo", .at = {1, 0}},
    {.name = "price_type", .kind = "combo", .at = {1, 1}},
    {.name = "q_type", .kind = "combo", .at = {1, 2}},
    {.name = "price", .at = {1, 3}},
    {.name = "weight_unit", .kind = "combo", .at = {2, 0}},
    {.name = "volume_unit", .kind = "combo", .at = {2, 1}},
    {.name = "vehicle_type", .kind = "combo", .at = {2, 2}},
    {.name = "vk", .at = {2, 3}},
    {.name = "origin_station", .kind = "combo", .at = {3, 0}},
    {.name = "dest_station", .kind = "combo", .at = {3, 1}},
    {.name = "origin_address", .at = {3, 2}},
    {.name = "dest_address", .at = {3, 3}},
};

} // namespace

CRZTMSRateDlg::CRZTMSRateDlg(CWnd* owner) : CRZBaseDlg(kEmptyTemplate, owner)
{
    m_captionText = "费率信息";
    m_tableName = kTable;
    TakeRecordPaths(
        *this,
        {.query = "/api/queryTMSRate", .insert = "/api/insertTMSRate", .update = "/api/updateTMSRate"});
    m_buttonMargin[3] = 50;
}

int CRZTMSRateDlg::CellValueWidth(int width, int margin)
{
    return (width - 2 * margin - 20) / 4 - kRateCaptionWidth;
}

BOOL CRZTMSRateDlg::OnInitDialog()
{
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    ReloadRecord(CString());
    QueryVehicleTypes("vehicle_type", FALSE);
    return TRUE;
}

// The measures the tariff form's parts share: four caption/value cells a row.
struct TmsRateForm {
    int width;
    int margin;
    int top;
    FormGrid grid;
    const UITableDef* table;
};

void CRZTMSRateDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 1000);
    const int margin = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    const TmsRateForm rate{.width = width,
                           .margin = margin,
                           .top = top,
                           .grid = {.left = margin,
                                    .top = top,
                                    .captionWidth = kRateCaptionWidth,
                                    .valueWidth = CellValueWidth(width, margin),
                                    .rowHeight = kRateRowHeight,
                                    .fieldHeight = kRateFieldHeight},
                           .table = theTableContainer.FindUITable(kUITable)};

    CControlItem* form = FindItem(m_tableName);
    if (form == nullptr) {
        form = NewFormItem(m_tableName, "container");
        (void)AddHiddenField(*form, "id", CString(), HiddenOnReset::Cleared);
        AddItem(form);
    }
    PlaceFormCells(*this, *form, rate.table, rate.grid, kRateKeyRows);
    AddRateBands(*form, rate);
    if (CControlItem* remark = PlaceRateCell(*form, rate, "rate_remark", "edit", true, margin, top + 396,
                                             rate.grid.valueWidth)) {
        remark->value_rc.SetRect(margin, top + 432, width - margin, top + 540);
        remark->valuealign |= kAlignMultiLine;
    }

    for (const char* name : {"rate_id", "fee_type", "price_type", "q_type"})
        form->FindItemSz(name)->value_color = kPaletteRequiredCaption;
    // The tariff's own code is typed once, when it is made.
    if (!m_editNew)
        form->FindItemSz("rate_id")->fmt |= kFmtReadOnly;
    for (const char* name : {"fee_type", "price_type", "q_type", "weight_unit", "volume_unit"})
        form->FindItemSz(name)->fmt |= kFmtReadOnly;
    for (const char* name : kRateLookupItems)
        GetOrAddTableContainer(*form->FindItemSz(name));
    form->FindItemSz("range1")->fmt2 |= kFmt2ZeroWhenEmpty;

    StyleFormItems(form);
    AddEditExitButtons(true, false);
}

CControlItem* CRZTMSRateDlg::PlaceRateCell(CControlItem& form, const TmsRateForm& rate, const char* name,
                                           const char* kind, bool colon, int x, int y, int valueWidth)
{
    CControlItem* item = form.FindItemSz(name);
    if (item == nullptr) {
        item = new CControlItem;
        item->name = name;
        if (!form.AddChild(item)) {
            delete item;
            return nullptr;
        }
    }
    (void)ApplyColumnDef(item, rate.table, kind, x, y, kRateCaptionWidth, valueWidth, kRateFieldHeight,
                         colon);
    return item;
}

void CRZTMSRateDlg::AddRateBands(CControlItem& form, const TmsRateForm& rate)
{
    const int cellValue = rate.grid.valueWidth;
    const int cell = rate.grid.CellWidth();
    const int top = rate.top;
    // Four step values over their prices; a step's value has no colon.
    for (int step = 1; step <= 4; ++step) {
        const int x = rate.margin + (step - 1) * cell;
        const std::string value = "s_value" + std::to_string(step);
        const std::string price = "s_price" + std::to_string(step);
        (void)PlaceRateCell(form, rate, value.c_str(), "edit", false, x, top + 144, cellValue);
        (void)PlaceRateCell(form, rate, price.c_str(), "edit", true, x, top + 180, cellValue);
    }
    // Eight ranges over their prices, four a band.
    for (int band = 1; band <= 8; ++band) {
        const int x = rate.margin + ((band - 1) % 4) * cell;
        const int y = top + (band <= 4 ? 216 : 288);
        const std::string range = "range" + std::to_string(band);
        const std::string price = "price" + std::to_string(band);
        (void)PlaceRateCell(form, rate, range.c_str(), "edit", false, x, y, cellValue);
        (void)PlaceRateCell(form, rate, price.c_str(), "edit", true, x, y + 36, cellValue);
    }
    int x = rate.margin + 45;
    for (const char* flag : {"ceil", "floor"}) {
        (void)PlaceRateCell(form, rate, flag, "checkbox", false, x, top + 360, cellValue / 2);
        x += kRateCaptionWidth + cellValue / 2;
    }
}

void CRZTMSRateDlg::OnItemChanged(int code, int id)
{
    if (const CControlItem* item = m_changeLock ? nullptr : FindItemById(id)) {
        if (item->name == "q_type")
            RenameBandPrices(item->GetValue());
        else if (item->name == "price_type")
            EnableByPriceType(item->GetValue());
    }
    CMyOrderDlg::OnItemChanged(code, id);
}

void CRZTMSRateDlg::RenameBandPrices(const CString& qType)
{
    const int kind = std::atoi(qType.GetString());
    const char* word = kind == 2 ? "区间价" : kind == 3 ? "区间费" : nullptr;
    if (word == nullptr)
        return;
    for (int k = 1; k <= 8; ++k) {
        const std::string name = "price" + std::to_string(k);
        CControlItem* price = FindItemIn(m_tableName, name.c_str());
        if (price == nullptr)
            continue;
        price->displayname.Format("%s%d:", word, k);
        RepaintItem(price);
    }
}

void CRZTMSRateDlg::EnableByPriceType(const CString& priceType)
{
    EnableItem(m_tableName, "vk", priceType == "f_weight" ? TRUE : FALSE);
    EnableItem(m_tableName, "vehicle_type", priceType == "vehicle_type" ? TRUE : FALSE);
}

void CRZTMSRateDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    if (code != 0 || !m_editNew || tag == nullptr || m_tableName != tag)
        return;
    m_record.SetValue("id", "");
    if (CControlItem* id = FindItemIn(m_tableName, "id"))
        id->SetValue("0");
}
