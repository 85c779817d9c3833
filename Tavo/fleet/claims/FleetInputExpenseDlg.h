#pragma once
// CFleetInputExpenseDlg: "运营费用", an operating-expense claim: the header (claimant, vehicle,
// date, totals), its expense lines and the dispatch orders it covers, saved in one request. In
// the dispatch mode it enters expense lines against one dispatch order and posts them alone.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;
class CAPPParamItem;
class CControlItem;
struct UITableDef;

class CFleetInputExpenseDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "FLEET_OPERATION";
    static constexpr const char* kExpenseList = "DISPATCH_EXPENSE_ITEM";
    static constexpr const char* kDispatchList = "FLEET_OPERATION_RELATE_DISPATCH";
    // Shown when a dispatch-mode save finds no line worth sending.
    static constexpr const char* kNothingToSave = "没有可保存的费用";

    explicit CFleetInputExpenseDlg(CWnd* pParentWnd);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    // The header fields of the mode, the expense grid, the dispatch grid, their buttons.
    void BuildForm();
    // The claim's header fields: two rows, or the date alone in the dispatch mode.
    void AddClaimHeader(CControlItem* form, const UITableDef* table);
    // 添加 and 删除 over the expense grid, and over the dispatch grid where it shows.
    void AddClaimButtons();
    void BuildListColumns(CControlItem* list) override;
    void SetupEditableColumns(CControlItem* list) override;
    // Fee items that fill a new claim's grid come without their own keys.
    void OnQueryData(CAPPParamItem* reply) override;
    void OnQueryFinished(int code, const char* tag) override;
    void OnSaveItemsReply(CAPPParamItem* reply) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void OnDeleteFinished(int /*code*/, const char* /*tag*/) override {}
    void OnAdd(int code, int id) override;
    int OnCommandId(int code, int id) override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    void OnListCellChanged(WPARAM listId, LPARAM lParam) override { OnListRowChanged(listId, lParam); }
    void SaveForm(int code, int id) override;
    void UpdateButtons() override;
    // The claim's stored lines, when it has an id.
    void QueryExpenseItems();

    // Set by the dispatch list: lines against the record's dispatch_id, no header, no dispatches.
    bool m_dispatchMode = false;

  private:
    [[nodiscard]] CMyListCtrl* ListGrid(const char* listName) const;
    [[nodiscard]] bool IsStoredClaim() const;
    [[nodiscard]] bool IsClosed() const;
    void DeleteExpenseLine();
    void AddDispatchOrders();
    void RemoveDispatchOrder();
    void ShowClaimTotal();
    // The expense lines that qualify, numbered from 1; null when none does.
    [[nodiscard]] std::unique_ptr<CAPPParamItem> CollectExpenseLines(const CString& claimant,
                                                                     const CString& opDate) const;
};
