#pragma once
// CRZTMSTransportOrderDlg ("运输单信息"): the editor of one truck transport order. Its client
// area is a sheet of pages that share the dialog's transport-order record and the info page's
// loaded-goods container; the dialog decides at opening which pages exist and lets them refresh
// each other. An opener that names an order without its transport type gets the type read from
// the service first, because the page set depends on it.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/framework/forms/RZSubSheet.h"

class CRZTMSTransportOrderSubPage;
class CRZTMSTransportOrderInfoSubPage;

class CRZTMSTransportOrderDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_TRANSPORT_ORDER";
    static constexpr const char* kGoodsList = "RZ_TRANSPORT_ORDER_RELATE_GOODS";
    // The holder of the reply that tells an opened order's transport type.
    static constexpr const char* kTypeProbe = "transport_type_probe";
    static constexpr int kLeftMargin = 1;
    static constexpr int kBottomMargin = 1;
    static constexpr int kTopMargin = 10;
    static constexpr int kCaptionBand = 30;
    static constexpr int kTabStrip = 22;

    explicit CRZTMSTransportOrderDlg(CWnd* pParentWnd);
    ~CRZTMSTransportOrderDlg() override;

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void UpdateCaption() override;
    void OnQueryFinished(int code, const char* tag) override;
    // The info page saved a new order: the dialog now shows a stored order.
    void OnOrderSaved();

    // ReloadPage on every present page but the given one (all when null).
    void ReloadOtherPages(CRZTMSTransportOrderSubPage* except);
    // LoadParentRecord on every present page but the given one (all when null).
    void ShowRecordOnOtherPages(CRZTMSTransportOrderSubPage* except);
    // Gives the page the dialog's flags, makes its window in the sheet and its tab after the
    // tab at position (from 1; 0 at the head).
    bool AddPage(CRZTMSTransportOrderSubPage* page, const char* caption, int minWidth, int position);

    [[nodiscard]] CRZTMSTransportOrderInfoSubPage* InfoPage() const { return m_infoPage; }
    // The captions of the tabs in their order, for the pages that exist.
    [[nodiscard]] int PageCount() const;

    CRZSubSheet m_sheet;
    CRZTMSTransportOrderInfoSubPage* m_infoPage = nullptr;
    CRZTMSTransportOrderSubPage* m_distributionPage = nullptr;
    CRZTMSTransportOrderSubPage* m_directPage = nullptr;
    CRZTMSTransportOrderSubPage* m_loadingListPage = nullptr;
    CRZTMSTransportOrderSubPage* m_protocolPage = nullptr;

  private:
    void BuildPages();
    void AskTransportType();
    [[nodiscard]] int RequestedWidth() const;
    [[nodiscard]] int RequestedHeight() const;
    bool m_pagesBuilt = false;
};
