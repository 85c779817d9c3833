#include "Tavo/tms/drayage/DrayageListPage.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "Tavo/tms/drayage/DrayageLineCensus.h"
#include "Tavo/tms/drayage/DrayageQueryFields.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <vector>

CRZTMSDrayageListPage::CRZTMSDrayageListPage(CWnd* pParentWnd, const DrayageListVariant& variant)
    : CRZTMSDrayageLinesMgSubDlg(pParentWnd), m_variant(variant)
{
    m_rowsAreLines = variant.rowsAreLines;
    m_tableName = variant.table;
    m_mainListName = variant.list;
    m_stateField = "drayage_order_state";
    m_apiPaths[kPathMainQuery] = variant.queryPath;
    m_apiPaths[kPathInvalidate] = variant.invalidPath;
    if (variant.deletePath != nullptr)
        m_apiPaths[kPathDelete] = variant.deletePath;
    m_apiPaths[kPathVerify] = variant.verifyPath;
    m_apiPaths[kPathUnverify] = variant.unverifyPath;
    m_apiPaths[kPathDriverLookup] = "/api/queryRZDrayageOrderDriver";
    m_apiPaths[kPathVehicleLookup] = "/api/queryRZDrayageOrderVehicle";
    m_arrivalPath = variant.arrivalPath;
    m_cancelArrivalPath = variant.cancelArrivalPath;
    if (variant.printType != nullptr)
        m_printType = variant.printType;
    m_profileSection = variant.profileSection;
    m_queryType = "fee|sum";
    if (variant.attachmentType != nullptr)
        m_attachmentType = variant.attachmentType;
    m_pagingMode = 1;
}

BOOL CRZTMSDrayageListPage::OnInitDialog()
{
    CRZTMSDrayageLinesMgSubDlg::OnInitDialog();
    for (const char* event : {"rz_drayage_order", "event_department_changed"})
        (void)DialogEnvironment().SubscribeDataEvent(event, GetDialogId());
    QueryDriverNameCondition();
    QueryVehicleNumberCondition();
    UpdateButtons();
    return TRUE;
}

void CRZTMSDrayageListPage::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(m_variant.uiTable);
    for (const char* column : m_variant.columns)
        (void)AddTableItem(list, layout, column);
}

void CRZTMSDrayageListPage::AddQueryType(CAPPParamItem* params)
{
    AddDrayageQueryWords(*this, m_variant.list, m_queryType, params);
}

