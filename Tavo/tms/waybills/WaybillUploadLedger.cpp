/*
 * Keeps the upload state of local waybills across two tables: is_new in RZ_SHIPPING_ORDER, where 2
 * waits for the user, and outcome_unknown in RZ_SHIPPING_ORDER_UPLOAD, where 1 means in doubt.
 * ClaimNext marks a waybill before it is sent; Accept, Refuse or Unmark then settles it, while
 * Release, SaveCompleted and SendWithoutLookUp set a waiting one back to pending. Writes that
 * touch both tables run in one transaction, so that the two never disagree. Open has to succeed
 * before the other methods are used.
 */
#include "Tavo/tms/waybills/WaybillUploadLedger.h"

#include "Tavo/store/DurableCommits.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"
#include "Tavo/store/StoreTransaction.h"
#include "Tavo/store/WaybillUploadMarks.h"
#include "platform/system/SysTime.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/text/StrUtil.h"

#include <optional>

namespace
{

// The live waybills of one company and department; the order and further conditions follow.
CSqlText ScopedWaybills(const char* head, const std::string& companyId, const std::string& departmentId)
{
    // The head must name RZ_SHIPPING_ORDER as s and hold no where clause, since this adds its own;
    // the conditions of a join therefore belong in its on part.
    CSqlText sql(head);
    sql.Add(" where s.company_id=").BindNumber(companyId);
    sql.Add(" and s.department_id=").BindNumber(departmentId);
    sql.Add(" and s.is_deleted=0 and s.is_invalid=0");
    return sql;
}

// The id settles ties: of two waybills with the same accept_date and the ids 7 and 9, 9 comes
// first.
constexpr const char* kNewestFirst = " order by s.accept_date desc,s.id desc";

constexpr int kClaimAttempts = 10;

// Runs the statements as one unit; false (rolled back, logged) when any fails.
bool WriteAsOne(CLogisticsDB& db, std::initializer_list<const CSqlText*> statements, const char* what,
                const std::string& id)
{
    CStoreTransaction unit(db);
    bool written = unit.IsOpen();
    // The statements run in the order given, and a later one may depend on an earlier one, as the
    // delete in Unmark depends on what stays and the last update in Release on what the delete
    // left.
    for (const CSqlText* statement : statements) {
        if (!written)
            break;
        written = db.Execute(*statement);
    }
    if (written && unit.Commit())
        return true;
    theLog.Write(kLogError, "%s,%d\n waybill %s: %s not written", "Tavo", __LINE__, id.c_str(), what);
    return false;
}

CSqlText Unmarking(const std::string& id)
{
    CSqlText unmark("delete from RZ_SHIPPING_ORDER_UPLOAD where waybill_id=");
    unmark.BindNumber(id);
    return unmark;
}

} // namespace

bool CWaybillUploadLedger::Open()
{
    if (!m_db.Execute(kCreateWaybillUploadMarks))
        return false;
    // The column is added only when the count does not find it. A count that cannot be read leaves
    // 0, so the add is tried and its result decides.
    long long hasSentAs = 0;
    (void)m_db.ReadRows(CSqlText(kHasSentAs), [&](CSqlStatement& row) { hasSentAs = row.Int64(0); });
    return (hasSentAs > 0 || m_db.Execute(kAddSentAs)) && MakeCommitsDurable(m_db);
}

bool CWaybillUploadLedger::MarkSent(const std::vector<std::string>& ids)
{
    CStoreTransaction unit(m_db);
    if (!unit.IsOpen())
        return false;
    const std::string now = std::to_string(static_cast<long long>(GetWallClockTime()));
    for (const std::string& id : ids) {
        // A bad id ends the whole call before Commit: with the ids "12" and "x", the mark already
        // written for 12 is dropped as well.
        if (!IsPositiveIntString(id))
            return false;
        // Replacing drops the whole former row, so a message kept from an earlier refusal does not
        // outlive a new sending. SentAsOf(id) is joined in as SQL text, not bound, so the check of
        // the id must stay ahead of it.
        CSqlText mark("insert or replace into RZ_SHIPPING_ORDER_UPLOAD"
                      "(waybill_id,outcome_unknown,marked_time,sent_as) values(");
        mark.BindNumber(id).Add(",1,").BindNumber(now).Add("," + SentAsOf(id) + ")");
        if (!m_db.Execute(mark))
            return false;
    }
    return unit.Commit();
}

std::vector<std::string> CWaybillUploadLedger::ReadIds(const CSqlText& query)
{
    std::vector<std::string> ids;
    (void)m_db.ReadRows(query, [&](CSqlStatement& row) { ids.push_back(row.Text(0).str()); });
    return ids;
}

