// The waybill editor: its configuration, its opening in new or view mode, the record reply, the
// enabling of its commands and its caption.

#include "Tavo/tms/waybills/RZTMSShippingOrderDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/forms/ShownInput.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/RecordPaths.h"
#include "Tavo/tms/waybills/WaybillEditorSession.h"
#include "platform/windows/Menu.h"
#include "src/text/StrUtil.h"

#include <cstdlib>

BEGIN_MESSAGE_MAP(CRZTMSShippingOrderDlg, CRZBaseDlg)
ON_COMMAND(kCmdMenuDeleteRow, OnDeleteGoodsRowCommand)
ON_MESSAGE(WM_HELP, OnHelp)
END_MESSAGE_MAP()

namespace
{

// The goods grid's context menu: its one entry deletes the selected goods row.
void RegisterGoodsMenu()
{
    static const bool registered = [] {
        MenuResourceItem popup{MF_POPUP, 0, "goods", {{MF_STRING, kCmdMenuDeleteRow, "删除", {}}}};
        RegisterMenuResource(CRZTMSShippingOrderDlg::kGoodsMenu, {popup});
        return true;
    }();
    (void)registered;
}

} // namespace

CRZTMSShippingOrderDlg::CRZTMSShippingOrderDlg(CWnd* pParentWnd) : CRZBaseDlg(kTemplate, pParentWnd)
{
    RegisterGoodsMenu();
    m_orderType = "shipping";
    m_tableName = kTable;
    m_modifyAwaitsRecord = true;
    m_mainListName = kGoodsList;
    m_stateField = "shipping_order_state";
    TakeRecordPaths(
        *this,
        {.query = "/api/queryRZSOrder", .insert = "/api/insertRZSOrder", .update = "/api/updateRZSOrder"});
    m_apiPaths[kPathInvalidate] = "/api/invalidRZSOrder";
    m_apiPaths[kPathDelete] = "/api/deleteRZSOrderGoodsList";
    m_captionHeight = 32;
    m_captionButtonFlags = 0x3;
    m_buttonMargin[0] = 30;
    m_buttonMargin[1] = 8;
    m_buttonMargin[3] = 48;
    m_backgroundColor = kPaletteShippingFormBack;
    m_faceColor = kPaletteShippingFormBack;
    m_itemFrameColor = kPaletteGrey133ItemFrame;
    m_textColor = kPaletteValueText;
    m_hoverTextColor = kPaletteDialogHoverText;
    m_hoverFaceColor = kPaletteDialogHoverFace;
    m_verifiedStampX = 80;
    m_verifiedStampY = 10;
    m_reconciledStampX = 148;
    m_reconciledStampY = 10;
    m_closedStampX = 216;
    m_closedStampY = 10;
    m_record.SetValue("department_id", DialogEnvironment().GetCurrentDepartmentId());
}

bool CRZTMSShippingOrderDlg::KeepsRecordsLocally() const
{
    return m_localWaybill || CRZBaseDlg::KeepsRecordsLocally();
}

CRZTMSShippingOrderDlg::~CRZTMSShippingOrderDlg()
{
    if (m_printDialog && m_printDialog->GetSafeHwnd())
        m_printDialog->DestroyWindow();
}

CControlItem* CRZTMSShippingOrderDlg::Field(const char* name) const
{
    return FindItemIn(kTable, name);
}

CString CRZTMSShippingOrderDlg::FieldText(const char* name) const
{
    return GetChildValueText(name, FindItem(kTable));
}

CString CRZTMSShippingOrderDlg::FieldTextTop(const char* name) const
{
    const CControlItem* item = FindItem(name);
    return item != nullptr ? item->GetValue() : CString();
}

void CRZTMSShippingOrderDlg::SetFieldText(const char* name, const CString& value)
{
    if (CControlItem* field = Field(name))
        field->SetValue(value);
}

CControlItem* CRZTMSShippingOrderDlg::GoodsList() const
{
    CControlItem* list = FindItem(kGoodsList);
    return list != nullptr && list->type == ControlKind::List ? list : nullptr;
}

