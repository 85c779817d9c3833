#pragma once
// CMyOrderDlg: the base of every entry form, and so of the detail, edit and picker dialogs and
// the embedded pages. It keeps what an order form shares: the stamp places, the order kind,
// the pending type-ahead and history lookups and the contact marks of the two parties.

#include "Tavo/framework/dialog/MyDialog.h"

class CMyListCtrl;
class ColumnInfo;

class CMyOrderDlg : public CMyDialog
{
  public:
    // Resources: the stamps (192 x 100, drawn at 64 x 32) and the record navigation arrows.
    static constexpr UINT kVerifiedStampPng = 434;
    static constexpr UINT kClosedStampPng = 435;
    static constexpr UINT kReconciledStampPng = 436;

    CMyOrderDlg(UINT nIDTemplate, CWnd* pParentWnd);
    ~CMyOrderDlg() override;

    // The base's initialisation; online, timer 10 then ticks every second for the delayed lookups.
    BOOL OnInitDialog() override;

    // ---- stamps and scaffolding of entry forms ----
    // Each draws its stamp at its place (below the caption band) whatever the record holds.
    void DrawReconciledStamp(CDC* dc);
    void DrawVerifiedStamp(CDC* dc);
    void DrawClosedStamp(CDC* dc);
    // Repaints the places of the switched-on stamps (and of the state stamp) after a load or save.
    void InvalidateStamps();
    // The previous (1336) and next (1335) record buttons, centred in the caption band.
    void AddRecordNavButtons();
    // "op" and "op_name" ("制单人") in the record form when it has none.
    void AddOperatorColumns();
    // The weight and volume unit choices at (left, top).
    void AddUnitCombos(int left, int top, int height);
    // A new row from the list's defaults, selected; nothing for a list without a window.
    void AddGoodsRow(CControlItem* list);
    // Every item of the record form from the dialog record.
    void ShowRecordInForm();
    // The tax hook for the record form's item of that name; nothing when it is absent.
    void CalcTax(const char* itemName);
    using CMyDialog::CalcTax;
    // ---- end of stamps and scaffolding ----

    // ---- delayed type-ahead and history lookups ----
    // An edited field: its type-ahead or history lookup becomes due for the next tick, the
    // contact marks follow, and money fields keep the payment split and taxes in step.
    void OnItemModified(int code, int id) override;
    // The department's bank details after the remark when a card amount is entered; the text
    // appended before goes again.
    void UpdateCardRemark();
    // ---- end of delayed lookups ----

    // ---- crew, vehicle and oil-card filling from a picked combo entry ----
    // The order form's reaction to a picked value, by the item's name (the reaction table).
    void OnItemChanged(int code, int id) override;
    // A driver, co-pilot or vehicle was picked: its own block, then (when it leads by the
    // session's dispatch type) the other blocks and the carrier from the same record.
    void OnDriverSelected(CControlItem* combo, BOOL keepFilled);
    void OnCoPilotSelected(CControlItem* combo);
    void OnVehicleSelected(CControlItem* combo);
    // "max_volume" and "max_weight" from the picked vehicle type.
    void OnVehicleTypeSelected(CControlItem* combo);
    // "oil_company" and "oil_card" from the card's record; emptied without one.
    void FillOilCardInfo(const CRZTable* record);
    // The blocks from a record (null empties what the block owns); the flag writes the name or
    // number itself too.
    void FillDriver(const CRZTable* record, BOOL withName, BOOL keepFilled);
    void FillCoPilot(const CRZTable* record, BOOL withName);
    void FillSupercargo(const CRZTable* record, BOOL withName);
    void FillVehicle(const CRZTable* record, BOOL withNumber);
    // ---- end of crew, vehicle and oil-card filling ----

    // ---- party filling, carrier details and the goods holder ----
    // The reaction to a picked consignor or consignee field (name, contact, or a phone or
    // address combo), its own condition included; false when the item is none of them.
    bool OnPartyItemChosen(CControlItem* item);
    // The other consignor fields after a consignor name choice (the customer's, on a form without
    // one), each only while its mark leaves it free; the consignee twin shows its free fields.
    void FillConsignorFromChoice();
    void FillConsigneeFromChoice();
    // One party's free fields from a record: in new-record mode always, else only empty ones.
    void FillConsignorFromRecord(const CRZTable& record);
    void FillConsigneeFromRecord(const CRZTable& record);
    // Empties the consignor combos whose entries no longer fit the picked item.
    void ResetConsignorCombos(CControlItem* item);
    // Empties the four consignee combos with their records.
    void ClearConsigneeCombos();
    // Phone, contact and address of a picked carrier, supplier or contract carrier by mode and
    // table, then the bank fields (or the driver and payee fields on driver statements).
    void FillCarrierDetails(CControlItem* item);
    // The driver and payee fields from a record (null empties them); the flags write the driver
    // name too and keep fields that hold a value.
    void FillDriverFields(const CRZTable* record, BOOL withName, BOOL onlyEmpty);
    // Asks for the quotation and fee goods of that name (UTF-8) on the order's route and parties.
    void QueryGoodsHolder(const CString& goodsName);
    // ---- end of party filling ----

