#include "Tavo/tms/distribution/RZDistributionQuotationMgSubDlg.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "Tavo/tms/waybills/ListToolbarRow.h"

#include <algorithm>
#include <string_view>

namespace
{

constexpr int kQuotationPageX = 10;
constexpr int kQuotationPageY = 8;
constexpr int kQuotationPageRowHeight = 32;
constexpr int kQuotationPageListY = kQuotationPageY + 45 + kListCaptionHeight;

struct QuotationBarField {
    const char* name;
    const char* caption;
    int captionLess;
    int valueHalves;
};

constexpr QuotationBarField kQuotationBarFields[] = {
    {"carrier_name", "客户名称:", 20, 3},
    {"origin_city", "发站:", 30, 2},
    {"dest_city", "到站:", 30, 2},
    {"quotation_state", "状态:", 30, 2},
};

} // namespace

CRZDistributionQuotationMgSubDlg::CRZDistributionQuotationMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_DISTRIBUTION_QUOTATION";
    m_mainListName = kMainList;
    m_stateField = "quotation_state";
    m_apiPaths[kPathMainQuery] = "/api/queryDistributionQuotation";
    m_apiPaths[kPathInsert] = "/api/insertDistributionQuotation";
    m_apiPaths[kPathDelete] = "/api/deleteDistributionQuotation";
    m_apiPaths[kPathEnableUsed] = "/api/enableDistributionQuotation";
    m_apiPaths[kPathDisable] = "/api/disableDistributionQuotation";
    m_importKind = "quotaion";
    m_importUITable = "QUOTATION_TEMP";
    m_profileSection = "/tms/distribution_quotation_mg";
    m_deleteInvalidOnly = false;
    m_pagingMode = 1;
}

BOOL CRZDistributionQuotationMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_distribution_quotation", GetDialogId());
    UpdateButtons();
    return TRUE;
}

void CRZDistributionQuotationMgSubDlg::OnLayout()
{
    const int w = FitLabelWidth(80);
    const int d = FitDateWidth(100);
    const int h = kQuotationPageRowHeight;
    const int y = kQuotationPageY;

    CControlItem* bar = ListQueryBar(*this);
    const bool firstPass = bar->FindItemSz("quotation_state") == nullptr;
    int x = kQuotationPageX;
    for (const QuotationBarField& field : kQuotationBarFields) {
        CControlItem* item = bar->FindItemSz(field.name);
        if (item == nullptr) {
            item = bar->AddItem(field.name, field.caption, "", "string", "combo", 32);
            if (std::string_view(field.name) == "quotation_state") {
                item->table_name = "RZ_CONSTANT";
                item->table_code_item_name = "code";
                item->table_descr_item_name = "descr";
                item->table_type_item_name = "type";
                item->table_type_item_value = "account_state";
                item->fmt |= kFmtComboSelectFirst | kFmtCoded | kFmtReadOnly | kFmtFramed;
                item->namealign = kAlignRight;
            } else {
                item->table_code_item_name = "id";
                item->table_descr_item_name = "name";
                item->fmt |= kFmtComboEmptyEntry | kFmtFramed;
                if (std::string_view(field.name) == "carrier_name") {
                    item->fmt2 |= kFmt2LookupCombo;
                    item->namealign = kAlignRight;
                }
                (void)GetOrAddTableContainer(*item);
            }
        }
        const int captionWidth = w - field.captionLess;
        const int valueWidth = d * field.valueHalves / 2;
        item->name_rc.SetRect(x, y, x + captionWidth, y + h);
        item->value_rc.SetRect(x + captionWidth, y, x + captionWidth + valueWidth, y + h);
        x += captionWidth + valueWidth;
    }
    if (firstPass)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    AddQueryButtons(x + 8, y, h);

    CControlItem* list = FindItem(kMainList);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = kMainList;
        list->ui_table = "ui_table_rz_quotation";
        list->table_name = "RZ_QUOTATION";
        list->displayname = "分流报价管理:";
        list->fmt |= kFmtNumeric | kFmtListCheckBoxes | kFmtFramed | kFmtListFilterRow;
        list->namealign = kAlignLeft;
        PlaceQueryItem(list, kQuotationPageX, kQuotationPageListY);
        AddItem(list);
        MakeItemWindow(list);
        AlignListColumns(list);
        GetOrAddTableContainer(*list);
    }
    PlaceQueryItem(list, kQuotationPageX, kQuotationPageListY);
    list->name_rc.SetRect(kQuotationPageX, kQuotationPageListY - kListCaptionHeight, kQuotationPageX + 120,
                          kQuotationPageListY);
    AddLayoutButtons(list, true);
    AddToolButtons(list);
    AddExcelButtons(list, 3, kQuotationPageListY, 0, kCmdExportWorkbook, kCmdExportWorkbook,
                    kCmdImportWorkbook, GetSafeHwnd() != nullptr);
    CRZMainClientSubDlg::OnLayout();
}

void CRZDistributionQuotationMgSubDlg::AddToolButtons(CControlItem* list)
{
    // 作废 has no path on this page, so it is not offered.
    const ListToolbarButton buttons[] = {
        {kCmdNew, "新建", "carrier_quotation_new"},
        {kCmdDelete, "删除", "carrier_quotation_delete"},
        {kCmdEnable, "启用", "carrier_quotation_enable", 16},
        {kCmdDisable, "停用", "carrier_quotation_disable"},
    };
    (void)PlaceListToolbar(*this, *list, list->name_rc.right + 10, buttons, std::size(buttons));
}

void CRZDistributionQuotationMgSubDlg::UpdateButtons()
{
    CControlItem* list = FindItem(kMainList);
    const CRZTable* row = list != nullptr ? GetCurrentRecord(list) : nullptr;
    const CString state = row != nullptr ? row->GetValue(m_stateField) : CString();
    EnableItemById(kCmdEnable, state == "disabled" ? TRUE : FALSE);
    EnableItemById(kCmdDisable, state == "enabled" || state.IsEmpty() ? TRUE : FALSE);
}

void CRZDistributionQuotationMgSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    OpenQuotationDlg(3);
}

void CRZDistributionQuotationMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenQuotationDlg(1);
}

int CRZDistributionQuotationMgSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdNew) {
        OnNew(code, id);
        return 1;
    }
    return CRZMainClientSubDlg::OnCommandId(code, id);
}
