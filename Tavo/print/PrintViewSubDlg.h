#pragma once
// CPrintViewSubDlg: the page surface of the print preview. It lays the document out once into
// pages for the printer that will print it, draws each page through the page driver on a page
// image of that printer's resolution and shows the image scaled to the screen, so the preview
// is the paper: the same page breaks, page count and closing part.

#include "Tavo/framework/dialog/MyDialog.h"

#include <map>
#include <memory>
#include <vector>

class CPrintViewDlg;

class CPrintViewSubDlg : public CMyDialog
{
  public:
    explicit CPrintViewSubDlg(CWnd* pParentWnd = nullptr);
    ~CPrintViewSubDlg() override;

    BOOL OnInitDialog() override;
    CControlItem* BuildPrintLayout(const CString& /*printType*/, int /*landscape*/) override
    {
        return nullptr;
    }
    // Prints the document with the options shown and reports a WMS document's print.
    void PrintViewPage(int paging, int copies) override;

    // False on the last page; else the next page, drawn at once.
    bool NextPage();
    // False on page 1; else the page before, drawn at once.
    bool PrevPage();
    [[nodiscard]] int GetPageCount() const { return m_pageCount; }
    [[nodiscard]] int GetCurrentPage() const { return m_currentPage; }
    // The page image of the current page at the printer's resolution (for a look at the pixels).
    [[nodiscard]] HDC GetPageImageDC() const { return m_pageDC; }
    [[nodiscard]] CControlItem* GetTemplate() const { return m_template.get(); }
    // The layout the current page is drawn with: its sheet across of the template, else the
    // template.
    [[nodiscard]] CControlItem* GetPageLayout() const;

    // Inputs set by the preview dialog before the window exists.
    CString m_templateId;
    CMyDialog* m_ownerDlg = nullptr;
    CPrintViewDlg* m_previewDlg = nullptr;
    CControlItem* m_formItem = nullptr;
    CControlItem* m_listItem = nullptr;
    int m_landscape = 0;
    int m_lineHeightAuto = 0;
    int m_headerEveryPage = 0;
    int m_applyTemplateOptions = 0;

  protected:
    void OnPaint();

    DECLARE_MESSAGE_MAP()

  private:
    // The stored template of the id (with the WMS field names), else the owner's own layout.
    [[nodiscard]] std::unique_ptr<CControlItem> LoadTemplate();
    // Writes the options into the template's flags (the header bit is only ever set).
    void ApplyOptions();
    // Runs the page driver over the document once and fills the page map.
    void LayOutPages();
    // Draws the current page on the page image and the image, scaled, on the window.
    void DrawCurrentPage(CDC* dc);
    // The page driver on the page image for one page; its result.
    int DrawPage(int firstRow, int pageNumber);

    std::unique_ptr<CControlItem> m_template;
    std::map<int, int> m_pageMap;
    // A list too wide for its paper prints on sheets across: the template once per sheet, and the
    // sheet of each page.
    std::vector<std::unique_ptr<CControlItem>> m_sheetsAcross;
    std::map<int, size_t> m_pageSheet;
    int m_pageCount = 1;
    int m_currentPage = 1;
    int m_currentFirstRow = 0;
    CRect m_pageRect;
    HDC m_pageDC = nullptr;
    bool m_inDocument = false;
};
