#pragma once
// The list of documents behind one line of a partner statement: one grid of the documents of
// the line's party, department and period, exported as it stands, and the document editor
// opened on Enter. The list keeps one editor open, by its dialog id; the editor has no owner and
// outlives the list.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/tms/drilldown/DrillDownEditor.h"

#include <memory>
#include <span>

struct DialogOpenArgs;

class CDrillDownListDlg : public CRZBaseDlg
{
  public:
    // The opener's mode that asks for the unpaid fees only.
    static constexpr int kUnpaidFeesOnly = 1;

    // What differs between the lists.
    struct Setup {
        const char* caption;
        const char* list;
        const char* table;
        const char* layout;
        const char* queryPath;
        const char* unpaidPath;
        std::span<const char* const> columns;
        const char* editorClass;
        int editorWidth;
        int editorHeight;
        // The grid's right end keeps the dialog's right margin (else its left one); its bottom
        // keeps the bottom margin (else none).
        bool ownRightMargin;
        bool ownBottomMargin;
    };

    CDrillDownListDlg(CWnd* pParentWnd, const Setup& setup);

    BOOL OnInitDialog() override;
    void BuildLayout();
    void BuildListColumns(CControlItem* list) override;
    void OnListActivate(int code, int listId) override;
    // The first page of the documents; further pages follow through the framework.
    void QueryDocuments();
    // The line's conditions after its department and period.
    virtual void AddPartyParams(CAPPParamItem& params) = 0;

    CString m_startDate;
    CString m_stopDate;
    bool m_unpaidFeesOnly = false;
    CDrillDownEditor m_editor;

  protected:
    // The period and the unpaid flag of the opener's arguments.
    void TakeOpenerArgs(const DialogOpenArgs& args);
    // The editor's width by the font-size setting; the transport-order editor is wider in the
    // largest one.
    [[nodiscard]] virtual int EditorWidth() const { return m_setup.editorWidth; }

    const Setup& m_setup;
};
