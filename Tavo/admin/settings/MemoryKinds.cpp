/*
 * Keeps, for four document tables, the fixed list of remembered input kinds and looks them up by
 * name. MemoryKindsOf picks the list of a document table, and FindMemoryKind searches that list
 * for one code. The data is constant and lives as long as the program, so callers may hold on to
 * the spans and pointers they get.
 */
#include "Tavo/admin/settings/MemoryKinds.h"

#include <cstring>

namespace
{

// Shared by packages, the warehouse name and the stations of the waybill and the T order, so a
// change of this name reaches all of them.
constexpr const char* kPackageLayout = "ui_table_rz_package_name";
// Serves only the stations of the transfer and transport lists.
constexpr const char* kStationLayout = "ui_table_rz_dest_station_name";

// The waybill keeps goods, packages and its three stations locally as well.
constexpr MemoryKind kWaybillKinds[] = {
    {"consignor_name", "发货单位", "ui_table_customer_consignor_name", nullptr},
    {"consignor_contact", "发货联系人", "ui_table_customer_consignor_contact", nullptr},
    {"consignor_phone", "发货电话", "ui_table_customer_consignor_phone", nullptr},
    {"consignor_address", "发货地址", "ui_table_customer_consignor_address", nullptr},
    {"consignor_goods", "发货货物名称", "ui_customer_goods_name", nullptr},
    {"consignee_name", "收货单位", "ui_table_customer_consignee_name", nullptr},
    {"consignee_contact", "收货联系人", "ui_table_customer_consignee_contact", nullptr},
    {"consignee_phone", "收货电话", "ui_table_customer_consignee_phone", nullptr},
    {"consignee_address", "收货地址", "ui_table_customer_consignee_address", nullptr},
    {"goods_name", "货物名称", "ui_table_rz_goods_name", "RZ_GOODS_NAME"},
    {"package_name", "包装", kPackageLayout, "RZ_PACKAGE_NAME"},
    {"warehouse_name", "仓库名称", kPackageLayout, nullptr},
    {"origin_station", "发站", kPackageLayout, "RZ_ORIGIN_STATION"},
    {"via_station", "经由", kPackageLayout, "RZ_VIA_STATION"},
    {"dest_station", "到站", kPackageLayout, "RZ_DEST_STATION"},
};

// The T order's forms share the waybill's layouts but keep nothing locally.
constexpr MemoryKind kTOrderKinds[] = {
    {"consignor_name", "发货单位", "ui_table_customer_consignor_name", nullptr},
    {"consignor_contact", "发货联系人", "ui_table_customer_consignor_contact", nullptr},
    {"consignor_address", "发货地址", "ui_table_customer_consignor_address", nullptr},
    {"consignee_name", "收货单位", "ui_table_customer_consignee_name", nullptr},
    {"consignee_contact", "收货联系人", "ui_table_customer_consignee_contact", nullptr},
    {"consignee_address", "收货地址", "ui_table_customer_consignee_address", nullptr},
    {"goods_name", "货物名称", "ui_table_rz_goods_name", nullptr},
    {"package_name", "包装", kPackageLayout, nullptr},
    {"origin_station", "发站", kPackageLayout, nullptr},
    {"dest_station", "到站", kPackageLayout, nullptr},
};

constexpr MemoryKind kTransferKinds[] = {
    {"carrier_dest", "承运商到站", "ui_table_transfer_order_carrier_dest", nullptr},
    {"departure", "发站", kStationLayout, nullptr},
    {"dest", "到站", kStationLayout, nullptr},
};

constexpr MemoryKind kTransportKinds[] = {
    {"dispatch_station_name", "发货网点", kStationLayout, nullptr},
    {"dest_station_name", "目的网点", kStationLayout, nullptr},
    {"dest_station_address", "收货地址", "ui_dest_station_address", nullptr},
};

// Pairs a document table's name with its list; the span takes its length from the array, so a new
// row needs no count changed.
struct MemoryKindTable {
    const char* documentTable;
    std::span<const MemoryKind> kinds;
};

constexpr MemoryKindTable kMemoryKindTables[] = {
    {"RZ_SHIPPING_ORDER", kWaybillKinds},
    {"RZ_T_ORDER", kTOrderKinds},
    {"RZ_TRANSFER_ORDER", kTransferKinds},
    {"RZ_TRANSPORT_ORDER", kTransportKinds},
};

} // namespace

// Compares the whole name, case included. A null or unknown name gives an empty span, which
// callers can loop over without a check.
std::span<const MemoryKind> MemoryKindsOf(const char* documentTable)
{
    if (documentTable == nullptr)
        return {};
    for (const MemoryKindTable& table : kMemoryKindTables)
        if (std::strcmp(table.documentTable, documentTable) == 0)
            return table.kinds;
    return {};
}

// Searches one document's list only. "dest" in RZ_TRANSFER_ORDER passes carrier_dest and departure
// and finds the third row, while in RZ_TRANSPORT_ORDER it gives null, because dest_station_name is
// not an exact match.
const MemoryKind* FindMemoryKind(const char* documentTable, const char* code)
{
    if (code == nullptr || *code == '\0')
        return nullptr;
    // The loop variable is a reference, so the address returned is that of the constant row and
    // not of a copy.
    for (const MemoryKind& kind : MemoryKindsOf(documentTable))
        if (std::strcmp(kind.code, code) == 0)
            return &kind;
    return nullptr;
}
