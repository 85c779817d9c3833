/*
 * Drives a page that goes from a search to one waybill's detail. Search fills the waybill list;
 * choosing a row there makes OnItemChanged put its id into m_record and send two quiet queries,
 * one for the whole waybill and one for its tracking events. The waybill's reply passes through
 * ShowRowInForm into UpdateRecordRow, which reloads m_record and the form. OnQueryFinished then
 * takes the receipt count and address from that same record, so the record has to be loaded before
 * it runs. Activating a transport leg opens that leg's editor.
 */
#include "Tavo/tms/services/RZTMSCargoTrackingInfoSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/forms/ScrollViewDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/services/CargoReceiptUrl.h"
#include "Tavo/tms/support/WaybillDetailLook.h"
#include "Tavo/tms/support/WaybillDetailReply.h"
#include "Tavo/tms/support/WaybillLegStates.h"
#include "platform/system/Shell.h"
#include "platform/windows/MessageBoxApi.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace
{

// Goes out whole as "rz_query_type" in QueryWaybillDetail, so one request asks for these parts of
// the waybill together.
constexpr const char* kCargoDetailKinds = "receipt|fee|finance|rpc|goods|transport";

// The payment fields and the twins the form shows them in.
constexpr std::pair<const char*, const char*> kCargoPaymentTwins[] = {{"prepay", "s_prepay"},
                                                                      {"collect", "s_collect"},
                                                                      {"receipt_pay", "s_receipt_pay"},
                                                                      {"monthly", "s_monthly"},
                                                                      {"owed", "s_owed"},
                                                                      {"card", "s_card"},
                                                                      {"rebate", "s_rebate"},
                                                                      {"collection_fee", "s_collection_fee"}};

// Read afresh at each use: as the fallback of a search, as the other side of the m_otherDepartment
// comparison, and as the department of the tracking query.
CString CargoUserDepartment()
{
    return DialogEnvironment().GetCurrentDepartmentId();
}

} // namespace

// The four mouse and timer handlers are reached through these entries, and each one ends by
// calling CMyDialog's own version.
BEGIN_MESSAGE_MAP(CRZTMSCargoTrackingInfoSubDlg, CMyDialog)
ON_WM_TIMER()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

CRZTMSCargoTrackingInfoSubDlg::CRZTMSCargoTrackingInfoSubDlg(CWnd* pParentWnd)
    : CMyDialog(kScrollViewTemplateId, pParentWnd)
{
    m_tableName = kForm;
    // Only the starting value: QueryWaybillDetail sets this path again before each detail query,
    // by the department of the chosen waybill.
    m_apiPaths[kPathMainQuery] = "/api/queryRZSOrder";
    m_buttonMargin[0] = 10;
    m_buttonMargin[1] = 10;
    m_buttonMargin[2] = 10;
    m_showStateStamp = 1;
    m_itemFrameColor = kPaletteGrey133ItemFrame;
    m_textColor = kPaletteMediumBlueText;
    // A search typed anew while one is out is the one the list answers.
    SupersedeOlderQueries(kCheckList);
}

BOOL CRZTMSCargoTrackingInfoSubDlg::OnInitDialog()
{
    // The items have to exist before the base's OnInitDialog, and the colours below are set on
    // them before it runs too. The goods grid is handled after it, because that step needs the
    // list's window.
    BuildLayout();
    if (CControlItem* form = FindItem(kForm)) {
        for (CControlItem* child : form->GetChildren()) {
            // The picture keeps a grey ground of its own and skips the transparency and text
            // colour given to the other children.
            if (child->name == "pic") {
                child->bk_color = kPaletteGrey128Back;
                continue;
            }
            child->bk_color = m_backgroundColor;
            child->fmt |= kFmtTransparent;
            child->text_color = child->name == "total_fee" ? kPaletteFireBrickText : kPaletteMediumBlueText;
        }
        // Comes after the loop, which would otherwise set the number back to blue.
        if (CControlItem* number = form->FindItemSz("number"))
            number->text_color = kPaletteFireBrickText;
    }
    CMyDialog::OnInitDialog();
    if (CControlItem* goods = FindItemIn(kForm, "RZ_SHIPPING_ORDER_GOODS_LIST")) {
        if (auto* grid = dynamic_cast<CMyListCtrl*>(goods->window))
            PaintWaybillGoodsGrid(*grid, kPaletteGrey40UnfocusedSelectionText);
    }
    RecalcLayout();
    WheelListsScrollPage(*this);
    // Opened on a waybill, the receipts are reachable before any search.
    if (CString start =
            BuildCargoStartReceiptUrl(GetConfigValue("default_web_host"), m_record.GetValue("id"));
        !start.IsEmpty())
        m_pictureUrl = start;
    if (CControlItem* number = FindItemIn(m_queryContainerName, "number");
        number != nullptr && number->window)
        number->window->SetFocus();
    // FALSE tells the dialog manager that the focus has been placed here; TRUE would let it move
    // the focus to the first control instead of the waybill number.
    return FALSE;
}

