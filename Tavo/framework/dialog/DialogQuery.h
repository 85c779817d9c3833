#pragma once
// The list queries of one dialog: the query bar read into parameters, the main list query and
// its server export, the replies of list queries with their paging, and the filling of the item
// a reply's tag names. The hooks it reaches stay the dialog's, so derived dialogs still
// override them.

#include "src/params/ParamItem.h"

class CControlItem;
class CMyDialog;

class CDialogQuery
{
  public:
    explicit CDialogQuery(CMyDialog& dialog);
    CDialogQuery(const CDialogQuery&) = delete;
    CDialogQuery& operator=(const CDialogQuery&) = delete;

    void OnQuery(int code, int id);
    int ValidateQuery();
    int CollectQueryParams(CAPPParamItem* params);
    int AddDateConditions(CAPPParamItem* params, const char* containerName);
    void ResetQueryDates(int force);
    void AddQueryType(CAPPParamItem* params);
    void SetListQueryParams(CAPPParamItem* params);
    void QueryList(int exportMode, int resetList, int flags, const char* queryKind,
                   const char* exportTemplateId);
    void AddExportColumns(CAPPParamItem* request);
    void SetTotalRows(int total);
    static int GetReplyOffset(const CAPPParamItem* reply);
    static int GetReplyRows(const CAPPParamItem* reply);
    static CAPPParamItem* GetReplyItems(CAPPParamItem* reply);
    void OnQueryReply(CAPPParamItem* reply);
    void OnQueryData(CAPPParamItem* reply);
    void UpdatePageInfo();
    void UpdatePageButtons();

  private:
    CMyDialog& m_dialog;
    // The conditions of the last main list query, sent again as its "condition".
    CAPPParamItem m_lastQueryParams;
};
