#pragma once
// CAdjustUIDlg "调整界面": the columns of one grid. 备选列表 holds the columns it could show,
// 已选列表 those it shows, in order; rows move between them and up and down, 使用默认 starts
// again from the defaults, and 确定 hands the chosen columns back as layout items. It saves
// nothing itself: the opener rebuilds its grid, and stores the layout when it is locked.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "src/params/ParamItem.h"

#include <memory>

struct DialogOpenArgs;

class CAdjustUIDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kAvailable = "ADJUST_UI_LEFT";
    static constexpr const char* kSelected = "ADJUST_UI_RIGHT";

    explicit CAdjustUIDlg(CWnd* pParentWnd = nullptr);
    // The opener's grid named by the field "code"; the result goes to the opener's tree.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    void SetTargetList(CControlItem* list) { m_targetList = list; }
    void SetOpener(CMyDialog* opener) { m_opener = opener; }

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    void OnQueryData(CAPPParamItem* reply) override;
    void OnQueryFinished(int code, const char* tag) override;
    void UpdateButtons() override;

    void FillSelectedFromList();
    // Takes the layout items one by one from the front of items into 备选列表, except those
    // already selected.
    void FillAvailableList(CAPPParamItem& items);
    void FillAvailableFromDefinition();
    void AddSelected();
    void RemoveSelected();
    // Moves the current row of 已选列表 one place (-1 up, +1 down).
    void MoveSelected(int step);
    void UseDefault();

    // "selected_items": one layout item per row of 已选列表 after 确定.
    CAPPParamItem m_result;

  private:
    void CollectResult();
    // Moves the current row of one list into the other, above the other's current row.
    void MoveAcross(const char* from, const char* to);
    void ClearList(const char* name);
    CRZTable* AddColumnRow(const CControlItem& column, const char* listName);
    void AddColumnTree(const CControlItem& parent, const char* listName);

    CControlItem* m_targetList = nullptr;
    CMyDialog* m_opener = nullptr;
    CAPPParamItem* m_resultTree = nullptr;
};
