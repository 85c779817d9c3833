#pragma once
// CRZSetDepartmentPrivilegeDlg: "网点权限设置", what this branch grants another one (the record's
// "dest_id"): seeing its waybills' consignor, fees and delivery fee, changing its waybills,
// seeing its truck, transfer and drayage fees, and towards the origin branch the actual
// distribution fee hidden or not synchronised. The grant is read first; 保存 sends the whole
// mask once it has been read.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZSetDepartmentPrivilegeDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_DEPARTMENT_PRIVILEGE";

    explicit CRZSetDepartmentPrivilegeDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void BuildLayout();
    // The grant read: every box from its bit, and the branch's name.
    void OnQueryData(CAPPParamItem* reply) override;
    void OnQueryFinished(int code, const char* tag) override;
    // "让改运单" ticked or cleared by the user takes the three waybill see-boxes along.
    void OnItemModified(int code, int id) override;
    void UpdateButtons() override;
    void SaveForm(int code, int id) override;

    // The mask the boxes show.
    [[nodiscard]] UINT MaskFromForm() const;
    [[nodiscard]] bool GrantLoaded() const { return m_loaded; }

  private:
    bool m_loaded = false;
    // What "让改运单" last showed, set by the program or seen from the user: a notification
    // that finds the box still so came from the program and couples nothing.
    CString m_updateShown = "0";
};
