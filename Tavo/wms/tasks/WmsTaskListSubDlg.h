#pragma once
// CWmsTaskListSubDlg: the base of the stock-count and moving-task lists. One query row (date
// range, number, customer, state), a read-only grid with tick boxes, the action buttons by
// right on its caption row, and the two forms of batch command the pages keep: the task lists
// ask first and then collect, the detail lists collect first and ask with the count.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class CRZTable;

class CWmsTaskListSubDlg : public CRZMainClientSubDlg
{
  public:
    // One button of the caption row; its right is checked again when the command runs.
    struct TaskButton {
        int id;
        const char* caption;
        const char* right;
        int width; // 0: as wide as a standard small button
    };
    // One batch command: the state it takes, where it goes and what it asks.
    struct TaskCommand {
        int id;
        const char* right;
        const char* state;
        const char* path;
        const char* question;
    };
    // What the query row holds besides the dates and the customer.
    struct TaskBarShape {
        const char* dateCaption;
        const char* numberField;
        int numberWidthPercent; // of the label width
        const char* stateConstantType;
        const char* listCaption;
        const char* uiTable;
        unsigned listFlags;
    };

    explicit CWmsTaskListSubDlg(CWnd* pParentWnd);

    // The list page's start, then the grid plain and read-only, the customer lookup, the
    // layout and the buttons once more.
    BOOL OnInitDialog() override;
    // The rows a delete removed go from the grid even when the reply does not name them.
    void OnSaveItemsReply(CAPPParamItem* reply) override;

    // A customer's own account runs no command, whatever way the id arrives.
    [[nodiscard]] static bool IsCustomerAccount();
    // The user may run a command of that right here.
    [[nodiscard]] static bool MayRun(const char* right);

  protected:
    // Query row, grid and caption row; the page bar last.
    void LayoutTaskPage(const TaskBarShape& shape, const TaskButton* buttons, std::size_t count);
    // Visits the ticked rows in display order, or the current row when none is ticked.
    void ForEachActingRecord(const std::function<void(const CRZTable&)>& visit) const;
    // Asks first; then posts {"id", "department_id"} of the acting rows in the command's state
    // (stateField), through the save path. Nothing eligible: nothing sent, nothing said.
    void RunAskFirst(const TaskCommand& command, const char* stateField);
    // Collects the acting rows that pass; with none, stops in silence; else asks the question
    // (one %d: the number collected) and posts them through the save path.
    void RunCollectFirst(const char* path, const char* question, bool withDepartment,
                         const std::function<bool(const CRZTable&)>& eligible);
    // The command of that id in the table, or null.
    [[nodiscard]] static const TaskCommand* FindCommand(const TaskCommand* commands, std::size_t count, int id);

    // The delete path whose posted ids leave the grid on success.
    std::string m_deletePath;

  private:
    void PostTaskItems(const char* path, CAPPParamItem& request);
    std::vector<std::string> m_pendingDeletes;
};
