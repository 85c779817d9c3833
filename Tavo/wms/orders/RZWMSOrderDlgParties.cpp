// The warehouse order editor's parties: a picked consignee, a change of unit, and the consignee
// block filled from a T order put on the order.

#include "Tavo/wms/orders/RZWMSOrderDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/orders/RZWMSOrderListSubDlg.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <cstring>
#include <string>

namespace
{

// Keeps the order's parties and dependent values in step with what is entered. OnItemChanged
// routes a changed item by its name to the fee, rate or totals work, while FillPartiesFromOrder
// copies names and addresses from a T order into blank fields; both leave the data alone unless
// the order is being created or modified. ShowRowInForm writes the texts that join a number and
// its unit into the row before the base class shows it.
constexpr const char* kConsigneeBlock[] = {"consignee_name", "consignee_contact", "consignee_phone",
                                           "consignee_address"};

} // namespace

void CRZWMSOrderDlg::OnItemChanged(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (!item)
        return;
    // Comes before the mode check, so the buttons follow a change even in an order that is only
    // viewed.
    UpdateButtons();
    if (!m_editNew && !m_editModify)
        return;
    const CString& name = item->name;
    // A picked consignee fills the other fields on new orders only; during a modification the
    // stored contact and address stay.
    if (name == "consignee_name") {
        if (m_editNew)
            FillConsigneeFromChoice();
    } else if (name == "box_type") {
        CalcBoxUnstuffingFee();
    } else if (name == "wms_type") {
        // Outside w3 a new type asks for the customer's rate and for the rate of each goods code
        // again. Under w3 only the customer's rate is asked.
        if (DialogEnvironment().GetWmsOrderUi() != "w3") {
            QueryCustomerRate();
            QueryGoodsRatesOfLines();
        } else {
            CControlItem* sorting = FormItem("is_sorting");
            // "it8" sets the sorting tick and another type clears it, but only on a new order, so
            // a later change of type keeps the tick of a saved one.
            if (m_editNew && sorting && sorting->window)
                sorting->ShowValue(item->GetValue() == "it8" ? "1" : "0");
            QueryCustomerRate();
        }
    } else if (name == "unit_of_weight" || name == "unit_of_volume") {
        // The totals are formed by the goods pages, and either page may be absent or still without
        // a window.
        for (const PageSlot slot : {kGoodsItemPage, kGoodsListPage}) {
            CRZWMSOrderListSubDlg* page = GetPage(slot);
            if (page && page->GetSafeHwnd())
                page->UpdateOrderTotals();
        }
    }
    // The base class runs after the reactions above, and for names without a reaction too.
    CRZBaseDlg::OnItemChanged(code, id);
}

void CRZWMSOrderDlg::FillPartiesFromOrder(const CRZTable& order)
{
    if (!m_editNew && !m_editModify)
        return;
    const char* form = m_tableName.str().c_str();
    // Stays true only if all four fields are blank. One typed phone number is enough to keep the
    // whole block, so the parts of two parties are not mixed.
    bool empty = true;
    for (const char* field : kConsigneeBlock)
        empty = empty && GetItemValue(form, field).IsEmpty();
    if (m_record.GetValue("order_type") == "out") {
        if (empty) {
            for (const char* field : kConsigneeBlock)
                SetItemValue(form, field, order.GetValue(field));
        }
        // Stations are judged one by one, unlike the block: a filled origin stays while a blank
        // destination is taken from the T order.
        for (const char* station : {"origin_station", "dest_station"}) {
            if (GetItemValue(form, station).IsEmpty())
                SetItemValue(form, station, order.GetValue(station));
        }
        return;
    }
    // A stock-in order's goods come from the T order's consignor.
    if (!empty)
        return;
    // Paired with kConsigneeBlock by position, so both lists need the same order and length: index
    // 2 copies consignor_phone into consignee_phone.
    const char* sources[] = {"consignor_name", "consignor_contact", "consignor_phone", "consignor_address"};
    for (size_t i = 0; i < std::size(kConsigneeBlock); ++i)
        SetItemValue(form, kConsigneeBlock[i], order.GetValue(sources[i]));
}

// Writes the composed texts into the row itself, so the caller's row is changed. A null row goes
// straight to the base class.
void CRZWMSOrderDlg::ShowRowInForm(CControlItem* form, CAPPParamItem* row)
{
    if (row) {
        const CDialogEnvironment::WmsEditorOptions options = DialogEnvironment().GetWmsEditorOptions();
        const CDialogEnvironment& session = DialogEnvironment();
        const struct {
            const char* field;
            const char* number;
            int unitKind; // 0 weight, 1 volume, 2 the piece unit's own text
        } pairs[] = {
            {"total_weight_and_unit", "total_weight", 0}, {"total_p_weight_and_unit", "total_p_weight", 0},
            {"total_volume_and_unit", "total_volume", 1}, {"total_p_volume_and_unit", "total_p_volume", 1},
            {"total_piece_and_unit", "total_piece", 2},   {"total_p_piece_and_unit", "total_p_piece", 2}};
        for (const auto& pair : pairs) {
            // A spare byte: a bare ".5" gains its leading "0".
            std::string buffer = row->GetChildValue(pair.number).substr(0, 24);
            buffer.push_back('\0');
            TrimNumberZeros(buffer.data());
            // Reading back through c_str() ends the text at the terminator, so the spare byte does
            // not get into the number.
            std::string number = buffer.c_str();
            if (number.empty())
                number = "0";
            if (pair.unitKind == 2) {
                // The piece unit is appended as it stands: an empty total_piece with the unit
                // "box" becomes "0box".
                number += row->GetChildValue("unit_of_piece");
            } else {
                const bool weight = pair.unitKind == 0;
                // Weight and volume units are stored as codes and are looked up under the constant
                // type the options name for each.
                const CString code(row->GetChildValue(weight ? "unit_of_weight" : "unit_of_volume"));
                number += session
                              .GetConstantDescr(weight ? options.weightUnitType.str().c_str()
                                                       : options.volumeUnitType.str().c_str(),
                                                code)
                              .str();
            }
            row->SetChildValue(pair.field, number);
        }
    }
    CRZBaseDlg::ShowRowInForm(form, row);
}
