#pragma once
// CRZExpenseDlg: "报销信息", one expense claim: who claims what, its fee lines with price and
// quantity (the claim amount is their total) and, for a dispatch expense, the dispatch orders
// it refers to. A new claim starts with the fee items of its expense type.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>
#include <unordered_set>
#include <vector>

class CAPPParamItem;
class CRZTable;

// Shown once an insert's reply is lost: the claim may exist, so it is not sent again.
inline constexpr const char* kExpenseInsertUnknownText =
    "保存结果未知：报销单可能已经保存，请关闭后在列表中查询，不要重复保存！";

class CRZExpenseDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_EXPENSE";
    static constexpr const char* kLineList = "RZ_EXPENSE_ITEM";
    static constexpr const char* kDispatchList = "expense_order_list";
    static constexpr const char* kFeeItemHolder = "expense_fee_item";

    explicit CRZExpenseDlg(CWnd* pParentWnd);
    ~CRZExpenseDlg() override;

    BOOL OnInitDialog() override;
    // The header form, the lines grid with its buttons, the dispatch grid, the bottom buttons.
    void BuildLayout();
    void BuildListColumns(CControlItem* list) override;
    void SetupEditableColumns(CControlItem* list) override;
    // The claim's stored lines, when it has an id.
    void QueryLines();
    void OnQueryData(CAPPParamItem* reply) override;
    void OnQueryFinished(int code, const char* tag) override;
    void OnSaveReply(CAPPParamItem* reply) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void OnDeleteFinished(int code, const char* tag) override;
    void OnAdd(int code, int id) override;
    int OnCommandId(int code, int id) override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    void OnListCellChanged(WPARAM listId, LPARAM lParam) override { OnListRowChanged(listId, lParam); }
    void SaveForm(int code, int id) override;
    void UpdateButtons() override;

    // The save request as 保存 would post it; null, after the message, when a line stops it.
    [[nodiscard]] std::unique_ptr<CAPPParamItem> BuildSaveRequest();
    [[nodiscard]] bool IsSaveInFlight() const { return m_saveInFlight; }
    [[nodiscard]] bool IsInsertUnknown() const { return m_insertUnknown; }
    [[nodiscard]] bool HasDispatchGrid() const { return m_dispatchLayout; }

  private:
    [[nodiscard]] CMyListCtrl* LineGrid() const;
    [[nodiscard]] CMyListCtrl* DispatchGrid() const;
    // Dispatch orders are taken and dropped only on a TMS dispatch claim being edited.
    [[nodiscard]] bool MayChangeDispatchOrders() const;
    // 1475: dispatch orders from the picker into the dispatch grid.
    void AddDispatchOrders();
    // 1476: the dispatch grid's current row out of the claim, after a question.
    void RemoveDispatchOrder();
    void DropDispatchRow(int rowId, CRZTable* record);
    [[nodiscard]] bool IsStoredClaim() const;
    [[nodiscard]] bool IsLocked() const;
    [[nodiscard]] bool IsFormClosed() const;
    // The lines of the expense type's fee items, appended once the fee items are all in.
    void AppendFeeItemLines();
    void ShowClaimTotal();
    // The lines worth sending, numbered from 1, with their total; false (after the message)
    // when a line has an amount but no fee name, or the total overflows.
    bool CollectLines(CAPPParamItem& lines, INT64& total);

    bool m_dispatchLayout = false;
    // Dispatch orders picked in this dialog: not yet the claim's on the service, so dropping one
    // posts nothing (its id is the dispatch order's own).
    std::unordered_set<const CRZTable*> m_pickedDispatches;
    // The stored dispatch row whose removal is on its way.
    CString m_removingDispatchId;
    // Fee items of the expense type, held until the reply is complete.
    std::vector<std::unique_ptr<CRZTable>> m_feeItems;
    bool m_saveInFlight = false;
    bool m_insertInFlight = false;
    bool m_insertUnknown = false;
    bool m_lastSaveOk = false;
    bool m_lastSaveUnknown = false;
};
