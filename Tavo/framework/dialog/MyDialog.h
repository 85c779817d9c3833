#pragma once
// CMyDialog: the base of every dialog. It builds its content from control items, sends its
// requests by tag and takes their replies on the UI thread, and routes commands, notifications
// and keys to hooks that derived dialogs override.

#include "Tavo/controls/ItemOwner.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/framework/dialog/ApiSlots.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/ReplyStatus.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/gdi/GdiBrush.h"
#include "platform/gdi/GdiFont.h"
#include "platform/windows/Dialog.h"
#include "src/params/ParamItem.h"
#include "src/system/Lock.h"

#include <deque>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CControlItem;
class CBitmap;
class CMenu;
class CMyButton;
class CMyComboBox;
class CImageList;
class CMyListCtrl;
class CRZTable;
class CRZTableContainer;
struct APPRequestIdentity;
struct UITableDef;

// Kinds of request, given back with the reply (the command of APPRequestIdentity).
inline constexpr int kRequestQuery = 1;
inline constexpr int kRequestSave = 2;
inline constexpr int kRequestUserUITables = 3;
inline constexpr int kRequestLayoutSave = 5;
inline constexpr int kRequestDelete = 7;
inline constexpr int kRequestHistory = 8;
inline constexpr int kRequestLookup = 9;
inline constexpr int kRequestUserUITableVersion = 10;
inline constexpr int kRequestUITableVersion = 11;
inline constexpr int kRequestUITables = 12;

// Request flags ("mflag").
inline constexpr int kFlagQuiet = 0x1;
inline constexpr int kFlagWarningBox = 0x4;

class CMyDialog : public CDialog, public CItemOwner
{
  public:
    static constexpr int kApiPathCount = kApiSlotCount;

    CMyDialog(UINT nIDTemplate, CWnd* pParentWnd);
    ~CMyDialog() override;

    // ---- MFC overrides ----
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    // ---- hooks: records and sizes ----
    virtual void UpdateDirtyFlags() {}
    virtual int IsRecordDirty() { return m_dirty; }
    virtual int CollectForSave(CAPPParamItem* /*request*/) { return 0; }
    virtual void LoadParentRecord() {}
    virtual void QueryForParentRecord() {}
    virtual void SetParentRecord(const CRZTable& record) { m_record.MergeFrom(record); }
    virtual CRZTableContainer* GetMainTableContainer();
    virtual void SetDialogSize(int width, int height);
    virtual int GetInitialWidth() { return m_initialWidth; }
    virtual int GetInitialHeight() { return m_initialHeight; }
    virtual int GetPageSize() { return m_pageSize; }
    virtual void SetPageSize(int rows) { m_pageSize = rows; }