// Returns 1 for the two commands handled here and leaves the rest to the base.
int CRZTMSCargoTrackingInfoSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdQuery) {
        Search();
        return 1;
    }
    if (id == kCmdViewReceipt) {
        OpenReceiptPictures();
        return 1;
    }
    return CMyDialog::OnCommandId(code, id);
}

void CRZTMSCargoTrackingInfoSubDlg::Search()
{
    CAPPParamItem params;
    // A result of 0 ends the search before anything is sent, so the list keeps its rows.
    if (CollectQueryParams(&params) == 0)
        return;
    UpdateButtons();
    // A department already among the parameters is kept. Otherwise the user's own is sent, and "0"
    // when that is not a positive number: "17" goes out as "17", an empty id as "0".
    if (params.GetChildValue("department_id").empty()) {
        const CString department = CargoUserDepartment();
        params.AddChild("department_id", IsPositiveIntString(department.str()) ? department.str() : "0");
    }
    (void)SendQuery("/api/queryRZShippingOrder", kCheckList, &params, 0, GetPageSize(), 0);
}

void CRZTMSCargoTrackingInfoSubDlg::OnItemChanged(int /*code*/, int id)
{
    CControlItem* item = FindItemById(id);
    // Only the waybill list leads on to a detail; changes in the other lists, and those made while
    // m_changeLock is set, stop here.
    if (m_changeLock || item == nullptr || item->window == nullptr || item->name != kCheckList)
        return;
    const CRZTable* row = GetCurrentRecord(item);
    if (row == nullptr)
        return;
    // Has to be settled before QueryWaybillDetail, which picks its path by it. A row of department
    // 12 seen by a user of department 17 gives true, a row of department 17 gives false.
    m_otherDepartment =
        CompareDigitStrings(row->GetValue("department_id").str(), CargoUserDepartment().str()) != 0;
    const CString rowId = row->GetValue("id");
    if (!IsPositiveIntString(rowId.str()))
        return;
    // The receipts shown so far belong to the waybill chosen before: nothing opens them until
    // this waybill's detail tells its own.
    m_pictureUrl.Empty();
    // OnQueryFinished enables the button again, and only after a successful detail query, so a
    // failed one leaves it disabled.
    EnableItemById(kCmdViewReceipt, FALSE);
    if (CControlItem* count = FindItem("receipt_count"); count != nullptr && count->window != nullptr)
        count->ShowValue(count->default_value);
    // AddWaybillKey takes the key from m_record, so the id goes in before the query. The other
    // fields keep the earlier waybill's values until the reply replaces them.
    m_record.SetValue("id", rowId);
    QueryWaybillDetail();
    CAPPParamItem params;
    // The user's own department is sent here even when the waybill belongs to another one.
    params.AddChild("department_id", CargoUserDepartment().str());
    params.AddChild("id", rowId.str());
    SendQuery("/api/queryRZSOrderTracking", kTrackingList, &params, 0, 20, kFlagQuiet);
}

void CRZTMSCargoTrackingInfoSubDlg::QueryWaybillDetail()
{
    CAPPParamItem params;
    // Without a usable key in the record nothing is sent.
    if (!AddWaybillKey(m_record, params))
        return;
    m_apiPaths[kPathMainQuery] = m_otherDepartment ? "/api/queryDCSOrder" : "/api/queryRZSOrder";
    params.AddChild("rz_query_type", kCargoDetailKinds);
    // kForm is also the tag OnQueryFinished compares with, so the two must stay the same. The page
    // size is 1, as a single waybill is expected.
    SendQuery(m_apiPaths[kPathMainQuery], kForm, &params, 0, 1, kFlagQuiet);
}

