#pragma once
// CRZSetDepartmentPrivilegeDlg: "网点权限设置", what this branch grants another one (the record's
// "dest_id"): seeing its waybills' consignor, fees and delivery fee, changing its waybills,
// seeing its truck, transfer and drayage fees, and towards the origin branch the actual
// distribution fee hidden or not synchronised. The grant is read first; 保存 sends the whole
// mask once it has been read.

#include "Tavo/admin/privileges/PrivilegeMaskDlg.h"

class CRZSetDepartmentPrivilegeDlg : public CPrivilegeMaskDlg
{
  public:
    static constexpr const char* kTable = "RZ_DEPARTMENT_PRIVILEGE";

    explicit CRZSetDepartmentPrivilegeDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void BuildLayout();
    // "让改运单" ticked or cleared by the user takes the three waybill see-boxes along.
    void OnItemModified(int code, int id) override;

    // The mask the boxes show.
    [[nodiscard]] UINT MaskFromForm() const;
    [[nodiscard]] bool GrantLoaded() const { return m_loaded; }

  private:
    void ForEachBox(const std::function<void(const PrivilegeMaskBox&)>& each) const override;
    // The branch's name.
    void ShowRead(const CAPPParamItem& row) override;
    void FillSave(CAPPParamItem& item) override;

    // What "让改运单" last showed, set by the program or seen from the user: a notification
    // that finds the box still so came from the program and couples nothing.
    CString m_updateShown = "0";
};
