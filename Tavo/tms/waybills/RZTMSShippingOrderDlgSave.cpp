// Saving the waybill (its checks, the request's accept time, the local store of an offline save, what
// follows a saved waybill) and printing it: after a save, with a template, from the print command and the
// print keys.

#include "Tavo/tms/waybills/RZTMSShippingOrderDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/GoodsComputations.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/StoreTransaction.h"
#include "Tavo/tms/NoteTemplatePage.h"
#include "Tavo/tms/waybills/WaybillAcceptDate.h"
#include "Tavo/tms/waybills/WaybillEditorSession.h"
#include "Tavo/tms/waybills/WaybillPerLineSave.h"
#include "Tavo/tms/waybills/WaybillUploadLedger.h"
#include "platform/base/CodePage.h"
#include "platform/system/SysTime.h"
#include "src/dates/DateTime.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace
{

// Shown by PrintByTemplate when an envelope, a label or any print type but s_order_temp has no
// usable template.
constexpr const char* kNoTemplate = "还未制作打印模版，请先制作打印模版后再打印！";

// One row of a required-field table: the field to test and the warning shown if it is empty.
// CheckRequiredFields stops at the first empty field, so the order of the rows is the order in
// which the user is told of them.
struct RequiredTest {
    const char* field;
    const char* message;
};

// Checks of the province, city and county routing, and of the station routing.
constexpr RequiredTest kRegionTests[] = {
    {"consignor_province", "    【发货省】不能为空，请输入后再保存!"},
    {"consignor_city", "    【发货市】不能为空，请输入后再保存!"},
    {"consignee_province", "    【收货省】不能为空，请输入后再保存!"},
    {"consignee_city", "    【收货市】不能为空，请输入后再保存!"},
};
// With both stations empty the user hears of 到站 first, because it stands first here.
constexpr RequiredTest kStationTests[] = {
    {"dest_station", "    【到站】不能为空，请输入到站后再保存!"},
    {"origin_station", "    【发站】不能为空，请输入发站后再保存!"},
};
// Tested under both routings, after the region or station fields.
constexpr RequiredTest kTermTests[] = {
    {"delivery_type", "    【送货方式】不能为空，请输入送货方式后再保存!"},
    {"settlement_type", "    【结算方式】不能为空，请输入结算方式后再保存!"},
};

// Compares the parsed number, not the text, so "0" and "0.00" are both zero and ask for no paid
// mark.
bool IsZeroMoney(const CString& text)
{
    return ParseFixedPoint(text.str(), 2) == 0;
}

} // namespace

