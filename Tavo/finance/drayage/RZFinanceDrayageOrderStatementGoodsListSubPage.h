#pragma once
// CRZFinanceDrayageOrderStatementGoodsListSubPage: the 货物清单 tab of the drayage statement by
// order: a read-only grid of the waybill lines its drayage orders carry. The whole statement's
// goods load in chunks; an order picked into a new statement adds its goods, fetched in full one
// order after the other, and an order taken off removes exactly its goods in one pass.

#include "Tavo/framework/forms/RZSubSheetPage.h"

#include "Tavo/schema/registry/RZTableContainer.h"

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

class CRZFinanceDrayageOrderStatementGoodsListSubPage : public CRZSubSheetPage
{
  public:
    static constexpr const char* kGoodsList = "drayage_order_goods_list_table";
    // Goods per request, and the most goods one load (of the statement or of an order) brings.
    static constexpr int kChunk = 40;
    static constexpr int kGoodsCap = 4000;

    explicit CRZFinanceDrayageOrderStatementGoodsListSubPage(CWnd* pParentWnd = nullptr);

    void OnLayout() override;
    void BuildListColumns(CControlItem* list) override;
    void OnLookupReply(CAPPParamItem* reply) override;
    void FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset) override;
    void ApplyReplyRows(CControlItem* list, CAPPParamItem* items) override;

    // Drops the goods rows of the drayage order (ids compared by value); the number removed.
    int RemoveOrderGoods(const CString& orderId);
    // Adds (or updates) the goods of one drayage order; orders asked for meanwhile wait their turn.
    void QueryOrderGoods(const CString& orderId, const CString& departmentId);
    // Replaces the grid by the goods of the saved statement.
    void QueryStatementGoods(const CString& statementId, const CString& departmentId);

    // Orders whose goods are still to come, the one on its way first.
    [[nodiscard]] size_t PendingOrders() const { return m_orders.size(); }

    // Goods rows visited to index them by order: the work a removal costs beyond its own rows.
    [[nodiscard]] long long RowsIndexed() const { return m_rowsIndexed; }

  private:
    struct OrderQuery {
        std::string orderId;
        std::string departmentId;
    };
    struct GoodsRow {
        int rowId;
        CRZTableContainer::RecordList::const_iterator record;
    };
    void SendOrderChunk(int offset);
    // The goods rows by their drayage order's number, built once per change of the goods.
    void IndexGoods();

    std::deque<OrderQuery> m_orders;
    std::unordered_map<std::string, std::vector<GoodsRow>> m_byOrder;
    bool m_indexValid = false;
    long long m_rowsIndexed = 0;
};
