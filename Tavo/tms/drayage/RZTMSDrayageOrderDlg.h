#pragma once
// CRZTMSDrayageOrderDlg ("短驳信息"): the editor of one drayage run: a pickup, delivery or
// station transfer of one vehicle with the waybill goods lines it carries and its fees. The run
// is shown on its note form (or a user-designed one), its freight is shared over the lines by
// the chosen mode, its lines come from waybill stock, and it is saved with its lines.

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/tms/OilCardTyping.h"

#include <memory>

struct DialogOpenArgs;
class CRZTableContainer;
class UITableDef;

class CRZTMSDrayageOrderDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_DRAYAGE_ORDER";
    static constexpr const char* kRoundTable = "RZ_TRANSPORT_ROUND";
    static constexpr const char* kLineTable = "RZ_DRAYAGE_ORDER_RELATE_GOODS";
    static constexpr const char* kPickupList = "RZ_DRAYAGE_ORDER_PICKUP_GOODS_LIST";
    static constexpr const char* kDeliveryList = "RZ_DRAYAGE_ORDER_DELIVERY_GOODS_LIST";
    static constexpr const char* kGoodsUiTable = "ui_table_rz_drayage_order_goods_list";
    static constexpr const char* kRunUiTable = "ui_table_rz_drayage_order";
    static constexpr int kCaptionBand = 30;
    static constexpr int kBottomBand = 50;
    static constexpr int kMargin = 10;
    static constexpr UINT kLookupTimer = 10;

    explicit CRZTMSDrayageOrderDlg(CWnd* pParentWnd);
    ~CRZTMSDrayageOrderDlg() override;
    // The seam's creator: new mode, size, destination mode and the record fields of the opener.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    // ---- the editor: opening, replies, commands ----
    BOOL OnInitDialog() override;
    void OnQueryFinished(int code, const char* tag) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    int OnCommandId(int code, int id) override;
    void OnLayout() override;
    void UpdateButtons() override;
    void UpdateCaption() override;
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;
    // 打印: the run on paper in the layout of its print type.
    void PrintRun();
    void BuildListColumns(CControlItem* list) override;
    [[nodiscard]] bool IsV1() const { return m_v1 != 0; }
    [[nodiscard]] bool IsPickupRun() const;

    // ---- forms ----
    // The user's layout of the run's kind when it has items, else the note; completed.
    void BuildForm();
    // Lays the form out again when the run read is of the other kind than the one opened.
    bool RelayFormForStoredKind();
    void StyleGoodsGrid();
    // The notes built in code: forPrint non-zero gives the 2100 x 1400 page, 0 the screen form.
    [[nodiscard]] CControlItem* BuildPickupNote(int forPrint);
    [[nodiscard]] CControlItem* BuildDeliveryNote(int forPrint);
    [[nodiscard]] CControlItem* BuildDispatchDeliveryNote(int forPrint);
    // A transport round's notes (screen only) and the one its t_type chooses, with its print type.
    [[nodiscard]] CControlItem* BuildRoundPickupNote(int forPrint);
    [[nodiscard]] CControlItem* BuildRoundDeliveryNote(int forPrint);
    [[nodiscard]] CControlItem* BuildRoundForm();
    // A round has no server paths: its save is refused with a warning (true) instead of posted.
    bool RefusesRoundSave();
    void AddBottomButtons();
    // The total's member fees: the nine run fees.
    static void SetTotalFeeParts(CControlItem* total);
    void EnableRunFeeFields(bool enable);
    // A column of the grid's line records at the fee precision; rows without a record count 0.
    [[nodiscard]] INT64 SumListColumn(CMyListCtrl* grid, const char* field) const;

    // ---- fees, sharing and saving ----
    void SetupEditableColumns(CControlItem* list) override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    void OnListCellChanged(WPARAM listId, LPARAM lParam) override;
    void RecalcGoodsRow(CMyListCtrl* grid, int rowId, int column) override;
    // A committed edit of a goods cell: that line's d_total_fee.
    void OnGoodsCellEdited(CMyListCtrl* grid, int rowId, int column);
    void RecalcFeeTotals();
    void ApplySharedType();
    void ShareFreight();
    // The sharing mode of the form: one of the six codes; anything else counts as "manual".
    [[nodiscard]] CString SharedType() const;
    void DeleteRecord(int code, int id) override;
    void SaveForm(int code, int id) override;
    void OnModify(int code, int id) override;
    void ShowRowInForm(CControlItem* form, CAPPParamItem* row) override;
    void OnItemChanged(int code, int id) override;

    // ---- goods lines and lookups ----
    void OnAdd(int code, int id) override;
    void FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset) override;
    void OnItemModified(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    void StartReturnTrip();

    [[nodiscard]] CControlItem* Goods() const;
    [[nodiscard]] CMyListCtrl* GoodsGrid() const;
    [[nodiscard]] CControlItem* RunField(const char* name) const;

    // Counted passes, so that a keystroke's work can be measured.
    int m_sharePasses = 0;
    int m_totalPasses = 0;

  protected:
    void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

  private:
    [[nodiscard]] bool Editable() const { return m_editNew || m_editModify; }
    void ConfigurePaths();
    void ApplyNewRunPresets();
    void CompleteUserTemplate(CControlItem* root, COLORREF background);
    void CompleteForm(CControlItem* form);
    void AddLineButtons();
    void QueryStock();
    void SendStartLookups();
    // A stock or picked waybill row made a goods line and put under the grid; false when it is
    // not one (no positive shipping_order_id) and was not taken.
    bool AddGoodsLine(std::unique_ptr<CRZTable> line);
    void PrepareLine(CRZTable& line) const;
    void PostLineState(const char* path, const char* states);
    void WriteCell(int rowId, const char* column, const CString& text);
    void SendOilCardLookup();

    int m_v1 = 0;
    int m_oilCardLookupPending = 0;
    OilCardTyping m_oilCardTyping;
    COLORREF m_newLineColor = kPaletteNewLine;
    // A share or total pass is writing cells: the writes come back as changes, not new passes.
    int m_inFeePass = 0;
    // The save under way was asked for by removing a saved line.
    int m_lineDeleteSave = 0;
    bool m_formKindFromStore = false;
};
