#pragma once
// CWmsTaskListSubDlg: the base of the stock-count and moving-task lists. One query row (date
// range and the def's fields: number, customer, state), a read-only grid with tick boxes, the action buttons
// by right on its caption row, and the two forms of batch command the pages keep: the task lists ask first
// and then collect, the detail lists collect first and ask with the count.

#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

class CRZTable;

class CWmsTaskListSubDlg : public CRZMainClientSubDlg
{
  public:
    // One batch command: the state it takes, where it goes and what it asks; who may run it is
    // its tool row's right.
    struct TaskCommand {
        int id;
        const char* state;
        const char* path;
        const char* question;
    };

    // A page of the family: its def (the grid plain and read-only, the customers' names asked
    // for, as TaskListDef makes it; the date range, query fields and the caption row's tools by
    // right) and the commands it asks first and then posts, each enabled while an acting row
    // holds the command's state of the def's state field.
    struct TaskPageDef {
        ListPageDef page;
        std::span<const TaskCommand> askFirst = {};
    };

    explicit CWmsTaskListSubDlg(CWnd* pParentWnd, const TaskPageDef& def);

    void OnLayout() override;
    int OnCommandId(int code, int id) override;
    // 删除 is the delete command's where the page has one among its ask-first commands.
    void DeleteRecord(int code, int id) override;
    // The tools by their rows' rules, then each ask-first command while an acting row holds its
    // state.
    void UpdateButtons() override;
    // The rows a delete removed go from the grid even when the reply does not name them.
    void OnSaveItemsReply(CAPPParamItem* reply) override;

    // A customer's own account runs no command, whatever way the id arrives.
    [[nodiscard]] static bool IsCustomerAccount();
    // The user may run the command here: not a customer's own account, and its tool row's right
    // held.
    [[nodiscard]] bool MayRun(int id) const;

  protected:
    // Visits the ticked rows in display order, or the current row when none is ticked.
    void ForEachActingRecord(const std::function<void(const CRZTable&)>& visit) const;
    // Asks first; then posts {"id", "department_id"} of the acting rows in the command's state
    // (of the state field), through the save path. Nothing eligible: nothing sent, nothing said.
    void RunAskFirst(const TaskCommand& command);
    // Collects the acting rows that pass; with none, stops in silence; else asks the question
    // (one %d: the number collected) and posts them through the save path.
    void RunCollectFirst(const char* path, const char* question, bool withDepartment,
                         const std::function<bool(const CRZTable&)>& eligible);

  private:
    [[nodiscard]] const TaskCommand* FindAskFirst(int id) const;
    // The page's delete path, whose posted ids leave the grid on success.
    [[nodiscard]] bool IsDeletePath(const char* path) const;
    void PostTaskItems(const char* path, CAPPParamItem& request);
    const TaskPageDef& m_taskDef;
    std::vector<std::string> m_pendingDeletes;
};

// The def of a page of the family: laid out by the family, its tools placed by it, its grid
// plain and read-only, the customers' names asked for at opening, 4 px from the page's sides and
// bottom.
constexpr ListPageDef TaskListDef(ListPageDef def)
{
    def.margins = {.side = 4, .bottom = 4, .buttonRow = 4};
    def.layout = ListLayout::Own;
    def.ownToolRow = true;
    def.readOnlyList = true;
    def.uneditableGrid = true;
    def.lookups.customers = true;
    return def;
}

// The customer of a task list's query row: picked from the customers by name, left out for a
// customer's own login.
inline constexpr QueryFieldDef kTaskCustomer{.name = "customer_name",
                                             .wide = true,
                                             .kind = "combo",
                                             .lookupKey = "id",
                                             .lookupShown = "name",
                                             .notForCustomers = true,
                                             .lookup = "RZ_CUSTOMER"};
