// The warehouse order editor's parties: a picked consignee, a change of unit, and the consignee
// block filled from a T order put on the order.

#include "Tavo/wms/RZWMSOrderDlg.h"

#include "Tavo/schema/ControlItem.h"
#include "Tavo/schema/RZTable.h"
#include "Tavo/wms/RZWMSOrderListSubDlg.h"

namespace
{

// The order matters: FillPartiesFromOrder pairs these fields by position with the consignor fields
// of a T order.
constexpr const char* kConsigneeBlock[] = {"consignee_name", "consignee_contact", "consignee_phone",
                                           "consignee_address"};

} // namespace

void CRZWMSOrderDlg::OnItemChanged(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (!item)
        return;
    UpdateButtons();
    // The buttons follow each change even while the order is only viewed; everything below, the
    // base class's handling included, needs a new or modified order.
    if (!m_editNew && !m_editModify)
        return;
    const CString& name = item->name;
    if (name == "consignee_name") {
        // In an order being modified, picking a consignee does not refill the rest of the block
        // from here.
        if (m_editNew)
            FillConsigneeFromChoice();
    } else if (name == "unit_of_weight" || name == "unit_of_volume") {
        // Either page may be absent or have no window yet, so each is checked before its totals
        // are worked out again.
        for (const PageSlot slot : {kGoodsItemPage, kGoodsListPage}) {
            CRZWMSOrderListSubDlg* page = GetPage(slot);
            if (page && page->GetSafeHwnd())
                page->UpdateOrderTotals();
        }
    }
    CRZBaseDlg::OnItemChanged(code, id);
}

void CRZWMSOrderDlg::FillPartiesFromOrder(const CRZTable& order)
{
    if (!m_editNew && !m_editModify)
        return;
    const char* form = m_tableName.str().c_str();
    // One filled field counts for the whole block: an order holding only a phone keeps it and gets
    // no name or address.
    bool empty = true;
    for (const char* field : kConsigneeBlock)
        empty = empty && GetItemValue(form, field).IsEmpty();
    if (m_record.GetValue("order_type") == "out") {
        if (empty) {
            for (const char* field : kConsigneeBlock)
                SetItemValue(form, field, order.GetValue(field));
        }
        // Stations are filled singly, whatever the state of the block: with the origin set and the
        // destination empty, only the destination is taken.
        for (const char* station : {"origin_station", "dest_station"}) {
            if (GetItemValue(form, station).IsEmpty())
                SetItemValue(form, station, order.GetValue(station));
        }
        return;
    }
    // A stock-in order's goods come from the T order's consignor.
    if (!empty)
        return;
    const char* sources[] = {"consignor_name", "consignor_contact", "consignor_phone", "consignor_address"};
    for (size_t i = 0; i < std::size(kConsigneeBlock); ++i)
        SetItemValue(form, kConsigneeBlock[i], order.GetValue(sources[i]));
}
