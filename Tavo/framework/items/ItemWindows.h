#pragma once
// The window half of the control items: the windows, fonts and grids made for an item tree and
// the operations on them. The items themselves (Tavo/schema) hold data only; these helpers take
// the item as their first argument.

#include "Tavo/controls/ItemWindow.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

class CAPPParamItem;
class CControlItem;
class CMyComboBox;
class CMyDialog;
class CMyListCtrl;
class CRZTable;
class CRZTableContainer;
class CWnd;
struct ColumnGroup;

// The item context of the form framework: items release the windows made for them when they
// are deleted, and values are shown in and read from live windows (a radio group through the
// buttons of its choices). The core's context adds the session and the store to it.
class CItemWindowsContext : public CControlItemContext
{
  public:
    void CreateControls(CControlItem& item, CMyDialog& owner, int mode) override;
    void SetupListColumns(CControlItem& list, double scale) override;
    void ReleaseControls(CControlItem& item) override;
    void ShowInWindow(CControlItem& item, const CString& text) override;
    const CControlItem* FindCheckedChoice(const CControlItem& radio) override;
    BOOL HasWindowHandle(const CControlItem& item) override;
    CString ReadValue(const CControlItem& item) override;
    CString ReadShownText(const CControlItem& item) override;
    CString ReadWindowTextUtf8(const CControlItem& item) override;
    CString ReadComboCode(const CControlItem& item) override;
    CString ReadWindowTextGbk(const CControlItem& item) override;
    BOOL ReadCheckState(const CControlItem& item) override;
    CString ReadComboValue(const CControlItem& item) override;
    CString ReadDateText(const CControlItem& item) override;
    BOOL ReadDateFields(const CControlItem& item, int fields[6]) override;
    BOOL CollectListRows(const CControlItem& list, CAPPParamItem* node, BOOL filled) override;

  private:
    // A write into the window of an item the user entered is left out while a reply is
    // handled (ItemEntries.h).
    void WriteWindow(CControlItem& item, const CString& text);
    static void ShowInCombo(const CControlItem& item, CMyComboBox& box, const CString& text);
};

// Connects the item model to the windows of the form framework: dialogs make item windows
// through it and the framework's item context is installed. Called once at start-up, before the
// first dialog is built; returns the context installed before, for a run that puts it back.
CControlItemContext* InstallItemWindows();

// One "item" node per visible row of a list item's grid into node, in the filled-fields form
// (row key and every cell) or the full form (the row's record and its cells, empty rows left
// out); FALSE when the item has no live grid.
BOOL CollectGridRows(const CControlItem& list, CAPPParamItem* node, BOOL filled);

// A "title_bar" item for a builder to place: transparent, grey line, caption rectangle at
// (x, y) of the given size. The caller owns it.
CControlItem* MakeTitleBar(const char* itemName, const char* caption, int x, int y, int width, int height);
// The picture box of a "pic_url" item on the owner's window, with the caption font, loading
// the item's address when it has one.
CWnd* CreatePicUrlWindow(CControlItem& item, CWnd* ownerWnd);

