// The T-order dialog's reactions to its fields: edited values recompute the freight, taxes and
// fees and guard the pickup flag; chosen values keep the pricing cascade of project, contract
// and rates in step and switch the goods lines with the order's kind.

#include "Tavo/tms/torders/RZTMSTOrderDlg.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Routes the dialog's field notifications to recalculations and service lookups. OnItemModified
// picks at most one recalculation by the item's name or type, and OnItemChanged hands the item to
// ReactToChosenValue, which clears the combos that depend on the choice before it queries for them
// again. Both act on the order's fields just while the order is new or being modified. They also
// respect m_changeLock, a counter raised around values that the code sets itself, so that such a
// value does not start the cascade again. The query methods at the end build the parameters and do
// not report whether the sending succeeded.
constexpr const char* kTOrderPickupDispatched =
    "　　该运单已经派车提货，需要把该运单的提货单取消后，才能更改！";
// The row count passed with the contract item, customer rate and project rate lookups.
constexpr int kTOrderLookupRows = 50;

bool NameIsOneOf(const CString& name, std::initializer_list<const char*> names)
{
    for (const char* candidate : names)
        if (name == candidate)
            return true;
    return false;
}

// The goods columns a purchase or sales order still edits: its lines come from the warehouse.
constexpr const char* kTOrderWarehouseLineColumns[] = {"quantity", "price", "goods_remark", "price_type"};

} // namespace

// The item's stored value stands in when GetValue gives nothing, so an empty result means that
// both are empty or that the form has no such field. Callers rely on this to pass names without
// checking for the field first.
CString CRZTMSTOrderDlg::FieldValue(const char* name) const
{
    const CControlItem* field = Field(name);
    if (field == nullptr)
        return {};
    const CString value = field->GetValue();
    return value.IsEmpty() ? field->value : value;
}

// The order of the tests matters, since the first match wins. The print options are handled in any
// mode, the other reactions need an order in editing, and the calculations run before the base
// handler is told.
void CRZTMSTOrderDlg::OnItemModified(int code, int id)
{
    // A value set under the lock is dropped here altogether, without the base handler;
    // OnItemChanged still calls its base in that case.
    if (m_changeLock)
        return;
    CControlItem* item = FindItemById(id);
    if (item == nullptr || item->window == nullptr)
        return;
    const CString name = item->name;
    if (NameIsOneOf(name,
                    {"print_save_order", "print_save_envelope", "print_save_label", "print_save_label_num",
                     "print_save_label_pos", "label_columns", "print_huikou"})) {
        HandleItemChange(item);
        return;
    }
    // While an order is merely shown, an item without a parent still goes to the base handler and
    // a nested one stops here.
    if (!m_editNew && !m_editModify) {
        // Showing an order fills its fields: that is no edit.
        if (item->parent == nullptr)
            CRZBaseDlg::OnItemModified(code, id);
        return;
    }
    // The pickup box does its own modified marking, so it returns before the base handler is
    // called.
    if (name == "need_pickup" && item->type == ControlKind::Checkbox) {
        OnNeedPickupTicked(*item);
        return;
    }
    // Names are tested before the money type, so these fields lead to the freight even if their
    // column is a money one.
    if (NameIsOneOf(name, {"price", "weight", "total_weight", "total_volume", "total_piece", "piece",
                           "volume", "vehicle"})) {
        CalcFreight();
    } else if (NameIsOneOf(name, {"tax_rate", "total_fee", "r_total_fee"})) {
        CalcTax(Field("total_fee"), kTable);
    } else if (item->db_type == ValueKind::Money) {
        // SumCarrierFees does its work inside this condition, and the short circuit limits it to
        // edit fields starting with "r_". If it returns true, the fee belongs to the carrier's
        // total and the tax is left alone; an "r_" fee outside that total falls through to
        // CalcTax. An edit of tax_amount itself does not start the tax calculation.
        if (!(name.Left(2) == "r_" && item->type == ControlKind::Edit && SumCarrierFees(name)) &&
            name != "tax_amount")
            CalcTax(Field("total_fee"), kTable);
    } else if (NameIsOneOf(name, {"v_unloading_rate", "v_unloading", "w_unloading_rate", "w_unloading"})) {
        // This branch and those after it are reached by items whose column is not a money one.
        CalcUnloadingFee();
    } else if (NameIsOneOf(name, {"v_forklift_rate", "v_forklift", "w_forklift_rate", "w_forklift"})) {
        CalcForkliftFee();
    } else if (NameIsOneOf(name, {"b_40", "b_20", "b_40_rate", "b_20_rate"})) {
        CalcUnstuffingFee();
    } else if (NameIsOneOf(name, {"pallet_b", "pallet_s", "pallet_b_rate", "pallet_s_rate"})) {
        CalcPalletizingFee();
    } else if (NameIsOneOf(name, {"driver_name", "vehicle_number"})) {
        // The lookup is not made here: the field's name is kept and a timer armed. A further edit
        // of the driver or vehicle before it fires replaces the name.
        m_lookupDue = 1;
        m_pendingLookupItem = name;
        ArmLookupTimer();
    }
    CRZBaseDlg::OnItemModified(code, id);
}

