#pragma once
// CRZTMSDrayageOrderMgSubDlg ("短驳记录"): the list page of drayage runs, queried by dispatch
// date, number, driver, state and branch. Its buttons follow the census of the rows acted on;
// runs are invalidated, deleted, departed, arrived, emptied, refused and verified from it, and a
// row opens in the drayage editor.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"
#include "Tavo/tms/drayage/DrayageLineCensus.h"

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
    void FormatRecord(CAPPParamItem* row) override;

    // 只显选中, then the page's buttons by the user's rights, in the grid's caption row.
    void AddDrayageButtons(CControlItem* list);

    // What the buttons are enabled from: the acting rows counted by state.
    using Census = DrayageCensus;
    [[nodiscard]] Census TakeCensus() const;

    // How many reply rows the page has taken in, for the cost of a data event.
    [[nodiscard]] long long RowsFormatted() const { return m_rowsFormatted; }

  private:
    int m_buttonRowEnd = 0;
    long long m_rowsFormatted = 0;
};