// Returns 1 when the save may go on and 0 after the first check that fails, so the user sees one
// warning at a time. A new waybill that passes also leaves its accept-date offset and origin
// station behind as settings.
int CRZTMSShippingOrderDlg::CheckRequiredFields()
{
    if (!CRZBaseDlg::CheckRequiredFields())
        return 0;
    // Shows the warning and gives 0, which lets each check below warn and refuse in a single
    // return.
    const auto fail = [this](const char* message) {
        ShowWarning(message);
        return 0;
    };
    // A field the form does not have counts as filled. Forms without, say, delivery_type therefore
    // pass its test instead of being blocked by something the user cannot enter.
    const auto empty = [this](const char* name) {
        return Field(name) != nullptr && FieldText(name).IsEmpty();
    };
    // The session setting picks one table; the region fields and the stations are never both
    // required in the same save.
    const bool regions = WaybillSession().sOrderWithProvinceCityCounty;
    const RequiredTest* first = regions ? std::begin(kRegionTests) : std::begin(kStationTests);
    const RequiredTest* last = regions ? std::end(kRegionTests) : std::end(kStationTests);
    for (const RequiredTest* test = first; test != last; ++test) {
        if (empty(test->field))
            return fail(test->message);
    }
    for (const RequiredTest& test : kTermTests) {
        if (empty(test.field))
            return fail(test.message);
    }
    // A rebate of 50.00 with is_rebate_paid left empty is refused; a rebate of 0.00, or a form
    // without the paid field, passes.
    if (Field("rebate") != nullptr && !IsZeroMoney(FieldText("rebate")) && empty("is_rebate_paid"))
        return fail("    【回扣已付】不能为空，请选择回扣是否已付后再保存!");
    if (Field("info_fee") != nullptr && !IsZeroMoney(FieldText("info_fee")) && empty("is_info_paid"))
        return fail("    【信息费已付】不能为空，请选择信息费是否已付后再保存!");
    if (empty("unit_of_weight"))
        return fail("    【重量单位】为选择，请选择重量单位后在保存!");
    if (empty("unit_of_volume"))
        return fail("    【体积单位】为选择，请选择体积单位后在保存!");
    // The warning is built from the same field that failed the range test. Its temporary string
    // lives until fail has returned, so the pointer passed on stays valid while the message is
    // shown.
    if (const CControlItem* accept = Field("accept_date"); accept != nullptr && !AcceptDateInRange(*accept))
        return fail(AcceptDateWarning(*accept).GetString());
    // Collected freight and settlement "collect" contradict each other whichever was entered
    // last; the choice already refuses it, the save refuses it too.
    if (FieldText("settlement_type") == "collect" &&
        ParseFixedPoint(FieldText("collect_freight").str(), 2) > 0)
        return fail("该票货有【代收运费】，结算方式不允许选择【到付】！");
    // Reached only after every check has passed, so a refused save leaves both settings as they
    // were, and so does a change to an existing waybill.
    if (m_editNew) {
        (void)SetConfigValue("accept_date_delta",
                             CString(std::to_string(DialogEnvironment().GetAcceptDateDelta()).c_str()));
        // The station name may hold Chinese text and is converted to UTF-8 before it is stored;
        // the offset above is plain digits and needs no conversion.
        if (Field("origin_station") != nullptr)
            (void)SetConfigValue("origin_station", ToUtf8(FieldText("origin_station")));
    }
    return 1;
}

// Amends the outgoing request in place: it may split a new waybill by goods line, then adds the
// deleted goods rows, then completes the accept time. A request without items or without an item
// is left as it is from that point on.
void CRZTMSShippingOrderDlg::OnSaveItems(CAPPParamItem* request)
{
    CAPPParamItem* items = request != nullptr ? request->FindChild("items") : nullptr;
    // The split must come before the lookup of the item below, so that the item is taken from the
    // list as the split leaves it.
    if (items != nullptr && m_editNew && FindItemIn(m_tableName, "one_order_one_goods") != nullptr)
        SplitWaybillPerLine(*items, m_mainListName.str());
    CAPPParamItem* item = items != nullptr ? items->FindChild("item") : nullptr;
    if (item == nullptr)
        return;
    // Saved goods rows the user removed are no longer in the grid; they go as deleted rows.
    CControlItem* list = GoodsList();
    if (CRZTableContainer* container = list != nullptr ? FindTableContainer(list->name) : nullptr) {
        CAPPParamItem* lines = item->FindChild(kGoodsList);
        for (const CRZTable* record : container->Records()) {
            const CString id = record->GetValue("id");
            // A line that was added and removed before its first save has no positive id, so there
            // is nothing stored to delete. A removed row with id 57 is sent; one with an empty id
            // is skipped.
            if (record->GetValue("is_deleted") != "1" || !IsPositiveIntString(id.str()))
                continue;
            // When the request carries no goods list, for instance because no line is left to
            // send, one is made here, or the deletions would have no place to go.
            if (lines == nullptr)
                lines = item->AddChild(kGoodsList, "", "table");
            // A deleted row carries just its id and the mark; its other columns are not sent.
            CAPPParamItem* line = lines->AddChild("item", "", "");
            line->AddChild("id", id.str());
            line->AddChild("is_deleted", "1");
        }
    }
    // From here on only a new waybill is touched, and only where the accept date is entered
    // without a time. Running this on an existing waybill would move a stored midnight to the time
    // of the change.
    if (WaybillSession().acceptDateHasTime || !m_editNew)
        return;
    // A date without its time of day counts as midnight, which takes the time of the save.
    const std::string accept = item->GetChildValue("accept_date");
    // Shorter text holds no full date, and taking the part from position 10 would throw on it.
    if (accept.size() < 10)
        return;
    // Saved at 14:07:30, a bare ten-character date or one ending in 00:00:00 keeps its day and
    // gets 14:07:30; one ending in 09:15:00 stays as entered.
    if (accept.size() == 10 || accept.substr(10) == " 00:00:00") {
        // The part from position 10 on includes the space before the time, so the two pieces join
        // without a separator.
        const CString now = DateTimeAfterDays(0);
        item->SetChildValue("accept_date", accept.substr(0, 10) + now.str().substr(10));
    }
}

