// The editor's toolbar (record buttons, unit fields, the print-after-save strip and the option
// boxes), the fee components of a waybill's total, and the editor's command dispatcher.

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/PolicyOpening.h"
#include "Tavo/framework/forms/CheckBoxRow.h"
#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/waybills/WaybillEditorSession.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

// A fee's field name in the waybill and the caption it is given when it is added to the total.
struct FeeComponent {
    const char* name;
    const char* caption;
};

// The parts of a waybill's total_fee, in their order.
constexpr FeeComponent kFeeComponents[] = {
    {"freight", "运费"},         {"pickup_fee", "提货费"},
    {"delivery_fee", "送货费"},  {"loading_fee", "装车费"},
    {"unloading_fee", "卸货费"}, {"package_fee", "包装费"},
    {"insurance", "保险费"},     {"advanced_fee", "代垫费"},
    {"other_fee", "其他费"},     {"warehouse_in_fee", "进仓费"},
};

// A stored label_columns outside 1 to 6, or no number at all, shows 1.
CString LabelColumnsText(const CString& stored)
{
    // The digits are checked first because atoi would read "3x" as 3.
    const std::string text = stored.str();
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    // More than three digits count as invalid, which also keeps atoi within range. "03" gives 3,
    // while "12", "0" and "0003" end up as "1".
    const int columns = digits && text.size() < 4 ? std::atoi(text.c_str()) : 0;
    return columns >= 1 && columns <= 6 ? CString(std::to_string(columns).c_str()) : CString("1");
}

} // namespace

// Hangs the fee fields under the total as its children. Those a form design already placed there
// are kept as designed, and a null total is ignored.
void AddShippingOrderFeeItems(CControlItem* total)
{
    if (total == nullptr)
        return;
    // warehouse_in_fee too is added only once, so a designed total never sums it twice.
    for (const FeeComponent& fee : kFeeComponents) {
        if (total->FindItemSz(fee.name) != nullptr)
            continue;
        auto* item = new CControlItem;
        item->name = fee.name;
        item->displayname = fee.caption;
        // This one gets its type set here; the other fees keep what a new item starts with.
        if (std::string(fee.name) == "warehouse_in_fee")
            item->db_type = "money";
        // A result of 0 means the total did not take the item, so it is still owned here and must
        // be deleted.
        if (total->AddChild(item) == 0)
            delete item;
    }
}

// Works out the freight as the total less all other fees, in units of the given decimals. With two
// decimals, a total of 500.00, a pickup fee of 30.00 and a delivery fee of 20.00 give 50000 - 3000
// - 2000 = 45000, that is 450.00. A null waybill gives 0.
INT64 CalcFreightFromTotal(const CAPPParamItem* waybill, int decimals)
{
    if (waybill == nullptr)
        return 0;
    INT64 freight = ParseFixedPoint(waybill->GetChildValue("total_fee"), decimals);
    for (const FeeComponent& fee : kFeeComponents) {
        // Freight is the value being worked out, so a freight already in the record must not be
        // taken off as well.
        if (std::string(fee.name) != "freight")
            freight -= ParseFixedPoint(waybill->GetChildValue(fee.name), decimals);
    }
    // Fees above the total give 0 rather than a negative freight: a total of 40.00 with other fees
    // of 50.00 returns 0.
    return freight < 0 ? 0 : freight;
}

