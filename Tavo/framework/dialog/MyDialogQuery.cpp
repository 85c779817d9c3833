// The dialog's list queries: the query bar read into parameters, the main list query and its
// server export, the replies of list queries (automatic continuation, superseded queries, first-page
// totals) and the filling of the item a reply's tag names.

#include "Tavo/controls/MyCheckBox.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/combo/MyDateTimeCtrl.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/ReplyStatus.h"
#include "Tavo/framework/dialog/SmsVocabulary.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/windows/WholeClientPaint.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

namespace
{

// The service's code for content that is not there; its text tells a form its record is gone.
constexpr int kReplyContentGone = 410;

bool HasSession()
{
    return DialogEnvironment().HasSession();
}

// Without a session this is false, so false does not prove that there is a connection.
bool IsOffline()
{
    return HasSession() && DialogEnvironment().IsOffline();
}

// Text that is not a number reads as 0, so a reply with an empty offset is handled as a first
// page.
int ReadInt(const CAPPParamItem* node, const char* name)
{
    return std::atoi(GetParamValue(node, name).c_str());
}

// Null unless the item has a live window that really is a date control; callers take null as "no
// date here".
CMyDateTimeCtrl* DateControlOf(const CControlItem* item)
{
    if (!item || !item->window || !item->window->GetSafeHwnd())
        return nullptr;
    return dynamic_cast<CMyDateTimeCtrl*>(item->window);
}

// These items are kept out of the plain name and value conditions, because AddDateConditions sends
// the dates as a pair.
bool IsDateRangeItem(const CString& name)
{
    return name == "rz_start_date" || name == "rz_stop_date" || name == "rz_start_time" ||
           name == "rz_stop_time";
}

// The local calendar time of a control's date at 00:00:00.
std::time_t DayOf(const CMyDateTimeCtrl& control)
{
    // tm counts years from 1900 and months from 0, so 5 March 2024 becomes 124, 2, 5. The -1 lets
    // mktime work out daylight saving for that day.
    std::tm t{};
    t.tm_year = control.GetYear() - 1900;
    t.tm_mon = control.GetMonth() - 1;
    t.tm_mday = control.GetDay();
    t.tm_isdst = -1;
    return std::mktime(&t);
}

// After an erase the search resumes at the same place, since the text behind has moved up. The
// part must not be empty: an empty one would be found there again without end.
void RemoveAll(CString& text, const char* part)
{
    const std::string needle(part);
    std::string value = text.str();
    for (size_t at = value.find(needle); at != std::string::npos; at = value.find(needle, at))
        value.erase(at, needle.size());
    text = CString(value);
}

} // namespace

// Null for an item that is not a list, has no live window or holds another kind of control, so
// each caller tests the result before using the grid.
CMyListCtrl* ListGridOf(const CControlItem* item)
{
    if (!item || item->type != ControlKind::List || !item->window || !item->window->GetSafeHwnd())
        return nullptr;
    return dynamic_cast<CMyListCtrl*>(item->window);
}

// ---- the query bar ----

void CMyDialog::OnQuery(int /*code*/, int /*id*/)
{
    // The box is unticked before the query goes out, so the new rows are not met by a filter on
    // the old selection.
    if (CControlItem* box = FindItem("show_select_only")) {
        if (auto* check = dynamic_cast<CMyCheckBox*>(box->window); check && check->GetSafeHwnd())
            check->SetCheck(FALSE, TRUE);
    }
    QueryList(0, 1, 0, "", "");
}