void CRZTMSDrayageListPage::OnLayout()
{
    const int L = FitLabelWidth(80);
    const int F = FitDateWidth(100);
    const int h = kDrayageRowHeight;
    const int y = kDrayagePageY;

    CControlItem* bar = ListQueryBar(*this);
    int x = kDrayagePageX + AddDateRange(bar, "派车时间从:", L, F, kDrayagePageX, y, h, false);
    const auto place = [&](CControlItem* item, int captionWidth, int valueWidth) {
        item->name_rc.SetRect(x, y, x + captionWidth, y + h);
        item->value_rc.SetRect(x + captionWidth, y, x + captionWidth + valueWidth, y + h);
        x += captionWidth + valueWidth;
    };
    const bool firstPass = bar->FindItemSz("number") == nullptr;
    CControlItem* number = bar->FindItemSz("number");
    if (number == nullptr)
        number = bar->AddItem("number", m_variant.numberCaption, "", "string", "edit", 16);
    place(number, m_variant.wideNumberCaption ? L : L / 2, F);
    CControlItem* driver = DrayageDriverCombo(*this, *bar);
    place(driver, L - 20, F + F / 2);
    CControlItem* state = DrayageStateCombo(*bar, m_stateField.str().c_str());
    place(state, L - 30, F);
    if (firstPass)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    if (firstPass)
        FillDrayageStateCombo(*state);
    if (!m_variant.departmentWithAll || !m_dcMode) {
        const BOOL withAll = m_variant.departmentWithAll ? TRUE : FALSE;
        if (CControlItem* department = AddDepartmentCombo(x, y, L - 20, F, h, withAll, FALSE))
            x = department->value_rc.right;
    }
    AddQueryButtons(x + 8, y, h);

    // The page names the columns itself; check boxes in the sequence cells.
    CControlItem* list =
        PlaceListItem(m_variant.list, m_variant.uiTable, m_tableName,
                      "短驳记录:", kFmtOwnColumns | kFmtListCheckBoxes, kDrayagePageX, kDrayageListY);
    list->name_rc.SetRect(kDrayagePageX, kDrayageListY - kListCaptionHeight, kDrayagePageX + 120,
                          kDrayageListY);
    AddLayoutButtons(list, true);
    if (m_variant.excelBeforeButtons) {
        AddExcelButtons(list, 1, kDrayageListY, 0, kCmdExportWorkbook, kCmdExportWorkbook, kCmdImportWorkbook,
                        GetSafeHwnd() != nullptr);
        AddDrayageButtons(list);
    } else {
        AddDrayageButtons(list);
        AddExcelButtons(list, 1, kDrayageListY - kListCaptionHeight, 0, kCmdExportWorkbook,
                        kCmdExportWorkbook, kCmdImportWorkbook, GetSafeHwnd() != nullptr);
    }
    CRZTMSDrayageLinesMgSubDlg::OnLayout();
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
    const bool loadedStep = theSession != nullptr && theSession->drayageHasLoaded;
    std::vector<ListToolbarButton> buttons;
    // Runs depart from a loaded step only where the company has one; the gap stays either way.
    for (const DrayageListButton& entry : m_variant.buttons) {
        using Step = DrayageListButton::Step;
        if (entry.step == Step::LoadedOnly && !loadedStep)
            continue;
        ListToolbarButton button = entry.button;
        if (entry.step == Step::GapWithoutLoaded && loadedStep)
            button.gapBefore = 0;
        if (entry.halfPrintWider)
            button.extraWidth = w / 2;
        buttons.push_back(button);
    }
    // The check stands right of the grid's caption, which it would otherwise cover.
    int x = AddShowSelectedOnlyCheck(list->value_rc.left + 90, list->name_rc.top);
    if (!print) {
        (void)PlaceFittedListToolbar(*this, *list, x, ListToolbarRight(*this, *list), buttons.data(),
                                     buttons.size());
        return;
    }
    // 打印 keeps its place at the row's end, short of the layout tools, closer in when room is short.
    const int right = ListToolbarRight(*this, *list) - 10 - w;
    x = PlaceFittedListToolbar(*this, *list, x, right, buttons.data(), buttons.size()) + 20;
    x = std::min(x, right + 10);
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
    CControlItem* list = FindItem(m_variant.list);
    if (list == nullptr || GridOfList(list) == nullptr)
        return;
    const DrayageCensus c = TakeDrayageCensus(*this, list, m_stateField);
    const auto enable = [&](int id, bool on) {
        if (FindItemById(id) != nullptr)
            EnableItemById(id, on ? TRUE : FALSE);
    };
    enable(kCmdInvalidate, c.working + c.loaded > 0);
    if (m_variant.departureByCensus) {
        enable(kCmdDepart, c.loaded > 0);
        enable(kCmdUndepart, c.working > 0);
    }
    enable(kCmdDelete, c.invalid > 0);
    enable(kCmdConfirmArrival, c.working > 0);
    enable(kCmdCancelArrival, c.arrived > 0);
    EnableDrayageRowButtons(*this, c);
    enable(kCmdVerify, c.verified < c.rows);
    enable(kCmdUnverify, c.verified > 0);
}

int CRZTMSDrayageListPage::OnCommandId(int code, int id)
{
    // A command reaches the page from its button, a key or a post: a button's right holds for
    // each way.
    std::vector<ListToolbarButton> row;
    for (const DrayageListButton& button : m_variant.buttons)
        row.push_back(button.button);
    if (CaptionRowCommandRefused(row, id))
        return 1;
    // The rows' own run actions: the state a row must be in, and where it is posted.
    const DrayageRowActionPaths& paths = m_variant.rowActions;
    const struct {
        int id;
        const char* state;
        const char* path;
    } actions[] = {{kCmdRunEmpty, "working", paths.cancel},
                   {kCmdCancelRunEmpty, "cancelled", paths.uncancel},
                   {kCmdReject, "working", paths.reject},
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