    // ---- payment split while the user types ----
    // Keeps the payment parts of the record form adding up to the total after one changed; the
    // part the user is typing in is never overwritten (except a single type's own part).
    virtual void OnPaymentChanged(const CString& settlementType, CControlItem* changed,
                                  const CString& totalText);
    // The same for the r_ fields of the table container (no focus test).
    virtual void OnRPaymentChanged(CControlItem* group, const CString& settlementType, CControlItem* changed,
                                   const CString& totalText);
    // ---- end of payment split ----

    // One goods row again after a cell of the column changed; nothing here.
    virtual void RecalcGoodsRow(CMyListCtrl* /*grid*/, int /*rowId*/, int /*column*/) {}

    // ---- order-entry base II: goods, units, taxes, service fees, freight and reactions ----
    // The goods rows' pieces, weights (in tonnes) and volumes (in cubic metres) into the
    // order's totals ("total_*" in totals mode); the receivable mode sums the r_ quantities.
    virtual void SumGoodsQuantities(BOOL totalsMode, BOOL receivableMode);
    // The goods list's column sums into the same-named form fields, then the tax hook.
    virtual void UpdateTotalsFromList();
    // Goods picked in the warehouse picker (flag 1: stock rows for a sale, 0: the customer's goods
    // to come in) added to the goods list; a goods and batch already listed takes the amounts.
    void PickStockGoodsForOut(int flag);
    // A chosen package's descriptive fields, and its per-case quantities times "cases".
    void FillPackageFromRecord(const CRZTable* record);
    void FillPackageQuantities(const CRZTable* record);
    // The unit of the weight or volume choice in the goods column's and the label's captions;
    // save (the user chose it) also makes it the session's unit and the local setting.
    void UpdateUnitCaptions(CControlItem* unitItem, BOOL save);
    // "tax_value", "taxes" and "tax_amount" from "tax_rate" over receivable, payable or total.
    void UpdateTaxAmounts();
    // The driver's freight after and including the driver's tax rate.
    void UpdateDriverNoTax();
    void UpdateDriverTaxFee();
    // A goods row's freight after ("no_tax_fee") and including ("tax_fee") its tax rate.
    void UpdateRowNoTaxFee(CMyListCtrl* grid, int rowId);
    void UpdateRowTaxFee(CMyListCtrl* grid, int rowId);
    void CalcRowNoTaxFee(CMyListCtrl* grid, int rowId, ColumnInfo* rateColumn, ColumnInfo* target);
    void CalcRowTaxFee(CMyListCtrl* grid, int rowId, ColumnInfo* rateColumn, ColumnInfo* target);
    void UpdateAllRowsNoTaxFee();
    // Warehouse service fees: quantity times rate, or priced by the customer's (or the goods')
    // rate record through the fee engine, whose unit price then replaces the rate.
    void CalcServiceFee(const char* quantityField, const char* feeField, const char* rateField,
                        const char* feeKind, const char* chargeMethod, CString* feeText, BOOL write);
    // The first rate record of the goods (by number), else of the customer, for the fee.
    [[nodiscard]] const CAPPParamItem* FindServiceRate(const CString& number, const CString& feeKind,
                                                       const CString& feeName, const CString& chargeMethod,
                                                       const CString& boxType) const;
    void CalcCodingFee();
    void CalcDaubFee();
    void CalcLabelingFee();
    void CalcNucleicAcidFee();
    void CalcPackingFee();
    void CalcReinforceFee();
    void CalcScanFee();
    void CalcSortingFee();
    void CalcTearFee();
    void CalcWindingFee();
    void CalcInFee();
    void CalcOutFee();
    void CalcForkliftFee();
    void CalcUnloadingFee();
    void CalcUnstuffingFee();
    void CalcPalletizingFee();
    void CalcWmsFee1();
    void CalcWmsFee2();
    void CalcWeightVolumeFreight();
    // The freight of one line by the customer's quotation rows, at the dialog's precisions.
    INT64 CalcLineFreight(const CString& consigneeName, const CString& goodsNature, const CString& piece,
                          const CString& weight, const CString& unitOfWeight, const CString& volume,
                          const CString& unitOfVolume, const CAPPParamItem* quotation, CAPPParamItem* result);
    // Service fees of one goods row, and the row's quantities from its packages by metering.
    void CalcRowLabelingFee(CMyListCtrl* grid, int rowId);
    void CalcRowPackingFee(CMyListCtrl* grid, int rowId);
    void CalcRowScanFee(CMyListCtrl* grid, int rowId);
    void CalcRowSortingFee(CMyListCtrl* grid, int rowId);
    void CalcRowPalletizingFee(CMyListCtrl* grid, int rowId);
    void CalcRowUnstuffingFee(CMyListCtrl* grid, int rowId);
    void CalcRowForkliftFee(CMyListCtrl* grid, int rowId);
    void CalcRowUnloadingFee(CMyListCtrl* grid, int rowId);
    void CalcGoodsServiceFees(CRZTable* record, CMyListCtrl* grid, int rowId, int notify,
                              const char* quantityColumn);
    // A goods row after a cell changed: unit values, freight by quotation or price type, lift
    // fee, then the totals and the row's taxes.
    void CalcGoodsFreight(CMyListCtrl* grid, int rowId, int column);
    // The record form's freight from its own quantities and prices, or from the quotation.
    void CalcFormFreight(BOOL allowQuotation);
    // Goods grid edits while the form is editing recompute the row; others reach the base.
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    void OnListCellChanged(WPARAM listId, LPARAM lParam) override;
    // The form's drawing without its caption band, bottom bar and frame, on the clipboard.
    void CopyWindowToClipboard(int code, int id) override;
    // ---- end of order-entry base II ----

