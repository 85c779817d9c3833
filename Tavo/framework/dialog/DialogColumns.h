#pragma once
// The column layouts of one dialog's lists: a list's columns from the user's cached layout or
// the registry's UI table, the local copies of the server's layouts, the layout buttons and
// menu with saving the columns as shown, the refresh chain of the main list's layouts, and the
// row field accessors that read and write a cell. The hooks it reaches stay the dialog's, so
// derived dialogs still override them.

#include "platform/base/WinTypes.h"

class CAPPParamItem;
class CControlItem;
class CMyDialog;
class CMyListCtrl;
class CRZTable;
class CString;
struct UITableDef;

class CDialogColumns
{
  public:
    explicit CDialogColumns(CMyDialog& dialog);
    CDialogColumns(const CDialogColumns&) = delete;
    CDialogColumns& operator=(const CDialogColumns&) = delete;

    int InitItemWindow(CControlItem* item);
    bool LoadUserColumnsFromCache(CControlItem* list);
    void BuildColumnsFromLayout(CControlItem* list, CAPPParamItem* layout);
    CControlItem* AddLayoutColumn(const CAPPParamItem* node, const UITableDef* uiTable, CControlItem* parent);
    void AddSequenceColumn(CControlItem* list);
    void AlignListColumns(CControlItem* list);
    void SetChildNameAlign(CControlItem* item);
    bool StoreUITableLocally(const CAPPParamItem* uiTable);
    bool StoreUITableUserLocally(const CAPPParamItem* userLayout);
    void SetRowFieldValue(const char* name, const CString& value, CRZTable* record, CMyListCtrl* grid,
                          int rowId, int notify);
    INT64 GetRowFieldMoney(const char* name, const CRZTable* record, int rowId, CMyListCtrl* grid);
    void AppendRecordRow(CControlItem* list, CRZTable* record);
    int GetFeeDecimals() const;
    CControlItem* FindToolItem(const CString& name, const CString& listName) const;
    static CControlItem* FindItemByIdOutsideLists(CControlItem* root, int id);
    void AddLayoutButtons(CControlItem* list, bool show);
    void ShowLayoutMenu(CControlItem* button);
    void OnAdjustLayoutMenu();
    void LockLayout(CControlItem* button);
    void SaveUITableUser(CControlItem* list, bool withWidths);
    void OnLayoutSavedReply(CAPPParamItem* reply);
    void OnApplyLayoutToUsers();
    void EnableLockLayoutButton(const CString& listName, BOOL enable);
    void RequestUITableVersion(const CString& uiTableName);
    void RequestAllUITables(const CString& uiTableName);
    void QueryUserLayout(const CString& uiTableName, const CString& listName, bool all);
    bool ReportLayoutReplyError(CAPPParamItem* reply, const char* what);
    void OnUITableVersionReply(CAPPParamItem* reply);
    void OnUITablesReply(CAPPParamItem* reply);
    void OnUserUITableVersionReply(CAPPParamItem* reply);
    void OnUserUITablesReply(CAPPParamItem* reply);
    bool StoreLayoutsLocally(const CAPPParamItem* items, bool (CMyDialog::*store)(const CAPPParamItem*));

  private:
    CMyDialog& m_dialog;
    // The "adjust_ui" button last clicked; the menu commands work on its list.
    CControlItem* m_layoutList = nullptr;
};