// Compares the box with the loaded record and ends in one of three ways: back at the loaded value
// it counts as unmodified, with pickup batches present it is put back after a warning, and
// otherwise it is marked modified.
void CRZTMSTOrderDlg::OnNeedPickupTicked(CControlItem& box)
{
    // Both sides are reduced to "1" or "0", so an empty loaded value and an unticked box count as
    // equal.
    const CString loaded = m_record.GetValue("need_pickup") == "1" ? "1" : "0";
    const CString ticked = box.GetValue() == "1" ? "1" : "0";
    if (ticked == loaded) {
        box.SetModified(FALSE);
    } else if (std::atoi(m_record.GetValue("pickup_batch_count").str().c_str()) > 0) {
        ShowWarning(kTOrderPickupDispatched);
        // The box may be gone once the warning closes.
        if (CControlItem* again = Field("need_pickup")) {
            // Without the lock, putting the old value back could come in again as a new edit of
            // the same box.
            ++m_changeLock;
            again->SetValue(loaded);
            --m_changeLock;
            again->SetModified(FALSE);
        }
    } else {
        box.SetModified(TRUE);
    }
    // Runs on all three paths, after the modified flag has been settled.
    UpdateButtons();
}

// The children of the r_total_fee item name the fees that it adds up. The result tells whether the
// edited field is one of them, not whether the sum worked: it is true on overflow too, and the
// caller then skips the tax.
bool CRZTMSTOrderDlg::SumCarrierFees(const CString& edited)
{
    CControlItem* transport = FindItemIn(kTable, kTransportTable);
    CControlItem* relate = transport != nullptr ? transport->FindItemSz(kTransportOrderTable) : nullptr;
    CControlItem* total = relate != nullptr ? relate->FindItemSz("r_total_fee") : nullptr;
    if (total == nullptr)
        return false;
    // Membership is settled in a pass of its own, so an edit of an unrelated fee does not rewrite
    // the total.
    bool summand = false;
    for (const CControlItem* part : total->GetChildren())
        summand = summand || part->name == edited;
    if (!summand)
        return false;
    // Fees are summed in hundredths: 10.50 and 3 are 1050 and 300, giving 1350, or 13.50. A named
    // fee that the form lacks adds nothing.
    INT64 sum = 0;
    for (const CControlItem* part : total->GetChildren()) {
        const CControlItem* field = relate->FindItemSz(part->name.str().c_str());
        INT64 value = 0;
        // A sum past 64 bits leaves the total as it was.
        if (field != nullptr && (!ParseFixedPointChecked(field->GetValue().str().c_str(), 2, value) ||
                                 !FixedCheckedAdd(sum, value, sum)))
            return true;
    }
    total->SetValue(FixedToString(sum, 2).c_str());
    return true;
}

// Under the lock the item counts as not found, which skips the reaction but still lets the base
// handler run.
void CRZTMSTOrderDlg::OnItemChanged(int code, int id)
{
    CControlItem* item = m_changeLock ? nullptr : FindItemById(id);
    if (item != nullptr && (m_editNew || m_editModify))
        ReactToChosenValue(*item);
    CRZBaseDlg::OnItemChanged(code, id);
}

