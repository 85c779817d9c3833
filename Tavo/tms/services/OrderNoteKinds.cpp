#include "Tavo/tms/services/OrderNoteKinds.h"

#include <cstring>

namespace
{

// Compared in this order.
constexpr OrderNoteKind kOrderNoteKinds[] = {
    {"RZ_SHIPPING_ORDER_NOTE", "shipping_order_id", "ui_table_rz_shipping_order_note",
     "/api/insertSOrderNote", "/api/updateSOrderNote", "/api/querySOrderNote", "/api/deleteSOrderNote"},
    {"DISPATCH_NOTE", "dispatch_id", "ui_table_dispatch_note", "/api/insertDispatchNote",
     "/api/updateDispatchNote", "/api/queryDispatchNote", "/api/deleteDispatchNote"},
};

} // namespace

const OrderNoteKind* FindOrderNoteKind(const char* tableName)
{
    if (tableName == nullptr)
        return nullptr;
    for (const OrderNoteKind& kind : kOrderNoteKinds) {
        if (std::strcmp(kind.table, tableName) == 0)
            return &kind;
    }
    return nullptr;
}
