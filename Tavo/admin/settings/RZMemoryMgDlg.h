#pragma once
// CRZMemoryMgDlg: "记忆维护", the remembered inputs of one kind for the opener's document table
// (waybill, T order, transfer or transport order). 查询 lists them a page at a time in the kind's
// layout; 删除 removes the ticked or current ones from the service and, once the service agreed,
// the waybill's own copies of goods, packages and stations from the local histories.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>
#include <string>
#include <vector>

class CAPPParamItem;
struct DialogOpenArgs;
struct MemoryKind;

class CRZMemoryMgDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "memory_mg_table";
    static constexpr const char* kKind = "type";

    // A row the service was asked to forget that the local store keeps a copy of.
    struct LocalForget {
        std::string history; // the local table
        std::string id;
        std::string name;
    };

    explicit CRZMemoryMgDlg(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void OnQuery(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    void DeleteRecord(int code, int id) override;
    void UpdateButtons() override;
    void OnDeleteReply(CAPPParamItem* reply) override;
    void OnLayout() override;
    virtual void PlaceList(CControlItem* list, int x, int y);

    // The form: the kind bar, the list and, with the right, 删除; again it only places them.
    void BuildForm();
    // The list's columns from the kind's layout; the list is left empty.
    void ApplyMemoryKind(const CString& code);
    // The kind shown now; null when the table has none.
    [[nodiscard]] const MemoryKind* CurrentKind() const;
    // The local copies the pending delete will remove once the service agrees.
    [[nodiscard]] const std::vector<LocalForget>& PendingLocalForgets() const { return m_localForgets; }

    // Deletes the rows from their local histories in one unit: all of them, or none when a
    // statement fails. Rows without a positive id are left alone.
    [[nodiscard]] static bool ForgetLocally(const std::vector<LocalForget>& rows);

  private:
    void RebuildListColumns(const char* uiTable);

    std::vector<LocalForget> m_localForgets;
};