// Measures the two-character caption 新建 once and derives the button sizes from it, so the row
// grows with the font. The Place methods all work from these measures, which must therefore be
// complete before the first of them is called.
void CRZTMSShippingOrderDlg::CreateToolbar()
{
    int textWidth = 0;
    int textHeight = 0;
    MeasureButtonText("new_button", "新建", textWidth, textHeight, nullptr);
    ToolbarMeasures band{};
    band.dialogWidth = m_requestedWidth;
    // The band starts 80 above the bottom of the requested height.
    band.bandTop = m_requestedHeight - 80;
    band.textWidth = textWidth;
    // With a caption 40 wide and 20 high, a button is 72 by 30, the step is 72 + 9 = 81, and the
    // button starts 9 below the top of the band.
    band.buttonHeight = std::max(textHeight, 30);
    band.buttonWidth = std::max(textWidth + 16, 72);
    band.buttonStep = band.buttonWidth + band.buttonWidth / 8;
    band.buttonTop = band.bandTop + (48 - band.buttonHeight) / 2;

    PlaceCommandButtons(band);
    AddButtonItem("small_button", "点击扫码关注", kCmdFollowByScan, 330, 0, 100, 24);
    if (HasPermission("rz_cash_insert"))
        AddButtonItem("small_button", "收款登记", kCmdMenuCashReceipt, 440, 0, 70, 24);
    PlaceUnitFields(band);
    // In m_dcMode the strip is left out, and with it the boxes that PrintAfterSave reads.
    if (!m_dcMode)
        PlacePrintOptions(band);
    // What follows is placed from the right edge, so it moves with the dialog's width.
    const int right = band.dialogWidth;
    AddButtonItem("exit_button", "退出", kCmdExit, right - band.buttonWidth - 20, band.buttonTop,
                  band.buttonWidth, band.buttonHeight);
    // These three stand 28 above the band with gaps of 4. At a width of 1024 they cover 798 to
    // 868, 872 to 942 and 946 to 994.
    AddButtonItem("options_button", "记忆维护", kCmdInputMemory, right - 226, band.bandTop - 28, 70, 22);
    AddButtonItem("options_button", "选项设置", kCmdOptions, right - 152, band.bandTop - 28, 70, 22);
    AddButtonItem("snap_button", "截屏", kCmdScreenshot, right - 78, band.bandTop - 28, 48, 22);
}

// 新建 to 直送 from the left, each shown as the user's rights (or the offline mode) allow.
void CRZTMSShippingOrderDlg::PlaceCommandButtons(const ToolbarMeasures& band)
{
    // When records are kept locally, the rights for waybills are not asked for: new, modify, save
    // and delete are all shown.
    const bool offline = KeepsRecordsLocally();
    const bool showNew = HasPermission("rz_s_order_new") || offline;
    const bool showAlter = HasPermission("rz_s_order_update") || offline;
    // A user who may create but not update sees 保存 only while a new waybill is being edited.
    const bool showSave =
        (showNew || showAlter) && (HasPermission("rz_s_order_update") || m_editNew || offline);
    const bool showDelete = HasPermission("rz_s_order_update") || offline;
    // 中转 is for users who may create transfer orders but hold neither the _out nor the _self
    // right.
    const bool showTransit = HasPermission("rz_transfer_order_new") &&
                             !HasPermission("rz_transfer_order_out") &&
                             !HasPermission("rz_transfer_order_self");
    const int width = band.buttonWidth;
    const int step = band.buttonStep;
    const int text = band.textWidth;
    // x is where the next shown button goes. place moves it on only for a button it adds, so
    // hidden buttons leave no gap: without 新建 and 复制新建, 修改 starts at 20.
    int x = 20;
    const auto place = [&](bool shown, const char* style, const char* caption, int id, int buttonWidth,
                           int advance) {
        if (!shown)
            return;
        AddButtonItem(style, caption, id, x, band.buttonTop, buttonWidth, band.buttonHeight);
        x += advance;
    };
    place(showNew, "new_button", "新建", kCmdNew, width, step);
    // Four characters take twice the measured caption plus 16 of padding, and the advance leaves a
    // gap of 8. With a caption of 40 the button is 96 wide and the next one starts 104 further on.
    place(showNew, "new_copy_button", "复制新建", kCmdCopyNew, 2 * text + 16, 2 * text + 24);
    place(showAlter, "alter_button", "修改", kCmdModify, width, step);
    place(showSave, "save_button", "保存", kCmdSave, width, step);
    place(showNew || showAlter, "cancel_button", "取消", kCmdCancel, width, step);
    place(showDelete, "delete_button", "删除", kCmdDelete, width, step);
    // The doubled ampersand is drawn as a single one, since one alone would mark a shortcut key.
    // Half a caption is added for it: 20 + 80 + 16 = 116 wide at a caption of 40.
    place(showNew || showAlter || showDelete, "cancel_button", "保存&&打印", kCmdSaveAndPrint,
          text / 2 + 2 * text + 16, text / 2 + 2 * text + 24);
    // Shown whatever the rights are, with 8 more of space after it.
    place(true, "print_button", "打印", kCmdPrint, width, step + 8);
    place(showTransit, "transit_button", "中转", kCmdTransfer, width, step);
    place(HasPermission("rz_transport_order_new"), "direct_button", "直送", kCmdDirectTransport, width, step);
}