// Returns 0 only when the start day lies after the stop day, and has then told the user. A missing
// query bar or date control gives 1, so dialogs without a date range can still query. Times are
// ignored: 18:00 to 08:00 on the same day passes.
int CMyDialog::ValidateQuery()
{
    const CControlItem* container = FindItem(m_queryContainerName);
    if (!container)
        return 1;
    const CControlItem* start = container->FindItem("rz_start_date");
    const CControlItem* stop = container->FindItem("rz_stop_date");
    const CMyDateTimeCtrl* startDate = DateControlOf(start);
    const CMyDateTimeCtrl* stopDate = DateControlOf(stop);
    if (!startDate || !stopDate)
        return 1;
    CString caption = start->displayname;
    // The caption loses its "从" with either form of colon before it goes between the brackets, so
    // "日期从：" is shown as 【日期】.
    RemoveAll(caption, "从:");
    RemoveAll(caption, "从：");
    if (DayOf(*startDate) <= DayOf(*stopDate))
        return 1;
    CString message = CString("【") + caption + CString("】的\r\n【起始时间】") + start->GetValue() +
                      CString("，不能大于\r\n【终止时间】") + stop->GetValue() +
                      CString("\r\n请重新选择时间范围后再查询！");
    ShowWarningDlg(message, this);
    return 0;
}

// Turns each filled item of the query bar into a condition. It returns 1 even when there is no
// bar, and QueryList then goes on without conditions from it.
int CMyDialog::CollectQueryParams(CAPPParamItem* params)
{
    const CControlItem* container = FindItem(m_queryContainerName);
    if (!container || !params)
        return 1;
    bool hasDateRange = false;
    for (const CControlItem* item : container->GetChildren()) {
        if (IsDateRangeItem(item->name)) {
            hasDateRange = true;
            continue;
        }
        const CString value = item->GetValue();
        if (!value.IsEmpty()) {
            // The state "invalid" is sent as a flag of its own and not as a value of the state
            // field. A Bool item standing at "2" adds no condition, so rows of both values can
            // come.
            if (!m_stateField.IsEmpty() && item->name == m_stateField && value == "invalid")
                params->AddChild("is_invalid", "1");
            else if (!(item->db_type == ValueKind::Bool && value == "2"))
                params->AddChild(item->name.str(), value.str());
        } else if (item->name == "warehouse_name" || item->name == "warehouse_id") {
            // The empty child records that the user left the warehouse open. The check for
            // warehouse_id below finds it and so does not narrow the query to the current
            // warehouse.
            params->AddChild("warehouse_id", "");
        }
    }
    if (hasDateRange)
        AddDateConditions(params, m_queryContainerName);
    if (HasSession()) {
        const CString warehouseId = DialogEnvironment().GetCurrentWarehouseId();
        if (!warehouseId.IsEmpty() && !params->FindChild("warehouse_id"))
            params->SetChildValue("warehouse_id", warehouseId.str());
    }
    return 1;
}

// Adds both dates or neither; a year of 0 or less counts as no date. The result tells whether they
// were added.
int CMyDialog::AddDateConditions(CAPPParamItem* params, const char* containerName)
{
    const CControlItem* start = FindItemIn(containerName, "rz_start_date");
    const CControlItem* stop = FindItemIn(containerName, "rz_stop_date");
    const CMyDateTimeCtrl* startDate = DateControlOf(start);
    const CMyDateTimeCtrl* stopDate = DateControlOf(stop);
    if (!params || !startDate || !stopDate || startDate->GetYear() <= 0 || stopDate->GetYear() <= 0)
        return 0;
    // The stop control alone decides whether both ends carry a time, so the two are sent in the
    // same form.
    const bool withTime = stop->type == ControlKind::DateMin || stop->type == ControlKind::DateTime;
    params->AddChild("rz_start_date", (withTime ? startDate->GetText() : startDate->GetDateText()).str());
    params->AddChild("rz_stop_date", (withTime ? stopDate->GetText() : stopDate->GetDateText()).str());
    return 1;
}