// One branch runs for each chosen field. An early return ends this dialog's reaction alone, as
// OnItemChanged goes on to the base handler afterwards.
void CRZTMSTOrderDlg::ReactToChosenValue(CControlItem& item)
{
    const CString name = item.name;
    const auto value = [this](const char* field) { return FieldValue(field); };
    if (name == "origin_address") {
        // The destination comes from the chosen line's record and has to be set first, because the
        // query below reads dest_address back from the form.
        if (const CRZTable* entry = item.window != nullptr ? item_windows::GetSelectedRecord(item) : nullptr)
            SetFieldValue("dest_address", entry->GetValue("dest_address"));
        else
            return;
        if (Field("price_type") != nullptr)
            QueryContractItemParams("price_type", "price_type",
                                    {{"project_name", value("project_name")},
                                     {"project_type", value("project_type")},
                                     {"customer_name", value("customer_name")},
                                     {"b_t", value("b_t")},
                                     {"origin_address", value("origin_address")},
                                     {"dest_address", value("dest_address")},
                                     {"charge_type", value("charge_type")}});
    } else if (name == "project_type" && item.type == ControlKind::Combo) {
        OnProjectTypeChosen(item);
    } else if (name == "b_t") {
        // Contract items are looked up by project here, so without a project name and type nothing
        // is cleared or asked.
        if (value("project_name").IsEmpty() || value("project_type").IsEmpty())
            return;
        for (const char* combo : {"price_type", "vehicle_type", "origin_address", "dest_address"})
            ClearChoice(combo);
        if (Field("origin_address") != nullptr)
            QueryContractItemParams("origin_address", "line",
                                    {{"project_name", value("project_name")},
                                     {"project_type", value("project_type")},
                                     {"customer_name", value("customer_name")},
                                     {"b_t", value("b_t")}});
    } else if (name == "charge_type") {
        // These choices depend on the charge type and are emptied before new ones are asked for,
        // so that a price type or station of the old charge type does not linger.
        for (const char* combo : {"price_type", "price_mode", "origin_station", "dest_station"})
            ClearChoice(combo);
        const LookupKeys keys = {{"project_name", value("project_name")},
                                 {"project_type", value("project_type")},
                                 {"customer_name", value("customer_name")},
                                 {"b_t", value("b_t")}};
        // Charge type "l" asks for lines to fill the origin station and does not send the charge
        // type; other values go straight to the price types and do send it.
        if (value("charge_type") == "l") {
            if (Field("origin_station") != nullptr)
                QueryContractItemParams("origin_station", "line", keys);
        } else if (Field("price_type") != nullptr) {
            auto withCharge = keys;
            withCharge.emplace_back("charge_type", value("charge_type"));
            QueryContractItemParams("price_type", "price_type", withCharge);
        }
    } else if (name == "price_type") {
        OnPriceTypeChosen();
    } else if (name == "vehicle_type") {
        if (const CRZTable* entry = item.window != nullptr ? item_windows::GetSelectedRecord(item) : nullptr)
            SetFieldValue("mileage", entry->GetValue("mileage"));
    } else if (name == "order_type") {
        OnOrderTypeChosen();
    } else if (name == "supplier") {
        QueryVehicles("vehicle_number", CString(), CString(), item.GetValue());
    } else if (name == "customer_name") {
        CopyCustomerToConsignor();
        const CString customer = item.GetValue();
        // A project department prices by its projects, not by its customers.
        if (!customer.IsEmpty() && !DialogEnvironment().IsProjectEnabled())
            QueryCustomerRates("rate_id", CString(), customer, {});
    } else if (NameIsOneOf(name, {"origin_station", "dest_station", "dest_address"})) {
        // A route field narrows the rates of the order's customer; without one there is none.
        const CString customer = value("customer_name");
        // The chosen field's own name serves as the key, so it is the one route filter sent:
        // choosing dest_station does not send origin_station along.
        if (!customer.IsEmpty() && !DialogEnvironment().IsProjectEnabled())
            QueryCustomerRates("rate_id", CString(), customer, {{name.str().c_str(), item.GetValue()}});
    }
}

// A chosen project brings its customer, route and tax rate into the order and then has its rates
// looked up. The dependent combos are emptied in either case, before it is known whether a project
// record is selected.
void CRZTMSTOrderDlg::OnProjectTypeChosen(CControlItem& item)
{
    for (const char* combo : {"b_t", "price_type", "origin_address", "dest_address"})
        ClearChoice(combo);
    const CRZTable* project = item.window != nullptr ? item_windows::GetSelectedRecord(item) : nullptr;
    // With no project record, the combos go back to their general lookups. Returning here leaves
    // the customer, the stations and the tax rate as they were.
    if (project == nullptr) {
        for (const char* combo : {"b_t", "price_type"})
            if (CControlItem* field = Field(combo))
                item_windows::FillComboFromLookup(*field);
        if (Field("vehicle_type") != nullptr)
            QueryVehicleTypes("", FALSE);
        return;
    }
    // The project's own copy: the fields set below may refill the combo that holds it.
    CRZTable chosen;
    chosen.CopyFrom(*project);
    for (const char* field :
         {"customer_name", "origin_station", "dest_station", "origin_address", "dest_address"})
        SetFieldValue(field, chosen.GetValue(field));
    // Has to follow the loop above, since it copies the text that the customer field shows by
    // then.
    CopyCustomerToConsignor();
    SetFieldValue("tax_rate", chosen.GetValue("tax_rate"));
    QueryProjectRates("rate_id", chosen.GetValue("id"), {});
}