// Chooses the way a changed waybill is stored locally: a plain update, or the upload ledger when
// m_localWaybill is set. SaveOffline reads a result of 0 as success for both.
int CRZTMSShippingOrderDlg::UpdateLocalWaybill(CAPPParamItem* record)
{
    if (!m_localWaybill)
        return theLogisticsDB.UpdateLocalShippingOrder(record);
    // The user has looked the waybill over and completed it.
    CWaybillUploadLedger ledger(theLogisticsDB);
    return ledger.SaveCompleted(record);
}

// Stores the record locally and then turns the request itself into the answer, with code, api and
// tag, before handing it to OnSaveReply. The request must not be null.
void CRZTMSShippingOrderDlg::SaveOffline(CAPPParamItem* request, bool insert, const char* api)
{
    CAPPParamItem* items = request->FindChild("items");
    CAPPParamItem* record = items ? items->FindChild("item") : nullptr;
    // Without a record nothing is stored and the answer carries code 500.
    int result = record ? 0 : 500;
    if (record) {
        // A new record is stamped here with its company, department, operator and creation time;
        // an update keeps what it already carries.
        if (insert) {
            record->SetChildValue("company_id", DialogEnvironment().GetCompanyId().str());
            record->SetChildValue("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
            record->SetChildValue("op", platform::GbkToUtf8String(DialogEnvironment().GetLoginName().str()));
            record->SetChildValue("created_time", GetNowString());
        }
        // The header shows what the goods lines hold; a sum past 64 bits stores nothing.
        if (!SummarizeWaybillGoods(record)) {
            // This path stores nothing and does not reach OnSaveReply, so the buttons are
            // refreshed here.
            ShowWarning(kAmountOverflowMessage);
            UpdateButtons();
            return;
        }
        result = insert ? theLogisticsDB.SaveLocalShippingOrder(record) : UpdateLocalWaybill(record);
    }
    if (result != 0) {
        request->SetChildValue("code", "500");
    } else {
        request->SetChildValue("code", "0");
        const std::string id = record->GetChildValue("id");
        // With a saved id the record is read back, so the answer shows the rows as the store holds
        // them. If that query fails, the answer keeps the rows that were sent.
        if (IsSavedRecordId(id)) {
            CAPPParamItem query;
            query.AddChild("id", id);
            CAPPParamItem stored;
            if (theLogisticsDB.QueryLocalShippingOrders(&query, &stored) == 0) {
                if (CAPPParamItem* rows = stored.FindChild("items")) {
                    // record pointed into this list and must not be used after the clear; its id
                    // was copied into a string beforehand.
                    items->children.clear();
                    items->AppendCopiesOf(rows);
                }
            }
        }
    }
    request->SetChildValue("api", api ? api : "");
    request->SetChildValue("tag", m_tableName.str());
    OnSaveReply(request);
}

// Runs after each successful save. Results of the single writes are ignored, so one name that
// cannot be stored does not hold back the others or the waybill, which is already saved.
void CRZTMSShippingOrderDlg::RememberNameHistories()
{
    const CString company = DialogEnvironment().GetCompanyId();
    const CString department = m_record.GetValue("department_id");
    // Taken once, so all names of one save carry the same time.
    const CString stamp(std::to_string(static_cast<unsigned long>(GetWallClockTime())).c_str());
    // One save's names go to the store in one transaction: one sync, not one per name.
    CStoreTransaction unit(theLogisticsDB);
    // If the transaction cannot be opened the names are simply not remembered.
    if (!unit.IsOpen())
        return;
    CControlItem* list = GoodsList();
    auto* grid = list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    // Without a grid the loop does not run, and the stations below are still stored.
    for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        // Looks the cell up by row id, not by position. Blank text comes back empty and is skipped
        // by the callers; other text comes back trimmed and in UTF-8.
        const auto cell = [&](const char* name) {
            CString text = grid->GetItemTextByName(rowId, name);
            text.Trim();
            return text.IsEmpty() ? text : ToUtf8(text);
        };
        if (const CString name = cell("goods_name"); !name.IsEmpty())
            (void)theLogisticsDB.SaveGoodsNameHistory(company, department, name, stamp);
        if (const CString name = cell("package_name"); !name.IsEmpty())
            (void)theLogisticsDB.SavePackageNameHistory(company, department, name, stamp);
        // Pickup and delivery warehouses share one history.
        for (const char* warehouse : {"pickup_warehouse", "delivery_warehouse"}) {
            if (const CString name = cell(warehouse); !name.IsEmpty())
                (void)theLogisticsDB.SaveWarehouseNameHistory(company, department, name, stamp);
        }
    }
    // Origin, via and destination all go into the origin station history, so a station once used
    // as a destination is kept there as well.
    for (const char* station : {"origin_station", "via_station", "dest_station"}) {
        const CString name = FieldText(station);
        if (!name.IsEmpty())
            (void)theLogisticsDB.SaveOriginStationHistory(company, department, ToUtf8(name), stamp);
    }
    (void)unit.Commit();
}

void CRZTMSShippingOrderDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    if (code != 0) {
        // Both print requests are dropped with the failed save; otherwise the next successful one
        // would print although nobody asked for it.
        m_printAfterSave = 0;
        m_printDialogAfterSave = 0;
        return;
    }
    SetupAddressBookCombos();
    RememberNameHistories();
    if (WaybillSession().sOrderWithProvinceCityCounty) {
        for (const char* region :
             {"consignor_province", "consignor_city", "consignor_county", "consignee_province"})
            (void)SetConfigValue(region, ToUtf8(FieldText(region)));
    }
    // Invalidate needs a window, and GetSafeHwnd gives null when the dialog has none.
    if (GetSafeHwnd())
        Invalidate(TRUE);
    // The flag is cleared before printing starts, so a second pass through this method while
    // printing is under way cannot print again.
    if (m_printAfterSave) {
        m_printAfterSave = 0;
        PrintAfterSave();
    }
    if (m_printDialogAfterSave) {
        m_printDialogAfterSave = 0;
        OpenPrintDialog();
    }
}

// For s_order_label the setting read is s_order_label_default. If it holds no positive id, or the
// caller does not want the setting, the first template of the record's department for that print
// type is taken.
CString CRZTMSShippingOrderDlg::DefaultTemplateId(const char* printType, bool useDefaultSetting) const
{
    if (useDefaultSetting) {
        const CString id = GetConfigValue(CString(printType) + "_default");
        if (IsPositiveIntString(id.str()))
            return id;
    }
    return FirstNoteTemplateId(m_record.GetValue("department_id"), printType);
}