    // ---- hooks: requests and replies ----
    // On an API worker: queues the reply (the dialog owns it now) and posts code 69.
    virtual BOOL PostReply(CAPPParamItem* reply);
    virtual int PostRequest(int seq, const char* api, const char* tag, int flags, CAPPParamItem* params,
                            int offset, int rows);
    // The identity of a request of this dialog, as ApiQuery and ApiPost take it.
    [[nodiscard]] APPRequestIdentity RequestIdentity(UINT cmd, UINT seq, const char* api, const char* tag,
                                                     int flags) const;
    virtual int SendQuery(const char* api, const char* tag, CAPPParamItem* params, int offset, int rows,
                          int flags);
    // The item of that tag shows the answer to the query sent last: a 查询 pressed while an
    // earlier one is out goes, and the earlier answer, however late, is dropped. The main list
    // is always so.
    void SupersedeOlderQueries(const char* tag);
    // The main list's query is out: the page says so over the list until its answer fills it.
    void ShowListWaiting();
    void EndListWaiting();
    virtual int PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags);
    virtual int PostDelete(const char* api, const char* tag, CAPPParamItem* params);
    virtual void RequeryPage(int seq, const char* tag, int offset, int rows);
    // Dispatches a reply by its "cmd"; returns 1. Does not take the tree.
    virtual int OnReply(CAPPParamItem* reply);
    // The reply handlers of the command codes; the list, save, delete, lookup, history and
    // layout logic of the derived bases lives in their overrides.
    virtual void OnQueryReply(CAPPParamItem* reply);
    virtual void OnSaveReply(CAPPParamItem* reply);
    virtual void OnDeleteReply(CAPPParamItem* reply);
    // A history lookup's rows into the item its tag names; a failed one is reported.
    virtual void OnHistoryReply(CAPPParamItem* reply);
    // A lookup's rows go into the item named by its tag; a failed one changes nothing.
    virtual void OnLookupReply(CAPPParamItem* reply);
    virtual void OnLookupData(CAPPParamItem* reply);
    // Command 9, quiet and not remembered; the session's department when params has none.
    void SendLookupQuery(const char* api, const char* tag, CAPPParamItem* params, int offset, int rows);
    void QueryProjectUsers(const char* tag);
    void QueryProjectUsersOf(const CString& projectName, const char* tag);
    void QueryInterfaceTypes(const char* tag);
    // The customers whose names hold the combo's text, under the combo's name; not remembered.
    void QueryCustomerTypeAhead(CControlItem* combo);
    // ---- lookups of forms: a quiet first page for the item the tag names ----
    // Department rules: the record's "department_id" as it is, the session's, or the record's
    // when it is a positive id and else the session's.
    void QueryAccountSets(const char* tag);
    void QueryAccountingItems(const char* tag);
    void QueryCarriers(const char* tag);
    void QueryCities(const char* tag, const CString& departmentId, const CString& name);
    void QueryCustomers(const char* tag, const CString& id, const CString& name);
    void QueryDepartments(const char* tag, const CString& state);
    void QueryDepartmentsByType(const char* tag);
    void QueryFeeNames(const char* tag);
    void QueryRegions(const char* tag, const CString& level, const CString& name);
    void QueryOilCards(const char* tag, const CString& cardType, const CString& state);
    void QueryOrderFeeItems(const char* tag);
    void QueryOrderNames(const char* tag);
    void QueryOrderRFees(const CString& orderName, const char* tag);
    void QueryProjects(const char* tag, const CString& customerName);
    void QueryProjectsByName(const CString& projectName, const char* tag);
    void QuerySalesmen();
    void QuerySuppliers(const char* tag);
    void QueryUserAccountSets(const char* tag);
    void QueryVehicleTypes(const char* itemName, BOOL ownTypes);
    void QueryItemClassify(const char* tag);
    // Adds the session's department to the caller's tree.
    void QueryWMSGoodsInventory(CAPPParamItem* params, const char* tag);
    void QueryWarehouses(const char* tag);
    // Sent only with a warehouse id (positive) or name.
    void SearchWMSLocations(const CString& warehouseId, const CString& warehouseName, const CString& code,
                            const char* tag);
    void QueryWMSZones(const CString& warehouseId, const CString& warehouseName, const CString& zone,
                       const char* tag);
    // The item of that name inside the record form; null without either.
    [[nodiscard]] CControlItem* FindFormItem(const char* itemName) const;
    [[nodiscard]] CString RecordOrSessionDepartment() const;
    // Command 5: the saved layout stored locally, then the list's lock button disabled.
    virtual void OnLayoutSavedReply(CAPPParamItem* reply);
    // The layout buttons of a list ("adjust_ui" opens the layout menu, "lock_adjust_ui" saves
    // the columns as shown), only with the right "ui_table_user_mg"; called again, they move.
    void AddLayoutButtons(CControlItem* list, bool show);
    // Puts the layout buttons on a form's top line: 锁定界面 at `lockLeft`, 调整界面 left of it by
    // its own width (wider at a larger font), so that the two never lie over each other.
    void PlaceLayoutButtonsAt(int lockLeft, int top, bool unscaled);
    virtual void ShowLayoutMenu(CControlItem* button);
    virtual void LockLayout(CControlItem* button);
    // Menu 487: 33168 opens the column chooser, 33169 the account picker for the list of the
    // layout button last clicked.
    void OnAdjustLayoutMenu();
    void OnApplyLayoutToUsers();
    void SaveUITableUser(CControlItem* list, bool withWidths);
    void EnableLockLayoutButton(const CString& listName, BOOL enable);
    // Scales the widths of the list's column items so that the grid's columns fill the list's
    // width; the last column takes what the others leave.
    void FitColumnDefsToListWidth(CControlItem* list);
    // The first top-level item of that name bound to that list; null when none.
    [[nodiscard]] CControlItem* FindToolItem(const CString& name, const CString& listName) const;
    // The first descendant with that control id, not looking inside lists; null when none.
    [[nodiscard]] static CControlItem* FindItemByIdOutsideLists(CControlItem* root, int id);
    // The refresh chain of the main list's layouts (commands 11, 12, 10 and 3); a dialog starts
    // it with RequestUITableVersion. Each reply leads to the next step.
    virtual void OnUITableVersionReply(CAPPParamItem* reply);
    virtual void OnUITablesReply(CAPPParamItem* reply);
    virtual void OnUserUITableVersionReply(CAPPParamItem* reply);
    virtual void OnUserUITablesReply(CAPPParamItem* reply);
    void RequestUITableVersion(const CString& uiTableName);
    void RequestAllUITables(const CString& uiTableName);
    void RequestUserUITableVersion(const CString& uiTableName, const CString& listName);
    void RequestAllUserUITables(const CString& uiTableName, const CString& listName);

    // ---- hooks: layout ----
    virtual void OnLayout() {}
    // After the page laid itself and before its rows are kept clear of one another: a list
    // page keeps its query row on the page here.
    virtual void OnQueryRowLaid() {}
    virtual void OnBeforeInitItems() {}
    virtual void RecalcLayout();

    // ---- hooks: commands, notifications and keys ----
    virtual int OnCommandId(int code, int id);
    virtual void OnNotify111(int code, LPARAM lParam);
    virtual void OnFunctionKey(int code, int virtualKey);
    virtual void OnF1(int /*code*/, int /*key*/) {}
    virtual void UpdateButtons();
    virtual void OnCode38(int /*code*/, int /*id*/) { UpdateButtons(); }
    virtual void OnCode39(int /*code*/, int /*id*/) {}
    // Code 63: the tab strip showed this page. Nothing in the base.
    virtual void OnPageShown(int /*code*/, int /*id*/) {}
    virtual void OnItemModified(int code, int id);
    virtual void OnItemChanged(int code, int id);
    // Command 1929: the SMS dialog in its order mode, then one send request for the order and
    // the waybills (or customers) this dialog's table names.
    virtual void SendOrderSMS();
    // Shows in "sms_content" the stored template of the chosen "sms_type" (and "sms_receiver").
    void QuerySmsTemplate();
    virtual void OnItemSetFocus(int /*code*/, int /*id*/) {}
    virtual void OnItemKillFocus(int /*code*/, int /*id*/) {}
    virtual void OnListActivate(int /*code*/, int /*listId*/) {}
    virtual void OnListEditNextRow(int /*code*/, int /*listId*/) {}
    virtual void OnRightClick(int /*code*/, int /*listId*/) {}
    virtual void OnListSelChanged(int /*code*/, int /*listId*/) {}
    virtual void OnListCode50(int /*code*/, int /*listId*/) {}
    virtual void OnButtonUp(int /*code*/, int /*id*/) {}
    // A left click released on the dialog's own face (a greyed control passes its clicks to
    // the dialog), at this screen point.
    virtual void OnClickOnFace(POINT /*screen*/) {}
    virtual void OnAddClicked() {}
    virtual void OnRemoveClicked() {}
    virtual void OnAdd(int /*code*/, int /*id*/) {}
    virtual void OnNew(int /*code*/, int /*id*/) {}
    virtual void OnCopyNew(int /*code*/, int /*id*/) {}
    virtual void OnView(int /*code*/, int /*id*/) {}
    virtual void OnExit(int /*code*/, int /*id*/) {}
    virtual void ConfirmForm(int /*code*/, int /*id*/) {}
    virtual int OnAdjust(int /*code*/, int /*id*/) { return 1; }
    virtual int OnAdjustFee(int /*code*/, int /*id*/) { return 1; }
    virtual void OnCommand1413(int /*code*/, int /*id*/) {}
    virtual void OnCommand1468(int /*code*/, int /*id*/) {}
    virtual void OnCommand1569(int /*code*/, int /*id*/) {}
    virtual void OnCommand1584(int /*code*/, int /*id*/) {}
    // Save (1901, F2), modify (1938, F4), cancel (1905, Esc), close a form (1904, 1936 of
    // items that are not buttons).
    virtual void SaveForm(int code, int id);
    // Where a save made while the session is offline keeps the record; the base keeps none and
    // says so, with the form left open as it was typed.
    virtual void SaveOffline(CAPPParamItem* request, bool insert, const char* api);
    // Says that the action (保存, 删除, 作废 ...) cannot be done while the session is offline:
    // nothing was kept and nothing went out.
    void TellOfflineRefusal(const char* action);
    // Whether this dialog's queries, saves and deletions go to the local store instead of the
    // service: while the session is offline, and for a dialog that edits a local record online.
    [[nodiscard]] virtual bool KeepsRecordsLocally() const;
    virtual void OnModify(int code, int id);
    virtual void CancelForm(int code, int id);
    virtual void CloseForm(int code, int id);
    virtual void OnEditorClosed(WPARAM /*dialogId*/, LPARAM /*confirmed*/) {}
    virtual LRESULT OnUserMessage5(WPARAM /*wParam*/, LPARAM /*lParam*/) { return 0; }
    virtual LRESULT OnUserMessage6(WPARAM /*wParam*/, LPARAM /*lParam*/) { return 0; }
    virtual void OnLocationClicked(WPARAM /*wParam*/, LPARAM /*lParam*/) {}
    virtual void EnableItemById(int id, BOOL enable);
    virtual void ShowItemById(int id, BOOL show);

    // ---- hooks: records in lists ----
    virtual void ApplyRowToList(CControlItem* list, CAPPParamItem* row);
    virtual void ApplyRowsToList(CControlItem* list, CAPPParamItem* items);
    virtual void ApplyReplyRows(CControlItem* list, CAPPParamItem* items);
    virtual void FillListFromTable(CControlItem* list, CRZTableContainer* container, bool refresh);
    virtual void RemoveRecordFromList(CControlItem* list, CRZTable* record);
    virtual void RemoveDeletedRows(CControlItem* list, CAPPParamItem* row);
    virtual void OnShowSelectedOnly() {}
    virtual int CountChecked(CRZTable* record, BOOL checked);

    int AddRecordToList(CRZTable* record, CControlItem* list, int position);
    [[nodiscard]] static int FindRowByValue(CMyListCtrl* grid, const CString& id);
    [[nodiscard]] int CountSelectedWithValue(const CString& fieldName, const CString& fieldValue);
    [[nodiscard]] CMyListCtrl* GetMainListControl() const;
    [[nodiscard]] int GetMainListCheckedCount() const;
    [[nodiscard]] int GetMainListSelectedRow() const;
    [[nodiscard]] CRZTable* GetCurrentRecord(CControlItem* list) const;
    // The current row's place in the list's query: the "seq" its reply gave, else the number
    // the list was filled with; 0 without a current row.
    [[nodiscard]] int GetCurrentRowPlace(CControlItem* list) const;
    [[nodiscard]] CString GetCurrentRowKey() const;
    void RebuildKeptRecords(CMyListCtrl* grid, CRZTableContainer* container);
    void OnSelectAllChanged(CControlItem* box);
    void OnSelectInverseChanged(CControlItem* box);

    // ---- data-change events ----
    // The receiver of the event bus, called on the publisher's thread; the tree stays the
    // publisher's. Hands each changed row to the hooks below by the operation code.
    virtual void OnDataEvent(const CString& eventName, int code, CAPPParamItem* params);
    // Calls OnDataEvent while keeping this object alive, so that the receiver may close it.
    void DeliverDataEvent(const CString& eventName, int code, CAPPParamItem* params);

    // ---- Dialog base: services, the rest of the dispatch, skin and placement ----
    // Hooks with their base behaviour; derived dialogs override what they need.
    virtual void SetRecordId(const char* id);
    // One dialog class serves several server tables: openers name its table before showing it.
    void SetTableName(const CString& name) { m_tableName = name; }
    // The dialog's own print layout for the print type when it has no stored template, turned
    // for landscape when asked; a tree the caller owns, or null.
    virtual CControlItem* BuildPrintLayout(const CString& /*printType*/, int /*landscape*/)
    {
        return nullptr;
    }
    virtual void ScrollContentTo(int /*position*/) {}
    virtual CAPPParamItem* GetPrintTemplate(const char* /*printType*/) { return nullptr; }
    virtual int OnListScrollPastEnd(CMyListCtrl* /*grid*/) { return 1; }
    virtual int OnListScrollPastStart(CMyListCtrl* /*grid*/) { return 1; }
    virtual void BuildListColumns(CControlItem* /*list*/) {}
    // Prints what a preview shows: the paging switch and the copies.
    virtual void PrintViewPage(int /*paging*/, int /*copies*/) {}
    // The editor's print hook for the print dialogs: the record printed with the template of that
    // type (or previewed); non-zero when it printed. Nothing in the base.
    virtual int PrintWithTemplateId(const CString& /*printType*/, const CString& /*templateId*/,
                                    int /*copies*/, int /*startPosition*/, int /*preview*/)
    {
        return 0;
    }
    virtual void CalcFreight() {}
    virtual void OnColumnsBuilt() {}
    virtual void OnImported() {}
    virtual CRZTable* CreateRecordTable() { return nullptr; }
    virtual void SetupEditableColumns(CControlItem* /*list*/) {}
    // The export, invoice and history hooks: their dialogs and writers override them.
    virtual void ShowExportMenu(int code, int id);
    // The main list's loaded rows to an .xls file the user names, then opened.
    virtual void ExportCurrentPage();
    // A server export of the main list (kind as the query's "rz_query_type"), through a chosen
    // export template, arriving as a downloaded file.
    virtual void ExportFromServer(const char* kind);
    virtual void ExportDetailFromServer();
    // The list's grid to a .csv (csv nonzero) or .xls file; opened only when written whole.
    virtual void ExportToCsvOrXls(CControlItem* list, int csv);
    // The form's fields, first list and footer to one .xls sheet.
    virtual void ExportFormWithList(CControlItem* form);
    virtual void ManageExportTemplates(int code, int id);
    // 1809: the invoices of the dialog's customer bill or waybill statement (its own saved
    // record, else the main list's current row), in a modal list; any other table opens nothing.
    virtual void OpenInvoiceDialog(int code, int id);
    virtual int NewInvoiceForDocument(int /*code*/, int /*id*/) { return 0; }
    // Forgets the value the combo shows, after the user confirmed: in the local address book,
    // in the service's history and in the form's combos.
    virtual void ForgetHistoryValue(CControlItem* combo);
    // The reply row whose "id" is the form's id shown in the form; consumes the rows.
    virtual void ApplyReplyToForm(CControlItem* form, CAPPParamItem* items);
    // A double click on a positive "update_count" or "eq_count": the change log of the
    // document, the equipment used by the waybill.
    // Both open their dialogs through the dialog factory.
    virtual void OpenChangeLog(const CString& table, const CString& documentId, const CString& departmentId);
    virtual void OpenEquipmentList(const CString& shippingOrderId);
    // Code 74: ForgetHistoryValue for the item when its text is not empty.
    virtual void OnForgetHistoryKey(int code, int id);
    // Remove a forgotten value from the party's combos of the record form.
    void ClearForgottenConsignorValue(const CString& field, const CString& value);
    void ClearForgottenConsigneeValue(const CString& field, const CString& value);
    // Fills a combo of the record form again; the base empties it (list, records and value),
    // the order-entry base refills it from the page's record containers.
    virtual void RefillComboItem(const char* name);
    // The address-book combos of the record form lose their clear icon.
    void SetupAddressBookCombos();
    // The consignor and consignee combos of the record form open their lists upward.
    void OpenAddressCombosUpward();
    // The pinyin forms of the consignor's and consignee's names and contacts in a saved record.
    void AddAddressPinyin(CAPPParamItem* record);
    // Command 1808: the dialog's window as a bitmap on the clipboard.
    virtual void CopyWindowToClipboard(int code, int id);
    // The grid messages WM_USER+16 to +22.
    virtual void OnListRowChanged(WPARAM listId, LPARAM lParam);
    virtual void OnListCellChanged(WPARAM listId, LPARAM lParam) { OnListRowChanged(listId, lParam); }
    // The grid's cell editor left the cell it changed (WM_GRID_EDIT_COMMITTED).
    virtual void OnListCellCommitted(WPARAM /*listId*/, LPARAM /*lParam*/) {}
    virtual void OnUserMessage18(WPARAM id, LPARAM value);
    virtual void OnListCellClicked(WPARAM listId, LPARAM lParam);
    virtual void OpenRow(WPARAM cell, LPARAM listId);
    virtual void OnListCheckAll(WPARAM listId, LPARAM lParam);
    // Painting and placement of the caption-less window.
    virtual void OnPaintDialog(CDC* dc);
    virtual void DrawCaption(CDC* dc);
    virtual void DrawBorder(CDC* dc);
    virtual void MaximizeWindow();
    virtual void RestoreWindow();

    // Editors opened for the record at hand through the dialog factory; nothing opens when the
    // record, row or table does not fit. The damage entry gets its seven values as the fields
    // "order_type", "order_id", "order_number", "dispatch_time", "carrier_name", "carrier_phone"
    // and "shipping_order_id".
    virtual void RegisterDamage(int code, int id);
    void OpenRateEditor(int mode);
    // The commands of the dialog services (editors, layouts, lookups); -1 when the id is not one.
    int OnServiceCommand(int code, int id);
    void UploadRowPhotos();
    // The invoice editor: mode 1 issues an invoice for the document at hand, any other mode
    // opens the selected invoice row.
    void OpenInvoiceDlg(int mode);
    // The cargo-damage list of the document at hand or of the selected row.
    void OpenDamageList();
    // Takes the main list's new rows that have no text in any edit or combo cell out of the
    // grid and out of the list's records; stored rows stay.
    void RemoveBlankRows();
    // Hides the caption buttons that have windows.
    void HideCaptionButtons();
    // The first pop-up of the menu resource, tracked at (x, y) with the right button.
    void ShowMenuAt(int x, int y, int menuId);
    // Sets the target to the sum, with 2 decimals, of the record form's items named like its
    // children; left as it was when the sum does not fit in 64 bits.
    void SumItemsInto(CControlItem* target);
    // Gives the button of the item with that control id the fixed grey colours.
    void SetButtonGreyScheme(int id);
    // Takes the list's selected row out of the grid and out of the list's records.
    void RemoveSelectedListRow(CControlItem* list);

    // Services of the base.
    // The record form (the item named m_tableName) enabled in an edit mode, else disabled.
    void EnableRecordForm(BOOL enable);
    void EnableItemByName(const char* itemName, BOOL enable);
    BOOL CopyRectToClipboard(int x, int y, int width, int height);
    [[nodiscard]] static UINT GetTextFormat(const CControlItem* item);
    void MeasureItemCaption(CControlItem* item, CSize& size);
    [[nodiscard]] CString GetCellText(const char* columnName, CRZTable* record, int rowId,
                                      CMyListCtrl* grid) const;
    void RemoveAllItems();
    // The state field's value in the main list's selected row, while m_useStateField is on.
    [[nodiscard]] CString GetCurrentRowField() const;
    CControlItem* AddTableItem(CControlItem* parent, const UITableDef* table, const char* columnName);
    int AddProjectCombo(CControlItem* container, int x, int y, int h);
    int AddDateRange(CControlItem* container, const char* caption, int captionWidth, int valueWidth, int x,
                     int y, int h, bool displayOnly);
    // The framework's tidying of a popup menu after commands were removed from it.
    static void CollapseMenuSeparators(CMenu* menu);
    // Sets the caption style's colours, then makes the caption buttons the flags name.
    void CreateCaptionButtons();
    // The focus, radio and radio-focus brushes made again from their colours.
    void RecreateBrushes();
    void RedrawCaption();
    void SetCaptionText(const char* text);
    [[nodiscard]] CString GetCaptionText() const { return m_captionText; }
    void PaintBackground(CDC* dc, int mode);
    void LoadWindowRect();
    void SaveWindowRect();
    void RegisterDialog();
    [[nodiscard]] static CMyDialog* FindDialogByName(const char* name);

    CString m_profileSection;
    CString m_captionText;
    CString m_attachmentType;
    COLORREF m_captionColor = kPaletteSteelBlueCaptionBand;
    COLORREF m_captionTextColor = kPaletteGrey250CaptionText;
    int m_captionFontSize = 16;
    COLORREF m_focusStaticTextColor = kPaletteDialogFocusStaticText;
    COLORREF m_frameColor = kPaletteGrey204Frame;
    int m_frameWidth = 1;
    int m_hasFrame = 0;
    int m_showStateStamp = 0;
    int m_maximized = 0;
    int m_wasMaximized = 0;
    CRect m_normalRect{0, 0, 0, 0};
    int m_minWindowWidth = 0;
    int m_minWindowHeight = 0;
    int m_checkLimit = 200;
    // The on/off option of m_stateField for GetCurrentRowField.
    int m_useStateField = 0;
    // Lock options of the detail base: a verified or closed record stays editable.
    int m_ignoreVerified = 0;
    int m_ignoreClosed = 0;
    // Which caption buttons CreateCaptionButtons makes: 0x1 close, 0x2 minimise, 0x4 maximise.
    UINT m_captionButtonFlags = 0;
    // The colour set and button pictures of the caption, 1 to 4; any other makes no buttons.
    int m_captionStyle = 0;
    std::unique_ptr<CMyButton> m_closeButton;
    std::unique_ptr<CMyButton> m_maximizeButton;
    std::unique_ptr<CMyButton> m_minimizeButton;
    std::unique_ptr<CMyButton> m_restoreButton;
    std::unique_ptr<CBitmap> m_backgroundBitmap;
    CBrush m_focusBrush;
    CBrush m_radioBrush;
    CBrush m_radioFocusBrush;
    CBrush m_backgroundBrush;

  protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    LRESULT OnNcHitTest(CPoint point);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    void OnLButtonUp(UINT nFlags, CPoint point);
    LRESULT OnGridRowChangedMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnGridCellChangedMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnGridEditCommittedMessage(WPARAM wParam, LPARAM lParam);
    // A new line the user was typing, which a reply's refill took away, is in the list again:
    // its record joins the list's records.
    LRESULT OnGridLineKeptMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage18(WPARAM wParam, LPARAM lParam);
    LRESULT OnGridCellClickedMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnGridCheckAllMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnOpenRowMessage(WPARAM wParam, LPARAM lParam);

    // Commands and notifications beyond the core table; -1 and false when not theirs.
    int OnBaseCommand(int code, int id);
    bool OnBaseNotification(int code, LPARAM lParam);
    // A button item's own command by its alias or name; false when it has none.
    bool OnItemButtonCommand(CControlItem* item);
    void ClearQueryBar();
    // Command 1421: the policy file of the form's policy number and product code.
    void RequestPolicyFile();
    // Command 1417: the policy of the document, or a new one for it (PolicyOpening.h).
    void OpenPolicyBill();
    // Code 71: the current record published as updated, so other pages refresh it.
    void PublishCurrentRecord();
    // F8: checks or unchecks the main list's selected row, with the grid's notification.
    void ToggleSelectedRowCheck();
    void OnGridColumnsChanged(int listId);
    void ShowClockWarning();
    void FillQueryBarWarehouses();
    void SubscribeToDayChange();
    // The grid row whose check was just taken back over the check limit.
    int m_uncountedRow = 0;
    void CreateSharedToolTip();

  public:
    // ---- end of services, skin and placement ----

    // ---- registry and lifetime ----
    void UnregisterDialog();
    // Deletes containers, items, remembered requests and item rows; safe to run twice.
    void FreeOwnedObjects();
    // Drains the reply list: each reply is handled by OnReply outside the lock, then deleted.
    void DrainReplies();
    // Modeless dialogs that own themselves: deleted when their window is gone, but only
    // after the outermost handler of the dialog that is still running has returned.
    void SetAutoDelete(bool autoDelete) { m_autoDelete = autoDelete; }
    // ---- list pages: editors a page owns ----
    // Deletes the dialog now, or once its outermost running handler (a modal box it shows
    // included) has returned; its window goes first.
    void DeleteWhenIdle();
    // An editor opened from a list row: the list's last query and the row's "seq", through
    // which it moves to the previous and next rows.
    CAPPParamItem m_browseParams;
    int m_browsePosition = 0;
    // The "params" of the request last sent for the tag, copied under the request lock; false
    // when there is none.
    bool CopyRememberedParams(const char* tag, CAPPParamItem* out);
    // Where a changed row is refreshed: the item named by the table (an editor's own list),
    // unless it is marked as kept only for the moment (alias "temp"), else the main list.
    [[nodiscard]] CControlItem* FindRefreshTarget() const;
    // Takes the row of that id (compared as a number) out of the list's grid and records.
    bool RemoveListRowById(CControlItem* list, const CString& id);
    // The record shown in the form ("id" of the table-named item) invalidated after a question.
    virtual void InvalidateFormRecord(int code, int id);
    // The export drop-down of the export button, prepared for this dialog; false when absent.
    bool BuildExportMenu(CMenu& menu);
    [[nodiscard]] virtual UINT ExportMenuId() const;
    // Template managers, imports and the option-list and remembered-values dialogs.
    virtual void ManageImportTemplates(int code, int id);
    virtual void ImportFromExcel(int code, int id);
    virtual void ImportContractItems(int code, int id);
    virtual void OpenTableDialog(int code, int id);
    virtual void ManageInputMemory(int code, int id);
    // The template choice, the workbook and the importer; command 33207 replaces equal numbers,
    // contract items go to the update path.
    // contractId, when set, ties the imported rows to that contract.
    void RunImport(int command, bool contractItems, const CString& contractId = CString());
    // Command 1346: the files the user picks uploaded for the current record, when the dialog
    // has an attachment kind.
    virtual void UploadPhotos(int code, int id);
    // Pictures or PDF files chosen by the user, each uploaded for the dialog's record (else the
    // main list's current row) to the upload address; nothing without a positive id or address.
    void PickAttachmentFile(const CString& kind);
    // Command 1998: the current record printed with a template of the dialog's print type.
    virtual void PrintCurrentRecord(int code, int id);
    // Command 1608: the remarks of the type maintained; the special-request combo refilled.
    void OpenRemarkManager(const char* remarkType);
    // Commands 1576 and 33084: the remarks of the dialog's table kept (waybills, dispatches and T
    // orders have remarks; other tables nothing).
    void OpenRemarkMaintenance();
    // The form's "id" (of the table-named item); empty when absent.
    [[nodiscard]] CString GetFormId() const;
    // The record's "department_id" (the form keeps its own).
    void SetDepartmentId(const CString& departmentId);
    [[nodiscard]] CString GetRecordValue(const char* fieldName) const;
    // The fee lines of a WMS order: mode 1 a new line of the order (the record given, else the
    // main list's current row), any other mode the line of that order id.
    void OpenWmsOrderCharge(int mode, const CRZTable* order);
    void OpenWmsOrderExpenseItem(int mode, const CRZTable* order);
    // One row's freeze (hold) or release item; nothing when the row is not in the state or has
    // no positive id.
    void AddHoldItem(const CRZTable& record, CAPPParamItem* items, bool hold) const;
    // One row of read-only fields with the closing data of the fee, appended to the parent.
    void AddClosingInfoItems(CControlItem* parent, const char* fee, const char* caption, int x, int y,
                             int amountWidth, int labelWidth, int flagWidth, int slotWidth, int remarkWidth,
                             int rowHeight);
    // The query bar's "dest_station_id" combo, made once and placed; null when the session has
    // one department or there is no query bar.
    CControlItem* AddDestStationCombo(int x, int y, int captionWidth, int valueWidth, int height);
    // The given size or a measured one, whichever is larger.
    [[nodiscard]] static int PadTextWidth(int width);
    [[nodiscard]] int FitButtonWidth(int width);
    // The widths of a query bar's date box and caption: at least the given ones, and enough for
    // a whole date and a caption of six characters in the fonts the bar draws with.
    [[nodiscard]] int FitDateWidth(int width);
    [[nodiscard]] int FitLabelWidth(int width);
    // The text's size in the query bar's caption or value font, four pixels wider than the text.
    [[nodiscard]] CSize MeasureQueryBarText(const char* text, bool caption);
    // The width of a combo box of the query bar that shows text whole, in the bar's value font
    // (the font its boxes draw in), beside the box's arrow and margins.
    [[nodiscard]] int QueryComboWidth(const char* text);
    // At least width, and enough for a combo of the query bar to show "全部" and each name of one
    // of the session's lists (its departments, its warehouses) whole.
    [[nodiscard]] int FitSessionListComboWidth(int width, const CAPPParamItem* list);
    // The width a query-bar box of the service's records needs for its longest entry, once they
    // came (QueryComboWidth of it); 0 before, and for any other box.
    [[nodiscard]] int QueryRecordsWidth(const CString& name);
    // Widens each box of the service's records on the laid query bar's lines, down to the query
    // buttons' line (barHeight from buttonsTop), to its longest entry, as far as its line leaves
    // room before `right` (where the row's fitting ends the row) or a button further along (the
    // buttons' line after them, buttonsWidth from buttonsX), and moves what follows it on its
    // line, the Excel buttons at the line's end too where it needs their room; how far the query
    // buttons are to move.
    int GrowRecordBoxes(int buttonsX, int buttonsTop, int barHeight, int buttonsWidth, int right);
    [[nodiscard]] int FitTextHeight(int height);
    // The room of the layout: the requested size, else the client size, less the margins.
    [[nodiscard]] int GetContentHeight();
    [[nodiscard]] int GetContentWidth();
    // One row's item of a whole-document close (with the remark) or reopen; null when the
    // row is already in that state.
    CAPPParamItem* AddCloseItem(CAPPParamItem* items, const CRZTable& record, bool reopen,
                                const CString& remark) const;
    // One row's item of a verify or unverify; null when the row does not take it.
    static CAPPParamItem* AddVerifyItem(CAPPParamItem* items, const CRZTable& record, bool unverify);
    [[nodiscard]] static bool IsReconciled(const CRZTable& record);
    // The query bar's closed, reconciled and verified filters: "2" (all) and two states.
    static void FillClosedFilterCombo(CControlItem* combo);
    static void FillReconciledFilterCombo(CControlItem* combo);
    static void FillVerifiedFilterCombo(CControlItem* combo);
    // Import-template kind and column layout of the page's Excel import.
    CString m_importKind;
    CString m_importUITable;
    // The table of the bill-printing path.
    CString m_printSourceTable;
    // The page lists a distribution centre's documents; its editors open in that mode.
    int m_dcMode = 0;
    // The waybill information of that id (when not a positive id: the current row's waybill),
    // modal; nothing without a waybill.
    void ShowShippingOrderInfo(const CString& id);
    // The vehicle-advance strip of a form or query bar from (x, y): the advance buttons (1653,
    // 1652) and the read-only cash and fuel-card advances; the x where the bar goes on.
    int AddVehicleAdvanceBar(CControlItem* parent, int x, int y, int height);
    // ---- end of list pages ----
    [[nodiscard]] UINT GetDialogId() const { return m_dialogId; }
    // The user text of a reply or HTTP status code.
    [[nodiscard]] static CString GetErrorText(int code);
    [[nodiscard]] CRZTableContainer* FindTableContainer(const CString& containerName);
    CRZTableContainer* GetOrAddTableContainer(const CControlItem& item);
    [[nodiscard]] size_t PendingReplyCount();
    [[nodiscard]] const CAPPParamItem* FindRememberedRequest(const char* tag);

    // ---- building forms ----
    void AddItem(CControlItem* item, int noOwner = 0);
    // Gives the fields of an item tree that joined the dialog whole their ids and owner.
    void AdoptChildren(CControlItem* item);
    CControlItem* AddButtonItem(const char* style, const char* caption, int id, int x, int y, int w, int h);
    CControlItem* AddCheckBox(const char* itemName, const char* caption, int x, int y, int w, int h);
    CControlItem* AddSelectAllCheckBox(int x, int y);
    CControlItem* AddGroupItem(const char* itemName, const char* caption, int x, int y, int w, int h,
                               COLORREF color);
    void AddEditButtons(bool big, bool withCopyNew);
    void AddEditExitButtons(bool big, bool withCopyNew);
    void AddButtonRow(bool big);
    void AddOkButton(bool big, bool done);
    void AddOkCancelButtons(bool big);
    void AddOkExitButtons(bool big);
    void AddSaveExitButtons(bool big);
    void AddQueryButtons(int x, int y, int barHeight);
    CControlItem* AddItemFromColumn(CControlItem* parent, const CControlItem* column, int width);
    void CreateItem(CControlItem* item);
    void CreateItemWindows();
    // An item added after the page was made gets its window now (a list through CreateItem, other
    // items their controls); nothing before the page has a window or when the item has one.
    void MakeItemWindow(CControlItem* item);
    [[nodiscard]] CControlItem* FindItem(const CString& itemName) const;
    [[nodiscard]] CControlItem* FindItemById(int id) const;
    [[nodiscard]] CControlItem* FindItemByWindow(const CWnd* wnd) const override;
    [[nodiscard]] CControlItem* FindItemIn(const char* containerName, const char* itemName) const;
    [[nodiscard]] CString GetItemText(const CString& itemName) const;
    void RemoveItem(CControlItem* item);
    [[nodiscard]] const std::vector<CControlItem*>& GetItems() const { return m_items; }

    // ---- fonts and measuring ----
    void InitDialogFonts();
    int MeasureButtonText(const char* style, const char* caption, int& width, int& height,
                          CControlItem* item);
    void MeasureText(const char* text, CSize& size);
    void MeasureTextExact(const char* text, CSize& size);

    // ---- department and warehouse selectors ----
    // Fills a combo item with the session's departments, keeping its current choice.
    void FillDepartmentCombo(CControlItem* combo);
    // Fills a combo item with the session's warehouses and selects the current warehouse.
    void FillWarehouseCombo(CControlItem* combo);
    // Asks the server to make the combo's department the working one, unless it already is.
    void SwitchDepartment(CControlItem* combo);

    // ---- placement ----
    void PlaceItemScaled(double sx, double sy, CControlItem* item);
    [[nodiscard]] CSize FitSizeToScreen(int width, int height);
    // A laid-out page follows its window as it is now; before the window exists it keeps the
    // size it was asked for.
    void TakeClientSizeAsRequested();
    void ApplyItemColors(CControlItem* item);
    void StyleFormItems(CControlItem* form);

    // ---- Popups: busy, notice, warning and question ----
    // Shows the text in the busy popup through code 40; timer 100 closes it after 30 s when a
    // reply is awaited, else after 1 s (a notice).
    void ShowBusyText(const char* text, int awaitingReply);
    void ShowQueryingPopup();
    void ShowSavingPopup();
    void ShowDeletingPopup();
    // Timer 100 alone, with the same two durations.
    void SetBusyTimer(int awaitingReply);
    // Code 40: m_statusText in the busy popup, unless one is showing already.
    void ShowStatusPopup();
    // The modal Yes/No box over this dialog; act only on 1.
    [[nodiscard]] int AskYesNo(const char* text);
    // The modal warning box; -1 at once while one is open.
    int ShowWarning(const char* text);
    // The shared tool tip with the text of an edit or combo that does not fit its box.
    void ShowOverflowTip(CControlItem* item);
    void ShowTipAtItem(CControlItem* item, const char* text);

    // ---- Item changes, saving, deleting and change publication ----
    // EN_CHANGE of an item's control: code 25 at once.
    void OnEditChangeRange(UINT id);
    // The reaction to one changed item, by its name, then by its kind.
    virtual void HandleItemChange(CControlItem* item);
    // Every top-level item unchanged again; both change counters 0.
    virtual void ResetItemStates();
    void EnableAllItems(BOOL enable);
    void EnableRecordItem(const char* itemName, BOOL enable);
    // Greys or enables a command of a context menu.
    static void EnableMenuItem(CMenu* menu, UINT commandId, UINT flags);
    // TRUE when the record may be saved; tells the user what is missing otherwise.
    virtual int CheckRequiredFields();
    // The finished save request, just before it is sent.
    virtual void OnSaveItems(CAPPParamItem* /*request*/) {}
    virtual void OnSaveItemsReply(CAPPParamItem* reply);
    virtual void OnSaveFinished(int /*code*/, const char* /*tag*/, const char* /*api*/) {}
    // Command 1903: the checked rows of the main list, else its selected row, after a question.
    virtual void DeleteRecord(int code, int id);
    virtual void OnDeleteItemsReply(CAPPParamItem* reply);
    virtual void OnDeleteFinished(int /*code*/, const char* /*tag*/) {}
    // Publishes the change a successful request to api made on records of table; the items
    // node stays the caller's.
    virtual void AfterRequest(const char* table, const char* api, CAPPParamItem* items);
    // The data-change event of the table (its name in small letters) with a copy of the items and
    // the dialog's table name.
    void PublishTableEvent(const char* table, int code, const CAPPParamItem* items);
    // A row another dialog changed (codes 2, 4 to 8), invalidated (3) or inserted (1); the
    // list pages re-query or update it, the base does nothing.
    virtual void OnRecordChanged(const CString& eventName, CAPPParamItem* row)
    {
        CMyDialog::RefreshEventRow(eventName, row);
    }
    virtual void OnRecordInvalidated(const CString& eventName, CAPPParamItem* row)
    {
        CMyDialog::RefreshEventRow(eventName, row);
    }
    // Reads the changed row again (one lookup by its positive id) into the refresh target.
    virtual void RefreshEventRow(const CString& eventName, CAPPParamItem* row);
    // One reply row into a form item; for the record form also into m_record.
    virtual void ShowRowInForm(CControlItem* form, CAPPParamItem* row);

    int m_pendingChanges = 0;
    int m_pendingChangesSecondary = 0;
    bool m_deleteInvalidOnly = true;

    // ---- list queries, query bar and paging ----
    // The query button (1978) and Reload: a fresh query of the main list.
    virtual void OnQuery(int code, int id);
    virtual void Reload() { OnQuery(0, 0); }
    // Builds and sends the main list query, or with exportMode set starts a server export.
    virtual void QueryList(int exportMode, int resetList, int flags, const char* queryKind,
                           const char* exportTemplateId);
    // Nonzero when the query bar's date range allows the query.
    virtual int ValidateQuery();
    // Reads the query bar into params; nonzero to go on.
    virtual int CollectQueryParams(CAPPParamItem* params);
    // Hands a successful reply's rows to the item its tag names.
    virtual void OnQueryData(CAPPParamItem* reply);
    virtual void OnQueryReplyDone(CAPPParamItem* /*reply*/) {}
    virtual void OnQueryFinished(int /*code*/, const char* /*tag*/) {}
    virtual void AddQueryType(CAPPParamItem* params);
    virtual void AddExportColumns(CAPPParamItem* request);
    virtual void AddExportParams(CAPPParamItem* /*request*/) {}
    virtual void ShowPageOffset(int /*offset*/) {}
    virtual void SetTotalRows(int total);
    // The main list gained (or lost) rows outside a query: a saved record it did not show, a
    // deleted one; the count of a paged list follows.
    virtual void ChangeTotalRows(int delta);
    // ChangeTotalRows when the list is the main list.
    void CountMainListRows(const CControlItem* list, int delta);
    virtual void SetPageRowCount(int /*rows*/) {}
    // Re-sends the main list query for another page; the page bar calls QueryPageFromBar.
    virtual void QueryPage(int offset, int rows);
    virtual void QueryPageFromBar(int offset, int rows) { QueryPage(offset, rows); }
    virtual void FillItemFromReply(CAPPParamItem* rows, CControlItem* item, int flags, int offset);
    virtual void FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset);
    // A lookup's rows: combos and forms only.
    virtual void FillItemFromLookup(CAPPParamItem* rows, CControlItem* item, int flags);
    // One lookup row over a form: each field fills the form's item of its name by its kind; a
    // waybill's "goods_name" fills the goods list's goods column instead.
    void DistributeLookupRows(CControlItem* form, CAPPParamItem* row, int offset);
    // Rebuilds the combo's entries (and its records) from the rows; flag 2 opens the drop list
    // while the user types in it.
    virtual void FillComboFromRows(CControlItem* combo, CAPPParamItem* rows, int flags);
    // Notes the longest entry of a query-bar box just filled and lays the page out again where
    // the box is too narrow for it, or was widened for a longer one.
    void FitQueryBoxToEntries(const CControlItem& combo, CMyComboBox& box);
    // Whether the item stands on the line of 查询 (the page's query button).
    [[nodiscard]] bool StandsLevelWithQuery(const CControlItem& item);
    // Moves the rows into the holder's store: "goods_rate" collects over replies, every other
    // store is replaced by each first chunk; a numeric id is kept once.
    void FillHolderFromReply(CControlItem* holder, CAPPParamItem* rows, int offset);
    // The rows a holder keeps; null before its first reply.
    [[nodiscard]] CAPPParamItem* FindHolderRows(const CString& holderName) const;
    // The value into the container's item, else into the record.
    void SetItemValue(const char* containerName, const char* itemName, const CString& value);
    // No consignee contact, phone or address typed in the record form.
    [[nodiscard]] bool IsConsigneeBlank() const;
    // 1 when none of the party's four fields (name, contact, phone, address) other than the
    // changed item holds text once trimmed (all four when the item is null), else 0.
    [[nodiscard]] int IsConsigneeBlank(const CControlItem* changed) const;
    [[nodiscard]] int IsConsignorBlank(const CControlItem* changed) const;
    // The same over the eight fields of both parties.
    [[nodiscard]] int IsPartyBlank(const CControlItem* changed) const;
    // The consignee names the server has; the type-ahead asks again while the combo holds fewer.
    int m_consigneeTotal = 0;
    // The tracking reply's events regrouped per leg and written into the item "track_info".
    void ShowTrackInfo(CAPPParamItem* rows);
    // Regroups a tracking reply's rows in place: one "item" per "order_id" and "order_type",
    // in the order of first appearance, holding its events under "track_item".
    void GroupTrackItems(CAPPParamItem* list);
    // Adds the date range of a container to params; 0 when it has none.
    int AddDateConditions(CAPPParamItem* params, const char* containerName);
    void ResetQueryDates(int force);
    void SetListQueryParams(CAPPParamItem* params);
    [[nodiscard]] static int GetReplyOffset(const CAPPParamItem* reply);
    [[nodiscard]] static int GetReplyRows(const CAPPParamItem* reply);

    CString m_stateField;
    CString m_queryType;
    CString m_exportFilePath;
    int m_autoLoadLimit = 4000;
    int m_tableRows = 0;
    CAPPParamItem m_listParams;
    // ---- end of list queries ----

    // The item a tag names: the first top-level item of that name, a list by its list name, or
    // an item inside a top-level item that is neither a list nor a combo; null when none.
    [[nodiscard]] CControlItem* FindItemByTag(const CString& tag) const;

    // ---- address-book memory ----
    [[nodiscard]] static CString ShownText(const CControlItem* combo);
    void ForgetStation(CControlItem* combo, const CString& value);
    void ForgetPartyValue(CControlItem* combo, const CString& value);
    // The local rows of one party id: deleted or blanked in one transaction, values bound.
    void ForgetPartyValueLocally(const std::string& party, const std::string& field, const std::string& id,
                                 const std::string& value);
    void AlignPartyCombos(CControlItem* combo, const std::string& party, const std::string& field,
                          const CString& value);
    void ClearForgottenPartyValue(const std::string& party, const CString& field, const CString& value);
    // Takes an entry out of a combo with its record (from the combo's container, else deleted).
    void RemoveComboEntry(CControlItem* combo, int index);
    // ---- end of address-book memory ----

    // ---- combo sources: address book, stations, remarks, printers and query-bar conditions ----
    // Fills the combo the field names: online by a history query (command 8, 500 rows) to the
    // history path, offline from the local address book for the order type "shipping" only.
    void FillAddressBookCombo(const char* tag, const char* orderType, const char* fieldName,
                              const char* filterKey, const CString& filterValue, int flags);
    void FillDestStationCombo();
    void FillOriginStationCombo();
    void FillViaStationCombo();
    // The "spec_request" combo with the special-request remarks.
    void FillRemarkCombo();
    // Posts the printer settings of the form item named m_printType; nothing without it.
    void SaveSetupPrinter(const CString& printTemplateId);
    // Marks the combo modified when it differs from the record's value of its name.
    void UpdateComboModified(CControlItem* combo);
    // The query bar's "department_id" combo, made once and placed; null when the session has
    // one department, there is no query bar, or all departments are asked for without the right.
    CControlItem* AddDepartmentCombo(int x, int y, int captionWidth, int valueWidth, int height,
                                     BOOL required, BOOL allDepartments);
    // The name lookups of the query bar, restricted to its period and department.
    void QueryConsignorNameCondition();
    void QueryCustomerNameCondition();
    void QueryCarrierNameCondition();
    void QuerySupplierNameCondition();
    void QueryDriverNameCondition();
    void QueryVehicleNumberCondition();
    void QueryClaimantCondition(const char* tag);
    // "department_id": the query bar's department, else the session's.
    void AddDepartmentParam(CAPPParamItem* params);
    // The record form's statement period as "rz_start_date" and "rz_stop_date" (appended);
    // false, with nothing added, when the period is reversed or not dates.
    [[nodiscard]] bool AddStatementDateParams(CAPPParamItem* params);
    // Sends again the name lookups of the query bar that holds the item.
    void ReloadConditionCombos(CControlItem* item);
    // The name of the dialog's print type, and of the form item holding its printer settings.
    CString m_printType;

  private:
    // The pick notice of a combo's own refill: counted when posted, taken when it arrives, so
    // that the reactions of derived forms never fill companion fields from an emptied combo.
    void NoteRefillNotice(CMyComboBox& box);
    [[nodiscard]] bool TakeRefillNotice(int controlId);
    // The item of the control remembers an entry of the user's (Tavo/framework/items/ItemEntries.h).
    void NoteUserChange(int controlId);
    // One name lookup of the query bar: its time type, dates, department and extra parameters.
    void SendConditionLookup(const CString& path, const CString& tag, int rows, const char* extraName,
                             const CString& extraValue, bool replaceExtra);
    // The query bar's name combo of that name; null when absent or not a combo.
    [[nodiscard]] CControlItem* FindConditionCombo(const char* itemName) const;
    void FillStationCombo(const char* fieldName);
    std::map<int, int> m_refillNotices;

  public:
    // ---- end of combo sources ----

    // ---- column layouts of lists ----
    // Gives a list item its columns: the user's cached layout, else the registry's UI table.
    int InitItemWindow(CControlItem* item);
    bool LoadUserColumnsFromCache(CControlItem* list);
    // Replaces the list's columns by those of a layout (a list of layout nodes).
    void BuildColumnsFromLayout(CControlItem* list, CAPPParamItem* layout);
    CControlItem* AddLayoutColumn(const CAPPParamItem* node, const UITableDef* uiTable, CControlItem* parent);
    void AddSequenceColumn(CControlItem* list);
    void AlignListColumns(CControlItem* list);
    void SetChildNameAlign(CControlItem* item);
    // (BuildListColumns, SetupEditableColumns and OnColumnsBuilt stand in the hook table above)
    // Write one server layout with its columns into the local store; the caller holds the
    // transaction. False when nothing (or not all) could be written.
    bool StoreUITableLocally(const CAPPParamItem* uiTable);
    bool StoreUITableUserLocally(const CAPPParamItem* userLayout);
    // Every element through the store in one exclusive transaction, rolled back (and logged)
    // when one fails; true when all were written.
    bool StoreLayoutsLocally(const CAPPParamItem* items, bool (CMyDialog::*store)(const CAPPParamItem*));
    // The user-layout query of the chain: its version (command 10) or the whole layout (3).
    void QueryUserLayout(const CString& uiTableName, const CString& listName, bool all);
    // The main list of the refresh chain; null ends the chain.
    CControlItem* FindRefreshList();
    // True (after the warning) when the reply's code is not "0".
    bool ReportLayoutReplyError(CAPPParamItem* reply, const char* what);
    void SetRowFieldValue(const char* name, const CString& value, CRZTable* record, CMyListCtrl* grid,
                          int rowId, int notify);
    [[nodiscard]] INT64 GetRowFieldMoney(const char* name, const CRZTable* record, int rowId,
                                         CMyListCtrl* grid);
    [[nodiscard]] int GetFeeDecimals() const;
    // A fee text as this dialog shows it: all its decimals with "fee_fill_zero", else trimmed.
    [[nodiscard]] CString PadFeeDecimals(const CString& text) const;
    // A fee text as a fixed-point value with this dialog's fee decimals.
    [[nodiscard]] INT64 ParseFee(const CString& text) const;

    int m_fitColumns = 0;
    // ---- end of column layouts ----

    // ---- row colours and marks by record state ----
    // Colours and marks of a shown row: PaintRowState, then MarkRowCounters.
    virtual void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record);
    virtual void PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record);
    virtual void MarkRowCounters(CMyListCtrl* grid, int rowId, CRZTable* record);
    // Derived display fields of a reply row before it becomes a record.
    virtual void FormatRecord(CAPPParamItem* row);
    static void FormatSex(CAPPParamItem* row);
    // ---- end of row colours ----

    // ---- pinyin forms of names ----
    // Adds (or replaces) field + "_py" and field + "_sx" when the field's name changed
    // against the current record.
    void AddPinyinFields(CAPPParamItem* params, const char* fieldName);
    // ---- end of pinyin forms ----

    // ---- list export ----
    // The Excel buttons of a list: kind 1 export, 2 import (with the template button), 3 both.
    void AddExcelButtons(CControlItem* list, int kind, int y, int x, int exportId, int defaultExportId,
                         int importId, bool createNow);
    // ExportFormWithList for the record form (the item named m_tableName).
    void ExportRecordForm();
    // Command 33242: the month's daily stock as a server export.
    virtual void ExportMonthlyDailyStock(const char* kind);
    // Runs a prepared server export as a long job under the progress bar (modal); the export
    // button comes back on before the bar opens, and the job tells the dialog when it is done.
    void RunServerExportJob(const CAPPParamItem* params);
    // An .xls or .xlsx file to import; empty when cancelled.
    [[nodiscard]] CString SelectExcelFile();
    // The default name of a save dialog: the record's partner name, "-", and its number (GBK).
    [[nodiscard]] CString GetExportFileName() const;
    // That name, else the record form's title, else the title of the window that holds the
    // dialog; no folder separators.
    [[nodiscard]] CString GetServerExportFileName() const;
    // Opens a written export with the desktop's handler; an unwritten one is reported instead.
    // cutNotice: what the writer says of texts it cut (shown before the file opens), or empty.
    bool OpenExportedFile(const CString& path, bool written, const std::string& cutNotice = std::string());
    // ---- end of list export ----

    // ---- fee, tax and goods computations (integer fixed point, never wrapping) ----
    // The receivable freight "r_freight" of the item's record form from its price type, price and
    // quantity. An amount past 64 bits shows a message and changes nothing.
    virtual void CalcReceivableFreight(CControlItem* item);
    // A transfer-grid row after one of its cells was edited: freight, total, tax, the payment
    // split by settlement type, and the record's dirty mark. Nothing changes on an overflow, which
    // returns false.
    bool RecalcTransferRow(int rowId, int column, CMyListCtrl* grid);
    // The row's "weight" and "volume" into the units of the record form.
    void ConvertGoodsUnits(CRZTable* row);
    // A quantity (scaled by 10^6) as packages and units of the goods row.
    [[nodiscard]] CString FormatGoodsQuantity(INT64 quantity, const CRZTable* row) const;
    // ---- end of fee, tax and goods computations ----

    // ---- painting items and stamps; record actions over checked rows ----
    // Paints the frames, backgrounds and captions of an item chain: notes first, then the rest.
    virtual void DrawItems(const std::vector<CControlItem*>& items, CDC* dc, int mode);
    void PaintItem(CDC* dc, CControlItem* item);
    // An "info_bar": caption and value on their background, the value as the bar shows it.
    void PaintInfoBar(CDC* dc, CControlItem* item, const CRect& caption, const CRect& value,
                      HFONT captionFont, COLORREF captionColor);
    void PaintContainer(CDC* dc, CControlItem* item);
    void PaintTitleBar(CDC* dc, CControlItem* item);
    void RenderNote(CDC* dc, CControlItem* note);
    // Outlines rect with the current pen; inner leaves out the right and bottom edges.
    static void DrawFrameRect(CDC* dc, const CRect& rect, BOOL inner);
    // The document-state stamp of m_record, and the three stamps of a returned receipt.
    void DrawStateStamp(CDC* dc);
    void DrawReceiptStateStamp(CDC* dc);
    void DrawReceiptStamp(CDC* dc);
    void DrawReturnedStamp(CDC* dc);
    // The image index (or -1) and whether it comes from the state strip, for m_record.
    [[nodiscard]] int FindStateStamp(bool& fromStateStrip) const;
    // Batch actions over the checked rows of the main list (else its current row): one
    // question, then the rows' ids posted to the action's path; nothing without a path.
    virtual void FreezeChecked(int code, int id);
    virtual void UnfreezeChecked(int code, int id);
    virtual void EnableChecked(int code, int id);
    virtual void DeactivateChecked(int code, int id);
    virtual void VerifyChecked(int code, int id);
    virtual void UnverifyChecked(int code, int id);
    virtual void EnableUsedChecked(int code, int id);
    virtual void DisableChecked(int code, int id);
    virtual void RestoreChecked(int code, int id);
    virtual void InvalidateChecked(int code, int id);
    // The main list's current row invalidated after a question (offline: a local waybill).
    virtual void InvalidateCurrent(int code, int id);
    // Code 73 of a paged list: the last list query again as a search.
    virtual void SearchPagedList(LPARAM lParam);
    // The record-action commands; -1 when the id is not one of them.
    int OnRecordActionCommand(int code, int id);
    // Stamp places: state, receipt state, receipt, returned (x, y each), two spare.
    int m_stampPositions[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int m_dropDownHeight = 22;
    // ---- end of painting and record actions ----

    // ---- forms: contract, rate, employee, fee and fleet lookups, record re-query, note
    // templates and the query-bar accessors ----
    // Each lookup is a quiet first page for the item its tag names; empty optional arguments
    // stay out, ids go only when they are positive.
    void QueryCarrierContractItemParams(const char* tag, const CString& itemName, const CString& projectName,
                                        const CString& projectType, const CString& carrierName,
                                        const CString& bt, const CString& originAddress,
                                        const CString& destAddress, const CString& chargeType,
                                        const CString& priceType, const CString& priceMode,
                                        const CString& vehicleType);
    void QueryCustomerContractItemParams(const char* tag, const CString& itemName, const CString& projectName,
                                         const CString& projectType, const CString& customerName,
                                         const CString& bt, const CString& originAddress,
                                         const CString& destAddress, const CString& chargeType,
                                         const CString& priceType, const CString& priceMode,
                                         const CString& vehicleType);
    // Nothing is sent without a positive owner id or an owner name.
    void QueryCustomerTMSRate(const char* tag, const CString& customerId, const CString& customerName,
                              const CString& originStation, const CString& destStation,
                              const CString& originAddress, const CString& destAddress);
    void QuerySupplierTMSRate(const char* tag, const CString& supplierId, const CString& supplierName,
                              const CString& originStation, const CString& destStation,
                              const CString& originAddress, const CString& destAddress);
    void QueryProjectTMSRate(const char* tag, const CString& projectId, const CString& originStation,
                             const CString& destStation, const CString& originAddress,
                             const CString& destAddress);
    // The employee lookups send nothing offline.
    void QueryDrivers(const CString& position, const char* tag);
    void QueryEmployeesByPosition(const CString& position, const char* tag, bool withAccount);
    void QueryFeeItems(const char* tag, const CString& expenseType, const CString& expenseTypeId);
    void QueryFeeNamesByType(const char* tag, const CString& feeType, const CString& feeGroup);
    void QueryFeeTypes(const char* tag);
    void QueryVehicles(const char* tag, const CString& vehicleBusinessType, const CString& isTrailer,
                       const CString& company);
    void QueryVehicleDrivers(const CString& vehicleBusinessType, const char* tag);
    void QueryVehicleBrands(const char* tag);
    void QueryVehicleModels(const char* tag, const CString& brandId);
    void QueryVehicleMaintenanceClassify(const char* tag);
    void QueryVehicleMaintenanceItems(const char* tag);
    void QueryVehicleParts(const char* tag, const CString& classifyId, const CString& classifyName);
    void QueryVehiclePartsClassify(const char* tag);
    // Asks the main query path again for the record shown (one row, tag the table name); nothing
    // for a record without a positive id. Until its row is in, the record is due.
    virtual void ReloadRecord(const CString& queryType);
    // A form that shows a stored record read-only until 修改 sets m_modifyAwaitsRecord: while the
    // record asked for is due, 修改 stays off, so that nothing typed is overwritten by the
    // record arriving. A step to another record that asks for it marks it due again.
    bool m_modifyAwaitsRecord = false;
    bool m_recordReplyDue = false;
    // The record asked for by ReloadRecord is on its way from the service: the form shows the
    // querying sign (as a list and a picker do) until its answer is in, whatever comes before it.
    bool m_recordQueryOut = false;
    [[nodiscard]] bool ModifyWaitsForRecord() const { return m_modifyAwaitsRecord && m_recordReplyDue; }
    // The local note template of that id as a "note" tree the caller owns; null when there is
    // none or it cannot be read.
    [[nodiscard]] CControlItem* LoadNoteTemplate(const CString& templateId);
    // The same from a template's text.
    [[nodiscard]] CControlItem* BuildNoteTemplate(const CString& content);
    // The part after the last backslash (a network printer's own name).
    [[nodiscard]] static CString GetFileNamePart(const CString& text);
    // Draws the note template given as text with the dialog's item painting into a JPEG file;
    // nonzero when the file was written.
    int RenderNoteToJpeg(const CString& templateXml, const CString& path);
    // Print engine: bar codes, QR symbols and amounts in capitals, drawn in device units.
    // A Code 128 (set A) bar code of the upper-cased text, on white filling the rectangle; nothing
    // for a text it cannot encode or with any byte of 128 and above. Always 0.
    static int DrawCode128(const char* text, CDC* dc, int x, int y, int width, int height);
    // A Code 39 bar code of the upper-cased text on what is there; nothing when it cannot encode.
    static int DrawCode39(const char* text, CDC* dc, int x, int y, int width, int height);
    // The QR symbol of the bytes as they are (8-bit mode, the lowest version that holds them) at
    // (x, y), every module an m x m square (m = side / modules, at least 1); nothing when the
    // bytes cannot be encoded.
    static void DrawQRCode(int x, int y, int side, const char* text, int length, CDC* dc, int level = 0);
    // Prints the layout filled with the dialog's data on the printer bound to the print type
    // (the process default when there is none), count copies in the page loop of the type's
    // group; 1 when the document reached the printer, 0 when it did not or was abandoned.
    int PrintForm(const CString& printType, const CString& templateId, CControlItem* layout, int count,
                  int onePagePerCopy, int overlay, int startPosition, int width, int height,
                  CControlItem* dataItems, CControlItem* extraItems, const CString& printerName);
    // Prints the record with the stored template of that id, else with the dialog's own form, as
    // copies copies; the form printer's result, 0 when there is nothing to print with.
    int PrintBill(const CString& printType, const CString& templateId, int copies,
                  const CString& printerName);
    // Chooses the template of the print type (the picker when "multi_temp" offers several) and
    // shows the record in the print preview; returns when the preview closes. A document laid
    // out across the page asks for 横打 when no stored template decides.
    void PrintPreview(const CString& printType, const CString& templateId, bool landscapeByDefault = false);
    // Prints the record with the template of the print type in use here (the picker when
    // "multi_temp" offers several; the dialog's own form when there is none) on the named printer
    // (empty: the engine's choice); a count below 1 prints one copy. 0 when nothing printed.
    int PrintWithTemplate(const CString& printType, int copies, const CString& printerName);
    // Labels of the main list's rows (commands 1350 goods, 1352 pallets, 1368 trace codes): the
    // label dialog asks for template, copies, start and columns, then the rows print.
    void PrintWmsLabels(int commandId);
    // Each ticked row of the main list (else the current row) printed with the stored template, one
    // job per row; the last job's result, 0 when nothing printed.
    int PrintListRowsWithTemplate(const CString& printType, const CString& templateId, int copies,
                                  int startPosition);
    // The record drawn as the print type with the stored template, at screen resolution on a
    // white page of the template's size, written as a JPEG file; nonzero when it was written.
    int SaveTemplateAsJpeg(const CString& templateId, const CString& path, const CString& printType);
    // Draws one page of the layout; the list rows the page took when more remain, 0 when the
    // layout is complete, or a negative code the next page gets back as its first row.
    virtual int PrintTemplatePage(CDC* dc, const CString& printType, int sequence, int originX, int originY,
                                  CControlItem* layout, int firstRow, int overlay, int output,
                                  CControlItem* dataRoot, CControlItem* listItem, int scaleOn,
                                  int pageNumber);
    // The elements of a table element, with the table's data; -1 for an overlay print without data.
    int PrintTableElement(CDC* dc, const CString& printType, int originX, int originY, double sx, double sy,
                          CControlItem* layout, CControlItem* table, CControlItem* dataRoot, int firstRow,
                          int overlay, int output, int pageNumber);
    // A list element with fixed row heights: its caption, the ruled table, the rows of its grid
    // that fit from firstRow on, and on the last page the totals row, the bottom bar and the fee
    // line; the rows printed when more remain, else 0 (never negative).
    int PrintList(CDC* dc, int originX, int originY, double sx, double sy, CControlItem* layout,
                  CControlItem* list, CControlItem* dataRoot, CControlItem* listItem, int firstRow,
                  int overlay, int waybill, int output);
    // A list element whose rows are as tall as their content: the rows that fit, n when the page
    // is full, -1 when only the closing part (totals, page mark, bottom bar) is left for a page
    // called with firstRow -1, 0 when the list is done.
    int PrintVaryingRowList(CDC* dc, int originX, int originY, double sx, double sy, CControlItem* layout,
                            CControlItem* list, CControlItem* dataRoot, CControlItem* listItem, int firstRow,
                            int overlay, int waybill, int output, int pageNumber);
    // One grid row of a varying-height list: with height 0 the height it needs, else drawn at
    // top that tall (the height is returned).
    int PrintListRow(CMyListCtrl* grid, int position, int rowId, CDC* dc, int height, int tableRight,
                     int tableLeft, double top, double sx, double sy, CControlItem* list, CRZTable* record,
                     const CString& face, int size, int weight, int overlay, int output);
    // The grid a printed list takes its rows from; null when none is shown.
    CMyListCtrl* FindPrintGrid(const CControlItem* list, CControlItem* dataRoot,
                               CControlItem* listItem) const;
    // "第 n 页" where the layout's "page_type" puts it; nothing without one.
    int PrintPageNumber(CDC* dc, int pageNumber, int originX, int originY, double sx, double sy,
                        CControlItem* layout, CControlItem* dataRoot, int output);
    // One element: its caption by the caption rules and its value by its kind.
    int PrintTemplateElement(CDC* dc, int originX, int originY, double sx, double sy, CControlItem* layout,
                             CControlItem* element, CControlItem* dataRoot, int overlay, int output);
    // The QR symbol of a "qr_code" element: a tracking page or a stored value, in the largest
    // square at the top left of its value rectangle.
    void PrintQRCodeItem(CControlItem* element, CControlItem* dataRoot, int originX, int originY, double sx,
                         double sy, CDC* dc);
    // The element's picture bytes stretched into the rectangle (tenths of a millimetre turned into
    // device units with scale 1); nothing when there is no picture or it does not decode.
    void DrawItemImage(CDC* dc, const CRect& rect, CControlItem* element, int scale);
    // A text whose part after "^" stands raised ("m^3"), aligned in the box by the format.
    static void DrawSuperscriptText(CDC* dc, const CString& text, CRect box, UINT format);
    // The form item a dialog prints instead of its table item; empty in most dialogs.
    CString m_printItemName;
    // The amount in capital cells across the rectangle, as the item's kind asks ("capital",
    // "capital_unit", "capital_dec", "capital_dec_unit"); a leading zero cell shows "/" on overlay
    // prints without units. An empty amount text prints nothing.
    void PaintCapitalAmount(CDC* dc, const CControlItem* item, const CString& amountText, const CRect& rect,
                            BOOL overlay);

    // The live value of the item in the container, empty when there is none.
    [[nodiscard]] CString GetItemValue(const char* containerName, const char* itemName) const;
    void EnableItem(const char* containerName, const char* itemName, BOOL enable);
    // A "holder" item of that name with its table container, unless the dialog has the item.
    void AddHolderItem(const char* itemName);
    // Copies the UI table's column of the item's name into it and places caption and value side
    // by side from (x, y); the next free x.
    int ApplyColumnDef(CControlItem* item, const UITableDef* table, const char* kind, int x, int y,
                       int captionWidth, int valueWidth, int height, bool colon);

  private:
    void SendFleetLookup(const char* api, const char* tag, CAPPParamItem& params, int rows);
    void SendSessionCatalogueLookup(const char* api, const char* tag);
    void QueryPartyTMSRate(const char* api, const char* tag, const char* idField, const CString& ownerId,
                           const char* nameField, const CString& ownerName, const CString& originStation,
                           const CString& destStation, const CString& originAddress,
                           const CString& destAddress);

  public:
    // ---- end of forms ----

    // ---- order-entry base: fee texts and taxes, payment fields, splits and form utilities ----
    // An amount held at the fee precision as this dialog shows fees.
    [[nodiscard]] CString FormatFixed(INT64 amount) const;
    // An amount with its own decimals, rescaled (half away from zero) to the fee precision.
    [[nodiscard]] CString FormatFeeFrom(INT64 amount, int decimals) const;
    // Rebuilds the total item from its parts in the container and fills "taxes", "tax_amount"
    // and "tax_value" from "tax_rate"; an amount past 64 bits changes nothing and is reported.
    virtual void CalcTax(CControlItem* totalItem, const char* containerName);
    // The same for the r_ fee set inside the total item's table container.
    virtual void CalcRTax(CControlItem* totalItem);
    // Divides the total over the payment fields of the record form by the settlement code.
    virtual void ApplySettlementType(const CString& code, const CString& totalText);
    // The same for the r_ payment fields inside the table container.
    virtual void ApplyRSettlementType(CControlItem* group, const CString& code, const CString& totalText);
    // One payment field of the record form: the amount, editable or not, modified when it differs
    // from the loaded record.
    void SetPaymentField(const char* name, INT64 amount, BOOL editable);
    // One r_ payment field inside the group; always marked modified.
    void SetGroupPaymentField(CControlItem* group, const char* name, INT64 amount, BOOL editable);
    // The payment parts of the record form locked (modifying a stored waybill).
    void DisablePaymentItems();
    // The named item inside the container when its window exists; null otherwise.
    [[nodiscard]] CControlItem* FindLiveItem(const char* containerName, const char* itemName) const;
    // The first of prepay, collect, receipt_pay, monthly, owed holding a non-zero amount.
    [[nodiscard]] CControlItem* FindFirstPaidItem() const;
    // Empties the record form's field; a combo also loses its entries and their records.
    void ClearComboItem(const char* name);
    // The departments' and warehouses' form utilities.
    void StyleInfoItems(CControlItem* container);
    static int PlaceNameValue(CControlItem* item, int x, int y, int captionWidth, int valueWidth, int height);
    // Stretches the children's captions over the container's value width; nothing when they
    // have no width at all.
    static void ScaleChildWidths(CControlItem* container);
    void RepaintItem(CControlItem* item);
    [[nodiscard]] static bool FormHasTableColumns(const CControlItem* form, const CString& tableName);
    void LoadRecordIntoForm(const CRZTable& record);
    static void CopyCustomerFields(const CRZTable& source, CRZTable& target);
    // A departure batch number: the local time "%04d%02d%02d%02d%02d%02d" and six digits drawn
    // from the process generator (0 to 32767), always 20 characters.
    [[nodiscard]] static CString NewVehicleBatch();
    // Posts the main list's acting rows (ticked, else current) that are not invalid and whose
    // state field holds one of the states ("a|b"; the dialog's state field when empty), each
    // once; the extra field only when both its name and value are set.
    void PostRowsInStates(const char* apiPath, const CString& states, const CString& stateField,
                          const CString& extraName, const CString& extraValue);
    // The same with the state field as given, the extra field whenever it is named, and the
    // further fields of extras (may be null) in every item.
    void PostSelectedIds(const char* apiPath, const CString& extraName, const CString& extraValue,
                         const CString& stateField, const CString& states, const CAPPParamItem* extras);
    // The other-fee editor for the main list's current row: mode 1 a new fee, else the row's.
    void OpenOtherFeeDialog(int mode);
    // The cash receipt editor for the main list's current row (the dialog's record without
    // one): mode 1 a new receipt for that waybill, else that receipt. Nothing without a
    // positive id.
    void OpenCashReceipt(int mode);
    // The receipts of the main list's current waybill.
    void OpenCashReceiptList();
    // ---- end of order-entry base ----

    // ---- order-entry base II: settlement, regions and receipts ----
    // The settlement combo's choice divides "total_fee" over the payment fields, defaults the
    // receipt type of a new record and keeps the prepay payment type in step.
    virtual void CalcShippingOrderPayment(CControlItem* settlementItem);
    // "prepay_payment_type" (else "prepay_type") for the settlement code, and its r_ twin.
    void UpdatePrepayCombos(const CString& code);
    void UpdateRPrepayType(CControlItem* group, const CString& code);
    // The receipt copies locked or opened by the receipt type, then the requirement text.
    void OnReceiptTypeChanged(CControlItem* item);
    // "receipt_descr": the receipt type's description with the number of copies.
    void FillReceiptDescr();
    // A receipt picture or PDF of the record handed to the upload dialog; after a receipt upload
    // the record is asked for again.
    void UploadRecordFile(const CString& filePath, const CString& fileKind, const CString& recordId);
    // Province, city and county choices of one side from the session's region tree; a refill
    // keeps the shown name selected and cascades only from a selected entry.
    void FillRegionCombos(BOOL consignorSide);
    void FillCityCombo(BOOL consignorSide, const CString& provinceId);
    void FillCountyCombo(BOOL consignorSide, const CString& cityId);
    void FillProvinceComboNamed(const char* provinceItem, const char* cityItem);
    void FillCityComboNamed(const char* provinceItem, const char* cityItem, const char* countyItem,
                            const CString& provinceId);
    void FillCountyComboNamed(const char* provinceItem, const char* cityItem, const char* countyItem,
                              const CString& cityId);
    // ---- end of order-entry base II ----

    // ---- order-entry base: party fields, attachments, damage buttons and row buttons ----
    // True when no consignor (consignee) name, contact, phone or address other than the item
    // holds text; the address counts without its blanks. Null tests all four.
    [[nodiscard]] bool ConsignorFieldsEmpty(const CControlItem* except) const;
    [[nodiscard]] bool ConsigneeFieldsEmpty(const CControlItem* except) const;
    // The cargo-damage buttons the user's rights allow, from x on; the x after them.
    int AddDamageButtons(int x, int y, int w, int h);
    // A hidden "department_id" of the record in the form, unless it has one.
    void AddDepartmentItem(CControlItem* form);
    CControlItem* AddTextItem(int x, int y, int w, int h, const char* name, const char* caption);
    // A list-row button centred in the cell; an existing one of its name is returned as it is.
    CControlItem* AddUpButton(int x, int y, int w, int h);
    CControlItem* AddDownButton(int x, int y, int w, int h);
    CControlItem* AddRemoveButton(int x, int y, int w, int h);
    CControlItem* AddSelectButton(int x, int y, int w, int h);
    // The list's selected row one place down or up, with the same record.
    void MoveRowDown(CControlItem* list);
    void MoveRowUp(CControlItem* list);
    // ---- end of party fields and attachments ----

    // ---- members ----
    int m_nextControlId = 2500;
    CFont m_font;
    CFont m_measureFont;
    int m_checkedCount = 0;
    int m_pagingMode = 0;
    int m_pageCount = 0;
    int m_pageIndex = 0;
    int m_pageSize = 40;
    CString m_apiPaths[kApiPathCount];
    CRect m_designRect{0, 0, 1024, 768};
    int m_requestedWidth = 0;
    int m_requestedHeight = 0;
    UINT m_dialogId;
    CString m_keyColumn = "number";
    CWnd* m_ownerPage = nullptr;
    int m_scaleToWindow = 0;
    CRZTable m_record;
    int m_minHeightSmall = 28;
    int m_minHeightLarge = 45;
    int m_changeLock = 0;
    int m_dirty = 0;
    int m_captionHeight = 0;
    int m_enterAsTab = 1;
    int m_editNew = 0;
    int m_editModify = 0;
    CPoint m_scrollOffset{0, 0};
    CPoint m_centerOffset{0, 0};
    int m_initialWidth = 0;
    int m_initialHeight = 0;
    int m_totalRows = 0;
    int m_buttonMargin[4] = {};
    int m_minItemHeight = 22;
    int m_minLineHeight = 22;
    int m_lookupPending = 0;
    CString m_lookupItemName;
    // The look-up timers tick only while a look-up waits for them. Arming one already running
    // leaves it be: a look-up goes within one period of the first key, however many follow.
    void ArmLookupTimer();
    // The customer type-ahead becomes due, for the named box or (none named) the customer box.
    void ArmCustomerLookup(const CString& itemName = CString());
    // The period of kLookupTimer; a running one is set again at it.
    void SetLookupPeriod(UINT period);
    // True while a look-up waits for the next tick of a look-up timer.
    [[nodiscard]] virtual bool LookupDue() const { return m_lookupPending != 0; }
    CString m_statusText;
    // A wait for a reply was asked for and no reply has come since: a reply that outruns the
    // wait's own turn leaves nothing to wait for, and its notice keeps the popup.
    bool m_replyAwaited = false;
    CString m_pictureUrl;
    CString m_linkUrl;
    CSize m_captionButtonSize{24, 24};
    int m_querySeq = 1;
    // The last template query sent: a reply to an earlier one is dropped.
    int m_smsQuerySeq = 0;
    // Tags whose last query alone fills the item: an earlier query's late reply is dropped, as
    // the main list's is (SupersedeOlderQueries).
    std::map<std::string, int> m_latestQueryOf;
    CString m_mainListName;
    CString m_queryContainerName = "query_condition";
    CString m_tableName;

    // Default colours given to items that have none.
    COLORREF m_selectColor = kPaletteLightSkyBlueDialogSelection;
    COLORREF m_disabledFaceColor = kPaletteDialogDisabledFace;
    COLORREF m_hoverTextColor = kPaletteDialogHoverText;
    COLORREF m_hoverFaceColor = kPaletteDialogHoverFace;
    COLORREF m_textColor = kPaletteBlackText;
    COLORREF m_downFaceColor = kPaletteDialogDownFace;
    COLORREF m_downTextColor = kPaletteDialogDownText;
    COLORREF m_checkTextColor = kPaletteDialogCheckText;
    COLORREF m_fillColor = 0;
    COLORREF m_faceColor = kPaletteFace;
    COLORREF m_itemFrameColor = kPaletteItemFrame;
    COLORREF m_backgroundColor = kPaletteBackground;
    COLORREF m_listHeaderColor = kPaletteListHeader;

  protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnClose();
    void OnDestroy();
    void OnTimer(UINT_PTR nIDEvent);
    void PostNcDestroy() override;
    LRESULT OnNotifyMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnEnableItemMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnEditorClosedMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage5(WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage6(WPARAM wParam, LPARAM lParam);
    LRESULT OnLocationMessage(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    // Keeps the dialog object alive while one of its handlers runs (see SetAutoDelete).
    class HandlerScope
    {
      public:
        explicit HandlerScope(CMyDialog& dialog);
        ~HandlerScope();
        HandlerScope(const HandlerScope&) = delete;
        HandlerScope& operator=(const HandlerScope&) = delete;

      private:
        CMyDialog& m_dialog;
    };

  protected:
    // Held while a dialog changes its record containers.
    CLock m_dialogLock;

  private:
    void DeleteTopItems();
    // The item of the tab order i below the item, depth first, lists not entered.
    CControlItem* FindTabOrderItem(CControlItem* item, int order) const;
    void LayoutBottomRow(const char* measured, const std::vector<std::pair<int, CString>>& buttons, bool big);
    void SetButtonRect(CControlItem* item, int x, int y, int w, int h);
    void SendLookup(const char* api, const char* tag, CAPPParamItem& params, int rows, int flags);
    // The warehouse id (when positive) and name of a location or zone lookup; false with neither.
    static bool AddWarehouseKeys(CAPPParamItem& params, const CString& warehouseId,
                                 const CString& warehouseName);
    // The type-ahead customer lookup of a combo: its typed name to "/api/queryRZCustomer".
    void SendCustomerLookup(CControlItem* combo);
    // Stops the look-up timer that just ticked when no look-up waits any more.
    void StopIdleLookupTimer(UINT_PTR timer);

    // The customer type-ahead's pause, and kLookupTimer's unless a form sets its own.
    static constexpr UINT kTypeAheadPeriod = 300;
    UINT m_lookupPeriod = kTypeAheadPeriod;
    bool m_lookupTimerSet = false;
    bool m_lookupTimer2Set = false;

    std::vector<CControlItem*> m_items;
    std::list<std::unique_ptr<CRZTableContainer>> m_containers;
    std::map<std::string, std::unique_ptr<CAPPParamItem>> m_itemRows;
    // The row stores of holder items, by the holder's name.
    std::map<std::string, std::unique_ptr<CAPPParamItem>> m_holders;
    // The longest entry of each query-bar box a reply filled, by the box's name.
    std::map<std::string, CString> m_queryLongestEntries;
    // Per list item, the control ids of its export and import buttons (0 until made), so that
    // building the buttons again finds the same ones.
    std::map<const CControlItem*, std::pair<int, int>> m_excelButtonIds;

    int m_handlerDepth = 0;
    bool m_autoDelete = false;
    bool m_deletePending = false;
    bool m_freePending = false;

    // The parameters of the last main-list query, its condition copied from them (MyDialogQuery.cpp).
    CAPPParamItem m_lastQueryParams;

    // Saving and deleting (MyDialogSaving.cpp, MyDialogSavingDelete.cpp): a form's record node
    // taken from what was collected, the offline waybill delete, the item a reply's tag names.
    CAPPParamItem* TakeRecordNode(const CControlItem& form, CAPPParamItem* collected);
    CControlItem* FindReplyTarget(const std::string& tag) const;
    [[nodiscard]] bool HasModifyButton() const;
    void DeleteWaybillsOffline(CAPPParamItem* request);
    // A form's save went out and its answer has not come yet; the answer's tag ends it and
    // opens the form again before the answer is handled.
    void OnSaveAnswered(const CAPPParamItem& reply);
    [[nodiscard]] bool FormSaveInFlight() const { return m_formSaveInFlight; }
    bool m_formSaveInFlight = false;
    // The answer of a save fills the form again, so while it is out the form takes no typing
    // that would be lost under it. The fields that took typing are kept, so that the answer (or a
    // save that sent nothing) opens exactly those again; the fields the form keeps closed stay
    // closed, and a saved form is then closed by the form's own handling of the answer.
    void CloseFormWhileSaving(CControlItem& form);
    void ReopenFormAfterSave();
    std::vector<CControlItem*> m_fieldsClosedForSave;

    // The list whose layout menu is open (MyDialogColumnsEdit.cpp).
    CControlItem* m_layoutList = nullptr;

    // Requests and replies (MyDialogRequests.cpp): the offline answer of a query from the local
    // waybill cache, handed to OnQueryReply; the busy timer stopped by a reply that ends a wait.
    void AnswerOffline(const char* api, const char* tag, CAPPParamItem* params);
    void StopWaitTimer();
    void ForgetAllRequests();
    CLock m_requestLock;
    CLock m_replyLock;
    // The replies the API workers handed over, not drained yet; each query by tag, kept for its
    // later pages.
    std::deque<std::unique_ptr<CAPPParamItem>> m_replies;
    std::map<std::string, std::unique_ptr<CAPPParamItem>> m_lastRequests;
    // The busy timer runs for a wait's 30 s (true) or a notice's second (false).
    bool m_waitTimerRunning = false;

    // The cells that PaintRowState and MarkRowCounters touch in each grid column, worked out
    // once per set of columns and state field (RowColors.cpp).
    struct RowStatePlan;
    struct RowStatePlanDeleter {
        void operator()(RowStatePlan* plan) const;
    };
    RowStatePlan& RowStatePlanFor(const CMyListCtrl* grid);
    std::unique_ptr<RowStatePlan, RowStatePlanDeleter> m_rowStatePlan;
};

// A price text as forms show it, with the session's price decimals; empty for a zero price.
[[nodiscard]] CString PadPriceDecimals(const CString& text);

// The DrawText format of an item's value: its alignment, word-wrapped with the multi-line bit,
// else on one line; "&" is never a mnemonic.
[[nodiscard]] UINT GetValueTextFormat(const CControlItem* item);
// The printer driver's paper code of a page of width x height tenths of a millimetre; 256 (a
// size of its own) when none matches in that orientation.
[[nodiscard]] int PaperSizeCode(int width, int height);
// The size of the whole monitor that shows the window (the work area when there is none).
void GetMonitorSize(HWND window, int& width, int& height);
// The width and height of the desktop's work area.
[[nodiscard]] CSize WorkAreaSize();
// Gives every field of the record that has no value kind the kind of the column of its name in
// the registry's table named like the record.
void FillValueTypes(CAPPParamItem* record);

// Moves a window relative to the monitor nearest to (x, y); nothing when it is already there.
void MoveWindowOnMonitor(CWnd* wnd, int x, int y, int width, int height, BOOL repaint);
void SetWindowPosOnMonitor(CWnd* wnd, const CWnd* insertAfter, int x, int y, int width, int height,
                           UINT flags);

// Closes the global busy popup (for dialogs that end a wait themselves).
void HideBusyPopup();
// Hides the shared tool tip, when it exists.
void HideToolTip();

// A new button item of the style (the id as given, also 0), not added anywhere.
[[nodiscard]] CControlItem* MakeButtonItem(const char* style, const char* caption, int id, int x, int y,
                                           int w, int h);
// The live value of the container's child of that name, else its stored value, in code page
// 936; empty without a container or child.
[[nodiscard]] CString GetChildValueText(const char* itemName, const CControlItem* container);
// Gives the dialog the larger bold font of the fleet editors, taller single-line items and a
// blue item text.
void UseLargeFormFont(CMyDialog& dialog);
// Text height plus external leading of the item's value font (else its window's font); 0 when
// it cannot be measured.
[[nodiscard]] int GetItemLineHeight(const CControlItem* item);

// The address of the service's picture page of a row's document ("web" host, else the setting
// "default_web_host"); empty when there is no host.
[[nodiscard]] CString BuildPictureUrl(const CString& webHost, const CString& table, const CString& column,
                                      const CRZTable& row, const CString& attachmentType);
// The table and document id whose change log a row's "update_count" opens; false when the id is
// not a positive whole number.
[[nodiscard]] bool WorkOutChangeLogTarget(const CString& table, const CRZTable& row, CString& logTable,
                                          CString& documentId);

// The rectangle a maximised window fills on that monitor beside the taskbar (null: none), and
// the window's position.
[[nodiscard]] CRect WorkOutMaximizedRect(const CRect& monitor, const CRect* taskbar, CPoint& position);

// The process's stamp image lists (document states 118 x 56, receipts 80 x 56), made by the
// first dialog.
void EnsureStampImageLists();
[[nodiscard]] CImageList* GetStateStampImages();
[[nodiscard]] CImageList* GetReceiptStampImages();