// The weight and volume units at the form's top right, and 装载全部 where one order holds one goods.
void CRZTMSShippingOrderDlg::PlaceUnitFields(const ToolbarMeasures& band)
{
    CControlItem* form = FindItem(kTable);
    // Without the form the unit fields have no parent, and 装载全部 is left out too.
    if (form == nullptr)
        return;
    CSession& session = WaybillSession();
    const std::pair<const char*, int> units[] = {{"unit_of_weight", 310}, {"unit_of_volume", 210}};
    // Each offset is the distance from the right edge to the field's left side. At a width of 1024
    // weight covers 714 to 814 and volume 814 to 914, so the two touch without overlapping.
    for (const auto& [name, offset] : units) {
        CControlItem* unit = form->FindItemSz(name);
        // A unit field the form design already has is reused, so the form does not get a second
        // one of the same name; its look, place and value are still set below.
        if (unit == nullptr) {
            unit = new CControlItem;
            unit->name = name;
            form->AddChild(unit);
        }
        const bool weight = std::string(name) == "unit_of_weight";
        unit->db_type = "string";
        // A unit fixed by the session is shown as a plain edit instead of a list to choose from.
        unit->type = session.unitFixed ? "edit" : "combo";
        SetConstantLookup(unit, weight ? "weight" : "volume", 0);
        unit->displayname = weight ? "重量:" : "体积:";
        unit->value_color = kPaletteBlueValueText;
        // The session's unit replaces whatever the item held before.
        unit->value = weight ? session.unitOfWeight : session.unitOfVolume;
        const int left = band.dialogWidth - offset;
        unit->name_rc.SetRect(left, 0, left + 40, 28);
        unit->value_rc.SetRect(left + 40, 0, left + 100, 28);
    }
    if (form->FindItemSz("one_order_one_goods") != nullptr)
        AddButtonItem("load_all", "装载全部", kCmdLoadAllGoods, 20, (48 - band.buttonHeight) / 2 + 10,
                      band.buttonWidth, 24);
}

// Above the buttons: what 保存&&打印 prints and how many labels from where, the template, the
// rebate and the origin station options.
void CRZTMSShippingOrderDlg::PlacePrintOptions(const ToolbarMeasures& band)
{
    const int top = band.bandTop;
    AddTextItem(10, top - 28, 100, 24, "print_save_title", "保存并打印:");
    const std::pair<const char*, const char*> boxes[] = {
        {"print_save_order", "运单"}, {"print_save_envelope", "信封"}, {"print_save_label", "标签"}};
    std::vector<CControlItem*> shown;
    for (const auto& [name, caption] : boxes) {
        CControlItem* box = AddCheckBox(name, caption, 90, top - 28, 60, 24);
        // The setting is the word "true" while a box holds "1" or "0"; PrintAfterSave tests for
        // "1".
        box->value = GetConfigValue(name) == "true" ? "1" : "0";
        shown.push_back(box);
    }
    // In columns of 60 before 起始位置; a caption drawn wider takes the room it needs.
    (void)LayCheckBoxRow(*this, shown,
                         {.left = 90, .top = top - 28, .right = 270, .height = 24, .gap = 0, .column = 60});
    // The start position and the count show the stored text as it is; only the columns are brought
    // into range first.
    const struct {
        const char* name;
        const char* caption;
        int x;
        CString value;
    } edits[] = {{"print_save_label_pos", "起始位置:", 270, GetConfigValue("print_save_label_pos")},
                 {"print_save_label_num", "份数:", 370, GetConfigValue("print_save_label_num")},
                 {"label_columns", "列数:", 450, LabelColumnsText(GetConfigValue("label_columns"))}};
    for (const auto& field : edits) {
        auto* edit = new CControlItem;
        edit->name = field.name;
        edit->displayname = field.caption;
        edit->type = "edit";
        // Kept as typed: a count of "0" is stored as "0", not trimmed away like a number.
        edit->db_type = "string";
        edit->bk_color = kPaletteWhiteBack;
        edit->value = field.value;
        // The widths make the fields follow each other: the position takes 270 to 370, the count
        // 370 to 450 and the columns 450 to 530, just before 模板设置 at 534. A wider caption would
        // need the x values above moved too.
        const int captionWidth = std::string(field.name) == "print_save_label_pos" ? 60 : 40;
        edit->name_rc.SetRect(field.x, top - 28, field.x + captionWidth, top - 4);
        edit->value_rc.SetRect(field.x + captionWidth, top - 26, field.x + captionWidth + 40, top - 6);
        AddItem(edit);
    }
    // The button sends kCmdShareFees, which OnCommandId answers with the dialog for the default
    // templates.
    if (WaybillSession().multiTemp)
        AddButtonItem("small_button", "模板设置", kCmdShareFees, 534, top - 28 + (24 - band.buttonHeight) / 2,
                      band.buttonWidth, band.buttonHeight);
    const int checksRight = band.dialogWidth - (band.buttonWidth / 4 + 30 + band.buttonWidth);
    // Unlike the two boxes after it, this one is not filled from a stored setting.
    CControlItem* rebate = AddCheckBox("add_rebate", "合计加回扣", checksRight - 300, top - 26, 140, 20);
    rebate->db_type = "bool";
    AddCheckBox("print_huikou", "打印回扣", checksRight - 200, top - 28, 120, 24)->value =
        GetConfigValue("print_huikou") == "true" ? "1" : "0";
    AddCheckBox("fixed_origin", "发站默认为本站", band.dialogWidth - 280, top - 58, 120, 24)->value =
        GetConfigValue("fixed_origin") == "true" ? "1" : "0";
}

