#pragma once
// CRZTMSTransferOrderDlg: the editor of one transfer order (中转单): one waybill handed to an
// outside carrier (外包单), to an own branch (自营单) or as a plain transfer. It creates the
// order from the waybill, shows a stored one, modifies, saves, invalidates and prints it, and
// splits the waybill's quantities before a new transfer.

#include "Tavo/tms/transfer/RZTMSTransferBaseDlg.h"

#include <string>
#include <unordered_set>
#include <utility>

class CRZTMSTransferOrderDlg : public CRZTMSTransferBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_TRANSFER_ORDER";
    static constexpr const char* kWaybillTable = "RZ_SHIPPING_ORDER";
    static constexpr const char* kFormType = "transfer_order_ui";
    static constexpr const char* kPrintType = "transfer_order";
    static constexpr int kCaptionBand = 30;
    static constexpr int kButtonBand = 56;

    explicit CRZTMSTransferOrderDlg(CWnd* pParentWnd);
    ~CRZTMSTransferOrderDlg() override;

    // ---- the editor: opening, loading, commands ----
    BOOL OnInitDialog() override;
    void ShowRowInForm(CControlItem* form, CAPPParamItem* row) override;
    void OnQueryFinished(int code, const char* tag) override;
    int OnCommandId(int code, int id) override;
    void OnModify(int code, int id) override;
    void SaveForm(int code, int id) override;
    int PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags) override;
    void OnSaveReply(CAPPParamItem* reply) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void OnSaveItems(CAPPParamItem* request) override;
    void UpdateButtons() override;
    void UpdateCaption() override;
    // The caption word of the record's out_type: 外包单, 自营单 or 中转单.
    [[nodiscard]] CString KindWord() const;

    // ---- the form and its print layout ----
    // The department's designed form when it has content, else the built-in layout, completed.
    void BuildForm();
    // A new "TABLE_FRAME" tree the caller owns: the form (printMode 0) or the printed page.
    [[nodiscard]] CControlItem* BuildLayout(BOOL printMode, BOOL landscape);
    // The layout's measures and the parts it is built of, row band by row band.
    struct TransferForm;
    void AddTransferHeading(const TransferForm& layout);
    void AddTransferStations(const TransferForm& layout, int y);
    void AddTransferFields(const TransferForm& layout);
    void AddTransferWaybill(const TransferForm& layout, CControlItem& waybill);
    // A field of the UI table's column at (x, y), joined to the form with the record's value as
    // its default; the field and the x after it.
    std::pair<CControlItem*, int> PlaceTransferField(const TransferForm& layout, const char* name,
                                                     const char* kind, int x, int y, int captionWidth,
                                                     int valueWidth, const char* caption, bool colon);
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;
    void AlignFormItems(CControlItem* container);
    void AddButtonsAndUnits();

    // ---- fees and cascades while the user types and picks ----
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    void CalcFreight() override;
    void CalcBack();
    void QueryDestStations() override;

    // The form's title has a text of its own (a designed form fixed it): the caption update
    // leaves it.
    int m_titleFixed = 0;
    // A save is on its way: 保存, 保存并退出 and F2 wait for its reply.
    int m_saveInFlight = 0;
    // Items of a designed form that a save leaves out.
    std::unordered_set<std::string> m_unsentNames;

  private:
    [[nodiscard]] bool Editable() const { return m_editNew || m_editModify; }
    [[nodiscard]] bool InWaybillSection(const CControlItem* item) const;
    void QueryWaybill();
    void SplitWaybill();
    void StoreShipperSettings();
    void ApplyWaybillToOrder(CAPPParamItem* row);
    void ApplyStoredOrder(CControlItem* form, CAPPParamItem* row);
    void OnCarrierChosen(CControlItem* carrier);
    void QueryDispatchStations(const CString& companyId);
    // What the built form lacks beside its laid-out fields, in three steps: the stations and the
    // colours of what a save needs, the hidden state an order carries, the combos' look-ups.
    void CompleteForm(CControlItem* form);
    void CompleteStationsAndColours(CControlItem* form, const CString& outType, bool handedOut);
    void CompleteHiddenState(CControlItem* form);
    void CompleteLookups(CControlItem* form, bool handedOut);
    // The hidden item of that name in the form, made when missing; what the editor places
    // itself is always sent with a save.
    CControlItem* PlaceHiddenItem(CControlItem* form, const char* name, const char* dbType);
    // Keeps the designed items that name neither a column of the order nor an item of the
    // built-in form out of every save.
    void NoteUnsentTemplateItems(const CControlItem& form);
    void AddSmallButtons(CControlItem* form, CControlItem* waybill);
    // The small buttons' size at the font in use, and the lowest top their row may have in a
    // form of that height: clear of 保存 and 打印.
    [[nodiscard]] CSize SmallButtonSize();
    [[nodiscard]] int SmallButtonsLowestTop(int formHeight);
};
