#pragma once
// CRZTMSTOrderDlg: the entry dialog of one T order (订单信息): its header form, chosen by the
// company's setting, the goods lines, the freight from the price and the quantities, and the
// checks before a save. The T-order page opens it for a new order or for a row's order.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <string>
#include <utility>
#include <vector>

class CMyListCtrl;
class CRZTable;
namespace torder_form
{
class CFormWriter;
}

class CRZTMSTOrderDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_T_ORDER";
    static constexpr const char* kGoodsList = "RZ_T_ORDER_CARGO_LIST";
    static constexpr const char* kFeeTable = "RZ_T_ORDER_FEE";
    static constexpr const char* kQuotationTag = "quotation_holder";
    // Layout t4's carrier of a new order, and what the carrier is paid for it.
    static constexpr const char* kTransportTable = "RZ_TRANSPORT";
    static constexpr const char* kTransportOrderTable = "RZ_TRANSPORT_RELATE_ORDER";
    // The stock picker a sales order takes its goods from.
    static constexpr const char* kStockPicker = "CWarehouseAddGoodsForSaleDlg";
    // The bottom band of the command bar and the caption band.
    static constexpr int kBottomBarHeight = 48;
    static constexpr int kCaptionBandHeight = 32;

    explicit CRZTMSTOrderDlg(CWnd* pParentWnd = nullptr);

    // ---- checks and replies ----
    int CheckRequiredFields() override;
    void OnQueryFinished(int code, const char* tag) override;
    // Prepares the current record for a new order: only the order's own columns stay, and the
    // numbers, marks, id and remark the service keeps go.
    void ResetRecordForNew();

    // ---- modes, commands and saving ----
    void UpdateCaption() override;
    void UpdateButtons() override;
    int OnCommandId(int code, int id) override;
    void OnNew(int code, int id) override;
    // A new order from the shown one: the parties, price type and department stay; the state
    // is "draft" and what the service keeps for the order it copied goes.
    void OnCopyNew(int code, int id) override;
    void SaveForm(int code, int id) override;
    int PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags) override;
    void OnSaveItems(CAPPParamItem* request) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;

    // ---- goods lines ----
    // The selected line: a saved one stays, marked "is_deleted", for the next save; one never
    // saved goes at once.
    void DeleteRecord(int code, int id) override;
    void OnListEditNextRow(int code, int listId) override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    // The line's amount from its price type, price and measure; false (nothing changed) past
    // 64 bits.
    bool CalcLineAmount(CMyListCtrl& grid, int rowId);
    // "total_amount" as the sum of the lines' amounts.
    bool SumGoodsAmounts();
    void ClearGoodsList();
    // The order's fields, and its goods lines when the reply carries them.
    void ShowRowInForm(CControlItem* form, CAPPParamItem* row) override;
    // Command 1448: goods from stock for a sales order, then the totals.
    void AddGoods();
    void AddGoodsFromStock();
    [[nodiscard]] CMyListCtrl* GoodsGrid() const;

    // ---- commands and printing ----
    // The modal expense list of the order (查看支出).
    static constexpr const char* kExpenseListDialog = "CRZTMSTOrderCastListDlg";
    // The order at that position of the list that opened the dialog.
    void StepToRecord(int position);
    void OpenExpenseList(const CString& orderId);
    // 1422: the quotation shown or hidden, remembered in "show_quotation".
    void ToggleQuotationDisplay(int commandId);
    void EditOrderNumbers();
    // The consignor's notes (F1).
    void OnF1(int code, int key) override;
    // The shipments of the consignor, and of the consignee unless consignorOnly.
    void ShowShipmentHistory(bool consignorOnly);
    // need_pickup stays open only while no pickup is under way.
    void LockNeedPickup();
    // 打印: the print dialog, after a save of pending changes.
    void PrintCurrent();
    void OpenPrintDialog();
    // The documents the options under the form ask for; label options out of range print no
    // labels and say so.
    void PrintAfterSave();
    // The record printed as the print type with that template (the form itself for an order
    // without one), or previewed; 1 after a preview, 0 when nothing printed.
    int PrintByTemplate(const CString& printType, const CString& templateId, int copies, int startPos,
                        int preview);
    int PrintWithTemplateId(const CString& printType, const CString& templateId, int copies,
                            int startPosition, int preview) override;
    // The first used template of the print type for the company and the order's department.
    [[nodiscard]] CString TemplateIdOf(const char* printType) const;

    // ---- field reactions ----
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    // The customer's shown name chosen as the consignor, the consignee combos emptied.
    void CopyCustomerToConsignor();
    // The lookups of the pricing cascade; the reply fills the item the tag names. Values are
    // UTF-8; empty ones are not sent.
    using LookupKeys = std::vector<std::pair<const char*, CString>>;
    void QueryContractItemParams(const char* tag, const char* itemName, const LookupKeys& keys);
    // Nothing is sent without a customer id or name.
    void QueryCustomerRates(const char* tag, const CString& customerId, const CString& customerName,
                            const LookupKeys& route);
    void QueryProjectRates(const char* tag, const CString& projectId, const LookupKeys& route);
    // The measure fields and their units, hidden for orders whose goods come from a warehouse.
    void HideMeasureFields(bool hide);
    // The form field's value as the record keeps it (UTF-8).
    [[nodiscard]] CString FieldValue(const char* name) const;

    // ---- quotation ----
    // The company meters its prices: the hidden quotation holder exists.
    [[nodiscard]] static bool UsesQuotation();
    // Asks the service for the quotation of the order's customer and ends; false when nothing
    // was sent (no holder, or a customer or an end missing).
    bool QueryQuotation();
    // Modify mode for the company's own orders: all of an order of the login department, the
    // consignee of another department's, salesman, urgency and pickup of one handed over;
    // then the quotation for the order as it stands.
    void OnModify(int code, int id) override;
    // A committed measure prices its line from the quotation while the holder holds rows.
    void RecalcGoodsRow(CMyListCtrl* grid, int rowId, int column) override;

    // ---- pricing ----
    void CalcFreight() override;
    // The order's total less the pickup, delivery, unloading, packing, insurance, advance and
    // stock-in charges, at the fee precision, and 0 when those exceed it; false past 64 bits.
    [[nodiscard]] bool CalcNetFreight(const CRZTable& record, CString& net) const;
    // The order's piece, weight and volume as the sums over its goods lines.
    void SumGoodsLines();
    // One bare child per chargeable fee column of the T-order fees, in the table's order.
    static void FillFeeContainer(CControlItem* container);

    // ---- the form ----
    BOOL OnInitDialog() override;
    // The form of the company's setting, normalised; the caller owns the root.
    [[nodiscard]] CControlItem* BuildForm();
    // The form as the designer's 使用默认 loads it: no windows, the title bars and the title in
    // the tree, and no owner.
    [[nodiscard]] static CControlItem* BuildDesignForm();
    // The built-in layout of the setting; "t5" makes the order a container order first.
    [[nodiscard]] CControlItem* BuildLayout(const CString& ui);
    [[nodiscard]] CControlItem* BuildLayoutT1(bool rebate);
    // The measures a built-in layout's parts share.
    struct TOrderLayout;
    // The measures of layouts t1 and t3, the design page set to them: four caption/value cells a
    // row, and a fee block of six a row feeMargin in from either side.
    [[nodiscard]] TOrderLayout StartCellLayout(int rowHeight, int feeMargin);
    // Layout t1's sections, each from the writer's row on.
    void AddT1BaseInfo(torder_form::CFormWriter& form, const TOrderLayout& layout);
    void AddT1CustomerRows(torder_form::CFormWriter& form, const TOrderLayout& layout);
    void AddT1Contacts(torder_form::CFormWriter& form, const TOrderLayout& layout);
    void AddT1Cargo(torder_form::CFormWriter& form, const TOrderLayout& layout);
    void AddT1Fees(torder_form::CFormWriter& form, const TOrderLayout& layout, bool rebate);
    void AddT1Remarks(torder_form::CFormWriter& form, const TOrderLayout& layout);
    // A fee cell of layout t1, its value underlined.
    CControlItem* AddT1Fee(torder_form::CFormWriter& form, const TOrderLayout& layout, const char* name,
                           const char* kind);
    [[nodiscard]] CControlItem* BuildLayoutT3(bool rebate);
    // Layout t3's sections, each from the writer's row on.
    void AddT3BaseInfo(torder_form::CFormWriter& form, const TOrderLayout& layout);
    void AddT3CustomerRows(torder_form::CFormWriter& form, const TOrderLayout& layout);
    void AddT3Contacts(torder_form::CFormWriter& form, const TOrderLayout& layout);
    void AddT3Goods(torder_form::CFormWriter& form, const TOrderLayout& layout, CControlItem& root);
    void AddT3Fees(torder_form::CFormWriter& form, const TOrderLayout& layout, bool rebate);
    void AddT3Remarks(torder_form::CFormWriter& form, const TOrderLayout& layout);
    [[nodiscard]] CControlItem* BuildLayoutT4();
    // Layout t4's fees and remarks from the fee title's top.
    void AddT4FeesAndRemarks(torder_form::CFormWriter& form, const TOrderLayout& layout, int feesTop);
    [[nodiscard]] CControlItem* BuildLayoutT5();
    // Layout t5's parties with the container, and its fees with the remarks.
    void AddT5ContactsAndContainer(torder_form::CFormWriter& form, const TOrderLayout& layout);
    void AddT5FeesAndRemarks(torder_form::CFormWriter& form, const TOrderLayout& layout);
    [[nodiscard]] CControlItem* BuildLayoutT6();
    [[nodiscard]] CControlItem* BuildLayoutDefault();
    // Layout t4's carrier section of a new order, shown or hidden.
    void ShowCarrierSection(bool show);
    // The company keeps the fees off its order forms ("tod_nom_fee" in use).
    [[nodiscard]] static bool FeesHidden();
    // The department's designed form of the T order; null when it has none with items.
    [[nodiscard]] CControlItem* LoadDesignedForm();
    // A designed form made the dialog's: its root named as the form, ids of the dialog's own,
    // lookups only of tables and columns the registry knows, no designed order id, the goods
    // grid with its commands, the design size as the form's.
    void AdaptDesignedForm(CControlItem* root);
    // The goods columns of the layouts that have them, by the company's setting.
    void BuildListColumns(CControlItem* list) override;
    void SetupEditableColumns(CControlItem* list) override;
    // The company's setting "t_order_ui" ("t1" without a session).
    [[nodiscard]] static CString TOrderUi();
    // The bottom row of commands, the print-after-save options and the tool buttons.
    void BuildCommandBar();
    // Above the bottom bar: what 保存并打印 prints, from the stored choices; the form's tools.
    void AddPrintSaveChoices(int row);
    void AddFormTools(int row, int formWidth);
    // The form's field of that name, null when the form lacks it.
    [[nodiscard]] CControlItem* Field(const char* name) const;
    [[nodiscard]] CString FieldText(const char* name) const;
    void SetFieldText(const char* name, const CString& value);

    // The side margin of the form; layout t1 narrows it to 10 for its fee rows.
    int m_sideMargin = 30;

  private:
    // The requested size of the dialog, and the height its form may take.
    [[nodiscard]] int FormWidth() const;
    [[nodiscard]] int DialogHeight() const;
    [[nodiscard]] int FormHeight() const { return DialogHeight() - kBottomBarHeight - kCaptionBandHeight; }
    // The form's root as every layout starts it.
    [[nodiscard]] CControlItem* MakeRoot(bool hiddenOrderType = true);
    // The four rows of the parties under the current row, consignor column first.
    void AddContactBlock(torder_form::CFormWriter& form, int lw, int rowHeight, bool requiredConsignee);
    // The goods grid at y, its record list, editable columns and layout buttons.
    CControlItem* AddGoodsListItem(CControlItem* root, int y, int height, UINT fmt);
    // 添加商品 and 删除商品 on the goods title's row.
    void AddGoodsButtons(int titleTop);
    // Layouts t6 and default: the first row, the contact title's row and the parties.
    CControlItem* BuildOrderHead(torder_form::CFormWriter& form, bool stations);
    // Layouts t6 and default: the goods title, its buttons and the grid; the grid.
    CControlItem* BuildGoodsSection(torder_form::CFormWriter& form, CControlItem* root, int height,
                                    bool excel);
    // Layout t4 on a new order: the carrier with its vehicle, driver and costs.
    void BuildCarrierSection(CControlItem* root, int top);
    // The normalisation every form gets, built in or designed.
    void NormaliseForm(CControlItem* root);
    // Its parts: the keys a save carries, the terms picked from their constants, who signs and
    // enters the order, the hidden fields the record holds, and the bar behind the buttons.
    void NormaliseKeys(CControlItem* root);
    void NormaliseTerms(CControlItem* root, bool stored);
    void NormaliseSigners(CControlItem* root, bool customer, bool stored);
    void NormaliseHiddenFields(CControlItem* root);
    void AddBottomBar(CControlItem* root);
    // The stations, salesman and parties: their lookups, kinds and the account's defaults.
    void NormaliseParties(CControlItem* root, bool customer);
    // "order_numbers" with its 更新单号 button beside the value.
    void NormaliseOrderNumbers(CControlItem* root);
    // The form's title, in the dialog's own items (in the tree for the designer).
    void NormaliseTitle(CControlItem* root);
    // The goods grid's columns from that position on: unit captions, numeric kinds, lengths.
    void NormaliseGoodsColumns(CControlItem* list, size_t firstColumn);
    // The defaults of a new order.
    void ApplyNewDefaults();
    // The form shows the record as a new order with one empty goods line.
    void StartNewOrder();
    // The goods and package names of the lines and the stations, into the local histories.
    void RememberHistories();
    // Whether the line holds a value that is no column default.
    // The field's text as UTF-8, else the other field's.
    [[nodiscard]] std::string FieldTextOr(const char* name, const char* fallback) const;
    [[nodiscard]] static bool LineHoldsData(const CControlItem& list, CMyListCtrl& grid, int rowId);

    // The value of an option under the form, outside the form container.
    [[nodiscard]] CString OptionText(const char* name) const;
    // The reactions to a chosen value, by field.
    void ReactToChosenValue(CControlItem& item);
    void OnProjectTypeChosen(CControlItem& item);
    void OnPriceTypeChosen();
    void OnOrderTypeChosen();
    // need_pickup ticked: kept while a pickup is dispatched, said so.
    void OnNeedPickupTicked(CControlItem& box);
    // An r_ fee of t4's carrier edited: its total shows the sum of its parts; false when the
    // field is no part of it.
    bool SumCarrierFees(const CString& edited);
    // The combo's choices and value emptied, when the form has such a combo.
    void ClearChoice(const char* comboName);
    // Lines never saved and holding nothing go.
    void DropEmptyGoodsLines();
    // Modify mode: the goods lines by the order's kind and warehouse leg.
    void EnableGoodsListForModify();

    bool m_saveInFlight = false;
    // What waits for the save under way: the print-after-save documents, the print dialog.
    bool m_printAfterSave = false;
    bool m_printDialogAfterSave = false;
    // Building the form for the designer: nothing is put into the dialog itself.
    bool m_designMode = false;
    // The session's weight or volume decimals, clamped to what the numbers can hold.
    [[nodiscard]] static int WeightDecimals();
    [[nodiscard]] static int VolumeDecimals();
};
