#pragma once
// CConsignorRemarkDlg "发货人便签": the free-text note the service keeps per consignor and
// department. It opens read-only with the note loaded; 修改 unlocks it and 保存 sends it back.
// The note is named by consignor and department, never by an id.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CConsignorRemarkDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kRemarkForm = "CONSIGNOR_REMARK";

    explicit CConsignorRemarkDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // The consignor line, the note and the 修改 / 保存 / 退出 row.
    void BuildForm();
    // The note of the consignor in the opener's department.
    void QueryRemark();
    // 保存 (and F2): the note as it stands now.
    void SaveForm(int code, int id) override;
    // Only a stored note locks the buttons; after a refusal the text can be sent again.
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void UpdateButtons() override;

    CString m_consignorName;
    // The opener's department: the query and the save both name it.
    CString m_departmentId;

  private:
    bool m_saved = false;
};

// F1 of a waybill or T-order editor: the note of the form's consignor (nothing for a form without
// one), in the form's department or, for a form of none yet, the user's own.
void OpenConsignorRemark(CMyDialog& owner, const CString& consignor, const CString& formDepartment);