// Brings the vehicle types, the price field and the freight in line with the price type, in that
// order. The vehicle types are touched just for an order with a project name and type.
void CRZTMSTOrderDlg::OnPriceTypeChosen()
{
    const CString priceType = FieldValue("price_type");
    if (!FieldValue("project_name").IsEmpty() && !FieldValue("project_type").IsEmpty()) {
        if ((priceType == "vehicle" || priceType == "mileage") && Field("vehicle_type") != nullptr) {
            // The supplier's name goes in the customer's place, as the contract items are kept.
            QueryContractItemParams("vehicle_type", "vehicle_type",
                                    {{"project_name", FieldValue("project_name")},
                                     {"project_type", FieldValue("project_type")},
                                     {"customer_name", FieldValue("supplier")},
                                     {"b_t", FieldValue("b_t")},
                                     {"origin_address", FieldValue("origin_address")},
                                     {"dest_address", FieldValue("dest_address")},
                                     {"charge_type", FieldValue("charge_type")},
                                     {"price_type", priceType}});
        } else {
            // A vehicle type picked under a vehicle or mileage price has no place under another
            // price type.
            ClearChoice("vehicle_type");
        }
    }
    // The price can be entered once a price type says what it is a price for.
    EnableItem(kTable, "price", priceType.IsEmpty() ? FALSE : TRUE);
    // CalcFreight handles piece, weight, volume and vehicle; for another type, such as mileage,
    // the freight keeps its present text.
    CalcFreight();
}

// A transport order has freely editable goods lines; any other order type keeps the four columns
// listed at the top of the file editable and hides the order's measure fields.
void CRZTMSTOrderDlg::OnOrderTypeChosen()
{
    CControlItem* list = FindItemIn(kTable, kGoodsList);
    CMyListCtrl* grid = GoodsGrid();
    if (list == nullptr || grid == nullptr)
        return;
    const bool transport = FieldValue("order_type") == "transport";
    // Comes before AddGoodsRow, because the blank row added there would otherwise count as empty
    // and be removed again.
    DropEmptyGoodsLines();
    if (transport) {
        SetupEditableColumns(list);
        item_windows::Enable(*list, TRUE);
        AddGoodsRow(list);
    } else {
        // Blanking a column's type is what takes it out of editing; the column itself stays in the
        // list.
        for (CControlItem* column : list->GetChildren()) {
            bool kept = false;
            for (const char* editable : kTOrderWarehouseLineColumns)
                kept = kept || column->name == editable;
            if (!kept)
                column->type = "";
        }
    }
    HideMeasureFields(!transport);
    for (const char* unit : {"unit_of_weight", "unit_of_volume"})
        if (CControlItem* field = Field(unit))
            UpdateUnitCaptions(field, FALSE);
    // The column types were changed behind the grid's back, so it is asked to draw itself again.
    grid->Invalidate();
}

// Removes lines that hold no data and have no positive id. A line with such an id stays even if it
// looks empty.
void CRZTMSTOrderDlg::DropEmptyGoodsLines()
{
    CControlItem* list = FindItemIn(kTable, kGoodsList);
    CMyListCtrl* grid = GoodsGrid();
    if (list == nullptr || grid == nullptr)
        return;
    // The row ids are collected first and deleted afterwards. Deleting inside the loop would move
    // the row at position 1 to position 0 and the next step would pass over it.
    std::vector<int> empty;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* line = grid->GetItemData(rowId);
        if (line != nullptr && !IsPositiveIntString(line->GetValue("id").str()) &&
            !LineHoldsData(*list, *grid, rowId))
            empty.push_back(rowId);
    }
    for (const int rowId : empty) {
        // The line is fetched while its row still exists, since the row id cannot lead to it after
        // DeleteItem. It is then taken out of the container as well, which SumGoodsLines would
        // otherwise go on counting.
        CRZTable* line = grid->GetItemData(rowId);
        (void)grid->DeleteItem(rowId);
        if (CRZTableContainer* lines = FindTableContainer(kGoodsList); lines != nullptr && line != nullptr)
            lines->RemoveTable(line);
    }
}

