// The waybill detail page: the query, the reply into the form, the legs' editors, the receipts
// link, the picture's export and upload, and the stamps.

#include "Tavo/tms/support/ShippingOrderMainInfoSubDlg.h"

#include "Tavo/controls/MyPicWnd.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/ScrollViewDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/services/CargoReceiptUrl.h"
#include "Tavo/tms/support/WaybillDetailLook.h"
#include "Tavo/tms/support/WaybillDetailReply.h"
#include "Tavo/tms/support/WaybillFeeSections.h"
#include "Tavo/tms/support/WaybillLegStates.h"
#include "Tavo/tms/support/WaybillReceiptLink.h"
#include "platform/system/Files.h"
#include "platform/system/Shell.h"
#include "platform/windows/FileDialog.h"
#include "platform/windows/MessageBoxApi.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace
{

// Sent as one parameter by QueryWaybill, so a single request asks for all these parts of the
// waybill.
constexpr const char* kWaybillDetailKinds =
    "receipt|fee|finance|rpc|goods|transport|drayage_fee|transit_fee|distribution|settlement";
constexpr const char* kWaybillPictureFilter = "jpg(*.jpg)|*.jpg|All Files (*.*)|*.*||";

// The leg types that share one editor. "transport" is among them, so such a leg opens the drayage
// editor and not the transport one.
bool IsDrayageLeg(const CString& type)
{
    for (const char* kind : {"delivery", "delivery_2", "pickup", "pickup_2", "transport"})
        if (type == kind)
            return true;
    return false;
}

} // namespace

BEGIN_MESSAGE_MAP(CShippingOrderMainInfoSubDlg, CMyOrderDlg)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

CShippingOrderMainInfoSubDlg::CShippingOrderMainInfoSubDlg(CWnd* pParentWnd)
    : CMyOrderDlg(kScrollViewTemplateId, pParentWnd)
{
    m_tableName = kForm;
    m_mainListName = kGoodsList;
    m_stateField = "shipping_order_state";
    m_apiPaths[kPathMainQuery] = "/api/queryRZSOrder";
    m_buttonMargin[0] = 10;
    m_buttonMargin[1] = 10;
    m_buttonMargin[2] = 10;
    m_backgroundColor = kPaletteCanvas;
    m_textColor = kPaletteMediumBlueText;
    // The three stamps stand side by side, 68 apart: 80, 148, 216. OnInitDialog gives them a
    // common height.
    m_verifiedStampX = 80;
    m_reconciledStampX = 148;
    m_closedStampX = 216;
    m_showStateStamp = 1;
    m_sectionFont.CreateFont(20, 0, 0, 0, 500, FALSE, FALSE, 0, GB2312_CHARSET, 0, 0, 0, 0, "微软雅黑");
}

BOOL CShippingOrderMainInfoSubDlg::OnInitDialog()
{
    BuildLayout();
    // The colours are set on the items before the base class starts up. The picture leaves the
    // loop early, since it keeps a background of its own and needs no text colour.
    if (CControlItem* form = FindItem(kForm)) {
        for (CControlItem* child : form->GetChildren()) {
            child->fmt |= kFmtTransparent;
            if (child->name == "pic") {
                child->bk_color = kPaletteGrey128Back;
                continue;
            }
            child->bk_color = m_backgroundColor;
            child->text_color = child->name == "total_fee" || child->name == "number"
                                    ? kPaletteFireBrickText
                                    : kPaletteMediumBlueText;
        }
    }
    for (int* on : {&m_reconciledStampOn, &m_verifiedStampOn, &m_closedStampOn})
        *on = 1;
    for (int* y : {&m_reconciledStampY, &m_verifiedStampY, &m_closedStampY})
        *y = 10 + m_captionHeight;
    CMyOrderDlg::OnInitDialog();
    // The goods grid is painted after the base class call, and only if the item has a window that
    // really is a list control.
    if (CControlItem* goods = FindItemIn(kForm, kGoodsList)) {
        if (auto* grid = dynamic_cast<CMyListCtrl*>(goods->window))
            PaintWaybillGoodsGrid(*grid, kPaletteBlackUnfocusedSelectionText);
    }
    RecalcLayout();
    // The page only displays, so everything is switched off at first. UpdateButtons and
    // OnQueryFinished later switch on the few commands that work here.
    EnableAllItems(FALSE);
    WheelListsScrollPage(*this);
    // A first link from the configured host and the id alone; OnQueryFinished replaces it once the
    // waybill has arrived.
    m_receiptLink = BuildWaybillStartReceiptLink(GetConfigValue("default_web_host"), m_record.GetValue("id"));
    QueryWaybill();
    return TRUE;
}

