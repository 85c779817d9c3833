#pragma once
// The warehouse order an order of the TMS continues: a purchase order goes into the warehouse, a
// sales order out of it, each as a new, prefilled order of the warehouse editors. The T-order list
// and the customer-order list make them the same way.

#include <span>

class CMyDialog;
class CRZTable;

struct WarehouseOrderSource {
    bool stockIn = true;
    // The order the new one continues, or null when the current row may not be used: then the
    // customer is picked and nothing else is taken.
    const CRZTable* order = nullptr;
    // The order's field that gives the new order's "order_number".
    const char* numberField = "order_number";
    // Further fields taken as they are, with the order's customer.
    std::span<const char* const> copied;
};

// Opens the stock-in or stock-out editor modally for a new order; a row without a customer asks
// for one first ("客户信息选择错误，请选择正确的客户！" for an empty pick).
void OpenWarehouseOrderFrom(CMyDialog& owner, const WarehouseOrderSource& source);
