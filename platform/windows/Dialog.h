#pragma once
// CDialog: dialogs built from compiled-in templates, run modally (a nested loop that disables
// the owner) or modeless, with the dialog manager's keyboard handling.

#include "platform/windows/DialogTemplate.h"
#include "platform/windows/Wnd.h"

class CDataExchange;

class CDialog : public CWnd
{
  public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Modal: creates the dialog, disables the owner, runs until EndDialog; returns its code
    // (-1 when the dialog could not be created).
    virtual INT_PTR DoModal();
    // Modeless or child dialog from a registered template.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // From a template given directly (dialogs the layer builds itself).
    BOOL CreateIndirect(const DialogTemplate& dialogTemplate, CWnd* pParentWnd = nullptr);
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The dialog manager's keys: Tab and Shift+Tab in creation order, Enter, Esc.
    BOOL IsDialogMessage(MSG* pMsg);
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void SetDefID(UINT nID);
    DWORD GetDefID() const;
    // Converts a rectangle in dialog units of this dialog's font to pixels.
    void MapDialogRect(LPRECT lpRect) const;

    CWnd* m_pParentWnd = nullptr;
    UINT m_nIDHelp = 0;

  protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    // DoModal will run this template instead of a registered one.
    void InitModalIndirect(const DialogTemplate* dialogTemplate) { m_indirect = dialogTemplate; }
    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

  private:
    BOOL CreateFromTemplate(const DialogTemplate& dialogTemplate, HWND hOwner);

    UINT m_nIDTemplate = 0;
    const DialogTemplate* m_indirect = nullptr;
    UINT m_defId = IDOK;
    SIZE m_baseUnits{8, 16};
    bool m_inDoModal = false;
};