void CShippingOrderMainInfoSubDlg::QueryWaybill()
{
    CAPPParamItem params;
    // Without a usable key in the record no query is sent and the page stays empty.
    if (!AddWaybillKey(m_record, params))
        return;
    // The mode chooses both the address and whose department is sent: the user's current one in
    // this mode, otherwise the one stored with the waybill. The path is set in both branches, so a
    // repeated query can't keep the other mode's address.
    if (m_dcMode != 0) {
        m_apiPaths[kPathMainQuery] = "/api/queryDCSOrder";
        params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    } else {
        m_apiPaths[kPathMainQuery] = "/api/queryRZSOrder";
        params.AddChild("department_id", m_record.GetValue("department_id").str());
    }
    params.AddChild("rz_query_type", kWaybillDetailKinds);
    (void)SendQuery(m_apiPaths[kPathMainQuery], kForm, &params, 0, 1, 1);
}

void CShippingOrderMainInfoSubDlg::FormatRecord(CAPPParamItem* row)
{
    if (row != nullptr)
        ShowLegStateInStateColumn(*row);
}

void CShippingOrderMainInfoSubDlg::ShowRowInForm(CControlItem* form, CAPPParamItem* row)
{
    // The waybill's own form needs the special treatment in UpdateRecordRow; other forms are
    // filled by the base class.
    if (form != nullptr && form->name == kForm)
        UpdateRecordRow(form, row);
    else
        CMyOrderDlg::ShowRowInForm(form, row);
}

// Turns one reply row into the page's state. The order matters: the row is adjusted, the record
// loaded from it, the record completed, and only then do the controls take their values from the
// record. OnQueryFinished and the painting of the stamps read the same m_record afterwards.
void CShippingOrderMainInfoSubDlg::UpdateRecordRow(CControlItem* form, CAPPParamItem* row)
{
    if (form == nullptr || row == nullptr)
        return;
    FormatRecord(row);
    // Cleared first, so that a field absent from the new row doesn't keep the value of the
    // previous one.
    m_record.ClearValues();
    m_record.LoadFromItem(row);
    // Has to come before the controls are filled, since they read the amounts from the record.
    CopyWaybillFeeAmounts(m_record);
    item_windows::ClearAll(*form);
    item_windows::SetValuesFromRecord(*form, &m_record);
    std::unique_ptr<CAPPParamItem> verifications;
    if (CAPPParamItem* found = row->FindChild("VERIFICATION")) {
        // The write-offs are taken out of the row before FillNestedLists walks it and are shown
        // separately afterwards. Once detached, the branch no longer belongs to the row, so the
        // unique_ptr frees it on leaving.
        row->DetachChild(found);
        verifications.reset(found);
    }
    FillNestedLists(*this, *form, *row);
    if (verifications != nullptr)
        ShowWaybillPaymentTypes(*form, *verifications);
    // The stamps are painted from the record and have no control that would redraw itself, so the
    // whole page is repainted.
    if (GetSafeHwnd())
        Invalidate(TRUE);
}

void CShippingOrderMainInfoSubDlg::OnQueryFinished(int code, const char* tag)
{
    // Failed queries and replies to other tags change nothing here. What follows relies on
    // m_record already holding the new waybill.
    if (code != 0 || tag == nullptr || CString(tag) != kForm)
        return;
    CControlItem* count = FindItem("receipt_count");
    if (count != nullptr && count->window != nullptr) {
        // A missing count is shown as 0, so the label reads "电子回单0份" and the link's command stays
        // off.
        CString receipts = m_record.GetValue("receipt_count");
        if (receipts.IsEmpty())
            receipts = "0";
        m_receiptLink = BuildWaybillReceiptLink(DialogEnvironment().GetHostUrl("web"),
                                                GetConfigValue("default_web_host"), m_record.GetValue("id"));
        CString text = "电子回单" + receipts + "份";
        // The label is put together in GBK, and the control is given UTF-8.
        GbkToUtf8(text);
        count->ShowValue(text);
        // A count that isn't a number is read as 0 by atoi, which leaves the command disabled.
        EnableItemById(kCmdViewReceipt, std::atoi(receipts.str().c_str()) > 0 ? TRUE : FALSE);
    }
    SetItemValue("RZ_SHIPPING_ORDER_STATEMENT", "number", m_record.GetValue("statement_number"));
    SetItemValue("RZ_SHIPPING_ORDER_STATEMENT", "statement_start_date",
                 m_record.GetValue("statement_start_date"));
}

