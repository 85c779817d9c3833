#pragma once
// CScrolledFormPage: a tab page showing one form of a fixed width in a scrolling view, centred
// across the page and reaching from its top margin down to its bottom margin. A page is its row:
// the form, its width and how the view meets a page narrower than the form.

#include "Tavo/framework/forms/ScrollViewDlg.h"
#include "Tavo/framework/lists/RZManageSubDlg.h"

struct ScrolledFormDef {
    // The form's width, and the height it asks for before its content is known.
    int width;
    int height;
    // Makes the form; the view owns it once it is handed over.
    CMyDialog* (*make)();
    // In a narrower page the view keeps the form's width, reaching past both edges alike, rather
    // than taking the page's width.
    bool keepsWidth = false;
    // The view is placed at the page's margins as it is shown, before its column.
    bool shownAtMargins = false;
};

// A form made by its own class, for ScrolledFormDef::make.
template <class Form> CMyDialog* MakeScrolledForm()
{
    return new Form(nullptr);
}

class CScrolledFormPage : public CRZManageSubDlg
{
  public:
    CScrolledFormPage(CWnd* pParentWnd, const ScrolledFormDef& def);
    ~CScrolledFormPage() override;

    BOOL OnInitDialog() override;
    void RecalcLayout() override;

    [[nodiscard]] CScrollViewDlg& GetView() { return m_view; }

  protected:
    CScrollViewDlg m_view;
    // Owned by the view.
    CMyDialog* m_form = nullptr;

  private:
    const ScrolledFormDef& m_formDef;
};
