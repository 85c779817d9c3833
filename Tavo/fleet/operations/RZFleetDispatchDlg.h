#pragma once
// CRZFleetDispatchDlg: the editor of one fleet dispatch order (派车单). Its form is built in code
// from one of two grid layouts or from the form the company designed; the same builders give the
// read-only record view its form and the print designer its default templates.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include "Tavo/fleet/operations/FleetDispatchGrid.h"

#include <span>

struct UITableDef;

class CRZFleetDispatchDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "DISPATCH";
    static constexpr const char* kGoodsList = "DISPATCH_GOODS_INFO";
    static constexpr const char* kUITable = "ui_table_fleet_dispatch";
    // The canvas of the print layouts, whatever the dialog's size.
    static constexpr int kPrintWidth = 2100;
    static constexpr int kPrintHeight = 1400;

    explicit CRZFleetDispatchDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // Enabling by the order's state, the user's department and the editing mode.
    void UpdateButtons() override;
    // "新建派车单", or "派车单信息" with the order's number.
    void UpdateCaption() override;
    void OnQueryFinished(int code, const char* tag) override;
    // The order's goods lines arrive inside its row and go into the goods grid.
    void ShowRowInForm(CControlItem* form, CAPPParamItem* row) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    // The driver's unit price and weight give the driver's freight.
    void OnItemModified(int code, int id) override;
    // The vehicle source decides the carrier fields; the receipt type the receipt count.
    void OnItemChanged(int code, int id) override;

    // 新建: an empty order with the new-order values.
    void OnNew(int code, int id) override;
    // 复制新建: the shown order's header as a new order; what belongs to the saved order alone
    // (its states, flags, write-offs, receipts, tracking and amounts) is left behind.
    void OnCopyNew(int code, int id) override;
    // 修改: the shown order becomes editable.
    void OnModify(int code, int id) override;
    // Stepping through the list's orders, the consignment histories and the guarded save.
    int OnCommandId(int code, int id) override;
    // One save at a time: 保存 stays disabled until the reply of the one on its way.
    void SaveForm(int code, int id) override;
    int PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags) override;
    // The order at that 1-based position of the list's last query (offset never below 0);
    // nothing when unsaved input stays because the user keeps it.
    void StepTo(int position);
    // Asks for the order at m_browsePosition; one step query at a time.
    void SendStepQuery();
    // Opens the earlier orders of the consignor (and, without the flag, of the consignee).
    void ShowConsignmentHistory(BOOL consignorOnly);
    // The new-order values in the record, shown in the enabled form with one empty goods line.
    void ApplyNewRecordDefaults();

    // r_freight = r_price x r_weight, exact; an overflow leaves r_freight as it was and warns.
    void CalcDriverFreight();
    // The tracking times of the stored order as the text of track_info.
    void BuildTrackInfo();
    void EnableCarrierFields(BOOL enable);

    // Chooses the form (designed, layout A or layout B), builds it and adjusts it; the caller
    // owns the root.
    CControlItem* BuildForm();
    // Layout A for "d1", else layout B; runs without windows.
    CControlItem* BuildLayoutByCode(const CString& layoutCode, BOOL printMode);
    CControlItem* BuildLayoutD1(BOOL printMode);
    CControlItem* BuildLayoutAlt(BOOL printMode);
    // The bottom buttons by the user's rights, and the two unit combos of the form.
    void BuildButtonBar();
    // The top of 选项设置 and 截屏, which stand above the bottom bar at the right.
    [[nodiscard]] static int SmallButtonsTop(int dialogHeight);

    // The login department's title followed by "【派车单】", as a value (UTF-8).
    [[nodiscard]] static CString DefaultTitle();

    // The form's grid left once a built-in layout was built (the button bar's margin).
    int m_formLeft = 20;
    // A save or invalidation was posted and its reply has not come back yet.
    bool m_saveInFlight = false;
    // A step query is on its way; clicks meanwhile only move the position, which the next query
    // asks for once it is back, so a late reply never shows another order than the position.
    bool m_stepInFlight = false;
    bool m_stepPending = false;

  private:
    // The form's order belongs to the user's own department.
    [[nodiscard]] bool IsOwnOrder() const;
    CControlItem* BuildGridLayout(BOOL printMode, bool layoutB);
    // The parts of the grid layout, top to bottom; each row-placing part returns the y after it.
    // A field at its cell of the grid, its caption without a colon.
    CControlItem* PlaceGridField(CControlItem* root, const UITableDef* table, const FormGrid& grid,
                                 const FormField& field);
    // The fields at their cells on rows from y; the y under them.
    int PlaceGridRows(CControlItem* root, const UITableDef* table, const FleetDispatchGrid& grid,
                      std::span<const FormField> fields, int y);
    CControlItem* AddGridTitle(CControlItem* root, const FleetDispatchGrid& grid, bool layoutB);
    // The parties' rows with their history buttons.
    int AddPartyRows(CControlItem* root, const UITableDef* table, const FleetDispatchGrid& grid, int y);
    // The payment rows below the goods list, with the total's components.
    int AddPaymentRows(CControlItem* root, const UITableDef* table, const FleetDispatchGrid& grid, int y,
                       bool layoutB);
    // Layout A's driver pay with its unit-price combo; layout B's co-pilot row.
    int AddDriverRows(CControlItem* root, const UITableDef* table, const FleetDispatchGrid& grid, int y,
                      bool layoutB);
    // The tracking text from y, ending above 选项设置 and 截屏 on the screen; a printed form has no
    // buttons to keep clear of.
    CControlItem* AddTrackInfo(CControlItem* root, const FleetDispatchGrid& grid, int y, bool layoutB,
                               BOOL printMode);
    CControlItem* MakeRoot(const FleetDispatchGrid& grid, BOOL printMode) const;
    void AddHeaderRow(CControlItem* root, const UITableDef* table, const FleetDispatchGrid& grid, int y,
                      int captionWidth);
    // The header row holds more than a narrow dialog's width. The departure batch's caption
    // takes its own width after the carrier's box, so it never runs under that box, and its
    // box ends where the dispatch time's caption begins. Where that leaves the box narrower
    // than a batch number, the carrier closes up to the stations and narrows to their width,
    // then the time's box keeps only the room of its date and time.
    void FitHeaderRow(CControlItem* root, int captionWidth);
    void AddGoodsList(CControlItem* root, const UITableDef* table, const FleetDispatchGrid& grid, int y,
                      bool layoutB);
    // The goods list of a designed form takes the kinds, lengths and lookups of the built-in one.
    void PrepareDesignedGoodsList(CControlItem* list);
    // The adjustments every form gets, whichever was chosen.
    void AdjustForm(CControlItem* root);
    // The consignor's and consignee's names, contacts, phones and addresses as look-ups.
    void SetUpPartyLookups(CControlItem* root);
    // Every item a designed form marks as required shows its value in the required colour.
    static void MarkRequiredItems(CControlItem* root);
    void PlaceHistoryButton(CControlItem* field, int command);
    void TakeTitle(CControlItem* root);
};