void CRZTMSCargoTrackingInfoSubDlg::FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset)
{
    if (list == nullptr || list->window == nullptr)
        return;
    if (list->name != kTrackingList) {
        CMyDialog::FillListFromReply(list, rows, offset);
        return;
    }
    // The events come inside the reply's first item.
    CAPPParamItem none;
    // A reply of one item whose "tracking" holds three events gives three rows. With no item, or
    // no "tracking" in it, the empty item is passed on instead of null.
    CAPPParamItem* events = nullptr;
    if (rows != nullptr && !rows->children.empty())
        events = rows->children.front()->FindChild("tracking");
    CMyDialog::FillListFromReply(list, events != nullptr ? events : &none, offset);
}

// Works on the reply row in place, and UpdateRecordRow calls it as well for the waybill itself.
void CRZTMSCargoTrackingInfoSubDlg::FormatRecord(CAPPParamItem* row)
{
    if (row != nullptr)
        ShowLegStateInStateColumn(*row);
}

void CRZTMSCargoTrackingInfoSubDlg::ShowRowInForm(CControlItem* form, CAPPParamItem* row)
{
    // The waybill form takes its own way because the base knows nothing of the payment twins;
    // other forms are shown by the base.
    if (form != nullptr && form->name == kForm)
        UpdateRecordRow(form, row);
    else
        CMyDialog::ShowRowInForm(form, row);
}

void CRZTMSCargoTrackingInfoSubDlg::UpdateRecordRow(CControlItem* form, CAPPParamItem* row)
{
    if (form == nullptr || row == nullptr)
        return;
    // Runs before the record is loaded, so that m_record receives the row as changed here.
    FormatRecord(row);
    // Emptied first, or a field absent from this reply would keep the value of the waybill shown
    // before.
    m_record.ClearValues();
    m_record.LoadFromItem(row);
    // Must precede SetValuesFromRecord, which shows the twins from the record: a "prepay" of 120
    // is also stored as "s_prepay" 120.
    for (const auto& [field, twin] : kCargoPaymentTwins)
        m_record.SetValue(twin, m_record.GetValue(field));
    item_windows::ClearAll(*form);
    item_windows::SetValuesFromRecord(*form, &m_record);
    // The nested lists are filled from the reply row, not from m_record.
    FillNestedLists(*this, *form, *row);
    Invalidate(TRUE);
    // Choosing another waybill within the 200 ms restarts this timer instead of adding a second,
    // since the id is the same.
    SetTimer(kStationTimer, 200, nullptr);
}

void CRZTMSCargoTrackingInfoSubDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kStationTimer) {
        // SetTimer repeats until killed; this makes it fire once for each fill of the form.
        KillTimer(kStationTimer);
        // A long station text is shown from its beginning.
        if (CControlItem* station = FindItemIn(kForm, "dispach_station_name");
            station != nullptr && station->window) {
            // Setting the caret to position 0 does not scroll an edit control by itself; the
            // second message brings the caret into view.
            station->window->SendMessage(EM_SETSEL, 0, 0);
            station->window->SendMessage(EM_SCROLLCARET, 0, 0);
        }
    }
    CMyDialog::OnTimer(nIDEvent);
}

void CRZTMSCargoTrackingInfoSubDlg::OnQueryFinished(int code, const char* tag)
{
    CControlItem* count = FindItem("receipt_count");
    // Replies of the waybill list and the tracking list end here too, as do failed queries; only a
    // successful detail goes on.
    if (code != 0 || tag == nullptr || CString(tag) != kForm || count == nullptr || count->window == nullptr)
        return;
    CString receipts = m_record.GetValue("receipt_count");
    if (receipts.IsEmpty())
        receipts = "0";
    m_pictureUrl = BuildCargoReceiptUrl(DialogEnvironment().GetHostUrl("web"),
                                        GetConfigValue("default_web_host"), m_record.GetValue("id"));
    CString text = "电子回单" + receipts + "份";
    GbkToUtf8(text);
    count->ShowValue(text);
    // A count of "2" enables the button. "0", an empty count (made "0" above) and text that atof
    // cannot read as a number all disable it.
    EnableItemById(kCmdViewReceipt, std::atof(receipts.str().c_str()) > 0 ? TRUE : FALSE);
}

void CRZTMSCargoTrackingInfoSubDlg::OnListActivate(int /*code*/, int listId)
{
    CControlItem* legs = FindItemIn(kForm, kTransportList);
    // Accounts of type "custom" get no transport section, so for them the list is not found and
    // nothing opens.
    if (legs == nullptr || legs->id != listId)
        return;
    const CRZTable* row = GetCurrentRecord(legs);
    if (row == nullptr || !IsPositiveIntString(row->GetValue("id").str()))
        return;
    OpenLeg(row->GetValue("id"), row->GetValue("transport_type"));
}

