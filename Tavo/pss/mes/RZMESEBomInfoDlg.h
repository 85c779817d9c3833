#pragma once
// CRZMESEBomInfoDlg: 设计BOM, one line of a design bill of materials as a form: the parent goods,
// the component searched by its code while the user types, its usage, process step, main
// material mark and an optional substitute searched the same way.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/pss/mes/BomDialogSetup.h"

class CRZMESEBomInfoDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "MES_E_BOM";
    static constexpr UINT_PTR kLookupTimer = 10;
    static constexpr UINT kLookupMs = 200;

    explicit CRZMESEBomInfoDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;

    // The line shown in the form; filled by the manager before the dialog runs.
    CRZTable bomRecord;
    // 0 nothing pending, 1 a search for sub_part_no, 2 one for replace_part_no.
    int pendingLookup = 0;

  protected:
    CRZMESEBomInfoDlg(const BomEditorSetup& setup, CWnd* pParentWnd);

    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

  private:
    void BuildForm();
    // A search field: sub_part_no, and replace_part_no where the substitute is searched too.
    [[nodiscard]] bool IsSearchField(const CString& name) const;
    [[nodiscard]] bool Editing() const { return m_editNew != 0 || m_editModify != 0; }
    // The code of the entry last chosen in each search field: the text the choice itself writes
    // is no typing.
    CString m_chosenCode[2];
    const BomEditorSetup& m_setup;
};
