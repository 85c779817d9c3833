#pragma once
// The distribution centre's stock pages: the waybill list read from the centre's endpoints.
// CRZTMSDistributionHistorySubDlg (历史记录) lists every waybill of the centre;
// CRZTMSDistributionDeliverySubDlg (配送库) those waiting for door delivery and
// CRZTMSDistributionSelfPickSubDlg (自提库) those waiting for the customer to fetch them.

#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderMgSubDlg.h"

#include <span>

class CRZTMSDistributionHistorySubDlg : public CRZTMSShippingOrderMgSubDlg
{
  public:
    explicit CRZTMSDistributionHistorySubDlg(CWnd* pParentWnd = nullptr);

    void OnLayout() override;
    void AddQueryType(CAPPParamItem* params) override;
    // The centre's rules in place of the waybill list's.
    void UpdateButtons() override;
    void FormatRecord(CAPPParamItem* row) override;
    // A stock command runs only on a page that shows its button (by right and by the page's kind).
    int OnCommandId(int code, int id) override;

    // The page's buttons by right: 开单 to 设置仓库, 取消自提 and 自提信息 on the history page only.
    void AddStockButtons(CControlItem* list);
    // The cargo class of a row by its volume per weight: "泡货", "重货" or "重泡".
    [[nodiscard]] static CString ClassifyWeightVolume(const CString& weight, const CString& volume);

  protected:
    // A stock page of the family, its buttons those of the def.
    CRZTMSDistributionHistorySubDlg(CWnd* pParentWnd, const ListPageDef& def);
    // The query bar (the state combo unless the bar holds a fixed state) and the grid; the grid item.
    CControlItem* PlaceStockPage();
    // What tells the family's pages apart besides their defs.
    int m_numberExtra = 0;
    // The query bar's hidden conditions, sent with every query.
    std::span<const FixedQueryDef> m_fixedConditions;
};

class CRZTMSDistributionDeliverySubDlg : public CRZTMSDistributionHistorySubDlg
{
  public:
    explicit CRZTMSDistributionDeliverySubDlg(CWnd* pParentWnd = nullptr);
};

class CRZTMSDistributionSelfPickSubDlg : public CRZTMSDistributionHistorySubDlg
{
  public:
    explicit CRZTMSDistributionSelfPickSubDlg(CWnd* pParentWnd = nullptr);
};