bool CRZTMSShippingOrderDlg::HasUnsavedInput() const
{
    if (!m_editNew && !m_editModify)
        return false;
    const CControlItem* form = FindItem(kTable);
    const CControlItem* goods = GoodsList();
    return (form != nullptr && shown_input::ShowsOtherThanGiven(*form)) ||
           (goods != nullptr && goods->modified_count > 0);
}

CString CRZTMSShippingOrderDlg::UnsavedInputQuestion()
{
    // Typed input is not dropped without a word: the user may stay and save it.
    return HasUnsavedInput() ? CString("该运单已修改但还没有保存，您确认要放弃修改并退出吗？") : CString();
}

LRESULT CRZTMSShippingOrderDlg::OnHelp(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return TRUE;
}

void CRZTMSShippingOrderDlg::OnDeleteGoodsRowCommand()
{
    DeleteRecord(0, 0);
}

void CRZTMSShippingOrderDlg::ApplyNewDefaults()
{
    CSession& session = WaybillSession();
    const int delta = DialogEnvironment().GetAcceptDateDelta();
    m_record.SetValue("shipping_order_state", "draft");
    m_record.SetValue("accept_date_delta", CString(std::to_string(delta).c_str()));
    m_record.SetValue("op_name", session.employeeName);
    if (m_record.GetValue("accept_date").IsEmpty())
        m_record.SetValue("accept_date", DateTimeAfterDays(delta));
    if (IsCustomerAccount()) {
        for (const char* field : {"consignor_siger", "consignor_contact", "op_name"})
            m_record.SetValue(field, session.customerContact);
        m_record.SetValue("consignor_name", session.customerName);
        m_record.SetValue("consignor_phone", session.customerPhone);
    }
    const bool fixedOrigin = GetConfigValue("fixed_origin") == "true";
    const auto presetRegions = [&] {
        if (fixedOrigin)
            return;
        for (const char* field :
             {"consignor_province", "consignor_city", "consignor_county", "consignee_province"})
            m_record.SetValue(field, GetConfigValue(field));
    };
    if (session.sOrderWithProvinceCityCounty) {
        presetRegions();
    } else if (Field("origin_station") != nullptr) {
        const CString department = session.departmentName;
        if (fixedOrigin)
            m_record.SetValue("origin_station", department);
        if (m_record.GetValue("origin_station").IsEmpty())
            m_record.SetValue("origin_station", GetConfigValue("origin_station"));
        if (m_record.GetValue("origin_station").IsEmpty())
            m_record.SetValue("origin_station", department);
    } else if (Field("consignor_city") != nullptr) {
        presetRegions();
    }
}

void CRZTMSShippingOrderDlg::ColourForm(CControlItem* root)
{
    for (CControlItem* child : root->GetChildren()) {
        if (child->type == ControlKind::Bar)
            continue;
        child->bk_color = kPaletteShippingFormBack;
        const bool limit = child->name == "total_fee" || child->name == "receipt_limit" ||
                           child->name == "dispatch_limit" || child->name == "payment_limit";
        child->text_color = limit ? kPaletteLimitText : kPaletteValueText;
        if (child->type != ControlKind::Combo)
            child->fmt |= kFmtTransparent;
    }
    for (const char* red : {"number", "global_number"}) {
        if (CControlItem* item = root->FindItemSz(red))
            item->text_color = kPaletteLimitText;
    }
}

void CRZTMSShippingOrderDlg::StyleGoodsGrid()
{
    CControlItem* list = GoodsList();
    auto* grid = list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    if (grid == nullptr)
        return;
    grid->BeginUpdate();
    grid->m_bkColor = kPaletteCanvas;
    grid->m_evenRowColor = kPaletteGrey240ListEvenRow;
    grid->m_oddRowColor = kPaletteGrey240ListOddRow;
    grid->m_totalBkColor = kPaletteDarkSeaGreenTotalBack;
    grid->m_gridColor = kPaletteGridLine;
    grid->m_selTextColorNoFocus = kPaletteBlackUnfocusedSelectionText;
    grid->m_selTextColor = kPaletteSelectionText;
    grid->m_selBkColorNoFocus = kPaletteGrey206UnfocusedSelectionBack;
    grid->m_headerTextColor = kPaletteGrey51HeaderText;
    grid->m_checkedBkColor = kPaletteAntiqueWhiteListCheckedBack;
    grid->EndUpdate();
}

