#pragma once
// CSelectTableItemDlg: "选择表字段", the columns of one table definition of the registry with
// check boxes. OK turns every ticked column into a condition record (item_type, item_code,
// item_name) for the opener; nothing is asked of the service.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/schema/registry/RZTableContainer.h"

class CSelectTableItemDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "select_table_items";

    explicit CSelectTableItemDlg(CWnd* pParentWnd);
    ~CSelectTableItemDlg() override;

    BOOL OnInitDialog() override;
    void BuildUI();
    // One row per column of the table definition named m_tableName, but ids and columns
    // without a caption; an unknown table leaves the list empty.
    void FillTableItems();
    // Collects the ticked rows into the result, in row order; always TRUE.
    BOOL ValidateForm() override;

    // The condition kind of a column: "C" constants, "S" text, "T" date, "B" yes/no, "N" else.
    static const char* ConditionKind(const CString& valueKind, const CString& lookupTable);

    // The chosen fields, owned here.
    CRZTableContainer m_result;
    // Where the opener wants the chosen fields as "item" nodes; may be null.
    CAPPParamItem* m_resultTree = nullptr;
};
