#pragma once
// CRZTMSRateMgDlg: the tariffs bound to one customer, project or carrier. Bindings are added
// through the tariff picker, disabled, enabled again, deleted once disabled, and a row opens
// its tariff in the editor.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZTMSRateMgDlg : public CRZBaseDlg
{
  public:
    explicit CRZTMSRateMgDlg(CWnd* owner);

    BOOL OnInitDialog() override;
    // The binding list under a row of five buttons.
    void BuildLayout();
    // The owner's bindings; nothing is asked without a positive owner id.
    void QueryBindings();
    int OnCommandId(int code, int id) override;
    void UpdateButtons() override;
    void FormatRow(CMyListCtrl* grid, int row, CRZTable* record) override;
    // Enter or a double click: the row's tariff in its editor.
    void OnListActivate(int code, int id) override;
    // Only disabled bindings are deleted.
    void DeleteRecord(int code, int id) override;
    // A saved tariff may change what any binding shows: the bindings are asked for again.
    void OnDataEvent(const CString& eventName, int code, CAPPParamItem* params) override;
    // Mode 1 a new tariff for the owner, any other mode the current row's tariff; modal.
    void OpenTariff(int mode);
    // The owner table the opener set decides title, paths, list and owner key.
    void ApplyOwnerKind();

    // customer_id, project_id or supplier_id; empty for an unknown owner table.
    CString m_ownerKey;

  private:
    // The owner's id from the record when it is a positive whole number, else empty.
    [[nodiscard]] CString OwnerId() const;
    // 添加: the tariffs chosen in the picker bound to the owner.
    void AddBindings();
};
