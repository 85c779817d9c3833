#pragma once
// CRZMemoryMgSubDlg: the list-page form of 记忆维护. A document type chosen first (waybill,
// transport or transfer order, each for holders of its list right), then a kind of remembered
// input and optionally a name; 删除 asks the service to forget the ticked or current values.
// Unlike the dialog, it keeps no local copies to forget.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZMemoryMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "memory_mg_table";
    static constexpr const char* kDocument = "table_name";
    static constexpr const char* kKind = "type";

    explicit CRZMemoryMgSubDlg(CWnd* pParentWnd = nullptr);

    // 删除 under the list, for holders of its right.
    void OnLayout() override;
    void OnQuery(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    void DeleteRecord(int code, int id) override;
    // 删除 while the list has a current row.
    void UpdateButtons() override;
    void OnListActivate(int code, int listId) override;
    void PlaceQueryItem(CControlItem* item, int x, int y) override;

    // The kinds of the chosen document type, none chosen.
    void FillKinds();
    // The list's columns for the kind: its layout, or the sequence column alone; the list is
    // left empty. Kinds without a layout of their own leave the columns as they are.
    void ApplyKind(const CString& code);
};