// Opens the print dialog beside the editor without blocking it. There is one at a time: the window
// of an earlier one is destroyed before its object is released.
void CRZTMSShippingOrderDlg::OpenPrintDialog()
{
    if (m_printDialog && m_printDialog->GetSafeHwnd())
        m_printDialog->DestroyWindow();
    m_printDialog.reset();
    DialogOpenArgs args = FittedOpenArgs(*this, 580, 600);
    // The id comes from the record, but the piece count is what the form shows now.
    args.SetField("id", m_record.GetValue("id"));
    args.SetField("piece", FieldText("piece"));
    m_printDialog = CreateDialogByName("CPrintShippingOrderDlg", args);
    // If the dialog cannot be made or its window cannot be created, nothing is shown.
    if (m_printDialog && m_printDialog->Create(kTemplate, this))
        m_printDialog->ShowWindow(SW_SHOW);
}

// Asks for one record of the browsed list by its position, counted from 1: position 3 is sent as
// offset 2 with one row. The position is remembered at once, before any reply arrives.
void CRZTMSShippingOrderDlg::QueryRecordAt(int position)
{
    m_browsePosition = position;
    m_browseParams.SetChildValue("rz_query_type", "fee|track|goods");
    CAPPParamItem params;
    params.CopyFrom(&m_browseParams);
    // The browse query's own offset and row count are dropped, because SendQuery is given both for
    // the single record. This is done on a copy, so m_browseParams keeps them.
    params.RemoveChildren("offset");
    params.RemoveChildren("rows");
    m_recordReplyDue = true;
    SendQuery(m_apiPaths[kPathMainQuery], kTable, &params, position - 1, 1, 0);
}