void CRZTMSShippingOrderDlg::FillNewWaybillCombos()
{
    FillOriginStationCombo();
    FillViaStationCombo();
    LoadDestinations();
    if (Field("salesman") != nullptr)
        QueryEmployeesByPosition("salesman", "salesman", false);
    if (Field("payee") != nullptr)
        QueryEmployeesByPosition("", "payee", false);
    if (Field("project_name") != nullptr)
        QueryProjectUsers("project_name");
    if (IsCustomerAccount()) {
        const CString customer = WaybillSession().customerName;
        FillAddressBookCombo("consignee_name", m_orderType, "consignee_name", "consignor_name", customer, 3);
        FillAddressBookCombo("consignor_contact", m_orderType, "consignor_contact", "consignor_name",
                             customer, 3);
    } else {
        FillAddressBookCombo("consignor_name", m_orderType, "consignor_name", "", CString(), 3);
    }
}

BOOL CRZTMSShippingOrderDlg::OnInitDialog()
{
    CSession& session = WaybillSession();
    if (m_dcMode)
        m_apiPaths[kPathMainQuery] = "/api/queryDCSOrder";
    m_stampPositions[0] = m_requestedWidth - 100;
    m_stampPositions[1] = m_captionHeight + 2;

    SetDocumentTitle();
    CControlItem* root = BuildForm();
    AddItem(root);

    if (m_editNew) {
        ApplyNewDefaults();
    } else {
        m_verifiedStampOn = 1;
        m_reconciledStampOn = 1;
        m_closedStampOn = 1;
    }
    if (session.useMeter)
        AddHolderItem("quotation_holder");
    AddHolderItem("goods_holder");
    if (!m_editNew)
        AddRecordNavButtons();
    CreateToolbar();
    if (session.useCity) {
        if (CControlItem* dest = Field("dest_station"))
            GetOrAddTableContainer(*dest);
    }
    ColourForm(root);

    ++m_changeLock;
    CRZBaseDlg::OnInitDialog();
    ModifyStyleEx(0, WS_EX_APPWINDOW);
    m_itemFrameColor = kPaletteItemFrame;
    if (session.comboUp)
        OpenAddressCombosUpward();
    if (CControlItem* copyNew = FindItemById(kCmdCopyNew)) {
        copyNew->line_color = kPaletteGrey214Line;
        copyNew->focus_bk_color = kPaletteChocolateItemFocusBack;
        copyNew->bk_color = kPaletteSandyBrownBack;
        copyNew->pressed_bk_color = kPaletteItemPressedBack;
        copyNew->text_color = kPaletteWhiteText;
    }
    if (CControlItem* origin = Field("origin_station");
        origin != nullptr && origin->type == ControlKind::Combo)
        origin->AddItem(session.departmentId.GetString(), session.departmentName.GetString(), nullptr,
                        nullptr, nullptr, 0);
    StyleGoodsGrid();
    if (m_editNew)
        AddGoodsRow(GoodsList());

    if (m_editNew) {
        m_showStateStamp = 0;
        ShowRecordInForm();
        if (IsPositiveIntString(m_record.GetValue("origin_order_id").str()) &&
            m_record.GetValue("origin_order_type") == "order") {
            if (CControlItem* list = GoodsList()) {
                auto* row = new CRZTable;
                for (const CControlItem* column : list->GetChildren())
                    row->SetValue(column->name, m_record.GetValue(column->name));
                AddRecordToList(row, list, 0);
                if (auto* grid = dynamic_cast<CMyListCtrl*>(list->window)) {
                    grid->SetCurSel(0);
                    grid->EditFirstCell();
                }
            }
        }
        FillNewWaybillCombos();
    } else {
        if (CControlItem* form = FindItem(kTable))
            item_windows::Enable(*form, FALSE);
        m_showStateStamp = 1;
        m_recordLoaded = 0;
        ReloadRecord("fee|track|goods");
        EnableItem(kTable, "track_info", TRUE);
    }
    LoadRemarkHistory();
    if (Field("spec_request") != nullptr)
        FillRemarkCombo();
    if (Field("vehicle_type") != nullptr)
        QueryVehicleTypes("vehicle_type", FALSE);
    UpdateCaption();
    if (session.sOrderWithProvinceCityCounty) {
        FillRegionCombos(TRUE);
        FillRegionCombos(FALSE);
    } else {
        if (Field("consignor_province") != nullptr)
            FillRegionCombos(TRUE);
        if (Field("consignee_province") != nullptr)
            FillRegionCombos(FALSE);
    }
    UpdateButtons();
    --m_changeLock;

    CControlItem* origin = Field("origin_station");
    if (origin != nullptr && origin->window != nullptr && origin->window->GetSafeHwnd()) {
        origin->window->SetFocus();
        return FALSE;
    }
    MoveWindowOnMonitor(this, 0, 0, m_requestedWidth, m_requestedHeight, TRUE);
    CenterWindow();
    return TRUE;
}

