#pragma once
// The table of the offline waybills' upload marks (RZ_SHIPPING_ORDER_UPLOAD): one row per
// waybill the upload knows more of, in doubt (outcome_unknown 1) or refused with the service's
// message (UTF-8) and the time of the answer. The upload keeps it; a damaged store's waybills
// bring theirs along, and one held back for the user's review has a message and no time. Being
// in doubt and being held are facts of their own: a waybill may be both, and neither write takes
// the other back (only the service's answer, or its look-up, settles a doubt).

#include <string>

inline constexpr const char* kCreateWaybillUploadMarks =
    "create table if not exists RZ_SHIPPING_ORDER_UPLOAD("
    "waybill_id integer primary key,outcome_unknown integer default 0,"
    "error_msg text default '',marked_time integer default 0,sent_as text default '')";

// A mark of doubt keeps what the waybill was sent as (sent_as): its number, accept date,
// consignor and total fee, joined by char(31), as the store held them when it was marked. The
// look-up asks for that waybill, whatever the user has changed in it since. An older store's
// table is given the column.
inline constexpr const char* kAddSentAs =
    "alter table RZ_SHIPPING_ORDER_UPLOAD add column sent_as text default ''";
inline constexpr const char* kHasSentAs =
    "select count(*) from pragma_table_info('RZ_SHIPPING_ORDER_UPLOAD') where name='sent_as'";
// The expression of sent_as for the waybill whose id the expression `waybill` gives.
inline std::string SentAsOf(const std::string& waybill)
{
    return "(select ifnull(s.number,'')||char(31)||ifnull(s.accept_date,'')||char(31)||"
           "ifnull(s.consignor_name,'')||char(31)||ifnull(f.total_fee,'') from RZ_SHIPPING_ORDER s "
           "left join RZ_SHIPPING_ORDER_FEE f on f.shipping_order_id=s.id where s.id=" +
           waybill + " limit 1)";
}

// Marks every live waybill in doubt, keeping what else its row says (a hold's or a refusal's
// message); one in doubt already keeps what it was sent as.
inline std::string MarkLiveWaybillsInDoubt()
{
    return "insert into RZ_SHIPPING_ORDER_UPLOAD(waybill_id,outcome_unknown,marked_time,sent_as) "
           "select w.id,1,0," +
           SentAsOf("w.id") +
           " from RZ_SHIPPING_ORDER w where w.is_deleted=0 on conflict(waybill_id) do update set "
           "sent_as=iif(outcome_unknown=1 and ifnull(sent_as,'')<>'',sent_as,excluded.sent_as),"
           "outcome_unknown=1";
}

// Holds a waybill back for the user's review with the message (UTF-8) bound second; a mark of
// doubt stays.
inline constexpr const char* kHoldForReview =
    "insert into RZ_SHIPPING_ORDER_UPLOAD(waybill_id,outcome_unknown,error_msg,marked_time) "
    "values(?,0,?,0) on conflict(waybill_id) do update set error_msg=excluded.error_msg,marked_time=0";
