#pragma once
// COrderUpdateListSubDlg: the list of one document's recorded changes, field by field, that the
// change-log dialog hosts.

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/tms/changelog/ChangeLogRows.h"

#include <memory>

class CMyListCtrl;

class COrderUpdateListSubDlg : public CMyDialog
{
  public:
    static constexpr const char* kList = "OP_LOG_LIST";

    explicit COrderUpdateListSubDlg(CWnd* pParentWnd = nullptr);
    ~COrderUpdateListSubDlg() override;

    BOOL OnInitDialog() override;
    void OnQueryData(CAPPParamItem* reply) override;
    void FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset) override;
    // The reply's rows as the log shows them, then into the list.
    void FillLogRows(CControlItem* list, CAPPParamItem* rows);

    CString m_documentTable = "RZ_SHIPPING_ORDER";
    CString m_documentId;

  private:
    void BuildList();
    void ColourGrid();
    void FitColumnsToGrid(CMyListCtrl& grid);

    std::unique_ptr<CChangeLogRows> m_rows;
};