// With force at 0 a date is set only if its item has neither a value nor a default; otherwise both
// dates are overwritten, as when event_mday_changed arrives.
void CMyDialog::ResetQueryDates(int force)
{
    const CControlItem* container = FindItem(m_queryContainerName);
    if (!container)
        return;
    int days = HasSession() ? DialogEnvironment().GetQueryTimeRange() : 0;
    // A configured range below 1 counts as not set, and the kind of business then chooses 2 or 10
    // days.
    if (days < 1) {
        const CString kind = HasSession() ? DialogEnvironment().GetBusinessKind() : CString();
        days = kind == "warehouse" || kind == "e-commerce" ? 2 : 10;
    }
    const auto unset = [force](const CControlItem* item) {
        return force || (item->value.IsEmpty() && item->default_value.IsEmpty());
    };
    // With days at 2 on the 10th, the range runs from the 8th to the 10th at 23:59:59, so the
    // whole of today is included.
    if (CControlItem* start = container->FindItem("rz_start_date"); start && unset(start))
        start->SetValue(CString(FormatDateOffset(-days * kSecondsPerDay)));
    if (CControlItem* stop = container->FindItem("rz_stop_date"); stop && unset(stop))
        stop->SetValue(CString(FormatDateOffset(0) + " 23:59:59"));
}

void CMyDialog::AddQueryType(CAPPParamItem* params)
{
    if (params && !m_queryType.IsEmpty())
        params->SetChildValue("rz_query_type", m_queryType.str());
}

void CMyDialog::SetListQueryParams(CAPPParamItem* params)
{
    // The grid adds the conditions of its filter row to the query.
    if (CMyListCtrl* grid = ListGridOf(FindItem(m_mainListName)); grid && params)
        grid->BuildFilterParams(params);
}

// ---- the main list query ----

