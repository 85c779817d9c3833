#pragma once
// CDriverCertifyMgSubDlg: "司机认证", the drivers' certification records: searched, entered and
// opened in the editor, deleted, certified one at a time (司机认证), and their pictures shown on
// the service's picture page from the 照片 cell.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CDriverCertifyMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "ui_driver_certify_mg_table";

    explicit CDriverCertifyMgSubDlg(CWnd* pParentWnd = nullptr);

    void OnListActivate(int code, int listId) override;
    void OnNew(int code, int id) override;
    // A double click: the 照片 cell of a row with pictures opens the picture page, any other
    // cell the editor.
    void OpenRow(WPARAM cell, LPARAM listId) override;
    // 司机认证: the current row's id alone, without a question.
    void CertifyCurrent();
};
