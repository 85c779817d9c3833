#pragma once
// CRZWMSWaveAssignTaskDlg: "分配任务", where the picking work of one wave is shown for handing
// to staff: the employees and the task list on the left; on the right the wave's candidate
// zones (mode "z") or picking lines (mode "g") above the rows chosen, with the transfer
// buttons between them moving rows both ways. It records no assignment.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CMyListCtrl;

class CRZWMSWaveAssignTaskDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTaskList = "wave_task_list";
    static constexpr const char* kCandidateList = "wave_assign_top_list";
    static constexpr const char* kChosenList = "wave_assign_bottom_list";
    static constexpr const char* kEmployeeList = "wave_task_employee_list";

    explicit CRZWMSWaveAssignTaskDlg(CWnd* pParentWnd);
    ~CRZWMSWaveAssignTaskDlg() override;

    // "z" by zone or "g" by goods; set before the dialog is shown.
    void SetMode(const char* mode) { m_mode = mode; }
    [[nodiscard]] const CString& GetMode() const { return m_mode; }

    BOOL OnInitDialog() override;
    // Enter in a list opens nothing: the dialog has no view command.
    void OnListActivate(int code, int listId) override;
    int OnCommandId(int code, int id) override;

    // The title, the four lists and the transfer buttons, laid out for the dialog's size.
    void BuildScreen();
    // The selected row (or every row) of one list moves to the end of the other; nothing
    // without a selection.
    void MoveRows(const char* fromList, const char* toList, bool all);

    [[nodiscard]] CMyListCtrl* ListGrid(const char* name) const;

  private:
    CString m_mode = "z";
};
