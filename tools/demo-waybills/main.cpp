// Puts sample waybills "entered offline" into a local store for the demo (scripts/run-demo): the
// first login of the sample account then sends them through the upload list. Test data only.
//
//   tavo_demo_waybills TAVO_DB [ROUNDS]
//
// With ROUNDS, the samples are stored that many times, the numbers of each round after the first
// ending in the round's number (a store of many waybills for the tests).
// Creates the store's tables when the file is new, the way the program does at its start.

#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/params/ParamItem.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace
{

// Field values are UTF-8 in the store, as the program keeps them.
const char* U8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

struct SampleLine {
    const char8_t* goods;
    const char* piece;
    const char* weight;
    const char* volume;
};

struct SampleWaybill {
    const char* number;
    const char* acceptDate;
    const char8_t* dest;
    const char8_t* consignor;
    const char8_t* consignee;
    const char8_t* consigneeContact;
    const char* consigneePhone;
    const char* settlement;
    const char* freight;
    const char* deliveryFee;
    // The total as paid at the start and on arrival.
    const char* prepay;
    const char* collect;
    SampleLine lines[2]; // a second line without goods is none
};

// The sample account's company and department (the stand-in's login answer).
constexpr const char* kCompanyId = "1001";
constexpr const char* kDepartmentId = "7";

const SampleWaybill kSamples[] = {
    {"HZ2612101",
     "2026-12-15 09:20:00",
     u8"广州",
     u8"杭州顺远贸易商行",
     u8"广州白云批发部",
     u8"黄敏",
     "020-86123456",
     "prepay",
     "120",
     "10",
     "100",
     "30",
     {{u8"服装", "3", "60.5", "0.6"}, {u8"鞋帽", "1", "26", "0.3"}}},
    {"HZ2612102",
     "2026-12-15 15:40:00",
     u8"乌鲁木齐",
     u8"杭州西湖茶行",
     u8"新疆天山商贸",
     u8"艾力",
     "0991-2345678",
     "collect",
     "360",
     "20",
     "80",
     "300",
     {{u8"茶叶", "12", "240", "1.2"}, {}}},
    {"HZ2612103",
     "2026-12-16 10:30:00",
     u8"上海",
     u8"义乌小商品城",
     u8"上海浦东百货",
     u8"周洁",
     "021-58761234",
     "collect",
     "280",
     "15",
     "95",
     "200",
     {{u8"日用品", "20", "300", "2.4"}, {u8"玩具", "10", "110", "1.5"}}},
};

// Adds two money texts ("120" and "10" make "130").
std::string Sum(const char* left, const char* right)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", std::atof(left) + std::atof(right));
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc == 3 ? std::atoi(argv[2]) : 1;
    if ((argc != 2 && argc != 3) || rounds < 1) {
        std::fprintf(stderr, "usage: %s TAVO_DB [ROUNDS]\n", argv[0]);
        return 2;
    }
    theTableContainer.LoadDefinitions();
    if (!theLogisticsDB.Open(argv[1]) || theLogisticsDB.MigrateLocalTables() != 0) {
        std::fprintf(stderr, "%s: cannot prepare the local store\n", argv[1]);
        return 1;
    }
    for (int round = 1; round <= rounds; ++round)
        for (const SampleWaybill& sample : kSamples) {
            const std::string number =
                round == 1 ? std::string(sample.number) : sample.number + std::to_string(round);
            CAPPParamItem waybill;
            waybill.AddChild("company_id", kCompanyId);
            waybill.AddChild("department_id", kDepartmentId);
            waybill.AddChild("number", number);
            waybill.AddChild("accept_date", sample.acceptDate);
            waybill.AddChild("origin_station", U8(u8"杭州"));
            waybill.AddChild("dest_station", U8(sample.dest));
            waybill.AddChild("consignor_name", U8(sample.consignor));
            waybill.AddChild("consignor_phone", "0571-82861234");
            waybill.AddChild("consignor_contact", U8(u8"陈立"));
            waybill.AddChild("consignee_name", U8(sample.consignee));
            waybill.AddChild("consignee_contact", U8(sample.consigneeContact));
            waybill.AddChild("consignee_phone", sample.consigneePhone);
            waybill.AddChild("goods_name", U8(sample.lines[0].goods));
            waybill.AddChild("package_name", U8(u8"纸箱"));
            waybill.AddChild("settlement_type", sample.settlement);
            waybill.AddChild("freight", sample.freight);
            waybill.AddChild("delivery_fee", sample.deliveryFee);
            waybill.AddChild("total_fee", Sum(sample.freight, sample.deliveryFee));
            waybill.AddChild("prepay", sample.prepay);
            waybill.AddChild("collect", sample.collect);
            CAPPParamItem* lines = waybill.AddArray("RZ_SHIPPING_ORDER_GOODS_LIST");
            double pieces = 0;
            double weight = 0;
            double volume = 0;
            for (const SampleLine& sampleLine : sample.lines) {
                if (sampleLine.goods == nullptr)
                    continue;
                CAPPParamItem* line = lines->AddObject("item");
                line->AddChild("goods_name", U8(sampleLine.goods));
                line->AddChild("package_name", U8(u8"纸箱"));
                line->AddChild("piece", sampleLine.piece);
                line->AddChild("weight", sampleLine.weight);
                line->AddChild("volume", sampleLine.volume);
                pieces += std::atof(sampleLine.piece);
                weight += std::atof(sampleLine.weight);
                volume += std::atof(sampleLine.volume);
            }
            // The waybill's totals are its lines' sums.
            const std::pair<const char*, double> totals[] = {
                {"piece", pieces}, {"weight", weight}, {"volume", volume}};
            for (const auto& [field, total] : totals) {
                char text[32];
                std::snprintf(text, sizeof text, "%g", total);
                waybill.AddChild(field, text);
            }
            if (theLogisticsDB.SaveLocalShippingOrder(&waybill) != 0) {
                std::fprintf(stderr, "%s: waybill %s not stored\n", argv[1], number.c_str());
                return 1;
            }
        }
    theLogisticsDB.Close();
    return 0;
}
