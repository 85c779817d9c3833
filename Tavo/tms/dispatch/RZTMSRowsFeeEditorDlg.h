#pragma once
// CRZTMSRowsFeeEditorDlg: the common ground of the editors whose header carries grid rows (a
// dispatch bill's cargo lines, a 3PL run's orders) and fees that can be shared over those rows
// by the department's share types.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/tms/dispatch/UnitColumns.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

class CRZTable;

// What sets one rows-and-fees editor apart from another: its grid's default columns and typed
// cells, the key a row must carry and the fees a new row starts at zero.
struct RowsEditorShape {
    using Column = UnitColumn;
    std::span<const Column> columns;
    std::span<const char* const> editedCells;
    const char* rowKey; // a row without a positive one is never added
    std::span<const char* const> zeroedFees;
    // The row cells a save sends, in order.
    std::span<const char* const> savedCells;
    // The price type goes with every saved row, also while the grid shows no column for it.
    bool priceTypeAlwaysSent;

    // The editor's caption, the record's state field, print type and reading query type.
    const char* caption;
    const char* stateField;
    const char* printType;
    const char* queryType = nullptr;
    // The record's paths in their slots (ApiSlots.h). The rows' delete path is never posted: its
    // presence lets rows be deleted.
    struct Path {
        int slot;
        const char* path;
    };
    std::span<const Path> paths;
    // The row commands: the states a row must be in (read from rowStateField, empty: the
    // row's own) and the path they are posted to.
    struct RowAction {
        int id;
        const char* states;
        const char* path;
    };
    std::span<const RowAction> rowActions;
    const char* rowStateField = "";
    // Buttons of the bottom row after the six every such editor has (添加 ... 打印), 90 px wide.
    struct BottomButton {
        int id;
        const char* style;
        const char* caption;
    };
    std::span<const BottomButton> moreBottomButtons = {};
    // The per-row buttons under the grid, from its right end less nine widths; a button the
    // user lacks the right for is not made and, unless it keeps its place, takes none.
    struct RowButton {
        int id;
        const char* caption;
        const char* right;
        bool keepsPlaceWhenHidden;
    };
    std::span<const RowButton> rowButtons = {};
    // 添加 opens the stock picker in this mode, given the record's department and, if named,
    // this field of the record.
    int pickerMode = 0;
    const char* pickerExtraField = nullptr;
};

class CRZTMSRowsFeeEditorDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kShareHolder = "fee_share_type";
    // What a reopened record is read with.
    static constexpr const char* kReloadQueryType = "goods|s_order|fee|order";

    ~CRZTMSRowsFeeEditorDlg() override;
    // The form built and shown: a new record open for typing with its combo sources, a stored
    // one read again; then the buttons, the caption, the lookup timer and the share types.
    BOOL OnInitDialog() override;
    // The shape's row commands on the ticked rows; the rest as the base dialog runs them.
    int OnCommandId(int code, int id) override;
    // A cell edit reacts as a row change does.
    void OnListCellChanged(WPARAM listId, LPARAM lParam) override;
    void BuildListColumns(CControlItem* list) override;
    void SetupEditableColumns(CControlItem* list) override;
    // The stored record in the header form, its saved rows in the grid.
    void ShowRowInForm(CControlItem* form, CAPPParamItem* row) override;
    // Deletes the current row; a stored one after its question, saved at once.
    void DeleteRecord(int code, int id) override;
    // The header with every row, those a filter hides too: the service keeps the set it is sent.
    void SaveForm(int code, int id) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    // The rows' reply sums a new record's header, the record's reply shows its caption and
    // buttons, the share types' reply opens and shares the fees; an error leaves the form.
    void OnQueryFinished(int code, const char* tag) override;
    // 添加: rows chosen in the stock picker join the grid.
    void OnAdd(int code, int id) override;
    // Appends picked rows (entering edit mode first), the first one's cell open for typing,
    // then the header sums and shares; the number added.
    int AddPickedRows(std::vector<std::unique_ptr<CRZTable>> picked);

    // Entering edit mode opens the share-typed fees and fills the form's combo sources.
    void OnModify(int code, int id) override;

    // The form's combo sources (a new record and on entering edit mode).
    virtual void LoadLookups() = 0;
    // The header fees shown from their grid columns' totals.
    virtual void SumRowFeesToHeader() = 0;
    // The header fees with a share type shared over every row.
    virtual void ShareAllFees() = 0;

    // The header costs with an automatic share type are open for typing, the others follow the
    // rows.
    void ApplyFeeShareTypes();

  protected:
    // What a new record starts with before its form is built.
    virtual void PresetNewRecord() = 0;
    // The header form with its grid of rows.
    virtual void BuildForm() = 0;
    // A new record's form is shown and its combo sources asked for.
    virtual void NewRecordShown() {}

    // headerTable names the form, rowsList the grid of rows inside it.
    CRZTMSRowsFeeEditorDlg(CWnd* pParentWnd, const char* headerTable, const char* rowsList,
                           const RowsEditorShape& shape);

    [[nodiscard]] bool Editable() const { return m_editNew || m_editModify; }
    [[nodiscard]] CControlItem* RowsList() const;
    [[nodiscard]] CMyListCtrl* RowsGrid() const;
    [[nodiscard]] CControlItem* FormField(const char* name) const;
    // Every row of the grid in display order, those a filter hides included.
    [[nodiscard]] std::vector<int> AllGridRows() const;
    [[nodiscard]] CString ShareTypeOf(const char* fee) const;
    void StyleRowsGrid();
    void QueryFeeShareTypes();
    // Appends a row as new, its received amounts from the row's own; false without its key.
    bool AddRow(std::unique_ptr<CRZTable> row);
    // A picked row as this editor adds it.
    virtual bool AddPickedRow(std::unique_ptr<CRZTable> row) { return AddRow(std::move(row)); }
    // The stock picker in its mode for this department (and the record's extra field, if
    // any), the rows already on the record refused; the rows chosen, none when cancelled.
    std::vector<std::unique_ptr<CRZTable>> PickStockRows(int mode, const char* extraField);
    // A row change or cell edit of the rows grid in new or edit mode, changes not locked.
    [[nodiscard]] bool ReactsToRowChange(WPARAM listId) const;
    // After a price or price type edit: the row's freight from its price by the price type
    // (per piece, weight or volume); false, with the warning, when the product overflows.
    bool WriteFreightFromPrice(int rowId, const CString& editedColumn);
    // The header field shown from its grid column's total over the given rows; false, with the
    // warning, when the total overflows.
    bool SumColumnIntoField(const char* field, const char* cell, const std::vector<int>& rows);
    // The row state buttons (拒收, 取消拒收, 到货确认, 取消到货) by the current row's state
    // field; the current row, if any.
    const CRZTable* EnableRowStateButtons(const char* rowStateField);
    // The lookups every run's form has: the address book for its two places, vehicle types,
    // drivers (with their vehicles where dispatching goes by driver) and vehicles.
    void LoadRunLookups(const char* from, const char* to);
    // The form's title band: the department's title and 【派车单】, centred in rect.
    static CControlItem* MakeTitleBand(const CRect& rect);
    // The record's fields the form carries unseen, with the record's values.
    void AddHiddenFields(CControlItem& form, std::initializer_list<const char*> names) const;
    // Every shown field but the title on the form's background, transparent, blue captions.
    static void StyleFormFields(CControlItem& form, COLORREF back);
    // The framed rows grid of the form: its ui table, its rect; created, with its store.
    CControlItem* AddRowsGridItem(const char* uiTable, const CRect& rect);
    // The shape's row buttons under the grid, then the damage buttons and 短信通知.
    void AddRowButtons(const CControlItem& list);
    // 对账单号 shows only on a reconciled record.
    void ShowStatementNumber();
    // The share-type settings of the given fees; the types are read again after.
    void OpenShareSettings(const char* feeFields);
    // The header fee shared over every row into the rows' cell (the form shows the fee and the
    // grid the cell, the fee's share type is automatic), the last row taking the remainder; the
    // cells written with shares.
    int ShareFeeIntoCells(const char* fee, const char* cell);
    // A row's cell and record value, the grid not told.
    void WriteRowCell(int rowId, const char* column, const CString& text);
    // A row command posted for the ticked rows in its states; 拒收 (1384) asks for its remark.
    void RunRowAction(int id, const char* path, const char* states, const char* stateField);
    // The bottom row of a form W x H: 添加, 删除, 修改, 保存, 作废, 打印 and the shape's own
    // buttons from the left, 退出 at the right, inside the band under the caption band's height.
    void AddBottomButtons(int width, int height);

    bool m_sharing = false;
    // Stored rows were deleted since the last save: the next save carries the row set even
    // when it is empty, so that the service drops them.
    bool m_storedRowsDeleted = false;
    // The save under way follows a stored row's delete.
    bool m_rowDeleteSave = false;

  private:
    const char* m_headerTable;
    const char* m_rowsList;
    const RowsEditorShape& m_shape;
};