std::vector<std::string> CWaybillUploadLedger::Marked(const std::string& companyId,
                                                      const std::string& departmentId)
{
    if (!IsPositiveIntString(companyId) || !IsPositiveIntString(departmentId))
        return {};
    CSqlText query = ScopedWaybills("select s.id from RZ_SHIPPING_ORDER s join RZ_SHIPPING_ORDER_UPLOAD m"
                                    " on m.waybill_id=s.id and m.outcome_unknown=1",
                                    companyId, departmentId);
    query.Add(kNewestFirst);
    return ReadIds(query);
}

std::string CWaybillUploadLedger::NextPending(const std::string& companyId, const std::string& departmentId)
{
    if (!IsPositiveIntString(companyId) || !IsPositiveIntString(departmentId))
        return {};
    CSqlText query = ScopedWaybills("select s.id from RZ_SHIPPING_ORDER s", companyId, departmentId);
    // Only a row in doubt bars a waybill here. One that merely keeps a message has outcome_unknown
    // 0, and it is is_new 2 that holds such a waybill back.
    query.Add(" and s.is_new<2 and not exists (select 1 from RZ_SHIPPING_ORDER_UPLOAD m"
              " where m.waybill_id=s.id and m.outcome_unknown=1)");
    query.Add(kNewestFirst).Add(" limit 1");
    const std::vector<std::string> ids = ReadIds(query);
    return ids.empty() ? std::string() : ids.front();
}

std::string CWaybillUploadLedger::ClaimNext(const std::string& companyId, const std::string& departmentId,
                                            bool* storeFailed)
{
    *storeFailed = false;
    // Another connection's write is short (a claim, an answer): a busy store is waited for
    // again, each time as long as any statement waits, before the upload gives up.
    std::optional<CStoreTransaction> claim;
    // Only a busy store is worth another try; any other failure leaves the loop at once. Each
    // emplace ends the former attempt before the next one opens, and as at least one attempt is
    // made, claim holds a value afterwards.
    for (int attempt = 0; attempt < kClaimAttempts; ++attempt) {
        claim.emplace(m_db);
        if (claim->IsOpen() || !m_db.LastFailureWasBusy())
            break;
    }
    if (!claim->IsOpen()) {
        *storeFailed = true;
        return {};
    }
    const std::string id = NextPending(companyId, departmentId);
    // Finding none is not a failure: storeFailed stays false and the transaction ends with nothing
    // written.
    if (id.empty())
        return {};
    // The id is handed out only after the outer commit. Returned earlier, its request could leave
    // while the mark was still liable to be rolled back.
    if (!MarkSent({id}) || !claim->Commit()) {
        *storeFailed = true;
        return {};
    }
    return id;
}

bool CWaybillUploadLedger::Accept(const std::string& id)
{
    if (!IsPositiveIntString(id))
        return false;
    // The row stays in the store; is_deleted 1 is what keeps it out of the queries built on
    // ScopedWaybills.
    CSqlText accept("update RZ_SHIPPING_ORDER set is_deleted=1 where id=");
    accept.BindNumber(id);
    const CSqlText unmark = Unmarking(id);
    return WriteAsOne(m_db, {&accept, &unmark}, "acceptance", id);
}

bool CWaybillUploadLedger::Refuse(const std::string& id, const std::string& message)
{
    if (!IsPositiveIntString(id))
        return false;
    CSqlText refuse("update RZ_SHIPPING_ORDER set is_new=2 where id=");
    refuse.BindNumber(id);
    // The replaced row loses its sent_as, which is needed only while the outcome is in doubt. The
    // time must not be 0, because HasHeldForReview takes a marked_time of 0 for a waybill that was
    // held back and not refused.
    CSqlText keep(
        "insert or replace into RZ_SHIPPING_ORDER_UPLOAD(waybill_id,outcome_unknown,error_msg,marked_time)"
        " values(");
    keep.BindNumber(id).Add(",0,").BindText(message).Add(",");
    keep.BindNumber(std::to_string(static_cast<long long>(GetWallClockTime()))).Add(")");
    return WriteAsOne(m_db, {&refuse, &keep}, "refusal", id);
}

bool CWaybillUploadLedger::Unmark(const std::string& id)
{
    if (!IsPositiveIntString(id))
        return false;
    // A held waybill's row keeps its message (and so its hold) without the doubt.
    CSqlText settle("update RZ_SHIPPING_ORDER_UPLOAD set outcome_unknown=0 where waybill_id=");
    settle.BindNumber(id);
    CSqlText unmark = Unmarking(id);
    // With is_new 0 the row goes and NextPending can find the waybill again; with is_new 2 the row
    // stays, and its marked_time with it.
    unmark.Add(" and waybill_id not in (select id from RZ_SHIPPING_ORDER where is_new=2)");
    return WriteAsOne(m_db, {&settle, &unmark}, "unmarking", id);
}