// Handles the editor's own commands and returns 1 for them, also where a condition makes the
// command do nothing. Everything else goes to the base class.
int CRZTMSShippingOrderDlg::OnCommandId(int code, int id)
{
    const CString recordId = m_record.GetValue("id");
    // A new waybill has no positive id, and commands that need a stored record test this first.
    const bool saved = IsPositiveIntString(recordId.str());
    // Sets the owner and fits the wished size to the screen before opening, so the callers fill in
    // just the fields their dialog needs.
    const auto openModal = [this](const char* className, int width, int height, DialogOpenArgs& args,
                                  CRZTable* result) {
        args.owner = this;
        const CSize size = FitSizeToScreen(width, height);
        args.width = size.cx;
        args.height = size.cy;
        return OpenDialogModal(className, args, result);
    };
    switch (id) {
    case kCmdCloseForm:
    case kCmdExit:
        return CRZBaseDlg::OnCommandId(code, id);
    case kCmdLoadAllGoods: {
        // Offline, this lookup would list every local waybill as goods: it needs the server.
        if (KeepsRecordsLocally())
            return 1;
        CAPPParamItem params;
        params.AddChild("serial", m_record.GetValue("serial").str());
        params.AddChild("strict", "1");
        params.AddChild("accept_date", m_record.GetValue("accept_date").str());
        // Up to 100 rows are asked for under the goods list's name rather than the form's.
        SendQuery(m_apiPaths[kPathMainQuery], kGoodsList, &params, 0, 100, 0);
        return 1;
    }
    case kCmdNextRecord:
        QueryRecordAt(m_browsePosition + 1);
        return 1;
    case kCmdPreviousRecord:
        // Position 1 is the first record, so from 2 the command goes back to 1 and at 1 it does
        // nothing.
        if (m_browsePosition >= 2)
            QueryRecordAt(m_browsePosition - 1);
        return 1;
    case kCmdInsuranceHelp:
        // The address has to be in m_pictureUrl before the base class handles the command; when it
        // is empty the command ends here.
        m_pictureUrl = PolicyHelpUrl();
        return m_pictureUrl.IsEmpty() ? 1 : CRZBaseDlg::OnCommandId(code, id);
    case kCmdConsigneeHistory:
        ShowConsignmentHistory(0);
        return 1;
    case kCmdConsignorHistory:
        ShowConsignmentHistory(1);
        return 1;
    case kCmdSaveAndPrint: {
        const CControlItem* form = FindItem(kTable);
        // New or changed input is saved first and printed from OnSaveFinished, with the flag set
        // before the save starts. An unchanged waybill is printed right away.
        if (m_editNew || (form != nullptr && form->modified_count > 0)) {
            m_printAfterSave = 1;
            SaveForm(code, id);
        } else {
            PrintAfterSave();
        }
        return 1;
    }
    case kCmdDirectTransport:
    case kCmdTransfer: {
        // The documents are opened through the page that opened the editor. If that is no
        // CRZTMSMainClientSubDlg, the waybill is unsaved, or records are kept locally, the command
        // does nothing.
        auto* page = dynamic_cast<CRZTMSMainClientSubDlg*>(m_openerPage);
        if (page == nullptr || !saved || KeepsRecordsLocally())
            return 1;
        if (id == kCmdDirectTransport)
            page->OpenThroughDocument(recordId);
        else
            page->OpenTransferDocument(recordId);
        return 1;
    }
    case kCmdShareFees: {
        DialogOpenArgs args;
        openModal("CRZSetPrintDefaultTempDlg", 400, 400, args, nullptr);
        return 1;
    }
    case kCmdFollowByScan: {
        const CString consignor = FieldText("consignor_name");
        // The dialog is opened for a named customer, so without a consignor there is nothing to
        // show.
        if (consignor.IsEmpty())
            return 1;
        DialogOpenArgs args;
        args.SetField("customer_name", consignor);
        openModal("CRZQRCodeDlg", 320, 360, args, nullptr);
        return 1;
    }
    case kCmdOrderNumbers: {
        CControlItem* numbers = Field("order_numbers");
        if (numbers == nullptr)
            return 1;
        DialogOpenArgs args;
        args.SetField("order_numbers", numbers->GetValue());
        CRZTable result;
        // The numbers are written back only when the dialog is closed with OK; after a cancel the
        // field keeps its old value.
        if (openModal("CRZOrderNumberInfoDlg", 360, 500, args, &result) == IDOK)
            numbers->SetValue(result.GetValue("order_numbers"));
        return 1;
    }
    case kCmdDeliver: {
        DialogOpenArgs args;
        args.SetField("shipping_order_id", recordId);
        openModal("CRZTMSShippingOrderDrayageDlg", 1024, 760, args, nullptr);
        return 1;
    }
    case kCmdNew:
        OnNew(code, id);
        return 1;
    case kCmdPrint:
        PrintCurrent();
        return 1;
    case kCmdDelete:
        DeleteRecord(code, id);
        return 1;
    case kCmdCancel:
        CancelForm(code, id);
        return 1;
    case kCmdModify:
        OnModify(code, id);
        return 1;
    case kCmdView:
        // Needs a stored waybill known to the service: a new one has no id yet, and a local id
        // would not match there.
        if (saved && !KeepsRecordsLocally())
            ShowShippingOrderInfo(recordId);
        return 1;
    case kCmdMenuCashReceipt:
        // A local waybill's id names some other waybill on the service.
        if (KeepsRecordsLocally())
            return 1;
        return CRZBaseDlg::OnCommandId(code, id);
    // The plain save, the input memory, the options and the screenshot have no case above, so the
    // base class handles them.
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}
