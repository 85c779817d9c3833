#pragma once
// CPrintViewDlg: the modal "打印预览" of a record's document. It hosts the preview page in a
// scrolling host, steps through its pages, and in its bottom band offers the printer, the
// offsets, landscape, line-height change, copies, the print button and the header on every
// page; the printer and offsets it remembers per print type (and template) on this machine.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CPrintViewSubDlg;
class CScrollViewDlg;

class CPrintViewDlg : public CRZBaseDlg
{
  public:
    explicit CPrintViewDlg(CWnd* pParentWnd = nullptr);
    ~CPrintViewDlg() override;

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    void UpdateButtons() override;
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    void RecalcLayout() override;
    CControlItem* BuildPrintLayout(const CString& /*printType*/, int /*landscape*/) override
    {
        return nullptr;
    }

    // Shows the template's own options in the three check boxes.
    void ShowTemplateOptions(int landscape, int lineHeightAuto, int headerEveryPage);
    // The page on show; null before the dialog is built.
    [[nodiscard]] CPrintViewSubDlg* GetPage() const { return m_page; }
    [[nodiscard]] CScrollViewDlg* GetPageHost() const { return m_pageHost; }

    // Set by the opener before the dialog runs.
    CString m_templateId;
    // 横打 starts ticked whatever the local setting says (the setting is not changed).
    bool m_landscapeByDefault = false;
    CMyDialog* m_opener = nullptr;
    CControlItem* m_formItem = nullptr;
    CControlItem* m_listItem = nullptr;

  private:
    void AddPageBar();
    void AddBottomBar();
    // The printer and offsets remembered for the print type when the dialog opens.
    void ShowRememberedPrinter();
    // A new page in a new host; the template's options apply only on the first.
    void CreatePage(bool applyTemplateOptions);
    void DestroyPage();
    void ShowPageNumbers();
    void Print();
    void OnPrinterChosen();
    void SetText(const char* itemName, const CString& text);
    [[nodiscard]] CString ValueOf(const char* itemName) const;

    CScrollViewDlg* m_pageHost = nullptr;
    CPrintViewSubDlg* m_page = nullptr;
    CString m_headerSettingName;
    bool m_landscape = false;
    bool m_lineHeightAuto = false;
};
