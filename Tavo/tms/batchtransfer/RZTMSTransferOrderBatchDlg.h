#pragma once
// CRZTMSTransferOrderBatchDlg: many waybills handed to one partner at once (批量外包, 批量自营,
// 批中转). One form names the carrier, stations, shipper, fee totals and settlement; a grid holds
// one row per waybill, filled through the goods picker or from a contract carrier's stock; the
// totals are shared over the rows and one request creates a transfer order per row.

#include "Tavo/tms/batchtransfer/BatchFeeShares.h"
#include "Tavo/tms/transfer/RZTMSTransferBaseDlg.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <utility>

struct DialogOpenArgs;
class CAPPParamItem;
class CMyListCtrl;

class CRZTMSTransferOrderBatchDlg : public CRZTMSTransferBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_TRANSFER_ORDER";
    static constexpr const char* kGrid = "TRANSSHIPMENT_SHIPPING_ORDER_LIST";
    static constexpr const char* kLayout = "ui_table_rz_transfer_order";
    static constexpr const char* kInsertPath = "/api/insertRZTransferOrder";
    static constexpr int kButtonBand = 50;
    static constexpr int kCaptionBand = 30;
    // How many rows a contract carrier's stock brings at most, in chunks of the page size.
    static constexpr int kCarrierStockCap = 4000;

    explicit CRZTMSTransferOrderBatchDlg(CWnd* pParentWnd);
    ~CRZTMSTransferOrderBatchDlg() override;
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    void OnAdd(int code, int id) override;
    void DeleteRecord(int code, int id) override;
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    void FormatRecord(CAPPParamItem* row) override;
    void FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset) override;
    void BuildListColumns(CControlItem* list) override;
    void SetupEditableColumns(CControlItem* list) override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    void OnListCellChanged(WPARAM listId, LPARAM lParam) override;
    void UpdateButtons() override;
    void SaveForm(int code, int id) override;
    int PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags) override;
    void OnSaveReply(CAPPParamItem* reply) override;
    void OnSaveItemsReply(CAPPParamItem* reply) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;

    // ---- the form ----
    void BuildForm();
    // The form's measures and its rows, top down.
    struct BatchForm;
    void AddBatchTimesRow(const BatchForm& layout);
    void AddBatchCarrierRow(const BatchForm& layout);
    void AddBatchStationsRow(const BatchForm& layout, const CString& outType);
    void AddBatchShipperRow(const BatchForm& layout);
    void AddBatchTotalsRow(const BatchForm& layout);
    void AddBatchOptionsRow(const BatchForm& layout);
    void AddBatchGrid(const BatchForm& layout);
    // A field of the UI table's column at (x, y), caption with a colon; the field and the x after it.
    std::pair<CControlItem*, int> PlaceBatchField(const BatchForm& layout, const char* name, const char* kind,
                                                  int x, int y, int captionWidth, int valueWidth);
    // A check box ticked where the setting of its name is the ticked value.
    CControlItem* AddBatchBox(const BatchForm& layout, const char* name, const char* caption, int x, int y,
                              int width, const char* ticked);
    void AddButtonRow();

    // ---- fees and the save body ----
    void ShareFees();
    void SplitSettlement();
    // The request a save posts: one "item" per grid row with a record, in grid order; null
    // when the form container is missing. The caller owns it.
    [[nodiscard]] CAPPParamItem* BuildSaveRequest();
    void LoadCarrierInventory();

    // The grid item and its grid; null while missing.
    [[nodiscard]] CControlItem* GridItem() const;
    [[nodiscard]] CMyListCtrl* Grid() const;
    // The waybills the grid holds or held since the last reset of the form, by id.
    [[nodiscard]] bool HoldsWaybill(const CString& shippingOrderId) const
    {
        return m_heldWaybills.count(shippingOrderId.str()) != 0;
    }

    CString m_presetCarrier;
    CString m_presetDestination;
    int m_secondTransfer = 0;
    // A save is on its way: 保存, 保存并退出 and F2 wait for its reply.
    int m_saveInFlight = 0;
    // The carrier's stock reached the cap: the rest is not shown.
    bool m_carrierStockCapped = false;

  private:
    [[nodiscard]] bool BoxTicked(const char* name) const;
    void StoreBox(const char* name);
    // What a box that takes values from each waybill does to its form field.
    void ApplyWaybillBox(const char* name);
    void OnCarrierChosen(CControlItem* carrier);
    void ApplyTaxRateToRows();
    void ForgetAllRows();
    void AddPickedWaybill(std::unique_ptr<CRZTable> waybill);
    void QueryCarrierStockChunk(int offset);
    [[nodiscard]] CAPPParamItem* BuildRowItem(CAPPParamItem* form, CRZTable& record, int rowId, int position,
                                              bool addressFromWaybill);

    // "shipping_order_id" of every waybill the grid took: a second add of one is refused in
    // constant time, however large the batch.
    std::unordered_set<std::string> m_heldWaybills;
    int m_carrierStockRows = 0;
    bool m_shareModePicked = false;
    // The grid's drawing is suspended (by an add or a share in progress): a pass over the rows
    // inside it paints nothing of its own.
    bool m_gridPaused = false;
};
