#pragma once
// The pages that list the write-off records the service keeps: a query bar (write-off dates,
// counterpart or number, document type, fee type, state, branch), a paged grid coloured by the
// booking direction, and one action, 作废, on the checked records or the current one. The two
// record tables differ only in the values of WriteOffRecordPageConfig.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

struct ListPageDef;

struct WriteOffRecordPageConfig {
    // The table, paths, events and 作废 by right.
    const ListPageDef& def;
    const char* uiTable;
    // The first text filter and whether its label is half as wide.
    const char* textFilter;
    bool halfLabel;
};

class CWriteOffRecordPage : public CRZMainClientSubDlg
{
  public:
    CWriteOffRecordPage(CWnd* pParentWnd, const WriteOffRecordPageConfig& config);

    void OnLayout() override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;

    // 作废 in the list's caption band, for users with the page's right.
    void AddButtonBar(CControlItem* list);

    [[nodiscard]] const WriteOffRecordPageConfig& Config() const { return m_config; }

  private:
    void BuildQueryBar(int labelWidth, int valueWidth, int height);

    const WriteOffRecordPageConfig& m_config;
};

// Page 256: the write-off records of "RZ_VERIFICATION_LIST".
class CRZFinanceVerificationListMgSubDlg final : public CWriteOffRecordPage
{
  public:
    explicit CRZFinanceVerificationListMgSubDlg(CWnd* pParentWnd = nullptr);
};

// Page 295: the write-off records of "RZ_VERIFICATION", through the newer paths.
class CRZFinanceVerificationMgSubDlg final : public CWriteOffRecordPage
{
  public:
    explicit CRZFinanceVerificationMgSubDlg(CWnd* pParentWnd = nullptr);
};
