// Puts sample waybills "entered offline" into a local store for the demo (scripts/run-demo): the
// first login of the sample account then sends them through the upload list. Test data only.
//
//   tavo_demo_waybills TAVO_DB
//
// Creates the store's tables when the file is new, the way the program does at its start.

#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/ParamItem.h"

#include <cstdio>

namespace
{

// Field values are UTF-8 in the store, as the program keeps them.
const char* U8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

struct SampleWaybill {
    const char* number;
    const char* acceptDate;
    const char8_t* dest;
    const char8_t* consignor;
    const char8_t* consignee;
    const char8_t* goods;
    const char* piece;
    const char* weight;
    const char* freight;
};

// The sample account's company and department (the stand-in's login answer).
constexpr const char* kCompanyId = "1001";
constexpr const char* kDepartmentId = "7";

const SampleWaybill kSamples[] = {
    {"HZ2612101", "2026-12-15 09:20:00", u8"广州", u8"杭州顺远贸易商行", u8"广州白云批发部", u8"服装", "4",
     "86.5", "120"},
    {"HZ2612102", "2026-12-15 15:40:00", u8"乌鲁木齐", u8"杭州西湖茶行", u8"新疆天山商贸", u8"茶叶", "12",
     "240", "360"},
    {"HZ2612103", "2026-12-16 10:30:00", u8"上海", u8"义乌小商品城", u8"上海浦东百货", u8"日用品", "30",
     "410", "280"},
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TAVO_DB\n", argv[0]);
        return 2;
    }
    theTableContainer.LoadDefinitions();
    if (!theLogisticsDB.Open(argv[1]) || theLogisticsDB.MigrateLocalTables() != 0) {
        std::fprintf(stderr, "%s: cannot prepare the local store\n", argv[1]);
        return 1;
    }
    for (const SampleWaybill& sample : kSamples) {
        CAPPParamItem waybill;
        waybill.AddChild("company_id", kCompanyId);
        waybill.AddChild("department_id", kDepartmentId);
        waybill.AddChild("number", sample.number);
        waybill.AddChild("accept_date", sample.acceptDate);
        waybill.AddChild("origin_station", U8(u8"杭州"));
        waybill.AddChild("dest_station", U8(sample.dest));
        waybill.AddChild("consignor_name", U8(sample.consignor));
        waybill.AddChild("consignor_phone", "0571-82861234");
        waybill.AddChild("consignee_name", U8(sample.consignee));
        waybill.AddChild("goods_name", U8(sample.goods));
        waybill.AddChild("package_name", U8(u8"纸箱"));
        waybill.AddChild("piece", sample.piece);
        waybill.AddChild("weight", sample.weight);
        waybill.AddChild("freight", sample.freight);
        waybill.AddChild("total_fee", sample.freight);
        waybill.AddChild("prepay", sample.freight);
        CAPPParamItem* line = waybill.AddArray("RZ_SHIPPING_ORDER_GOODS_LIST")->AddObject("item");
        line->AddChild("goods_name", U8(sample.goods));
        line->AddChild("piece", sample.piece);
        if (theLogisticsDB.SaveLocalShippingOrder(&waybill) != 0) {
            std::fprintf(stderr, "%s: waybill %s not stored\n", argv[1], sample.number);
            return 1;
        }
    }
    theLogisticsDB.Close();
    return 0;
}
