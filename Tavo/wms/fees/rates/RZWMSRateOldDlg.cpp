// The older rate form: its four-column layout from the rate's columns, the kind-driven lists,
// the range-price captions and the warehouse's zones.

#include "Tavo/wms/fees/rates/RZWMSRateOldDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/ParamItem.h"

#include <string>

namespace
{

// Pick-only combo; combo with an empty first entry; a float that shows "0" for nothing.
constexpr UINT kOldRateShowZero = 0x400000;

} // namespace

CRZWMSRateOldDlg::CRZWMSRateOldDlg(CWnd* pParentWnd) : CWmsRateFormDlg(pParentWnd, "合同明细") {}

BOOL CRZWMSRateOldDlg::OnInitDialog()
{
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    ReloadRecord(CString());
    if (CControlItem* warehouse = Field("warehouse_name"))
        FillWarehouseCombo(warehouse);
    return TRUE;
}

void CRZWMSRateOldDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int W = m_requestedWidth > 0 ? m_requestedWidth : 1000;
    const int m = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    const int w = CellValueWidth(W, m);
    const int cell = kCaptionWidth + w;

    CControlItem* form = RateForm({"id", "customer_id", "relate_id", "department_id"});
    PlaceRow(form, 0, {{"customer_name", "edit", true, true}}, w);
    PlaceRow(form, 36,
             {{"t", "combo", true, false},
              {"warehouse_name", "combo", true, false},
              {"classify_name", "combo", true, false},
              {"number", "edit", true, false}},
             w);
    PlaceRow(form, 72,
             {{"f_type", "combo", true, false},
              {"c_type", "combo", true, false},
              {"q_type", "combo", true, false},
              {"price", "edit", true, false}},
             w);
    for (int k = 1; k <= 4; ++k) {
        const int x = m + (k - 1) * cell;
        (void)PlaceField(form, {("s_value" + std::to_string(k)).c_str(), "edit", false, false}, x, top + 108, w);
        (void)PlaceField(form, {("s_price" + std::to_string(k)).c_str(), "edit", true, false}, x, top + 144, w);
    }
    for (int k = 1; k <= 8; ++k) {
        const int x = m + ((k - 1) % 4) * cell;
        const int y = top + (k <= 4 ? 180 : 252);
        (void)PlaceField(form, {("range" + std::to_string(k)).c_str(), "edit", false, false}, x, y, w);
        (void)PlaceField(form, {("price" + std::to_string(k)).c_str(), "edit", true, false}, x, y + 36, w);
    }
    PlaceRow(form, 324,
             {{"box_type", "edit", true, false},
              {"v", "edit", true, false},
              {"mon_days", "edit", true, false},
              {"free_days", "edit", true, false}},
             w);
    PlaceRow(form, 360,
             {{"vk", "edit", true, false},
              {"r_type", "combo", true, false},
              {"area", "edit", true, false},
              {"location", "edit", true, false}},
             w);
    PlaceRow(form, 396, {{"round_type", "combo", true, true}, {"divider", "edit", true, false}}, w);
    PlaceTicks(form, 432, {{"o_o", 90}, {"by_gross", 90}}, w);

    // The customer comes with the rate; the level is a code of its own list.
    if (CControlItem* customer = form->FindItemSz("customer_name")) {
        customer->fmt |= kFmtReadOnly;
        customer->value = m_record.GetValue("customer_name");
    }
    if (CControlItem* level = form->FindItemSz("t")) {
        level->table_name = "RZ_CONSTANT";
        level->table_code_item_name = "code";
        level->table_descr_item_name = "descr";
        level->table_type_item_name = "type";
        level->table_type_item_value = "wt";
        level->value = m_record.GetValue("t");
    }
    for (const char* name : {"customer_name", "t", "f_type", "c_type", "q_type"})
        form->FindItemSz(name)->value_color = kPaletteRequiredCaption;
    for (const char* name : {"t", "classify_name", "f_type", "c_type", "q_type", "r_type", "round_type"})
        form->FindItemSz(name)->fmt |= kFmtReadOnly;
    for (const char* name : {"warehouse_name", "classify_name", "r_type", "round_type"})
        form->FindItemSz(name)->fmt |= kFmtComboEmptyEntry;
    form->FindItemSz("range1")->fmt2 |= kOldRateShowZero;
    for (const char* name : {"warehouse_name", "classify_name", "c_type", "r_type"})
        (void)GetOrAddTableContainer(*form->FindItemSz(name));

    AddGoodsButton(form);
    StyleFormItems(form);
    AddEditExitButtons(true, false);
}

void CRZWMSRateOldDlg::OnItemModified(int code, int id)
{
    CMyOrderDlg::OnItemModified(code, id);
}

void CRZWMSRateOldDlg::OnItemChanged(int code, int id)
{
    if (const CControlItem* item = m_changeLock ? nullptr : FindItemById(id)) {
        if (item->name == "q_type") {
            RenameRangePrices(item->GetValue(), false);
        } else if (item->name == "f_type") {
            ListChargeMethods(item->GetValue() == "1", true);
        } else if (item->name == "warehouse_name") {
            // The form has no zone field; the zones are asked for as the form always has.
            CAPPParamItem params;
            params.AddChild("warehouse_name", item->GetValue().str());
            params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
            (void)SendQuery("/api/queryWMSZone", "zone", &params, 0, 50, kFlagQuiet);
        }
    }
    CMyOrderDlg::OnItemChanged(code, id);
}