namespace item_windows
{

// Makes the windows of the item: mode 0 this item, mode 1 only items with a tab order,
// mode 2 only items without; items passed over hand the mode on to their children.
int CreateControls(CControlItem& item, CWnd* parentWnd, int mode);
// Makes the caption (caption TRUE) or value font from the font members.
void CreateItemFont(CControlItem& item, CWnd* wnd, BOOL caption);
// One standard radio button per child.
void CreateRadioButtons(CControlItem& item, CWnd* parentWnd);
// The check box of a "checkbox" item, checked from the value.
void CreateCheckBox(CControlItem& item, CWnd* parentWnd);
// The font a check box's caption is drawn in: the item's own caption font (made here for the
// parent's screen), else the dialog's label font.
HFONT CheckBoxFont(CControlItem& item, CWnd* parentWnd);
// The text box of an "edit" or "edit_r" item, and the button attached to it.
void CreateEdit(CControlItem& item, CWnd* parentWnd);
// The region picker of a "region" item.
void CreateRegion(CControlItem& item, CWnd* parentWnd);
// The label window of a "static" item (control id 0xFFFF); null when creation fails.
CWnd* CreateStatic(CControlItem& item, CWnd* parentWnd);
// The drop-down box of a "combo", "unit" or "operator" item, with its entries and value.
void CreateCombo(CControlItem& item, CWnd* parentWnd);
// The field of a "date", "datemin", "datetime" or "time" item, set from the value.
void CreateDateTime(CControlItem& item, CWnd* parentWnd);
// The owner-drawn push button of a "push_button" item.
void CreatePushButton(CControlItem& item, CWnd* parentWnd);
// The code of the selected entry of a combo with a window; empty otherwise.
CString GetComboCode(const CControlItem& item);
// Drops every entry of a combo with a window.
void ClearCombo(CControlItem& item);
// The cells of one grid row of a "list" with a window, one per column with a definition
// item, in column order, into the target node.
void CollectListRow(const CControlItem& list, int rowId, CAPPParamItem* target);
// The records of the visible rows whose first cell is checked, in display order, lent to
// a container that borrows its records (nothing is added to one that would own them).
void CollectCheckedRecords(const CControlItem& list, CRZTableContainer& records);
// Sets the target's child named after the column item to the cell's value and type.
void CellToParam(CMyListCtrl& grid, int rowId, int column, CAPPParamItem* target,
                 const CControlItem& columnItem);
void Enable(CControlItem& item, BOOL enable);
// Enable for the item alone: its children are left as they are.
void EnableOwn(CControlItem& item, BOOL enable);
// Whether the item's own window takes typing or choosing now: an edit that is not read-only, a
// grid whose cells edit, an open combo, an enabled date, button or check box.
[[nodiscard]] BOOL TakesInput(const CControlItem& item);
void EnableItem(CControlItem& item, const CString& itemName, BOOL enable);
// Destroys the windows, fonts and picture of the subtree; the items stay.
void DestroyControls(CControlItem& item);

// ---- Lists, buttons, pictures and record values ----
// The grid of a "list" item with its options, fonts, row height and columns.
CWnd* CreateListWindow(CControlItem& list, CWnd* parentWnd);
// The columns of the grid from the children: sequence column, groups, editors, filter
// items and totals; every width times the scale.
void SetupListColumns(CControlItem& list, double scale);
// One column for the column item at the position; -1 when the grid refuses it.
int AddListColumn(CControlItem& list, CMyListCtrl* grid, CControlItem* columnItem, int position, double scale,
                  ColumnGroup* group);
// A row filled from the record (not attached to it); its id, or 0 when no row was made.
int InsertListRow(CControlItem& list, const CRZTable* record, int position);
// InsertListRow's filling of a row already put at the position: its key, its cells and its
// number under 序号.
void ShowRecordInNewRow(CControlItem& list, int rowId, const CRZTable& record, int position);
// The cells of a row from the record: every column, or only the fields the record has.
void FillRowCells(const CControlItem& list, CMyListCtrl* grid, int rowId, const CRZTable* record, BOOL all);
// One cell from the record's field named after the column item, in its shown form.
void FillListCell(const CControlItem& list, CMyListCtrl* grid, int rowId, int column, const CRZTable* record,
                  const CControlItem* columnItem);
// A new row made of the column items' values, attached to it; null when no row was made.
CRZTable* CollectRowRecord(CControlItem& list);
// Every column as wide as its item's caption rectangle.
void ApplyColumnWidths(CControlItem& list);
// Fits the columns other than "seq" into the width, keeping their proportions.
void ScaleColumnsToWidth(CControlItem& list, int width);
// The owner-drawn button of a "button" item.
void CreateButton(CControlItem& item, CWnd* parentWnd);
// The text box with a button of an "edit_button" item.
void CreateEditButton(CControlItem& item, CWnd* parentWnd);
// The web picture box of a "pic_url" item; null when creation fails.
CWnd* CreatePicWindow(CControlItem& item, CWnd* parentWnd);
// Loads a JPEG file as the item's picture; no picture for a missing or broken file.
void LoadPictureFile(CControlItem& item, const CString& path);
// The record of the selected combo entry or grid row (owned by the control), or null.
CRZTable* GetSelectedRecord(const CControlItem& item);
// Each child takes the record's field of its name; containers, tables and groups are
// filled from the same record.
void SetValuesFromRecord(CControlItem& item, const CRZTable* record);
// Refills a combo's entries from its lookup source, keeping the current choice.
void FillComboFromLookup(CControlItem& item);

// ---- forms: visibility and captions ----
// The face of an item that names none.
[[nodiscard]] const char* GetDefaultFontFace();
// Shows or hides the item's window and records the flag; its caption, when the owner paints
// it, is shown or hidden with it (repainted 2 pixels wider on each side).
void Show(CControlItem& item, BOOL visible);
// Repaints the caption the owner paints for the item.
void InvalidateFrame(CControlItem& item);

// ---- Combo sources ----
// The box of a "combo" item whose window is alive; null for anything else.
CMyComboBox* LiveComboOf(CControlItem* item);
// Refills the combo from the "items" child of rows: one entry per row whose field (else "name")
// is not blank, as GBK without surrounding blanks. With a container, the container is emptied
// first and each entry gets its row as a record that the container owns.
void LoadComboRows(const CAPPParamItem* rows, CMyComboBox& box, const char* fieldName,
                   CRZTableContainer* container);
// LoadComboRows with the rows of a local table the registry knows; nothing for any other name.
void FillComboFromLocalTable(CMyComboBox& box, const char* tableName, const char* fieldName,
                             CRZTableContainer* container);
// Appends one entry per session warehouse (its name, its id, the session's row as data).
void FillWarehouseCombo(CControlItem& item);
// "40GP", "20GP" and "40HQ", each its own code.
void FillContainerSizeCombo(CControlItem& item);
// The names of the local cities (level-2 regions with a city code) in pinyin order.
void FillCityCombo(CControlItem& item);
// Takes the delete mark out of a combo and lays its window out again.
void HideDeleteMark(CControlItem& item);
// ---- end of combo sources ----

} // namespace item_windows
