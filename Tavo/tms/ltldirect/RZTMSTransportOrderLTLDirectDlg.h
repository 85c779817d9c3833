#pragma once
// CRZTMSTransportOrderLTLDirectDlg (派车单信息): the dispatch note of a department that runs
// less-than-truckload direct transport. One flat window over the transport-order record: the
// truck, driver, stations, trip expenses and payment, the waybills loaded from the department's
// stock, the truck's load gauges and the trip's profit. The grid's record container owns the
// loaded records.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/tms/LoadedGoodsMenu.h"
#include "Tavo/tms/OilCardTyping.h"
#include "Tavo/tms/transportorder/LoadGauges.h"

#include "platform/controls/ProgressCtrl.h"

#include <array>
#include <memory>

struct DialogOpenArgs;
class CRZTable;
class CRZTableContainer;

class CRZTMSTransportOrderLTLDirectDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_TRANSPORT_ORDER";
    static constexpr const char* kGoodsList = "RZ_TRANSPORT_ORDER_RELATE_GOODS";
    enum : int {
        kReturnToStockCommand = kCmdMenuReturnToStock,
        kTruckDeliveryCommand = kCmdMenuSetDirectDelivery,
        kGoodsMenu = kLoadedGoodsMenu,
        kFirstRowTop = 20,
        kRowHeight = 28,
        kBottomBar = 50,
    };
    // The trip expenses "total_fee" adds up.
    static constexpr std::array<const char*, 9> kTotalFeeParts = {"freight",   "road_fee",   "meals",
                                                                  "fine",      "repair_fee", "fuel_fee",
                                                                  "hotel_fee", "subsidy",    "other_fee"};
    // The payment fields an own truck ("self") does not use.
    static constexpr std::array<const char*, 9> kPaymentFields = {
        "settlement_type", "oil_card_number", "oil_card", "oil_company", "collect_card",
        "prepay",          "receipt_pay",     "monthly",  "collect"};

    explicit CRZTMSTransportOrderLTLDirectDlg(CWnd* pParentWnd);
    ~CRZTMSTransportOrderLTLDirectDlg() override;
    // The seam's creator: sizes, new mode, distribution-centre flag and the opener's fields.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    void FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset) override;
    void ShowRowInForm(CControlItem* form, CAPPParamItem* row) override;
    void OnDeleteItemsReply(CAPPParamItem* reply) override;
    void UpdateButtons() override;
    void OnAdd(int code, int id) override;
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    void OnRightClick(int code, int listId) override;
    int OnCommandId(int code, int id) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void OnQueryFinished(int code, const char* tag) override;
    void DeleteRecord(int code, int id) override;
    void SaveForm(int code, int id) override;
    void OnModify(int code, int id) override;

    // ---- layout ----
    void BuildLayout();
    // The parts of the layout, band by band, over the measures they share.
    struct DispatchForm;
    void BuildOrderRows(const DispatchForm& layout);
    void BuildDatesRow(const DispatchForm& layout, int y);
    // The trip-expense group from its top; the top of its last row.
    int BuildTripExpenses(const DispatchForm& layout, int groupTop);
    void BuildSmsStrip(const DispatchForm& layout, int stripTop);
    void BuildTotalsBand(const DispatchForm& layout);
    void BuildGoodsGrid(const DispatchForm& layout, int gridTop);
    void AddButtonBar();

    // ---- waybills, totals and gauges ----
    // Picks waybills from the department's stock; in return-cargo mode they come back "is_back".
    void AddWaybills(bool returnCargo);
    // Places one record at the end of the grid; the goods container takes it. False (the
    // caller keeps it) without a grid.
    bool AddGoodsRecord(CRZTable* record, int mode);
    void CopyPartiesFromGoods(CRZTable* record);
    void UpdateFeeSums();
    void UpdateLoadPercent(const char* capacityField);
    void ReloadNote();
    void OpenCurrentWaybill();
    // The goods item a save sends for one loaded record (the caller owns it).
    [[nodiscard]] static CAPPParamItem* BuildRelateGoodsItem(const CRZTable& record);
    // A loaded record's share of its waybill's income.
    [[nodiscard]] static CString FeeShareOf(const CRZTable& record);

    [[nodiscard]] CControlItem* GoodsList() const;
    [[nodiscard]] CMyListCtrl* GoodsGrid() const;
    [[nodiscard]] CRZTableContainer* GoodsRecords();
    [[nodiscard]] CProgressCtrl& WeightGauge() { return m_gauges.Weight(); }
    [[nodiscard]] CProgressCtrl& VolumeGauge() { return m_gauges.Volume(); }
    [[nodiscard]] bool SavePending() const { return m_savePending; }

    CString m_lastDestination;

  protected:
    void OnDestroy();
    void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

  private:
    [[nodiscard]] bool Editable() const { return m_editNew != 0 || m_editModify != 0; }
    [[nodiscard]] CControlItem* FormField(const char* name) const;
    void QueryLookups();
    void QueryThroughWaybill();
    void OnComboChosen(CControlItem* item);
    void EnablePaymentFields(bool enable);
    void RecalcGoodsTotals();
    // Frees every loaded record after the grid rows let go of them.
    void DropAllRecords();

    LoadGauges m_gauges;
    bool m_oilCardLookupDue = false;
    OilCardTyping m_oilCardTyping;
    // A save sent and not answered yet: a second one would insert the same note twice.
    bool m_savePending = false;
};
