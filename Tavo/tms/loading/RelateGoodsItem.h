#pragma once
// The "item" a goods record of a vehicle is sent as: the waybill it loads, the loaded
// quantities, its unloading point and its sequence number on the vehicle.

class CAPPParamItem;
class CRZTable;

// A new node named "item" (the caller owns it): id, shipping_order_id and
// shipping_order_state_id when positive integers; split_type when not empty; r_cost when the
// record has it; r_piece, r_weight, r_volume, dest_station_name, is_truck_delivery,
// unit_of_weight, unit_of_volume when not empty; r_remark and iseq always.
[[nodiscard]] CAPPParamItem* BuildRelateGoodsItem(const CRZTable& goods);
