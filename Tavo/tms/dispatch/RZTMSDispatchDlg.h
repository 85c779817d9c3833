#pragma once
// The dispatch editors' one design: a header form of dispatch fields over a line list, one line
// per T order carried. Lines come through the goods picker, a line's freight follows its price,
// a fee typed on the form is shared over the lines by the fee share types of the table, the form
// shows the lines' totals, and a save sends the form with its lines. The order-task editor and
// the transport editor fill in what differs.

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/dispatch/UnitColumns.h"

#include <memory>
#include <span>
#include <utility>
#include <vector>

struct DialogOpenArgs;
struct UITableDef;

class CRZTMSDispatchDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kShareHolder = "fee_share_type";
    using LineColumn = UnitColumn;

    CRZTMSDispatchDlg(CWnd* pParentWnd, const char* table, const char* caption);
    ~CRZTMSDispatchDlg() override;

    // The form built and shown: a new record open with its lookups, a stored one read again;
    // then the buttons, the caption and the share types.
    BOOL OnInitDialog() override;
    void FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset) override;
    void ShowRowInForm(CControlItem* form, CAPPParamItem* row) override;
    void OnQueryFinished(int code, const char* tag) override;
    int OnCommandId(int code, int id) override;
    void OnAdd(int code, int id) override;
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    void OnListCellChanged(WPARAM listId, LPARAM lParam) override;
    void OnListCellCommitted(WPARAM listId, LPARAM lParam) override;
    void SaveForm(int code, int id) override;
    void DeleteRecord(int code, int id) override;
    void OnSaveItems(CAPPParamItem* request) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void UpdateButtons() override;
    void UpdateCaption() override;

    // The line freight from the price, the line total where the editor keeps one, then the
    // form's totals.
    void RecomputeLine(int rowId, int column);
    void CopyLineTotalsToForm();
    // How many share passes and form-total passes ran: a share over many lines is one of each.
    [[nodiscard]] int SharePasses() const { return m_sharePasses; }
    [[nodiscard]] int TotalsPasses() const { return m_totalsPasses; }
    virtual void ApplyFeeShareTypes() = 0;
    void ShareAllFees();
    void ShareFee(const char* feeName);
    void QueryFeeShareTypes();

    // Which leg a new dispatch serves (the editor defines the values).
    int m_legMode = 0;
    // The fees shared over the lines.
    CControlItem m_sharedFees;

  protected:
    // The seam's creator of an editor: new mode, sizes and the opener's leg mode.
    template <class Editor> static std::unique_ptr<CMyDialog> MakeLegEditor(const DialogOpenArgs& args)
    {
        auto editor = MakeWithOpenArgs<Editor>(args);
        editor->m_legMode = args.mode;
        return editor;
    }
    // The whole form with its line list.
    virtual void BuildForm() = 0;
    // The lookups a new record's form opens with.
    virtual void LoadNewLookups() = 0;
    // A new record's form stands with its lookups asked for.
    virtual void NewRecordShown() {}

    [[nodiscard]] bool Editable() const { return m_editNew || m_editModify; }
    [[nodiscard]] CControlItem* Lines() const;
    [[nodiscard]] CMyListCtrl* LineGrid() const;
    [[nodiscard]] CControlItem* FormField(const char* name) const;

    // The node of a save that holds the lines, and the child of a reply record that does.
    [[nodiscard]] virtual const char* LineSaveNode() const = 0;
    [[nodiscard]] virtual const char* LineReplyChild() const = 0;
    // The line fees whose column totals the form shows.
    [[nodiscard]] virtual std::vector<CString> LineTotalFees() const = 0;
    // The cells of a saved line between "split_type" and the units, in order.
    [[nodiscard]] virtual std::vector<CString> SavedLineCells() const = 0;
    // What a T order taken from the picker carries into its line.
    virtual void PrepareAddedLine(CRZTable& line) const;
    // Mode, size and filters of the goods picker that 添加 opens.
    virtual void ConfigurePicker(DialogOpenArgs& args) = 0;
    // A money cell of the line changed.
    virtual void RecomputeLineTotal(int /*rowId*/) {}
    // A value picked in new or modify mode, before the order form's own handling.
    virtual void OnPicked(const CControlItem& /*item*/) {}
    // 到货确认, 取消到货, 放空, 取消放空, 拒收 and 取消拒收.
    virtual void RunLineAction(int id) = 0;
    [[nodiscard]] virtual bool CanAddLines() const = 0;

    // Form building shared by both layouts.
    // A cursor for a layout's fields at (x, y) against its UI table, at the row height; the
    // captions as their columns write them, with the colon the form gives them or without.
    [[nodiscard]] FormCursor FieldCursor(CControlItem& form, const UITableDef* table, int rowHeight, int x,
                                         int y, bool colon);
    // Each field a layout placed takes the record's value as its default; on the printed page
    // every choice shows as plain text.
    void TakeRecordValues(CControlItem& form, bool printMode) const;
    [[nodiscard]] CControlItem* NewFormRoot(int width, int height) const;
    void AddTitle(CControlItem* form, int width, int rowHeight, const char* kind) const;
    void AddHiddenFields(CControlItem* form) const;
    // Colours, frames and caption alignment of every field, as both layouts finish them.
    static void FinishFields(CControlItem* form);
    // The form, width x height, and under it (with room for its layout buttons below the form's
    // lowest field) the line list of that table and layout with the line buttons, then the share
    // holder, the notice and the bottom row.
    void ShowFormWithLines(CControlItem* form, const char* table, const char* uiTable, bool damageButtons,
                           int printCommand, int width, int height);
    // The columns of the list's layout, each its share of the list's width.
    void AddLineColumns(CControlItem* list, std::span<const LineColumn> columns);
    // The lines' list item of that table and layout, not yet placed anywhere.
    [[nodiscard]] CControlItem* NewLinesItem(const char* table, const char* uiTable) const;
    // The line list under the form, with its record store; null when it could not be made.
    CControlItem* AddLineList(const char* table, const char* uiTable, int margin, int y, int width,
                              int height);
    // The per-line action buttons the user's rights allow, cargo damage where wanted, 短信通知.
    void AddLineButtons(const CControlItem& list, bool damageButtons);
    // The print page's line list in the area, cut to whole rows, with the signatures of the
    // maker and the deliverer under it; totals: with the totals row the screen's grid shows.
    void AddPrintLines(CControlItem* form, const char* table, const char* uiTable, const CRect& area,
                       int rowHeight, bool totals = false);
    void AddBottomButtons(int width, int height, int printCommand);
    void AddNotice(int width, int height);
    void AddLine(std::unique_ptr<CRZTable> record);
    // Each T order of the reply as a new line that carries it (the order's id as its order_id).
    void AddTOrderLines(const CAPPParamItem& rows);
    void WriteLineFee(int rowId, const char* fee, const CString& text, bool notify);
    // The shared fee whose line cell the grid's editor is typing in (empty when none): its
    // share waits until the cell is left, as writing the share would put the caret back.
    [[nodiscard]] CString SharedFeeBeingTyped() const;
    // Copies the totals and shares the fee typed on a line.
    void ShareTypedFee(const CString& fee);

    // The order-task editor measures the T orders' own quantities, the transport editor the
    // dispatched ones; the transport editor's shared cells notify, so each reaches its total.
    bool m_dispatchedMeasures = true;
    bool m_notifyShares = true;

  private:
    // Whether a template of the print type is stored for the login's department.
    [[nodiscard]] bool HasStoredPrintTemplate() const;
    // The posted command that copies the line totals once after a run of cell changes.
    static constexpr int kCopyTotalsCommand = 0x7E01;
    // Asks for one totals copy after the cell changes already queued.
    void ScheduleTotalsCopy();
    // Writes the sum of the form's fees into its 费用合计.
    void SumFormFees();

    // A share pass writes cells that come back as cell changes: they must not start another.
    bool m_sharing = false;
    // A stored line was deleted since the record was read or last saved.
    bool m_storedLinesDeleted = false;
    bool m_totalsScheduled = false;
    int m_sharePasses = 0;
    int m_totalsPasses = 0;
};
