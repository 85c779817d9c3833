#pragma once
// CRZFinanceVerificationDlg: the small modal form with which one fee of one document is written
// off, or the whole document closed (整单结清) or reopened (取消结清). The opener hands in the
// document's table, id, department and the fee kind ("closed" and "unclosed" for the whole
// document); the dialog loads the document, proposes what is still outstanding, and posts the
// write-off to the table's own path once. A lost answer is followed by a re-read of the document,
// never by a second post.

#include "Tavo/finance/statements/WriteOffFormDlg.h"

struct DocumentWriteOffTable;

class CRZFinanceVerificationDlg : public CWriteOffFormDlg
{
  public:
    // The block of the write-off itself.
    static constexpr const char* kWriteOffBlock = "RZ_VERIFICATION_LIST";
    // Shown, before the dialog closes, for a document table it has no form and paths for.
    static constexpr const char* kNotSupportedText = "该类单据不支持此操作！";

    explicit CRZFinanceVerificationDlg(CWnd* pParentWnd = nullptr);
    ~CRZFinanceVerificationDlg() override;

    BOOL OnInitDialog() override;
    void UpdateButtons() override;
    void OnItemSetFocus(int code, int id) override;
    void OnItemModified(int code, int id) override;
    void OnQueryFinished(int code, const char* tag) override;
    void SaveForm(int code, int id) override;
    void OnSaveItems(CAPPParamItem* request) override;
    void OnSaveReply(CAPPParamItem* reply) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;

    // Paths, titles and every item for the document table and the fee kind.
    void BuildForm();
    // FALSE when a non-zero write-off exceeds what is still open.
    BOOL IsAmountWithinOutstanding();

    [[nodiscard]] bool IsClosing() const { return m_feeKind == "closed"; }
    [[nodiscard]] bool IsReopening() const { return m_feeKind == "unclosed"; }

    // ---- inputs of the opener ----
    CString m_documentTable;
    CString m_documentId;
    CString m_departmentId;
    CString m_feeKind;

    // ---- set by BuildForm ----
    CString m_feeCaption;
    CString m_counterpartField;
    CString m_accountSetKey;
    // The document table is one the write-off serves.
    bool m_known = false;

  private:
    // The grid of the form: a row holds a left and a right caption/value pair, or one wide pair.
    struct DocGrid {
        int x;
        int caption;
        int value;
        [[nodiscard]] int RightX() const { return x + caption + value; }
        [[nodiscard]] int End() const { return x + 2 * (caption + value); }
    };
    // The paths, the query type and the form's table name of the document's table and fee kind.
    void UseDocumentPaths(const DocumentWriteOffTable& row);
    // The document's number, date, counterpart and, by the mode, the closing fields or the fee
    // with the write-off block, from y; the y under them.
    int AddDocumentBlock(const DocumentWriteOffTable& row, const DocGrid& grid, int y, bool closeRight);
    void AddWriteOffBlock(int x, int y, int caption, int value, bool closeRight);
    void QueryDocument();
    void ProposeOutstanding();
    void ShowAmountTipIfTooLarge(CControlItem* item);
    // A field of the loaded document, as the service sent it.
    [[nodiscard]] CString DocumentValue(const CString& field) const;
    // Whether the document asked for at the opening has not come yet.
    [[nodiscard]] bool DocumentDue() const;

    // The service's own answer with its reason refused the save: nothing was booked.
    bool m_serviceRefused = false;
    bool m_documentLoaded = false;
    // The amount as this page writes it, for the request of the save under way; the box keeps
    // what the user typed.
    CString m_sentAmount;
};
