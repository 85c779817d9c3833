#pragma once
// The screen and the queries the two relation dialogs of a project share: 添加 and 删除 by right
// above the list of the project's related suppliers or accounts.

class CRZBaseDlg;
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
};

// The dialog's caption, table, list and paths; any relation of the list may be deleted.
void SetUpProjectRelationDialog(CRZBaseDlg& dialog, const ProjectRelationShape& shape);

// The buttons and the list, made once and placed in the dialog's requested size.
void BuildProjectRelationForm(CRZBaseDlg& dialog, const ProjectRelationShape& shape);
// The relations of the dialog's project into its list; nothing for a project without a stored id.
void QueryProjectRelations(CRZBaseDlg& dialog, const char* listName);
// Adds an item relating each picked record to the dialog's project, by its name field.
void AddPickedRelations(CAPPParamItem& request, const CRZBaseDlg& dialog, const ProjectRelationShape& shape,
                        const CRZTableContainer& picked);
// Posts the built items to the add path under the list's tag; nothing when there are none.
void PostProjectRelations(CRZBaseDlg& dialog, const ProjectRelationShape& shape, CAPPParamItem& request);
