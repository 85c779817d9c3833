#pragma once
// CSortItemDlg "排序": puts the children of a designed element in order: the tab order of a
// container's fields, or the column order of a list. Only OK changes the element.

#include "platform/controls/ListBox.h"
#include "platform/windows/Dialog.h"

#include <vector>

class CControlItem;

class CSortItemDlg : public CDialog
{
  public:
    enum { IDD = 139 };
    static constexpr UINT kListId = 1071;
    static constexpr UINT kUpId = 1043;
    static constexpr UINT kDownId = 1073;

    explicit CSortItemDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The items in the order the dialog lists them at first.
    [[nodiscard]] static std::vector<CControlItem*> ListedItems(const CControlItem* element);
    // Applies an order to the element: tab orders from 1, or for a list its columns relinked.
    static void ApplyOrder(CControlItem* element, const std::vector<CControlItem*>& order);

    // The element being ordered; not owned, set before DoModal.
    CControlItem* m_element = nullptr;
    CListBox m_list;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnMoveUp();
    void OnMoveDown();
    DECLARE_MESSAGE_MAP()

  private:
    void MoveSelected(int step);
};
