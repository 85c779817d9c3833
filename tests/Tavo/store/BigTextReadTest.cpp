#include "StoreFixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"

namespace
{

// What a reading process found, in kB: how far its peak rose, and the most the store's page
// cache may hold (walking past a long text fills it).
struct ReadCost {
    long long peakGrowth = -1;
    long long pageCache = -1;
};

// A setting of the connection as a number.
long long Setting(CLogisticsDB& db, const char* pragma)
{
    CSqlStatement stmt(db, CSqlText(std::string("PRAGMA ") + pragma));
    return stmt.IsPrepared() && stmt.NextRow() ? stmt.Int64(0) : 0;
}

// The process's peak of resident memory, in kB.
long long PeakResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stoll(line.substr(6));
    }
    return -1;
}

class BigTextReadTest : public StoreFixture
{
  protected:
    // Stores a waybill with one goods line; its id.
    std::string Store(const std::string& number)
    {
        CAPPParamItem waybill;
        waybill.AddChild("company_id", "7");
        waybill.AddChild("department_id", "3");
        waybill.AddChild("number", number);
        waybill.AddChild("accept_date", "2024-05-01");
        waybill.AddChild("consignee_name", "上海仓");
        waybill.AddChild("remark", "轻放");
        waybill.AddChild("freight", "120.5");
        CAPPParamItem* line = waybill.AddArray("RZ_SHIPPING_ORDER_GOODS_LIST")->AddObject("item");
        line->AddChild("goods_name", "货物");
        line->AddChild("piece", "1");
        EXPECT_EQ(db.SaveLocalShippingOrder(&waybill), 0);
        return waybill.GetChildValue("id");
    }

    // What it costs a process of its own to read the waybill as the upload does (with its goods
    // lines) on a connection of its own; -1s when it could not.
    ReadCost CostOfReading(const std::string& id)
    {
        int pipeEnds[2] = {-1, -1};
        if (pipe(pipeEnds) != 0)
            return {};
        const pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            CLogisticsDB reader;
            ReadCost cost;
            if (reader.Open(path.c_str()) && reader.MigrateLocalTables() == 0) {
                reader.SetCompanyId("7");
                reader.SetDepartmentId("3");
                // What came with the fork is not this read's: the peak starts from here.
                std::ofstream("/proc/self/clear_refs") << "5";
                const long long before = PeakResidentKb();
                CAPPParamItem request;
                request.AddChild("id", id);
                request.AddChild("offset", "0");
                request.AddChild("rows", "1");
                CAPPParamItem reply;
                const CAPPParamItem* items = nullptr;
                if (reader.QueryLocalShippingOrders(&request, &reply) == 0)
                    items = reply.FindChild("items");
                if (items != nullptr && items->children.size() == 1 &&
                    items->children[0]->FindChild("RZ_SHIPPING_ORDER_GOODS_LIST") != nullptr)
                    cost.peakGrowth = PeakResidentKb() - before;
                const long long pages = Setting(reader, "cache_size");
                cost.pageCache = pages < 0 ? -pages : pages * Setting(reader, "page_size") / 1024;
            }
            (void)!write(pipeEnds[1], &cost, sizeof cost);
            _exit(0);
        }
        close(pipeEnds[1]);
        ReadCost cost;
        if (child < 0 || read(pipeEnds[0], &cost, sizeof cost) != sizeof cost)
            cost = ReadCost{};
        close(pipeEnds[0]);
        if (child > 0)
            (void)waitpid(child, nullptr, 0);
        return cost;
    }
};

} // namespace

// A waybill whose texts were stored far beyond their columns (64 MB each) costs about what a
// normal one does to read for the upload: each text is cut to its column as it is read, never
// loaded whole. The page cache the store keeps may fill while the read walks past them.
TEST_F(BigTextReadTest, AWaybillWithHugeTextsCostsAboutWhatANormalOneDoesToRead)
{
    const std::string normal = Store("N-1");
    const std::string big = Store("B-1");
    {
        std::string huge = "a";
        huge.reserve(64u << 20);
        while (huge.size() < (64u << 20))
            huge += "备";
        CSqlText grow("update RZ_SHIPPING_ORDER set remark=");
        grow.BindText(huge).Add(",consignee_name=").BindText(huge).Add(" where id=").BindNumber(big);
        ASSERT_TRUE(db.Execute(grow));
        CSqlText line("update RZ_SHIPPING_ORDER_GOODS_LIST set goods_name=");
        line.BindText(huge).Add(" where shipping_order_id=").BindNumber(big);
        ASSERT_TRUE(db.Execute(line));
    }
    const ReadCost normalCost = CostOfReading(normal);
    const ReadCost bigCost = CostOfReading(big);
    ASSERT_GE(normalCost.peakGrowth, 0);
    ASSERT_GE(bigCost.peakGrowth, 0);
    // One text loaded whole is 64 MB; the page cache and some slack are far below.
    const long long allowed = normalCost.peakGrowth * 3 / 2 + bigCost.pageCache + 8192;
    std::printf("peak growth reading: normal %lld kB, huge texts %lld kB, allowed %lld kB\n",
                normalCost.peakGrowth, bigCost.peakGrowth, allowed);
    EXPECT_LT(bigCost.peakGrowth, allowed);
}
