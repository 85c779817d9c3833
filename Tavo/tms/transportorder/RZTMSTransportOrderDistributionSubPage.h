#pragma once
// CRZTMSTransportOrderDistributionSubPage (分流费): the distribution fees of the waybills of one
// transport order, as the service keeps them per waybill. The fees are typed into the grid, set
// alike on every row (按单设置) or spread from one total (按票分摊), and saved together; each row's
// delivery fee and total follow its parts. The page asks the service for its own rows and never
// reads the shared loaded goods.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderSubPage.h"

#include <string>

struct DistributionPrintForm;

class CRZTMSTransportOrderDistributionSubPage : public CRZTMSTransportOrderSubPage
{
  public:
    static constexpr const char* kTable = "RZ_TRANSPORT_ORDER";
    static constexpr const char* kGoodsList = "TRANSPORT_ORDER_GOODS_LIST";
    static constexpr const char* kFeeTable = "RZ_DISTRIBUTION_FEE";
    static constexpr const char* kQueryPath = "/api/queryRZDistribution";

    explicit CRZTMSTransportOrderDistributionSubPage(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    void SetupEditableColumns(CControlItem* list) override;
    void ReloadPage() override;
    void AddExportParams(CAPPParamItem* request) override;
    int OnCommandId(int code, int id) override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    void SaveForm(int code, int id) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void OnQueryFinished(int code, const char* tag) override;
    void UpdateButtons() override;
    // 按车分流费清单 on an A4 page, for a print type without a template of the user's.
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;

    // Editing by the page's rule: outside distribution-centre mode always, inside it with the
    // right "rz_inbound_distribution".
    [[nodiscard]] bool CanEdit() const;
    // Every shown row's r_freight := the text, as a user's entry would set it.
    void SetFreightOnShownRows(const CString& text);
    // The total in hundredths over the shown rows, the last taking the remainder.
    void SpreadOverShownRows(INT64 total);
    // The row's r_delivery_fee and r_total_fee from its parts.
    void RecalcRowTotals(int rowId);
    [[nodiscard]] CMyListCtrl* FeeGrid() const;
    // A query of the page's rows is out and not answered yet.
    [[nodiscard]] bool IsQueryPending() const { return m_queryPending; }

  private:
    void BuildItems();
    // The print layout's parts: the order's header row, the driver and his fees (the grid's top
    // returned), the page's grid from top, and the settlement under the signatures.
    void AddPrintHeaderRow(CControlItem& root, const DistributionPrintForm& print);
    int AddPrintDriverRow(CControlItem& root, const DistributionPrintForm& print);
    void AddPrintGrid(CControlItem& root, const DistributionPrintForm& print, int top);
    void AddPrintSettlement(CControlItem& bar, const DistributionPrintForm& print);
    // The fee the user types into the prompt, normalised; false when cancelled or refused.
    bool AskFee(const char* title, const char* label, std::string& fee);
    // The query's parameters; false without a saved transport order.
    bool BuildQueryParams(CAPPParamItem& params) const;

    // A query is out; a reload asked meanwhile is sent when it is answered.
    bool m_queryPending = false;
    bool m_queryAgain = false;
};