void CMyDialog::QueryList(int exportMode, int resetList, int flags, const char* queryKind,
                          const char* exportTemplateId)
{
    // ValidateQuery has already shown its warning when it fails, so the query is dropped here
    // without another word.
    if (m_apiPaths[kPathMainQuery].IsEmpty() || !ValidateQuery())
        return;
    auto params = std::make_unique<CAPPParamItem>();
    if (!CollectQueryParams(params.get()))
        return;
    // A customer's account sees its own orders only: its name goes in before the condition
    // copies the bar, so a name typed there cannot widen the list.
    const bool customerAccount = HasSession() && DialogEnvironment().GetUserType() == "custom";
    // Called twice below, because the bar and later the grid's filter row can each bring a
    // customer_name; SetChildValue puts the account's own name in its place.
    const auto pinCustomer = [&] {
        if (customerAccount)
            params->SetChildValue("customer_name", DialogEnvironment().GetCustomerName().str());
    };
    pinCustomer();
    params->SetChildValue("strict", "1");
    // The snapshot is taken before the condition child exists. The condition is filled from it, so
    // it holds the bar's values and does not contain itself.
    m_lastQueryParams.CopyFrom(params.get());
    CAPPParamItem* condition = params->AddObject("condition");
    condition->CopyFrom(&m_lastQueryParams);
    // Set again after the copy, so that the child is called "condition" whatever name CopyFrom
    // brought along.
    condition->name = "condition";

    // An export keeps the grid's filter conditions, so the workbook matches the filtered list. A
    // screen query with resetList clears the filters and the known total instead, and then has no
    // filter conditions to add.
    CMyListCtrl* grid = ListGridOf(FindItem(m_mainListName));
    if (exportMode) {
        SetListQueryParams(params.get());
    } else {
        UpdateButtons();
        if (resetList && grid) {
            grid->ClearFilters();
            grid->LoadConstantValues();
            grid->SetTotalRows(0);
            params->SetChildValue("strict", "1");
        } else {
            SetListQueryParams(params.get());
        }
    }
    pinCustomer(); // the grid's filter row cannot widen it either
    AddQueryType(params.get());
    const std::string kind = queryKind ? queryKind : "";
    // The caller's kind is joined to the dialog's own query type and does not replace it: "a" and
    // "b" are sent as "a|b".
    if (!kind.empty()) {
        const std::string current = params->GetChildValue("rz_query_type");
        params->SetChildValue("rz_query_type", current.empty() ? kind : current + "|" + kind);
    }
    // A department chosen in the bar wins. Otherwise the session's current one is used, or "0"
    // when there is no session or its id is not a positive number.
    if (params->GetChildValue("department_id").empty()) {
        const CString department = HasSession() ? DialogEnvironment().GetCurrentDepartmentId() : CString();
        params->SetChildValue("department_id",
                              IsPositiveIntString(department.str()) ? department.str() : "0");
    }

    if (!exportMode) {
        // QueryPage sends these parameters again for other pages. They are kept before the offline
        // branch adds its ids, so those go out with this request only.
        m_listParams.CopyFrom(params.get());
        if (IsOffline()) {
            params->SetChildValue("company_id", DialogEnvironment().GetCompanyId().str());
            params->SetChildValue("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
        }
        // 查询 stays on while the answer is out: pressed again, the newer query goes and the
        // list shows its answer alone.
        (void)SendQuery(m_apiPaths[kPathMainQuery], m_mainListName, params.get(), 0, GetPageSize(), flags);
        return;
    }

    if (!FindItem(m_mainListName))
        return;
    // A valid template id goes to the server by itself; without one the request has to describe
    // the columns of the list.
    const std::string templateId = exportTemplateId ? exportTemplateId : "";
    if (IsPositiveIntString(templateId))
        params->SetChildValue("exp_temp_id", templateId);
    else
        AddExportColumns(params.get());
    // Turned off before the offline test, so a way out added below this line has to turn it on
    // again, as the offline one does.
    EnableItemById(kCmdExportWorkbook, FALSE);
    if (IsOffline()) {
        // Nothing can run offline; the button must not stay dead.
        EnableItemById(kCmdExportWorkbook, TRUE);
        return;
    }
    params->SetChildValue("rz_op_type", "to_excel");
    AddExportParams(params.get());
    // With a record open its id goes along; an empty or non-positive id is left out.
    const CString recordId = m_record.GetValue("id");
    if (IsPositiveIntString(recordId.str()))
        params->SetChildValue("id", recordId.str());
    RunServerExportJob(params.get());
}

// Describes the main list's columns, in the order of its children, as the array "table_item" of
// the request. Without a list or a request nothing is added.
void CMyDialog::AddExportColumns(CAPPParamItem* request)
{
    const CControlItem* list = FindItem(m_mainListName);
    if (!list || !request)
        return;
    CAPPParamItem* columns = request->AddArray("table_item");
    const bool feeList = m_mainListName == "ui_table_warehouse_in_out_fee";
    const auto describe = [&](const CControlItem* column) {
        CAPPParamItem* node = columns->AddObject("item");
        node->AddChild("name", column->name.str());
        node->AddChild("type", column->db_type.str());
        // The caption is held in GBK, while the request carries UTF-8.
        node->AddChild("displayname", GbkToUtf8String(column->displayname.str()));
        // In the fee list alone, order_type also carries an alias; the name itself is sent
        // unchanged.
        if (feeList && column->name == "order_type")
            node->AddChild("alias", "wms_order_type");
    };
    for (const CControlItem* column : list->GetChildren()) {
        describe(column);
        // A column with children but no type is a heading over them: it is described first, then
        // each child, all in one flat array. Children of a column that has a type are not
        // described.
        if (column->GetChildCount() > 0 && column->type.IsEmpty()) {
            for (const CControlItem* child : column->GetChildren())
                describe(child);
        }
    }
}

// m_totalRows is set even when there is no grid, so the dialog's count does not depend on the
// control.
void CMyDialog::SetTotalRows(int total)
{
    if (CMyListCtrl* grid = GetMainListControl())
        grid->SetTotalRows(total);
    m_totalRows = total;
}

// ---- replies ----

int CMyDialog::GetReplyOffset(const CAPPParamItem* reply)
{
    return ReadInt(reply, "offset");
}

int CMyDialog::GetReplyRows(const CAPPParamItem* reply)
{
    return ReadInt(reply, "rows");
}

// Control runs in a fixed order: end the waiting state, report a failure and stop, decide whether
// a newer query has replaced this one, fill the rows, then ask for the next page or announce the
// end. An answer that is out of date still reaches the closing calls, but its rows are not filled
// in.
void CMyDialog::OnQueryReply(CAPPParamItem* reply)
{
    const int seq = ReadInt(reply, "q_seq");
    const std::string tag = GetParamValue(reply, "tag");
    const std::string code = GetParamValue(reply, "code");
    const bool mainList = !m_mainListName.IsEmpty() && tag == m_mainListName.str();
    const bool tableTag = !m_tableName.IsEmpty() && tag == m_tableName.str();
    // Cleared before success is tested, so a failed record query also ends the wait.
    if (tableTag)
        m_recordQueryOut = false;
    // The answer to the query sent last: its rows are filled in this same handling, so the
    // paint that shows them shows no waiting sign. What waits to be painted before it (the
    // pressed 查询, the box the focus left) is painted first: the rows' paint, the long one,
    // is then the answer's last.
    if (mainList && seq == m_querySeq) {
        if (CMyListCtrl* grid = ListGridOf(FindItem(m_mainListName));
            grid != nullptr && grid->IsWindowVisible())
            platform::PaintPendingNow(grid->GetSafeHwnd());
        EndListWaiting();
    }

    // A failed query is finished too: both closing calls are made before the message, and also
    // when the message is kept quiet.
    if (!ReplySucceeded(reply)) {
        const int errorCode = std::atoi(code.c_str());
        OnQueryReplyDone(reply);
        OnQueryFinished(errorCode, tag.c_str());
        if (tableTag)
            m_tableRows = 0;
        // kFlagQuiet silences the failure unless kFlagWarningBox is set as well; then the box
        // wins.
        const int mflag = ReadInt(reply, "mflag");
        if ((mflag & kFlagQuiet) && !(mflag & kFlagWarningBox))
            return;
        // Only the service's text needs converting from UTF-8; without one the message is built
        // here from the code.
        CString message(GetParamValue(reply, "msg"));
        if (!message.IsEmpty())
            Utf8ToGbk(message);
        else
            message = CString("查询失败！") + GetErrorText(errorCode);
        if (mflag & kFlagWarningBox) {
            ShowWarningDlg(message, this);
            return;
        }
        ShowBusyText(message, 0); // a notice of about a second
        return;
    }

    const int offset = GetReplyOffset(reply);
    const int rows = GetReplyRows(reply);
    bool superseded = false;
    if (mainList) {
        // An earlier query's answer, come after a newer one went out, counts no rows either.
        superseded = seq != m_querySeq;
        // The total is taken from the first page alone, and only when paging; the answers for
        // later pages leave it as it is.
        if (!superseded && offset == 0 && m_pagingMode) {
            if (const CAPPParamItem* sum = reply->FindChild("sum")) {
                m_totalRows = ReadInt(sum, "total_rows");
                SetTotalRows(m_totalRows);
            }
        }
    } else if (tag == kSmsContentItem) {
        // Replies may overtake each other; the template of the last choice is the one to show.
        superseded = seq != m_smsQuerySeq;
    } else if (const auto latest = m_latestQueryOf.find(tag); latest != m_latestQueryOf.end()) {
        superseded = seq != latest->second;
    }
    // Whether the record came is settled before OnQueryData gets the reply, and m_recordReplyDue
    // is cleared only afterwards, so it is still set while the form is being filled.
    const CAPPParamItem* items = reply->FindChild("items");
    const bool recordCame = tableTag && m_recordReplyDue && items != nullptr && !items->children.empty();
    // No row for the id asked for: the record was deleted meanwhile. The form says so instead of
    // standing empty, and stays as it is (its record still due, so 修改 stays off).
    const bool recordGone = tableTag && m_recordReplyDue && offset == 0 && !recordCame;
    if (!superseded)
        OnQueryData(reply);
    if (recordCame)
        m_recordReplyDue = false;
    if (recordGone)
        ShowBusyText(GetErrorText(kReplyContentGone), 0);
    // A record stepped to comes at its position's offset: its buttons follow it too.
    if (offset == 0 || recordCame)
        UpdateButtons();
    // With a page size of 50, an answer of 50 rows at offset 100 gives 150, the offset of the next
    // page.
    const int end = offset + rows;
    if (tableTag)
        m_tableRows = rows;
    // Without paging the list loads itself page by page, until a page comes short or the limit is
    // reached. The test on seq stops an older query from asking for more once a newer one is out.
    if (!m_pagingMode && mainList && seq == m_querySeq && rows >= m_pageSize && end < m_autoLoadLimit)
        RequeryPage(seq, tag.c_str(), end, m_pageSize);
    // A short page is the last one. A total that is an exact multiple of the page size shows no
    // short page until a further request brings 0 rows.
    if (rows < m_pageSize) {
        OnQueryReplyDone(reply);
        OnQueryFinished(0, tag.c_str());
    }
    // Rows of a replaced query were not filled in, so they must not change the page's row count
    // either.
    if (m_pagingMode && !superseded)
        SetPageRowCount(rows);
}

// Finds the item that the reply's tag names, fills it, and on a first page hands the server's
// totals to its grid. A reply without items, or with a tag that fits no item, changes nothing.
void CMyDialog::OnQueryData(CAPPParamItem* reply)
{
    CAPPParamItem* items = reply ? reply->FindChild("items") : nullptr;
    if (!items)
        return;
    const int mflag = ReadInt(reply, "mflag");
    const int offset = GetReplyOffset(reply);
    const CString tag(GetParamValue(reply, "tag"));

    CControlItem* target = nullptr;
    // The first match wins. A list fits by name or alias and is the target itself; any other item
    // except a combo also fits when it contains the tag, and then the child inside is filled.
    for (CControlItem* item : m_items) {
        const bool isList = item->type == ControlKind::List;
        if (item->name == tag || (isList && !item->alias.IsEmpty() && item->alias == tag) ||
            (!isList && item->type != ControlKind::Combo && item->FindItem(tag))) {
            target = item->name == tag || isList ? item : item->FindItem(tag);
            break;
        }
    }
    // The dialog's own form is tried last: first for a direct item of that name, then through the
    // wider lookup of its container.
    if (!target && !m_tableName.IsEmpty()) {
        target = FindItemIn(m_tableName, tag);
        const CControlItem* container = target ? nullptr : FindItem(m_tableName);
        if (container)
            target = container->LookupItem(tag, FALSE);
    }
    if (!target)
        return;
    FillItemFromReply(items, target, mflag, offset);

    CMyListCtrl* grid = ListGridOf(target);
    CAPPParamItem* sum = reply->FindChild("sum");
    // Totals belong to the whole result and not to one page, so only the answer at offset 0 sets
    // them, and only for lists whose format asks for server totals.
    if (!grid || offset != 0 || !(target->fmt & kFmtServerTotals) || !sum)
        return;
    // The row count is also stored under the key column's name, so that the totals carry a value
    // for that column.
    if (CAPPParamItem* totalRows = sum->FindChild("total_rows")) {
        if (!m_keyColumn.IsEmpty())
            sum->AddChild(m_keyColumn.str(), totalRows->value);
        // A grid that already knows its total (a re-query that kept it) keeps it.
        if (grid->GetTotalRows() == 0)
            grid->SetTotalRows(std::atoi(totalRows->value.c_str()));
    }
    // The grid gets the totals while they still hang in the reply.
    grid->SetServerTotals(sum);
    if (CRZTableContainer* container = FindTableContainer(target->name)) {
        // Detached before the container gets it, so the reply no longer holds the node.
        // OnQueryReply has read total_rows from it by then; code that runs after this finds no
        // "sum" in the reply.
        reply->DetachChild(sum);
        container->SetReplyItem(sum);
    }
}

// ---- page texts and buttons ----

void CMyDialog::QueryPage(int offset, int rows)
{
    // Uses the conditions kept by the last list query and not the bar as it stands now, so turning
    // pages stays within one result even after the user has edited the bar.
    SendQuery(m_apiPaths[kPathMainQuery], m_mainListName, &m_listParams, offset, rows, kFlagQuiet);
}