int CShippingOrderMainInfoSubDlg::OnCommandId(int code, int id)
{
    // The command counts as handled even if the link's host doesn't match and nothing opens.
    if (id == kCmdViewReceipt) {
        // Only the service's own pages go to the browser.
        if (IsServiceWebUrl(m_receiptLink, DialogEnvironment().GetHostUrl("web"),
                            GetConfigValue("default_web_host")))
            (void)ShellExecute(m_hWnd, "open", m_receiptLink, nullptr, nullptr, SW_SHOWNORMAL);
        return 1;
    }
    return CMyOrderDlg::OnCommandId(code, id);
}

// On this page Save means exporting the picture, so it depends on a picture address and not on
// pending edits. The base class isn't called, as its rules for an editable order don't apply.
void CShippingOrderMainInfoSubDlg::UpdateButtons()
{
    const CControlItem* picture = FindItemIn(kForm, "pic");
    EnableItemById(kCmdSave, picture != nullptr && !picture->GetValue().IsEmpty() ? TRUE : FALSE);
    EnableItemById(kCmdUploadPictures, TRUE);
}

// Gives the place of the local copy, worked out from the picture's address, or an empty text when
// there is no address. The file itself may not be there yet; ExportPicture checks that.
CString CShippingOrderMainInfoSubDlg::PictureCopyPath() const
{
    const CControlItem* picture = FindItemIn(kForm, "pic");
    if (picture == nullptr || picture->GetValue().IsEmpty())
        return {};
    return CString(CMyPicWnd::LocalCopyPath(picture->GetValue().str()).c_str());
}

bool CShippingOrderMainInfoSubDlg::ExportPicture(const CString& target)
{
    const CString source = PictureCopyPath();
    if (source.IsEmpty() || target.IsEmpty() || !PathFileExists(source)) {
        ::MessageBox(GetSafeHwnd(), "图片尚未下载，无法保存。", "", MB_ICONWARNING);
        return false;
    }
    // The old file stays until the copy is whole.
    const CString temporary = target + ".part";
    if (!CopyFile(source, temporary, FALSE) || !MoveFileEx(temporary, target, MOVEFILE_REPLACE_EXISTING)) {
        (void)DeleteFile(temporary);
        ::MessageBox(GetSafeHwnd(), "图片保存失败。", "", MB_ICONWARNING);
        return false;
    }
    return true;
}

void CShippingOrderMainInfoSubDlg::SaveForm(int /*code*/, int /*id*/)
{
    // Without a picture there is nothing to ask a file name for. No waybill data is saved here;
    // the command only writes the picture to disk.
    if (PictureCopyPath().IsEmpty())
        return;
    CFileDialog picker(FALSE, "jpg", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kWaybillPictureFilter,
                       this);
    if (picker.DoModal() == IDOK)
        (void)ExportPicture(picker.GetPathName());
}

void CShippingOrderMainInfoSubDlg::UploadPhotos(int /*code*/, int /*id*/)
{
    // A receipt picture belongs to a waybill the service knows.
    const CString id = m_record.GetValue("id");
    // An empty, zero or non-numeric id ends the upload before the file picker opens.
    if (!IsPositiveIntString(id.str()))
        return;
    CFileDialog picker(TRUE, "jpg", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kWaybillPictureFilter,
                       this);
    if (picker.DoModal() != IDOK)
        return;
    const CString fileHost = DialogEnvironment().GetHostUrl("file");
    // Without a file host there is no address to upload to, so the chosen file is dropped without
    // a message.
    if (fileHost.IsEmpty())
        return;
    // The page doesn't send the file itself. It hands path, address and waybill id to the upload
    // dialog, which is opened by its class name and runs modally.
    DialogOpenArgs args;
    args.owner = this;
    args.mode = 1; // upload
    args.SetField("id", id);
    args.SetField("type", "rz_receipt");
    args.SetField("file_path", picker.GetPathName());
    args.SetField("upload_url", fileHost + "/uploadfile");
    args.SetField("media_type", "image");
    args.SetField("media_subtype", "jpg");
    (void)OpenDialogModal("CUploadDownLoadPicDlg", args);
}

void CShippingOrderMainInfoSubDlg::OnListActivate(int /*code*/, int listId)
{
    CControlItem* legs = FindItemIn(kForm, kTransportList);
    // Lists share this handler, so activation counts only for the legs' list, told by its item id.
    if (legs == nullptr || legs->id != listId)
        return;
    const CRZTable* row = GetCurrentRecord(legs);
    // A row without a positive id has no stored leg that an editor could load.
    if (row == nullptr || !IsPositiveIntString(row->GetValue("id").str()))
        return;
    OpenLeg(row->GetValue("id"), row->GetValue("transport_type"));
}

