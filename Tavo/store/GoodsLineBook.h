#pragma once
// The table of the offline waybills' goods line books (RZ_SHIPPING_ORDER_GOODS_BOOK): one row per
// waybill, written with its goods lines: how many lines it has, their ids (in order, by commas)
// and their sums of piece, weight and volume. A damaged store's waybill is known to have lost
// lines by its book, whatever the lines held (a line without quantities too); a waybill without a
// book is judged by its totals. Its six columns are no carried table's count, so that the rows of
// the carried tables read from pages no tree reaches stay known as theirs.

inline constexpr const char* kCreateGoodsLineBook =
    "create table if not exists RZ_SHIPPING_ORDER_GOODS_BOOK(waybill_id integer primary key,"
    "line_count integer,line_ids text,piece double,weight double,volume double)";
