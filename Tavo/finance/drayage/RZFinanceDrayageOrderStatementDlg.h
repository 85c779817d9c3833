#pragma once
// CRZFinanceDrayageOrderStatementDlg: the drayage statement by order (短驳对账单 of a pickup
// and delivery driver): a frame around two tabs, 账单信息 (the info page, which reads, saves,
// totals and prints the statement) and 货物清单 (the goods of its drayage orders). The frame
// sends nothing itself; it hands the info page's goods requests to the goods tab.

#include "Tavo/finance/statements/RZFinanceStatementDlg.h"
#include "Tavo/framework/forms/RZSubSheet.h"

class CRZFinanceDrayageOrderStatementInfoSubPage;
class CRZFinanceDrayageOrderStatementGoodsListSubPage;

class CRZFinanceDrayageOrderStatementDlg : public CRZFinanceStatementDlg
{
  public:
    explicit CRZFinanceDrayageOrderStatementDlg(CWnd* parent = nullptr);
    ~CRZFinanceDrayageOrderStatementDlg() override;

    BOOL OnInitDialog() override;
    void OnLayout() override;
    // The parties belong to the info page.
    void QueryParties() override {}

    // Adds the page as a tab of the sheet at the position (0 first, 1 after the first).
    void AddSheetPage(CMyDialog* page, const char* title, int minTabWidth, int position);

    // The goods tab's operations; nothing happens before the tab exists.
    void RemoveOrderGoods(const CString& orderId);
    void QueryOrderGoods(const CString& orderId, const CString& departmentId);
    void QueryStatementGoods(const CString& statementId, const CString& departmentId);
    // The statement number the goods tab keeps in its record.
    void SetGoodsNumber(const CString& number);

    [[nodiscard]] CRZSubSheet& Sheet() { return m_sheet; }
    [[nodiscard]] CRZFinanceDrayageOrderStatementInfoSubPage* InfoPage() const { return m_infoPage; }
    [[nodiscard]] CRZFinanceDrayageOrderStatementGoodsListSubPage* GoodsPage() const { return m_goodsPage; }

  private:
    CRZSubSheet m_sheet;
    // Owned by the sheet's tabs once added.
    CRZFinanceDrayageOrderStatementInfoSubPage* m_infoPage = nullptr;
    CRZFinanceDrayageOrderStatementGoodsListSubPage* m_goodsPage = nullptr;
};
