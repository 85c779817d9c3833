#pragma once
// CProjectRelationDlg: what the two relation dialogs of a project share: 添加 and 删除 by right
// above the list of the project's related suppliers or accounts, the list asked for when the
// dialog opens, and the picked records posted as the project's new relations. Each dialog adds
// only its picker.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CAPPParamItem;
class CRZTableContainer;

struct ProjectRelationShape {
    const char* dialogCaption;
    const char* listName;
    const char* table;
    const char* uiTable;
    const char* caption;
    const char* addRight;
    const char* deleteRight;
    const char* queryPath;
    const char* addPath;
    const char* deletePath;
    // The field naming the related supplier or account, in the picked record and in the request.
    const char* nameField;
    // The data event of the relations' table the dialog subscribes to.
    const char* dataEvent;
};

class CProjectRelationDlg : public CRZBaseDlg
{
  public:
    // The dialog's caption, table, list and paths; any relation of the list may be deleted.
    CProjectRelationDlg(CWnd* pParentWnd, const ProjectRelationShape& shape);

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    // The buttons and the list, made once and placed in the dialog's requested size.
    void BuildForm();

  protected:
    // The picker of the dialog, modal: an item of the request for each record picked; none when
    // the pick was cancelled.
    virtual void PickRelations(CAPPParamItem& request) = 0;

    // The relations of the dialog's project into its list; nothing for a project without a
    // stored id.
    void QueryRelations();
    // Adds an item relating each picked record to the dialog's project, by its name field.
    void AddPickedRelations(CAPPParamItem& request, const CRZTableContainer& picked) const;

    const ProjectRelationShape& m_shape;

  private:
    // Posts the built items to the add path under the list's tag; nothing when there are none.
    void PostRelations(CAPPParamItem& request);
};