// The ticked boxes are handled one after another: waybill, envelope, labels. An output that does
// not print does not stop the next one.
void CRZTMSShippingOrderDlg::PrintAfterSave()
{
    if (FieldTextTop("print_save_order") == "1")
        PrintByTemplate("s_order_temp", DefaultTemplateId("s_order_temp", true), 1, 0, FALSE);
    if (FieldTextTop("print_save_envelope") == "1")
        PrintByTemplate("s_order_envelope", DefaultTemplateId("s_order_envelope", true), 1, 0, FALSE);
    if (FieldTextTop("print_save_label") == "1") {
        const CString copiesText = FieldTextTop("print_save_label_num");
        (void)SetConfigValue("print_save_label_num", copiesText);
        // Text that is no number gives 0, so an empty count or "0" prints no labels, though the
        // count and the columns have been stored as settings by then.
        const int copies = std::atoi(copiesText.GetString());
        const int position = std::atoi(FieldTextTop("print_save_label_pos").GetString());
        (void)SetConfigValue("label_columns", FieldTextTop("label_columns"));
        if (copies >= 1)
            PrintByTemplate("s_order_label", DefaultTemplateId("s_order_label", true), copies, position,
                            FALSE);
    }
}

// Prints with the given template, or falls back to the editor's own form for a waybill. Returns 0
// when there is no form or no usable template, and 1 for a preview.
int CRZTMSShippingOrderDlg::PrintByTemplate(const CString& printType, const CString& templateId, int copies,
                                            int position, BOOL preview)
{
    // A preview leaves here before the template is loaded, so the missing-template warning below
    // does not apply to it.
    if (preview) {
        PrintPreview(printType, templateId);
        return 1;
    }
    CControlItem* form = FindItem(kTable);
    if (form == nullptr)
        return 0;
    // The loaded layout is owned here and freed when the method returns. An id that is not a
    // positive number is not looked up at all.
    std::unique_ptr<CControlItem> layout(IsPositiveIntString(templateId.str()) ? LoadNoteTemplate(templateId)
                                                                               : nullptr);
    // A template that loads but has no items counts as no template.
    if (layout && layout->GetChildCount() > 0) {
        // Gives the goods list's caption no height.
        if (CControlItem* goods = layout->FindItemSz(kGoodsList)) {
            goods->name_rc.top = 0;
            goods->name_rc.bottom = 0;
        }
        return PrintLayout(printType, templateId, layout.get(), copies, (layout->fmt & kLayoutPaging) ? 1 : 0,
                           (layout->fmt & kLayoutOverlay) ? 1 : 0, position);
    }
    // Just the waybill itself can be printed from the form as it stands; the other print types
    // need a template.
    if (printType == "s_order_temp")
        return PrintLayout(printType, templateId, form, copies, 0, 0, position);
    ShowWarning(kNoTemplate);
    return 0;
}

// The layout may be a loaded template or the editor's form itself; the form is passed along beside
// it in both cases.
int CRZTMSShippingOrderDlg::PrintLayout(const CString& printType, const CString& templateId,
                                        CControlItem* layout, int copies, int onePagePerCopy, int overlay,
                                        int position)
{
    return PrintForm(printType, templateId, layout, copies, onePagePerCopy, overlay, position, 0, 0,
                     FindItem(kTable), nullptr, CString());
}

int CRZTMSShippingOrderDlg::PrintWithTemplateId(const CString& printType, const CString& templateId,
                                                int copies, int startPosition, int preview)
{
    return PrintByTemplate(printType, templateId, copies, startPosition, preview != 0 ? TRUE : FALSE);
}

// A changed form is saved first and the print dialog opens from OnSaveFinished. The flag is set
// before SaveForm, so a save that finishes inside that call already finds it.
void CRZTMSShippingOrderDlg::PrintCurrent()
{
    const CControlItem* form = FindItem(kTable);
    if (form != nullptr && form->modified_count > 0) {
        m_printDialogAfterSave = 1;
        SaveForm(0, kCmdPrint);
        return;
    }
    OpenPrintDialog();
}

void CRZTMSShippingOrderDlg::OnFunctionKey(int code, int virtualKey)
{
    // F8 prints one waybill at once, without saving and without looking at the default-template
    // setting.
    if (virtualKey == 0x77) {
        PrintByTemplate("s_order_temp", DefaultTemplateId("s_order_temp", false), 1, 0, FALSE);
        return;
    }
    // F9 does the same as the print button.
    if (virtualKey == 0x78) {
        PrintCurrent();
        return;
    }
    CRZBaseDlg::OnFunctionKey(code, virtualKey);
}
