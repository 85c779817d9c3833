#include "Tavo/tms/drayage/DrayageListPage.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/drayage/DrayageQueryFields.h"
#include "Tavo/tms/drayage/DrayageReferenceRow.h"
#include "Tavo/tms/waybills/ListToolbarRow.h"

#include <algorithm>
#include <vector>

bool DrayageHasLoadedStep()
{
    return theSession != nullptr && theSession->drayageHasLoaded;
}

CRZTMSDrayageListPage::CRZTMSDrayageListPage(CWnd* pParentWnd, const DrayageListVariant& variant)
    : CRZTMSDrayageLinesMgSubDlg(pParentWnd, variant.def), m_variant(variant)
{
    m_rowsAreLines = variant.rowsAreLines;
    if (variant.arrivalPath != nullptr) {
        m_arrivalPath = variant.arrivalPath;
        m_cancelArrivalPath = variant.cancelArrivalPath;
    }
    if (variant.printType != nullptr)
        m_printType = variant.printType;
    m_queryType = variant.queryWords;
    if (variant.attachmentType != nullptr)
        m_attachmentType = variant.attachmentType;
}

void CRZTMSDrayageListPage::AddQueryType(CAPPParamItem* params)
{
    AddDrayageQueryWords(*this, m_mainListName.str().c_str(), m_queryType, params);
}

void CRZTMSDrayageListPage::OnLayout()
{
    CRZTMSDrayageLinesMgSubDlg::OnLayout();
    if (CControlItem* list = FindItem(m_mainListName))
        AddDrayageButtons(list);
}

void CRZTMSDrayageListPage::AddDrayageButtons(CControlItem* list)
{
    // The print button's size: the small buttons' common one.
    int w = 60;
    int h = 22;
    const bool print = m_variant.printType != nullptr;
    if (print) {
        (void)MeasureButtonText("small_button", "回单管理", w, h, nullptr);
        w = std::max(PadTextWidth(w), 60);
        h = std::max(h, 22);
    }
    std::vector<ListToolbarButton> buttons = ToolbarButtonsByRight(Def()->tools);
    // 修改卸货时间 is half the print button's width wider.
    for (ListToolbarButton& button : buttons)
        if (button.id == kCmdSetUnloadTime)
            button.extraWidth = w / 2;
    // The row starts right of the grid's caption, which it would otherwise cover.
    int x = list->value_rc.left + 90;
    if (m_variant.showSelectedCheck)
        x = AddShowSelectedOnlyCheck(x, list->name_rc.top);
    if (!print) {
        (void)PlaceFittedListToolbar(*this, *list, x, ListToolbarRight(*this, *list), buttons.data(),
                                     buttons.size());
        return;
    }
    // 打印 keeps its place at the row's end, short of the layout tools, closer in when room is short;
    // after a row that found no room, as its last button (the caption-row pass wraps them).
    const int right = ListToolbarRight(*this, *list) - 10 - w;
    const int rowEnd = PlaceFittedListToolbar(*this, *list, x, right, buttons.data(), buttons.size());
    x = std::max(std::min(rowEnd + 20, right + 10), rowEnd);
    // 打印 needs no right.
    const int top = list->value_rc.top - kListCaptionHeight + (kListCaptionHeight - h) / 2;
    CControlItem* button = FindItemById(kCmdPrintList);
    if (button == nullptr)
        button = AddButtonItem("print_button", "打印", kCmdPrintList, x, top, w, h);
    button->name_rc.SetRect(x, top, x + w, top + h);
    if (button->window != nullptr && button->window->GetSafeHwnd() != nullptr)
        button->window->MoveWindow(x, top, w, h, TRUE);
    MakeItemWindow(button);
}

void CRZTMSDrayageListPage::UpdateButtons()
{
    // The def's rules over the acting rows' states, then the run actions by the reference row.
    CRZTMSDrayageLinesMgSubDlg::UpdateButtons();
    if (CControlItem* list = FindItem(m_mainListName); list != nullptr && GridOfList(list) != nullptr)
        EnableDrayageRowButtons(*this, TakeDrayageReference(*this, list, m_stateField));
}

int CRZTMSDrayageListPage::OnCommandId(int code, int id)
{
    // A command reaches the page from its button, a key or a post: a button's right holds for
    // each way.
    if (ToolRefused(Def()->tools, id))
        return 1;
    // The rows' own run actions: the state a row must be in, and where it is posted.
    const DrayageRowActions& paths = m_variant.rowActions;
    const struct {
        int id;
        const char* state;
        const char* path;
    } actions[] = {{kCmdRunEmpty, paths.activeStates, paths.cancel},
                   {kCmdCancelRunEmpty, "cancelled", paths.uncancel},
                   {kCmdReject, paths.activeStates, paths.reject},
                   {kCmdUnreject, "rejected", paths.unreject}};
    for (const auto& action : actions) {
        if (action.id == id) {
            PostRowsInStates(action.path, action.state, m_stateField, CString(), CString());
            return 1;
        }
    }
    if (id == kCmdPrintList && m_variant.printType != nullptr) {
        PrintPreview(m_printType, CString());
        return 1;
    }
    return CRZTMSDrayageLinesMgSubDlg::OnCommandId(code, id);
}
