#pragma once
// CRZFinanceVerificationStatementDlg: the small modal form with which a statement is written off
// as a whole (one fee kind), closed, reopened, or written off line by line. The opener hands in
// the statement table, the statement's id, the mode (its command id) and, for the line-by-line
// write-off, its grid of statement lines; the dialog reloads the statement and posts to the
// table's own path. Every request is sent at most once: a lost answer is followed by a re-read
// of the statement, never by a second post.

#include "Tavo/finance/statements/WriteOffFormDlg.h"

class CMyListCtrl;
class CRZTable;
struct StatementWriteOffTable;

class CRZFinanceVerificationStatementDlg : public CWriteOffFormDlg
{
  public:
    explicit CRZFinanceVerificationStatementDlg(CWnd* pParentWnd = nullptr);
    ~CRZFinanceVerificationStatementDlg() override;

    BOOL OnInitDialog() override;
    void UpdateButtons() override;
    void OnItemSetFocus(int code, int id) override;
    void OnItemModified(int code, int id) override;
    void OnQueryFinished(int code, const char* tag) override;
    void SaveForm(int code, int id) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void OnSaveReply(CAPPParamItem* reply) override;

    // Builds the paths, the titles and every item for the statement table and the mode.
    void BuildForm();
    // FALSE when the write-off amount exceeds the fee's open part.
    BOOL IsAmountWithinOutstanding();

    // ---- inputs of the opener ----
    // A new write-off of the statement (a record of the table) in the mode, 500 x 450.
    void ForStatement(const CString& table, int mode, const CRZTable& statement);
    // That write-off run modally over the owner.
    static void RunForStatement(CWnd* owner, const CString& table, int mode, const CRZTable& statement);
    CString m_initialAmount;
    int m_mode = 0;
    int m_byDocument = 0;
    CMyListCtrl* m_documentGrid = nullptr; // the opener's statement lines; not owned

    // ---- set by BuildForm ----
    CString m_accountSetKey;
    CString m_documentIdField;
    CString m_partyField;
    CString m_writeOffItem;
    CString m_amountItem;
    CString m_writtenOffItem;
    // The table cannot take the mode: nothing is queried or saved, and the dialog closes.
    bool m_refused = false;

  private:
    // The query and save paths of the statement's table and mode, and the dialog's caption.
    void UseStatementPaths(const StatementWriteOffTable& row, const CString& feeName);
    // 记账对象 (and 预付款 for a write-off), the number and day, the party and its vehicle or
    // remark, from y; the y under them.
    int AddStatementParties(const StatementWriteOffTable& row, CControlItem* form, int y, int caption,
                            int half);
    void BuildFeeRows(const StatementWriteOffTable& row, CControlItem* form, int x, int half, int caption,
                      int rowHeight);
    void SaveByDocument();
    // Reads the statement again after a save whose outcome is not known.
    void RereadStatement();
    void ShowAmountTipIfTooLarge(CControlItem* item);

    bool m_statementLoaded = false;
    // 保存 clicked before the statement's first reply: it goes once the reply is in.
    bool m_saveOnceLoaded = false;
    int m_saveOnceLoadedId = 0;
    CString m_typedRemark;
};

// The message of a statement table or mode the write-off cannot serve.
inline constexpr const char* kStatementNotSupportedText = "该类对账单不支持此操作！";