void CRZTMSTOrderDlg::HideMeasureFields(bool hide)
{
    for (const char* name : {"volume_unit", "weight_unit", "piece", "weight", "volume"})
        if (CControlItem* field = Field(name))
            item_windows::Show(*field, hide ? FALSE : TRUE);
    // Before the dialog's window exists there is nothing to repaint.
    if (GetSafeHwnd())
        Invalidate();
}

// Acts on combos alone: a field of another kind under the same name keeps its value, and a missing
// one is ignored.
void CRZTMSTOrderDlg::ClearChoice(const char* comboName)
{
    if (const CControlItem* combo = Field(comboName); combo != nullptr && combo->type == ControlKind::Combo)
        RefillComboItem(comboName);
}

// Carries the text shown in the customer field over to the consignor combo. The consignee combos
// are cleared even if there turns out to be no consignor combo or no text to copy.
void CRZTMSTOrderDlg::CopyCustomerToConsignor()
{
    CControlItem* customer = Field("customer_name");
    if (customer == nullptr)
        return;
    ClearConsigneeCombos();
    CControlItem* consignor = Field("consignor_name");
    // The cast gives null for a combo item that has no window yet, and the test below then leaves
    // the consignor alone.
    auto* box = consignor != nullptr && consignor->type == ControlKind::Combo
                    ? dynamic_cast<CMyComboBox*>(consignor->window)
                    : nullptr;
    CString shown;
    if (customer->window != nullptr)
        customer->window->GetWindowText(shown);
    if (box == nullptr || shown.IsEmpty())
        return;
    // Chosen quietly: the consignor's own reactions are not the customer's.
    ++m_changeLock;
    // A customer who is not in the consignor's list is entered as plain text.
    if (box->SelectString(shown, FALSE) < 0)
        box->SetWindowText(shown);
    // Each raise of the lock needs its matching decrease, so no return may come between them. As a
    // counter it also leaves a lock held by a caller in place.
    --m_changeLock;
}

// itemName says which kind of contract item is wanted, and tag goes to SendQuery with the request;
// the two can differ, as with tag origin_address and item "line".
void CRZTMSTOrderDlg::QueryContractItemParams(const char* tag, const char* itemName, const LookupKeys& keys)
{
    CAPPParamItem params;
    params.AddChild("item_name", itemName);
    params.AddChild("strict", "1");
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    // Keys without text are left out rather than sent blank, so callers may pass fields that are
    // empty or not on the form.
    for (const auto& [key, text] : keys)
        if (!text.IsEmpty())
            params.AddChild(key, text.str());
    (void)SendQuery("/api/v1/queryCustomerContractItemParams", tag, &params, 0, kTOrderLookupRows, 0);
}

// A positive customer id takes precedence, and the name is used, with the strict flag, when there
// is none. With neither, nothing is sent, so rates are not asked for without a customer.
void CRZTMSTOrderDlg::QueryCustomerRates(const char* tag, const CString& customerId,
                                         const CString& customerName, const LookupKeys& route)
{
    CAPPParamItem params;
    if (IsPositiveIntString(customerId.str())) {
        params.AddChild("customer_id", customerId.str());
    } else if (!customerName.IsEmpty()) {
        params.AddChild("customer_name", customerName.str());
        params.AddChild("strict", "1");
    } else {
        return;
    }
    for (const auto& [key, text] : route)
        if (!text.IsEmpty())
            params.AddChild(key, text.str());
    params.AddChild("is_disabled", "0");
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    (void)SendQuery("/api/queryCustomerTMSRate", tag, &params, 0, kTOrderLookupRows, 0);
}

// The project's counterpart of QueryCustomerRates. Called with an empty route, as after choosing a
// project, it filters by project, department and the disabled flag alone.
void CRZTMSTOrderDlg::QueryProjectRates(const char* tag, const CString& projectId, const LookupKeys& route)
{
    CAPPParamItem params;
    params.AddChild("project_id", projectId.str());
    params.AddChild("is_disabled", "0");
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    for (const auto& [key, text] : route)
        if (!text.IsEmpty())
            params.AddChild(key, text.str());
    (void)SendQuery("/api/queryProjectTMSRate", tag, &params, 0, kTOrderLookupRows, 0);
}
