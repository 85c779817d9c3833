#pragma once
// CRZPSSOrderEditor: the purchase-order and the sales-order editors as one editor. Both edit an
// order of the purchase-sales-stock ledger: a header over its goods lines, new orders entered,
// stored ones shown read-only until 修改, the totals following the lines, the notes printed and
// the goods moved into or out of stock. What the two tell apart is their row,
// PssOrderEditorVariant; what they really do differently (how goods are picked and copied, the
// arithmetic of a line, the stock move) stays in their own classes.

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/pss/common/PssOrderEditorButtons.h"
#include "Tavo/pss/common/PssOrderHeaderFields.h"

#include <memory>
#include <span>
#include <string>

class CControlItem;
class CMyListCtrl;
class CRZTable;

// The editing kind a goods-list column takes.
struct PssCellEditor {
    const char* column;
    const char* kind;
    const char* dbType;
    int length;
    bool readOnly;
};

// A note the editor prints: its command, its button's caption (none: a command without a
// button) and its print type.
struct PssOrderPrint {
    int command;
    const char* caption;
    const char* printType;
};

struct PssOrderEditorRights {
    const char* create;
    const char* update;
    const char* move;
};

// The stock move's button on the bottom bar.
struct PssOrderMoveButton {
    int command;
    const char* style;
    const char* caption;
};

struct PssListCaption {
    int top; // below the line buttons' top
    int width;
    int height;
};

// The order's form as the editor builds it.
struct PssOrderFormDef {
    const char* layout;      // the header's ui table
    const char* goodsLayout; // the goods list's ui table
    const char* alias;       // the form's alias, or null
    int formCaptionBottom;
    const char* partyIdField; // the supplier's or the customer's hidden id
    const char* titleName;
    const char* titleType;
    int titleAlign;
    // The header's fields on its grid of five columns and six rows, in the order they take their
    // control ids; a field of kind "carrier" stands for the carrier's vehicle and driver fields.
    std::span<const FormField> fields;
    int checkFlags; // form flags the check boxes add
    int lineBarTop;
    // The line buttons are left out in this state, as in a verified order.
    const char* linesLockedState;
    int palletLabelsGap;
    int lineButtonFlags;
    int listFlags;
    PssListCaption listCaption;
};

struct PssOrderEditorVariant {
    const char* caption;
    const char* table;
    const char* goodsList;
    const char* printType;
    const char* queryPath;
    const char* insertPath;
    const char* updatePath;
    const char* deleteLinesPath; // deletes goods lines, never orders
    // A new order's planned time of the move and its order type.
    const char* plannedTimeField;
    const char* typeField;
    // The employees' combo filled when the editor opens.
    const char* employeeTag;
    // Shown when a note of an order not yet stored is to be printed.
    const char* unsavedPrintWarning;
    PssOrderEditorRights rights;
    std::span<const char* const> lineColumns;
    // The editing kinds of this editor's own columns, besides those both editors give.
    std::span<const PssCellEditor> cellEditors;
    // The bottom bar's notes, in the bar's order, then the commands without a button.
    std::span<const PssOrderPrint> prints;
    PssOrderMoveButton move;
    PssOrderEditorButtons (*buttonStates)(const PssOrderEditorSituation& situation);
    // Whether a goods-line cell may change in place in the effective state; null: every cell.
    bool (*cellEditable)(const CString& state, const CString& column);
    PssOrderFormDef form;
};

class CRZPSSOrderEditor : public CRZBaseDlg
{
  public:
    CRZPSSOrderEditor(CWnd* pParentWnd, const PssOrderEditorVariant& variant);

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    void SetupEditableColumns(CControlItem* list) override;
    void OnQueryData(CAPPParamItem* reply) override;
    void UpdateButtons() override;
    // The commands both editors share: the line commands, the notes, the labels and 退出.
    int OnCommandId(int code, int id) override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    void OnListCellChanged(WPARAM listId, LPARAM lParam) override;
    void OnDeleteReply(CAPPParamItem* reply) override;
    // The order's row arrives with its goods lines inside; they go to the goods list.
    void ShowRowInForm(CControlItem* form, CAPPParamItem* row) override;