void CRZTMSShippingOrderDlg::OnQueryFinished(int code, const char* tag)
{
    const CString tagText = tag != nullptr ? tag : "";
    if (code != 0 || tagText == "quotation_holder")
        return;
    if (tagText == "goods_holder") {
        CAPPParamItem* kept = FindHolderRows("goods_holder");
        CControlItem* list = GoodsList();
        auto* grid = list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
        if (kept == nullptr || kept->children.empty() || grid == nullptr || grid->GetSelectedItem() == 0)
            return;
        const int rowId = grid->GetSelectedItem();
        const CAPPParamItem* first = kept->children.front().get();
        if (ToUtf8(grid->GetItemTextByName(rowId, "goods_name")).str() != first->GetChildValue("goods_name"))
            return;
        for (const auto& field : first->children) {
            if (field->name == "po_number" || field->name == "serial" || field->name == "created_time")
                continue;
            if (grid->FindColumnByName(field->name.c_str()) != nullptr)
                SetRowFieldValue(field->name.c_str(), CString(field->value.c_str()), grid->GetItemData(rowId),
                                 grid, rowId, 0);
        }
        return;
    }
    for (const char* unit : {"unit_of_weight", "unit_of_volume"}) {
        if (CControlItem* item = Field(unit))
            UpdateUnitCaptions(item, FALSE);
    }
    if (tagText != kTable)
        return;
    m_recordReplyRows = m_tableRows;
    UpdateCaption();
    SetupAddressBookCombos();
    InvalidateStamps();
    EnableItemById(kCmdNextRecord, m_recordReplyRows > 0 ? TRUE : FALSE);
    if (m_record.GetValue("carrier_siger").IsEmpty()) {
        m_record.SetValue("carrier_siger", m_record.GetValue("op_name"));
        SetFieldText("carrier_siger", m_record.GetValue("op_name"));
    }
    m_recordLoaded = 1;
}

