#pragma once
// CSelectOrderDlg: the two-list picker. Rows move between the source list (the main list,
// filled by a query) and the selected list; each record belongs to exactly one of the two
// containers at a time, and on OK the opener takes the selected records.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/schema/registry/RZTableContainer.h"

#include <string>
#include <unordered_set>
#include <vector>

class CSelectOrderDlg : public CRZBaseDlg
{
  public:
    CSelectOrderDlg(UINT nIDTemplate, CWnd* pParentWnd);
    ~CSelectOrderDlg() override;

    BOOL OnInitDialog() override;
    void OnQueryData(CAPPParamItem* reply) override;
    void UpdateButtons() override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void OnListActivate(int code, int listId) override;
    void OnListCode50(int code, int listId) override;
    int OnCommandId(int code, int id) override;
    // Shows the record in the selected list (top, or bottom with the append flag) and hands it
    // to the selected-records container.
    virtual void AddSelectedRow(CControlItem* list, CRZTable* record);
    // The records, in their order, as AddSelectedRow shows each one after the other: their rows
    // go into the list in one insert.
    void AddSelectedRows(CControlItem* list, const std::vector<CRZTable*>& records);

    // The opener's records by their key column: rows with such an id are never offered. The
    // keys are copied, so the container need not outlive the picker.
    void SetExistingRows(CRZTableContainer* container, const char* keyColumn, int flag);
    [[nodiscard]] BOOL IsExistingKey(const CString& key) const;

    void AddCurrentRow();
    void AddAllRows();
    void RemoveCurrentRow();
    void RemoveAllRows();
    // Takes a fee's columns (and its paid marks) out of a list.
    static void RemoveFeeColumns(CControlItem* list, const char* feeName);

    // The chosen records in the order of choosing; the opener takes them after IDOK.
    CRZTableContainer m_selectedRecords;
    CString m_selectedListName;
    int m_appendSelected = 0;
    // Copy mode: a picked row is copied into the selected list and stays offered, so that it
    // can be picked again; a removed copy is dropped.
    int m_copySelected = 0;
    int m_existingFlag = 0;

  private:
    // The source and selected list items with their grids; false when one is missing.
    bool FindLists(CControlItem*& source, CMyListCtrl*& sourceGrid, CControlItem*& selected,
                   CMyListCtrl*& selectedGrid) const;
    // A record back into the source list, at the top; deleted when no container can keep it.
    void ReturnToSource(CControlItem* source, CRZTable* record);

    // Keys only: the opener's records may be refilled while the picker runs.
    std::unordered_set<std::string> m_existingRows;
};