    // The form: the title, the header from the row's fields, the line buttons, the goods list and
    // the bottom bar.
    void BuildForm();
    // The bottom bar: 添加, 修改 and 保存 for a user who may write orders, the notes, the stock
    // move for a user who may move stock, and 退出.
    void AddButtonBar();

    // ---- goods lines ----
    virtual void CopyGoodsLine() = 0;
    // The selected line: a line not yet stored is taken out at once, a stored one deleted by
    // the service after the question.
    void DeleteGoodsLine();
    // Rows whose record is missing or whose id reads as 0.
    [[nodiscard]] int CountUnsavedLines() const;
    // The blank line kept for entry after an unsaved line was deleted.
    virtual void EnsureBlankLine() = 0;
    // A committed cell edit of the goods list, by its column.
    virtual void OnGoodsCellChanged(int rowId, int column) = 0;
    // The order's totals from the goods lines' subtotals.
    virtual void ApplyListTotals() = 0;
    // The line's cell of that column, or its record when the grid shows no such column.
    static void SetLineValue(CMyListCtrl& grid, int rowId, const char* name, const CString& value);
    // The text reads as a quantity of zero.
    [[nodiscard]] static bool IsZeroQuantity(const CString& text);
    // The line's quantity in its packages and pieces, as its descr cell shows it (GBK); empty
    // when the quantity does not read or says nothing more.
    [[nodiscard]] CString QuantityDescription(CMyListCtrl& grid, int rowId, const CRZTable& line) const;
    // ---- end of goods lines ----

    [[nodiscard]] CControlItem* GoodsList() const;
    [[nodiscard]] CMyListCtrl* GoodsGrid() const;
    [[nodiscard]] CString EffectiveState() const;
    [[nodiscard]] PssOrderEditorSituation Situation() const;
    [[nodiscard]] const PssOrderEditorVariant& Variant() const { return m_variant; }

  protected:
    // A command whose button the user's rights leave out (添加, 修改 and 保存 without the right to
    // create or change orders, the stock move without its right) is refused however it comes.
    [[nodiscard]] bool RefusedForWantOfRight(int id) const;
    void PrintOrder(const char* printType);
    // The stock move's time, asked as "请输入" + prompt with date and time; empty when cancelled.
    std::string AskMoveTime(const char* prompt);
    // The current local time as "YYYY-MM-DD hh:mm:ss".
    [[nodiscard]] static CString NowText();
    // The notes' heading: the department's title (GBK); empty without a session.
    [[nodiscard]] static CString NoteHeading();
    // Who makes the order or prints its note, as record values are (UTF-8): the employee's name
    // as the service gave it, else the typed login; empty without a session.
    [[nodiscard]] static CString OperatorName();
    // A hidden id field of the order form; null (and nothing kept) when the form refuses it.
    static CControlItem* AddHiddenField(CControlItem& form, const char* name);

  private:
    void ApplyNewOrderDefaults();
    // The parts of the form, top to bottom; the form itself with its hidden ids, added first so
    // that the fields get their control ids as they join it.
    CControlItem* AddOrderForm(int formWidth, int formHeight);
    void AddOrderTitle(int formWidth);
    // The header's fields on the grid of five cells cellWidth wide.
    void PlaceOrderHeader(CControlItem& form, int cellWidth);
    void AddLineButtons();
    void AddGoodsList(CControlItem& form, int formWidth, int formHeight);

    const PssOrderEditorVariant& m_variant;
};

// The seam's creator: new-order mode, or a stored order by its id.
template <class Editor> std::unique_ptr<CMyDialog> MakePssOrderEditor(const DialogOpenArgs& args)
{
    auto editor = MakeWithOpenArgs<Editor>(args);
    if (!args.newRecord && args.HasField("id"))
        editor->SetRecordId(args.GetField("id").str().c_str());
    if (args.width > 0 && args.height > 0)
        editor->SetDialogSize(args.width, args.height);
    return editor;
}
