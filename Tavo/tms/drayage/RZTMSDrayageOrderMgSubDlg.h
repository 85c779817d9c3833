#pragma once
// CRZTMSDrayageOrderMgSubDlg ("短驳记录"): the list page of drayage runs, queried by dispatch
// date, number, driver, state and branch. Its buttons follow the census of the rows acted on;
// runs are invalidated, deleted, departed, arrived, emptied, refused and verified from it, and a
// row opens in the drayage editor.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZTMSDrayageOrderMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    static constexpr const char* kList = "drayage_order_mg_table";

    explicit CRZTMSDrayageOrderMgSubDlg(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void BuildListColumns(CControlItem* list) override;
    void AddQueryType(CAPPParamItem* params) override;
    void UpdateButtons() override;
    int OnCommandId(int code, int id) override;

    // 只显选中, then the page's buttons by the user's rights, in the grid's caption row.
    void AddDrayageButtons(CControlItem* list);

    // What the buttons are enabled from: the acting rows counted by state.
    struct Census {
        int rows = 0;
        int working = 0;
        int loaded = 0;
        int arrived = 0;
        int invalid = 0;
        int verified = 0;
        CString kind;  // the reference row's transport_type
        CString state; // and its raw drayage_order_state
        bool reference = false;
    };
    [[nodiscard]] Census TakeCensus() const;

  private:
    int m_buttonRowEnd = 0;
};
