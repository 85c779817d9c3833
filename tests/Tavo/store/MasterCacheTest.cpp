#include "StoreFixture.h"

namespace
{

using MasterCacheTest = StoreFixture;

std::vector<std::string> Column(const CAPPParamItem& result, const char* name)
{
    std::vector<std::string> values;
    for (const auto& item : result.children)
        values.push_back(item->FindChild(name) != nullptr ? item->GetChildValue(name) : "-");
    return values;
}

} // namespace

TEST_F(MasterCacheTest, RegionsFilterByParentLevelAndCityCodeInPinyinOrder)
{
    ASSERT_TRUE(db.Execute("insert into RZ_REGION(id,pid,name,pinyin,level,citycode,lng,lat) values"
                           "(1,0,'北京','beijing',1,'010',116.4,39.9),"
                           "(2,1,'朝阳','chaoyang',2,'',NULL,NULL),"
                           "(3,1,'海淀','haidian',2,'010',1,1),"
                           "(4,0,'安徽','anhui',1,'',1,1)"));
    ASSERT_TRUE(db.Execute("update RZ_REGION set lng=NULL,lat=NULL where id=2"));
    struct Case {
        const char* pid;
        const char* level;
        BOOL city;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"", "", FALSE, {"安徽", "北京", "朝阳", "海淀"}},
        {"", "", TRUE, {"北京", "海淀"}},
        {"1", "", FALSE, {"朝阳", "海淀"}},
        {"1", "2", TRUE, {"海淀"}},
        {"", "1", FALSE, {"安徽", "北京"}},
    };
    for (const Case& c : cases) {
        CAPPParamItem regions;
        ASSERT_EQ(db.QueryRegions(c.pid, c.level, c.city, &regions), 0);
        EXPECT_EQ(Column(regions, "name"), c.names) << c.pid << "/" << c.level << "/" << c.city;
    }
    CAPPParamItem level2;
    ASSERT_EQ(db.QueryRegions("1", "", FALSE, &level2), 0);
    EXPECT_EQ(Column(level2, "lng"), (std::vector<std::string>{"-", "1.0"}));
}

TEST_F(MasterCacheTest, OptionsJoinTheirConstantsAndConstantsFilterByCodeAlone)
{
    ASSERT_TRUE(db.Execute("insert into RZ_CONSTANT(id,type,code,descr) values"
                           "(1,'vehicle_type','big','大车'),(2,'vehicle_type','van','厢车'),"
                           "(3,'pay','van','现付')"));
    ASSERT_TRUE(db.Execute("insert into RZ_OPTIONS(type,code,seq) values"
                           "('vehicle_type','van',1),('vehicle_type','big',2),('vehicle_type','gone',0)"));
    CAPPParamItem options;
    db.QueryOptions("vehicle_type", "", &options);
    EXPECT_EQ(Column(options, "descr"), (std::vector<std::string>{"厢车", "大车"}));
    CAPPParamItem constants;
    db.QueryConstants("", "van", &constants);
    EXPECT_EQ(Column(constants, "descr"), (std::vector<std::string>{"厢车", "现付"}));
    EXPECT_EQ(constants.children[0]->FindChild("id")->type, "id");
    CAPPParamItem all;
    db.LoadAllConstants(&all);
    EXPECT_EQ(all.children.size(), 3u);
}

TEST_F(MasterCacheTest, VehicleTypesCarryTheirIdAsAnAttribute)
{
    ASSERT_TRUE(db.Execute("insert into VEHICLE_TYPE(id,name,seq) values(5,'9.6米',2),(6,'4.2米',1)"));
    CAPPParamItem types;
    ASSERT_EQ(db.LoadVehicleTypes(&types), 0);
    EXPECT_EQ(Column(types, "name"), (std::vector<std::string>{"4.2米", "9.6米"}));
    EXPECT_EQ(types.children[0]->FindChild("id")->GetAttributeValue("type"), "id");
    EXPECT_EQ(types.children[0]->GetChildValue("spec"), "");
}