// The type chooses editor and size by exact match: "delivery_2" opens CRZTMSDrayageOrderDlg at 940
// by 700, fitted to the screen. Only the "ltll" and "throuth" branch hands the type on, as both
// share one editor.
void CRZTMSCargoTrackingInfoSubDlg::OpenLeg(const CString& id, const CString& type)
{
    const char* editor = nullptr;
    CSize size;
    DialogOpenArgs args;
    args.owner = this;
    args.SetField("id", id);
    if (type == "transfer" || type == "transfer_2") {
        editor = "CRZTMSTransferOrderDlg";
        size = FitSizeToScreen(1000, 720);
        args.SetField("profile_section", "transport_order_info");
    } else if (type == "delivery" || type == "delivery_2" || type == "pickup" || type == "pickup_2") {
        editor = "CRZTMSDrayageOrderDlg";
        size = FitSizeToScreen(940, 700);
    } else if (type == "ltll" || type == "throuth") {
        editor = "CRZTMSTransportOrderDlg";
        size = FitSizeToScreen(1200, 768);
        args.SetField("transport_type", type);
    } else {
        return;
    }
    args.width = size.cx;
    args.height = size.cy;
    (void)OpenDialogModal(editor, args);
}

void CRZTMSCargoTrackingInfoSubDlg::OnPaintDialog(CDC* dc)
{
    // The items are drawn first so that the stamps lie over them.
    DrawItems(GetItems(), dc, 0);
    DrawReceiptStateStamp(dc);
    DrawReceiptStamp(dc);
    DrawReturnedStamp(dc);
    // The state stamp follows from the base's painting, as the stamp flag is on.
}

void CRZTMSCargoTrackingInfoSubDlg::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The page takes the focus, so that the wheel reaches it.
    CWnd* focus = GetFocus();
    // Focus in a direct child of the page, such as a search field, is left alone; anywhere else it
    // moves to the page.
    if (focus == nullptr || focus->GetParent() != this)
        SetFocus();
    CMyDialog::OnLButtonDown(nFlags, point);
}

BOOL CRZTMSCargoTrackingInfoSubDlg::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    // The host is two levels up, above the viewport. If the grandparent is missing or of another
    // class, the cast gives null and only the base sees the wheel.
    CWnd* viewport = GetParent();
    if (auto* host = dynamic_cast<CScrollViewDlg*>(viewport != nullptr ? viewport->GetParent() : nullptr))
        host->ScrollByWheel(zDelta);
    return CMyDialog::OnMouseWheel(nFlags, zDelta, pt);
}

void CRZTMSCargoTrackingInfoSubDlg::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    (void)OpenPictureAt(point);
    CMyDialog::OnLButtonDblClk(nFlags, point);
}

void CRZTMSCargoTrackingInfoSubDlg::OpenReceiptPictures()
{
    if (m_pictureUrl.IsEmpty()) {
        ::MessageBox(GetSafeHwnd(), "服务没有提供回单图片的网址，无法查看回单。", "查看回单", MB_ICONWARNING);
        return;
    }
    // ShellExecute reports success by a value above 32; smaller values are error codes.
    if (reinterpret_cast<INT_PTR>(
            ShellExecute(m_hWnd, "open", m_pictureUrl, nullptr, nullptr, SW_SHOWNORMAL)) > 32)
        return;
    // Without a browser the pictures cannot be shown here: the address lets the user open them
    // elsewhere.
    ::MessageBox(GetSafeHwnd(), "无法打开浏览器查看回单图片，请在浏览器中打开：\n" + m_pictureUrl, "查看回单",
                 MB_ICONWARNING);
}

// True only when the shell accepted the address. A missing or empty picture, a point outside
// value_rc, or an address of another host gives false; the double-click handler ignores the result
// and calls the base either way.
bool CRZTMSCargoTrackingInfoSubDlg::OpenPictureAt(CPoint point)
{
    const CControlItem* picture = FindItemIn(kForm, "pic");
    if (picture == nullptr)
        return false;
    const CString address = picture->GetValue();
    if (address.IsEmpty() || !picture->value_rect.PtInRect(point))
        return false;
    // Only the service's own web pages go to the desktop: a record's text could name a program.
    if (!IsServiceWebUrl(address, DialogEnvironment().GetHostUrl("web"), GetConfigValue("default_web_host")))
        return false;
    return reinterpret_cast<INT_PTR>(ShellExecute(m_hWnd, "open", address, nullptr, nullptr, SW_SHOWNORMAL)) >
           32;
}
