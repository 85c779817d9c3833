#pragma once
// CRZTMSDispatchMgSubDlg (派车记录): the list of vehicle dispatch bills, queried by loading time,
// number, carrier, driver, plate, state and branch. It drives bills through departure, arrival,
// empty run, rejection and return to the warehouse with their reverses, verifies, invalidates
// and deletes them, and opens the bill editor for a new bill or the current row.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

#include <memory>

struct DialogOpenArgs;
class CMenu;

class CRZTMSDispatchMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    static constexpr const char* kList = "tms_dispatch_mg_table";
    static constexpr UINT kRowMenu = 462;

    explicit CRZTMSDispatchMgSubDlg(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    int OnCommandId(int code, int id) override;
    void ShowContextMenu(int x, int y) override;
    void OnListActivate(int code, int id) override;
    void FormatRecord(CAPPParamItem* row) override;
    // Reply rows formatted since the page opened.
    [[nodiscard]] long long RowsFormatted() const { return m_rowsFormatted; }

    // The row menu as it shows for the current row; false when it could not be made.
    bool BuildRowMenu(CMenu& menu);

    // A row's state as the page acts on it: an invalidated row is "invalid" whatever it holds.
    [[nodiscard]] static CString RowState(const CRZTable& record);

  private:
    void RejectRows();
    void SendBackRows();
    long long m_rowsFormatted = 0;
};