bool CWaybillUploadLedger::Release(const std::string& id)
{
    if (!IsPositiveIntString(id))
        return false;
    CSqlText pending("update RZ_SHIPPING_ORDER set is_new=0 where id=");
    pending.BindNumber(id);
    CSqlText forget = Unmarking(id);
    // The delete and the update after it share the cases. A row with outcome_unknown 0 is deleted,
    // which leaves the update nothing to do; a row with 1 survives, loses only its message and
    // still keeps the waybill from NextPending, although is_new is now 0.
    forget.Add(" and outcome_unknown=0");
    CSqlText quiet("update RZ_SHIPPING_ORDER_UPLOAD set error_msg='' where waybill_id=");
    quiet.BindNumber(id);
    return WriteAsOne(m_db, {&pending, &forget, &quiet}, "release", id);
}

int CWaybillUploadLedger::SaveCompleted(CAPPParamItem* waybill)
{
    const std::string id = waybill->GetChildValue("id");
    CStoreTransaction unit(m_db);
    if (!unit.IsOpen())
        return 500;
    // The store's own code goes back unchanged, and the uncommitted unit takes back whatever was
    // written. A failure to open, release or commit gives 500.
    const int result = m_db.UpdateLocalShippingOrder(waybill);
    if (result != 0)
        return result;
    return Release(id) && unit.Commit() ? 0 : 500;
}

bool CWaybillUploadLedger::SendWithoutLookUp(const std::string& id)
{
    if (!IsPositiveIntString(id))
        return false;
    CSqlText pending("update RZ_SHIPPING_ORDER set is_new=0 where id=");
    pending.BindNumber(id);
    // Unlike in Release, the delete has no condition on outcome_unknown, so a waybill in doubt
    // becomes free for NextPending too.
    const CSqlText unmark = Unmarking(id);
    return WriteAsOne(m_db, {&pending, &unmark}, "sending without a look-up", id);
}

bool CWaybillUploadLedger::HasHeldForReview(const std::string& companyId, const std::string& departmentId)
{
    if (!IsPositiveIntString(companyId) || !IsPositiveIntString(departmentId))
        return false;
    // A refusal is kept with the time of its answer; a waybill held back never had one, in doubt
    // or not.
    CSqlText query = ScopedWaybills("select s.id from RZ_SHIPPING_ORDER s join RZ_SHIPPING_ORDER_UPLOAD m"
                                    " on m.waybill_id=s.id and m.marked_time=0",
                                    companyId, departmentId);
    query.Add(" and s.is_new=2 limit 1");
    return !ReadIds(query).empty();
}

bool CWaybillUploadLedger::IsMarked(const std::string& id)
{
    if (!IsPositiveIntString(id))
        return false;
    CSqlText query("select count(*) from RZ_SHIPPING_ORDER_UPLOAD where outcome_unknown=1 and waybill_id=");
    query.BindNumber(id);
    long long count = 0;
    (void)m_db.ReadRows(query, [&](CSqlStatement& row) { count = row.Int64(0); });
    return count > 0;
}

WaybillSent CWaybillUploadLedger::SentAs(const std::string& id, const WaybillSent& asStored)
{
    if (!IsPositiveIntString(id))
        return asStored;
    CSqlText query("select sent_as from RZ_SHIPPING_ORDER_UPLOAD where outcome_unknown=1 and waybill_id=");
    query.BindNumber(id);
    std::string kept;
    (void)m_db.ReadRows(query, [&](CSqlStatement& row) { kept = row.Text(0).str(); });
    // Splits at each 0x1f and keeps empty parts. Writing | for that character, "5||7|" gives the
    // four parts "5", "", "7" and "". An empty text gives one empty part, so a waybill without a
    // mark in doubt also ends with asStored.
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t end = kept.find('\x1f', start);
        parts.push_back(kept.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    // A mark made before marks kept it (or with its waybill's row unread) has none.
    if (parts.size() != 4)
        return asStored;
    // The parts fill the members by position alone, so their order in the stored text must match
    // that of WaybillSent.
    return WaybillSent{parts[0], parts[1], parts[2], parts[3]};
}

bool CWaybillUploadLedger::IsRefused(const std::string& id)
{
    if (!IsPositiveIntString(id))
        return false;
    CSqlText query("select count(*) from RZ_SHIPPING_ORDER where is_new=2 and id=");
    query.BindNumber(id);
    long long count = 0;
    (void)m_db.ReadRows(query, [&](CSqlStatement& row) { count = row.Int64(0); });
    return count > 0;
}

std::vector<std::pair<std::string, std::string>> CWaybillUploadLedger::KeptMessages()
{
    // A row in doubt is listed only when it still carries a message. The list is not limited to a
    // company or department.
    std::vector<std::pair<std::string, std::string>> messages;
    (void)m_db.ReadRows(
        CSqlText("select waybill_id,error_msg from RZ_SHIPPING_ORDER_UPLOAD where outcome_unknown=0"
                 " or error_msg<>''"),
        [&](CSqlStatement& row) { messages.emplace_back(row.Text(0).str(), row.Text(1).str()); });
    return messages;
}
