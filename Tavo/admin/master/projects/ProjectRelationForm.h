#pragma once
// The screen and the queries the two relation dialogs of a project share: 添加 and 删除 by right
// above the list of the project's related suppliers or accounts.

class CRZBaseDlg;
class CAPPParamItem;

struct ProjectRelationShape {
    const char* listName;
    const char* table;
    const char* uiTable;
    const char* caption;
    const char* addRight;
    const char* deleteRight;
};

// The buttons and the list, made once and placed in the dialog's requested size.
void BuildProjectRelationForm(CRZBaseDlg& dialog, const ProjectRelationShape& shape);
// The relations of the dialog's project into its list; nothing for a project without a stored id.
void QueryProjectRelations(CRZBaseDlg& dialog, const char* listName);
// Posts the built items to the add path under the list's tag; nothing when there are none.
void PostProjectRelations(CRZBaseDlg& dialog, const char* path, const char* listName, CAPPParamItem& request);
