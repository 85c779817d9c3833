// The older rate form: its four-column layout from the rate's columns, the kind-driven lists,
// the range-price captions and the warehouse's zones.

#include "Tavo/wms/fees/rates/RZWMSRateOldDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"

#include <string>

// Shows one rate in a grid of four columns, using the placement, marks and list filling of
// CWmsRateFormDlg. OnInitDialog builds the layout, runs the base set-up, reloads the record and
// then fills the warehouse choice. Later edits arrive in OnItemChanged, which adjusts the
// dependent fields before it passes the change on. While m_changeLock is set the adjustments are
// left out, but the change is still passed on.
CRZWMSRateOldDlg::CRZWMSRateOldDlg(CWnd* pParentWnd) : CWmsRateFormDlg(pParentWnd, "合同明细")
{
}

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
    const int width = RequestedWidthOr(*this, 1000);
    const int w = CellValueWidth(width, m_buttonMargin[0]);

    // These four fields take their values from m_record and get no place in the rows below.
    CControlItem* form = RateForm({"id", "customer_id", "relate_id", "department_id"});
    PlaceRow(form, 0, {{.name = "customer_name", .span = 2}}, w);
    PlaceRow(form, 1, kLevelRow, w);
    PlaceRow(form, 2,
             {{.name = "f_type", .kind = "combo"},
              {.name = "c_type", .kind = "combo"},
              {.name = "q_type", .kind = "combo"},
              {.name = "price"}},
             w);
    // The price block takes eight rows, 3 to 10, so the next row placed is 11.
    PlacePriceRows(form, 3, w);
    PlaceRow(form, 11, {{.name = "round_type", .kind = "combo", .span = 2}, {.name = "divider"}}, w);
    // 432 is a distance from the top margin, not a row number, so it has to be adjusted by hand
    // when rows are added above.
    PlaceTicks(form, 432, {"o_o", "by_gross"}, w);

    // The customer comes with the rate; the level is a code of its own list.
    MarkRateFields(form,
                   {.readOnly = {"customer_name"},
                    .required = {"customer_name", "t", "f_type", "c_type", "q_type"},
                    .pickOnly = {"t", "classify_name", "f_type", "c_type", "q_type", "r_type", "round_type"},
                    .emptyFirst = {"warehouse_name", "classify_name", "r_type", "round_type"},
                    .lookups = {"warehouse_name", "classify_name", "c_type", "r_type"},
                    .levelType = "wt"});
    // Relies on row 0 having placed customer_name.
    form->FindItemSz("customer_name")->value = m_record.GetValue("customer_name");

    // Comes after the rows because the button takes its position from the number field.
    AddGoodsButton(form);
    StyleFormItems(form);
    AddEditExitButtons(true, false);
}

void CRZWMSRateOldDlg::OnItemModified(int code, int id)
{
    // The qualified call goes straight to CMyOrderDlg and passes over any override in a class
    // between.
    CMyOrderDlg::OnItemModified(code, id);
}

void CRZWMSRateOldDlg::OnItemChanged(int code, int id)
{
    if (const CControlItem* item = m_changeLock ? nullptr : FindItemById(id)) {
        if (item->name == "q_type") {
            // With false, only kinds 2 and 3 rename the captions; 5 and 6 leave them alone.
            RenameRangePrices(item->GetValue(), false);
        } else if (item->name == "f_type") {
            // "1" is the storage kind. The earlier choices are cleared, since they may not exist
            // in the new lists.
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
