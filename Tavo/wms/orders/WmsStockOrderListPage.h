#pragma once
// CRZWMSStockOrderListPage: the stock-in and the stock-out order lists as one page: the query
// bar, default columns and action buttons, the state actions over the chosen orders, the
// warehouse-wide jobs and the order editor. What the two lists tell apart is their row,
// WmsStockOrderListVariant; the stock-out page adds its own commands on top.

#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/wms/orders/RZWMSOrderMgSubDlg.h"
#include "Tavo/wms/stockviews/StockViewLayout.h"

#include <span>

// A state action posting the chosen orders: the ticked ones that pass onChecked, or with none
// ticked the current one when it passes onCurrent.
struct WmsChosenOrderPost {
    int command;
    bool (*onChecked)(const CRZTable& record);
    bool (*onCurrent)(const CRZTable& record);
    const char* oneClosing;     // the question's end after the current order's number
    const char* severalClosing; // after the count of ticked orders
    const char* path;
};

// The order states the state actions take.
[[nodiscard]] bool IsWaitingStockOrder(const CRZTable& record);
[[nodiscard]] bool IsDoneStockOrder(const CRZTable& record);
[[nodiscard]] bool IsDoneUnverifiedStockOrder(const CRZTable& record);
[[nodiscard]] bool AnyStockOrder(const CRZTable& record);

// The query fields both lists start with: the note number and the customer combo of the stock
// lists (none for a customer's own login), its caption 20 px short of the bar's and its names
// looked up in lookup (none: the service's reply at opening fills it).
inline constexpr QueryFieldDef kStockOrderNumberField{
    .name = "note_number", .caption = "单号:", .halfCaption = true, .length = 16, .roomAfter = 6};
constexpr QueryFieldDef StockOrderCustomerField(const char* lookup)
{
    QueryFieldDef field = kStockCustomer;
    field.halfCaption = false;
    field.captionLess = 20;
    field.lookup = lookup;
    field.roomAfter = 6;
    return field;
}

// The order's state, a choice of the constants of that type.
constexpr QueryFieldDef StockOrderStateField(const char* constantType)
{
    return {.name = "wms_order_state",
            .caption = "状态:",
            .kind = "combo",
            .halfCaption = true,
            .constantType = constantType,
            .length = 64,
            .valueMore = -20};
}

// A command sending the session's warehouse to a warehouse-wide path, without a question.
struct WmsWarehousePost {
    int command;
    const char* path;
};

struct WmsStockOrderListVariant {
    const char* kind; // the page's order family, "in" or "out"
    // The list as a page: its list and caption, paths, the orders' event, the action row by right
    // (placed by the page), the query bar's time kinds and fields, default columns and import.
    ListPageDef page;
    // The Excel buttons come before the action buttons on the caption row.
    bool excelBeforeActions;
    // The order type a new order (and an ASN order) starts with.
    const char* newOrderType;
    const char* storageFeeQuestion;
    const char* storageFeePath;
    std::span<const WmsChosenOrderPost> posts;
    std::span<const WmsWarehousePost> warehousePosts;
    // Commands the page takes and does nothing with.
    std::span<const int> swallowed;
};

class CRZWMSStockOrderListPage : public CRZWMSOrderMgSubDlg
{
  public:
    CRZWMSStockOrderListPage(CWnd* pParentWnd, const WmsStockOrderListVariant& variant);

    void OnLayout() override;
    void OnListActivate(int code, int listId) override;
    int OnCommandId(int code, int id) override;
    void OnModify(int code, int id) override;

  private:
    // The query bar, the list and its caption rows; whether every Excel button and layout tool shows.
    bool LayOutRows();

    const WmsStockOrderListVariant& m_variant;
};