// Chooses editor, window size and extra fields by the leg's type. A type not named here opens
// nothing, so a new one must be added to a branch or its row will not react to activation.
void CShippingOrderMainInfoSubDlg::OpenLeg(const CString& id, const CString& type)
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
    } else if (IsDrayageLeg(type)) {
        editor = "CRZTMSDrayageOrderDlg";
        size = FitSizeToScreen(1200, 700);
        args.SetField("transport_type", type);
    } else if (type == "ltll" || type == "throuth") {
        editor = "CRZTMSTransportOrderDlg";
        // A larger font setting gets 100 more in width. The sizes are requests, which
        // FitSizeToScreen adapts to the screen.
        size = FitSizeToScreen(DialogEnvironment().GetFontSize() >= 2 ? 1500 : 1400, 800);
        args.SetField("transport_type", type);
        // Of the three editors only this one is given the mode the page was opened in.
        args.dcMode = m_dcMode;
    } else {
        return;
    }
    args.width = size.cx;
    args.height = size.cy;
    (void)OpenDialogModal(editor, args);
}

void CShippingOrderMainInfoSubDlg::RecalcLayout()
{
    // A page not yet sized (or minimised) has nothing to scale to.
    CRect client;
    if (GetSafeHwnd())
        GetClientRect(&client);
    // Only an existing window with an empty client area is skipped; before the window is created
    // the call still reaches the base class.
    if (GetSafeHwnd() && (client.Width() <= 0 || client.Height() <= 0))
        return;
    CMyOrderDlg::RecalcLayout();
}

void CShippingOrderMainInfoSubDlg::OnPaintDialog(CDC* dc)
{
    // The items come first and the stamps after them, so that the stamps lie on top of the form.
    DrawItems(GetItems(), dc, 0);
    DrawReceiptStateStamp(dc);
    DrawReceiptStamp(dc);
    DrawReturnedStamp(dc);
    // Pairs each flag in the record with the base class method that draws its stamp. Only the
    // exact text "1" draws it; an empty or missing flag doesn't. Another flag stamp needs just one
    // more row here.
    const struct {
        const char* flag;
        void (CMyOrderDlg::*draw)(CDC*);
    } stamps[] = {{"is_reconciled", &CMyOrderDlg::DrawReconciledStamp},
                  {"is_verified", &CMyOrderDlg::DrawVerifiedStamp},
                  {"is_closed", &CMyOrderDlg::DrawClosedStamp}};
    for (const auto& stamp : stamps)
        if (m_record.GetValue(stamp.flag) == "1")
            (this->*stamp.draw)(dc);
}

void CShippingOrderMainInfoSubDlg::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The page takes the focus, so that the wheel reaches it.
    CWnd* focus = GetFocus();
    // Focus on the page or on one of its direct child controls is left alone, so a click on the
    // background doesn't take it away from a list.
    if (focus == nullptr || (focus != this && focus->GetParent() != this))
        SetFocus();
    CMyOrderDlg::OnLButtonDown(nFlags, point);
}

BOOL CShippingOrderMainInfoSubDlg::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    // The page sits in a viewport whose parent is the scroll view, hence the two steps upward. If
    // the page is hosted some other way, the cast gives null and only the base class sees the
    // wheel.
    CWnd* viewport = GetParent();
    if (auto* host = dynamic_cast<CScrollViewDlg*>(viewport != nullptr ? viewport->GetParent() : nullptr))
        host->ScrollByWheel(zDelta);
    return CMyOrderDlg::OnMouseWheel(nFlags, zDelta, pt);
}

void CShippingOrderMainInfoSubDlg::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    const CControlItem* picture = FindItemIn(kForm, "pic");
    // A missing picture gives an empty address, and the test below checks that first, so the null
    // pointer is never followed.
    const CString address = picture != nullptr ? picture->GetValue() : CString();
    // Only the service's own web pages go to the desktop: a record's text could name a program.
    if (!address.IsEmpty() && picture->value_rect.PtInRect(point) &&
        IsServiceWebUrl(address, DialogEnvironment().GetHostUrl("web"), GetConfigValue("default_web_host"))) {
        theLog.Write(kLogInfo, "%s,%d\n exec %s", "ShippingOrderMainInfoSubDlg", __LINE__,
                     address.str().c_str());
        (void)ShellExecute(m_hWnd, "open", address, nullptr, nullptr, SW_SHOWNORMAL);
    }
    // The base class gets the double click in either case, whether or not a page was opened.
    CMyOrderDlg::OnLButtonDblClk(nFlags, point);
}