void CRZTMSShippingOrderDlg::UpdateButtons()
{
    EnableItemById(kCmdExit, TRUE);
    EnableItemById(kCmdScreenshot, TRUE);
    EnableItemById(kCmdPrint, m_editNew ? FALSE : TRUE);
    if (CControlItem* delta = Field("accept_date_delta"))
        delta->visible = m_editNew ? 1 : 0;
    if (CControlItem* delta = FindItem("accept_date_delta"); delta != nullptr && delta->window != nullptr)
        delta->window->ShowWindow(m_editNew ? SW_SHOW : SW_HIDE);

    const bool locked = m_record.GetValue("is_closed") == "1" || m_record.GetValue("is_verified") == "1";
    if (WaybillSession().accountType != "company" && locked) {
        EnableItemById(kCmdNew, TRUE);
        EnableItemById(kCmdCopyNew, TRUE);
        EnableItemById(kCmdPrint, TRUE);
        for (const int id : {kCmdDelete, kCmdSave, kCmdModify, kCmdCancel, kCmdInvalidateForm, kCmdTransfer,
                             kCmdDirectTransport, kCmdSaveAndPrint})
            EnableItemById(id, FALSE);
        UpdateHistoryButtons();
        return;
    }
    const CControlItem* form = FindItem(kTable);
    const bool changes = form != nullptr && form->modified_count > 0;
    CString state = m_record.GetValue("shipping_order_state");
    if (m_record.GetValue("is_verified") == "1")
        state = "verified";
    const bool editing = m_editNew || m_editModify;
    CControlItem* list = GoodsList();
    auto* grid = list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    const bool rowSelected = grid != nullptr && grid->GetSelectedItem() != 0;

    EnableItemById(kCmdSave, (m_editNew || (changes && m_editModify)) ? TRUE : FALSE);
    EnableItemById(kCmdSaveAndPrint, (m_editNew || (changes && m_editModify)) ? TRUE : FALSE);
    EnableItemById(kCmdInvalidateForm, (state == "waiting" || state == "waiting_pickup") ? TRUE : FALSE);
    EnableItemById(kCmdModify, (!m_editNew && !m_editModify && !ModifyWaitsForRecord() &&
                                state != "verified" && state != "invalid")
                                   ? TRUE
                                   : FALSE);
    EnableItemById(kCmdCancel, (changes && m_editModify) ? TRUE : FALSE);
    EnableItemById(kCmdDelete, (editing && rowSelected) ? TRUE : FALSE);
    EnableItemById(kCmdNew, m_editNew ? FALSE : TRUE);
    EnableItemById(kCmdCopyNew, m_editNew ? FALSE : TRUE);
    UpdateHistoryButtons();
    EnableItemById(kCmdTransfer, (state == "waiting" && !changes) ? TRUE : FALSE);
    EnableItemById(kCmdDirectTransport, (state == "waiting" && !changes) ? TRUE : FALSE);
    EnableItemById(kCmdInsuranceHelp, TRUE);
    EnableItemById(kCmdBuyInsurance,
                   state == "arrived" ? (FieldText("need_insurance") == "1" ? TRUE : FALSE) : TRUE);
    // Offline, a waybill's id is a local row id that names some other waybill on the service:
    // nothing that would send it there is offered.
    if (KeepsRecordsLocally()) {
        for (const int id : {kCmdTransfer, kCmdDirectTransport, kCmdBuyInsurance, kCmdMenuCashReceipt})
            EnableItemById(id, FALSE);
    }
}

void CRZTMSShippingOrderDlg::RecalcGoodsRow(CMyListCtrl* grid, int rowId, int column)
{
    CalcGoodsFreight(grid, rowId, column);
}

void CRZTMSShippingOrderDlg::ShowRowInForm(CControlItem* form, CAPPParamItem* row)
{
    CAPPParamItem* goods =
        form != nullptr && row != nullptr && form->name == kTable ? row->FindChild(kGoodsList) : nullptr;
    if (goods == nullptr) {
        CRZBaseDlg::ShowRowInForm(form, row);
        return;
    }
    row->DetachChild(goods);
    const std::unique_ptr<CAPPParamItem> rows(goods);
    CRZBaseDlg::ShowRowInForm(form, row);
    if (CControlItem* list = GoodsList()) {
        ++m_changeLock;
        FillListFromReply(list, rows.get(), 0);
        --m_changeLock;
    }
}

void CRZTMSShippingOrderDlg::UpdateCaption()
{
    if (m_editNew) {
        m_captionText = "运单录入";
    } else {
        m_captionText = "运单信息";
        const CString number = m_record.GetValue("number");
        if (!number.IsEmpty())
            m_captionText += "【" + ToGbk(number) + "】";
    }
    CRZBaseDlg::UpdateCaption();
}
