#include "Tavo/print/SortItemDlg.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "platform/windows/DataExchange.h"
#include "platform/windows/DialogTemplate.h"

#include <algorithm>

namespace
{

void RegisterSortTemplate()
{
    if (FindDialogTemplate(CSortItemDlg::IDD) != nullptr)
        return;
    DialogTemplate t;
    t.id = CSortItemDlg::IDD;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.cx = 186;
    t.cy = 200;
    t.caption = "排序";
    t.fontFace = "宋体";
    t.pointSize = 10;
    t.items = {{"LISTBOX", "", CSortItemDlg::kListId,
                LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 0, 7, 7, 120, 186},
               {"BUTTON", "上", CSortItemDlg::kUpId, BS_PUSHBUTTON | WS_TABSTOP, 0, 132, 60, 47, 14},
               {"BUTTON", "下", CSortItemDlg::kDownId, BS_PUSHBUTTON | WS_TABSTOP, 0, 132, 80, 47, 14},
               {"BUTTON", "确定", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 132, 158, 47, 14},
               {"BUTTON", "取消", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 0, 132, 178, 47, 14}};
    RegisterDialogTemplate(t);
}

bool IsList(const CControlItem* element)
{
    return element->type == ControlKind::List || element->db_type == ValueKind::List;
}

} // namespace

BEGIN_MESSAGE_MAP(CSortItemDlg, CDialog)
ON_BN_CLICKED(CSortItemDlg::kUpId, OnMoveUp)
ON_BN_CLICKED(CSortItemDlg::kDownId, OnMoveDown)
END_MESSAGE_MAP()

CSortItemDlg::CSortItemDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
    RegisterSortTemplate();
}

void CSortItemDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kListId, m_list);
}

std::vector<CControlItem*> CSortItemDlg::ListedItems(const CControlItem* element)
{
    std::vector<CControlItem*> ordered;
    std::vector<CControlItem*> unordered;
    if (element == nullptr)
        return ordered;
    const auto take = [&](CControlItem* item) {
        (item->tab_order >= 0 ? ordered : unordered).push_back(item);
    };
    for (CControlItem* child : element->GetChildren()) {
        // A plain table container lends its fields to the order in its place.
        if (child->db_type == ValueKind::Table && child->type != ControlKind::List) {
            for (CControlItem* field : child->GetChildren())
                take(field);
        } else {
            take(child);
        }
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](const CControlItem* a, const CControlItem* b) {
        return a->tab_order < b->tab_order;
    });
    ordered.insert(ordered.end(), unordered.begin(), unordered.end());
    return ordered;
}

void CSortItemDlg::ApplyOrder(CControlItem* element, const std::vector<CControlItem*>& order)
{
    if (element == nullptr || order.empty())
        return;
    if (!IsList(element)) {
        int position = 1;
        for (CControlItem* item : order)
            item->tab_order = position++;
        return;
    }
    element->DetachChildren();
    for (CControlItem* item : order)
        element->AddChild(item);
}

BOOL CSortItemDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_element == nullptr)
        return TRUE;
    for (CControlItem* item : ListedItems(m_element)) {
        const int index = m_list.AddString(item->displayname.IsEmpty() ? item->name : item->displayname);
        m_list.SetItemData(index, reinterpret_cast<DWORD_PTR>(item));
    }
    return TRUE;
}

void CSortItemDlg::MoveSelected(int step)
{
    const int position = m_list.GetCurSel();
    const int target = position + step;
    if (position < 0 || target < 0 || target >= m_list.GetCount())
        return;
    CString text;
    m_list.GetText(position, text);
    const DWORD_PTR data = m_list.GetItemData(position);
    m_list.DeleteString(static_cast<UINT>(position));
    m_list.InsertString(target, text);
    m_list.SetItemData(target, data);
    m_list.SetCurSel(target);
}

void CSortItemDlg::OnMoveUp()
{
    MoveSelected(-1);
}

void CSortItemDlg::OnMoveDown()
{
    MoveSelected(1);
}

void CSortItemDlg::OnOK()
{
    std::vector<CControlItem*> order;
    for (int i = 0; m_list.GetSafeHwnd() != nullptr && i < m_list.GetCount(); ++i)
        order.push_back(reinterpret_cast<CControlItem*>(m_list.GetItemData(i)));
    ApplyOrder(m_element, order);
    CDialog::OnOK();
}
