#pragma once
// CImportCreateTempDlg: the editor of one column template. The fields of a UI table that the
// template does not use yet stand in the candidate list; the template's own fields, with the
// sheet heading of each, in the items list. Fields move between the two, the items are put in
// order, and the template is saved to the service, written to and read from an XML file, or
// written out as an empty heading sheet.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/schema/registry/RZTable.h"

class CImportCreateTempDlg : public CRZBaseDlg
{
  public:
    explicit CImportCreateTempDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    int OnCommandId(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    void OnListSelChanged(int code, int listId) override;
    void UpdateButtons() override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void OnQueryFinished(int code, const char* tag) override;
    void BuildListColumns(CControlItem* list) override;
    // An edited heading is kept in the row's record, which moves with the row.
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    void OnListCellChanged(WPARAM listId, LPARAM lParam) override;
    // The items list goes into the request under the record (it is kept outside the form so
    // that the save reply, which empties the form, never empties the lists).
    void OnSaveItems(CAPPParamItem* request) override;

    // ---- set by the opener ----
    int m_exportFlag = 0; // 1: an export template
    CString m_importKind;
    CString m_uiTableName;
    CRZTable m_templateRecord; // the manager's row of an existing template
    bool m_newTemplate = false;

    // ---- read by tests ----
    [[nodiscard]] const CString& TemplateId() const { return m_templateId; }

  private:
    void BuildForm();
    void FillCandidates();
    void SelectField();
    void RemoveField();
    void MoveField(int delta);
    void ExportXml();
    void ImportXml();
    void ExportHeadings();
    // The items list as the save collects it (the node named after the items table).
    [[nodiscard]] CAPPParamItem* CollectItems();
    // Places the record in the list at `position` (-1: the end) with the grid's own colours.
    int PlaceRecord(CControlItem* list, CRZTable* record, int position);
    void MarkItemsModified();
    [[nodiscard]] const char* KeyField() const;
    [[nodiscard]] const char* HeadingField() const;
    [[nodiscard]] const char* ItemsTable() const;

    CString m_templateId;
    CString m_queryPath;
};