    // ---- forms: print templates ----
    // The note tree of the template in use of the print type for the session's company and the
    // record's department (the store's first such row); the caller owns it; null when none.
    [[nodiscard]] CControlItem* LoadPrintTemplate(const CString& printType);

    // Stamps over the form when the record carries their flag ("对账", "审核", "结清").
    int m_reconciledStampOn = 0;
    int m_reconciledStampX = 0;
    int m_reconciledStampY = 0;
    int m_verifiedStampOn = 0;
    int m_verifiedStampX = 0;
    int m_verifiedStampY = 0;
    int m_closedStampOn = 0;
    int m_closedStampX = 0;
    int m_closedStampY = 0;
    // The three stamps in a row at top: 审核 from left, then 对账 and 结清 each a stamp's width on.
    void PlaceStampsInRow(int left, int top);
    // The form's order kind ("shipping", "dispatch", "order", "t_order", "transport", "out").
    CString m_orderType;
    // Actions of derived editors that wait for the save under way.
    int m_afterSaveActionA = 0;
    int m_afterSaveActionB = 0;
    // The bank text last appended to "remark" for a card amount.
    CString m_cardRemarkText;
    // The history lookup due on the next tick: its item, key field and key value.
    CString m_pendingInfoItem;
    CString m_pendingInfoKeyName;
    CString m_pendingInfoKeyValue;
    CString m_extraLookupText;
    CString m_pendingInfoKeyText;
    // The type-ahead lookup due on the next tick and the text last sent.
    CString m_pendingLookupItem;
    CString m_lastLookupText;
    int m_lookupDue = 0;
    int m_infoLookupDue = 0;
    [[nodiscard]] bool LookupDue() const override;
    // The list page that opened this editor; the base never reads it.
    CMyDialog* m_openerPage = nullptr;
    // Contact marks: -1 free for automatic filling, 1 typed by the user.
    int m_consignorNameMark = -1;
    int m_consigneeNameMark = -1;
    int m_consignorContactMark = -1;
    int m_consigneeContactMark = -1;
    int m_consignorPhoneMark = -1;
    int m_consigneePhoneMark = -1;
    int m_consignorAddressMark = -1;
    int m_consigneeAddressMark = -1;

  protected:
    void OnPaint();
    // Timer 10: the due history lookup, then the due type-ahead lookup; others to the base.
    void OnTimer(UINT_PTR nIDEvent);

    DECLARE_MESSAGE_MAP()

  private:
    // A type-ahead of a box that has one waits for the timer.
    [[nodiscard]] bool TypeAheadDue() const;
    // The edit rules of party fields and money fields; false when the edit ends there.
    bool OnPartyFieldEdited(CControlItem* item);
    bool OnMoneyFieldEdited(CControlItem* item);
    void SendTypeAhead();
    void SendHistoryLookup();
    void SendConsigneeNameLookup(const CString& partyCode, bool partyId, const CString& partyText);
    // The stamp's picture in the box (x, y + caption band) to (x + 64, y + band + 32).
    void DrawStampAt(CDC* dc, UINT png, int x, int y);
    // A previous or next button with its pictures, created when missing, placed at (left, top).
    void PlaceNavButton(int id, int left, int top, UINT normal, UINT hover);
    // Party filling: the consignor names of a consignee record's consignor offered again (when
    // the record names another consignor, or with the flag when the form names none), and a
    // party combo emptied of its entries.
    void RefillConsignorNames(const CRZTable& consignee, bool onlyWithoutConsignor);
    void ClearPartyCombo(const char* name);
    void FillConsignorFromCustomer();
};
