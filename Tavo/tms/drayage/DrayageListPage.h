#pragma once
// CRZTMSDrayageListPage: the drayage list pages as one page: the runs (短驳记录) and the goods
// lines of the per-goods model, both queried by dispatch date, number, driver, state and branch,
// with their buttons by the census of the rows acted on: invalidated, departed, arrived, emptied,
// refused and verified from the list, a row opening its run in the drayage editor. What the
// pages tell apart is their row, DrayageListVariant.

#include "Tavo/tms/drayage/RZTMSDrayageLinesMgSubDlg.h"
#include "Tavo/tms/waybills/ListToolbarRow.h"

#include <span>

// A button of the caption row, and whether it depends on the company's loaded step.
struct DrayageListButton {
    enum class Step : unsigned char {
        Always,
        // Only where the company has a loaded step (发车, 取消发车).
        LoadedOnly,
        // Its gap only where there is no loaded step, when it leads the group instead.
        GapWithoutLoaded,
    };
    ListToolbarButton button;
    Step step = Step::Always;
    // Wider by half the print button's width.
    bool halfPrintWider = false;
};

// Where the rows' own run actions (放空, 取消放空, 拒收, 取消拒收) are posted.
struct DrayageRowActionPaths {
    const char* cancel;
    const char* uncancel;
    const char* reject;
    const char* unreject;
};

struct DrayageListVariant {
    const char* table;
    const char* list;
    const char* uiTable;
    std::span<const char* const> columns;
    const char* profileSection;
    const char* attachmentType; // null: the rows have no attachments
    const char* printType;      // null: the list has no 打印 button
    const char* queryPath;
    const char* invalidPath;
    const char* deletePath; // null: no deletion
    const char* verifyPath;
    const char* unverifyPath;
    const char* arrivalPath;
    const char* cancelArrivalPath;
    const char* numberCaption;
    // The number's caption takes a whole label width, not half of one.
    bool wideNumberCaption;
    // The branch choice offers 全部 and is left out in the distribution centre's mode.
    bool departmentWithAll;
    // The Excel button is placed in the caption row before the buttons, which end short of it;
    // otherwise after them, on the row above the caption.
    bool excelBeforeButtons;
    // 发车 and 取消发车 follow the census; otherwise they stay enabled.
    bool departureByCensus;
    // The rows are the goods lines of runs, which a run's event and reply fetch again.
    bool rowsAreLines;
    std::span<const DrayageListButton> buttons;
    DrayageRowActionPaths rowActions;
};

class CRZTMSDrayageListPage : public CRZTMSDrayageLinesMgSubDlg
{
  public:
    CRZTMSDrayageListPage(CWnd* pParentWnd, const DrayageListVariant& variant);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void BuildListColumns(CControlItem* list) override;
    void AddQueryType(CAPPParamItem* params) override;
    void UpdateButtons() override;
    int OnCommandId(int code, int id) override;

    // 只显选中, then the page's buttons by the user's rights, in the grid's caption row.
    void AddDrayageButtons(CControlItem* list);

  private:
    const DrayageListVariant& m_variant;
};
