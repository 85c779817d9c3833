#pragma once
// The table of the offline waybills' upload marks (RZ_SHIPPING_ORDER_UPLOAD): one row per
// waybill the upload knows more of, in doubt (outcome_unknown 1) or refused with the service's
// message (UTF-8) and the time of the answer. The upload keeps it; a damaged store's waybills
// bring theirs along, and one held back for the user's review has a message and no time.

inline constexpr const char* kCreateWaybillUploadMarks =
    "create table if not exists RZ_SHIPPING_ORDER_UPLOAD("
    "waybill_id integer primary key,outcome_unknown integer default 0,"
    "error_msg text default '',marked_time integer default 0)";
