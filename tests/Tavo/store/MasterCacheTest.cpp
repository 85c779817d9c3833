/*
 * Fills the cached master tables with plain SQL and checks what the store's query and load methods
 * build from them: one child item for each row, whose own children are the columns with a type
 * mark. Column flattens such a result to one field in result order, so a single comparison covers
 * filter and sorting, and it gives "-" where an item lacks the field, which keeps a missing child
 * apart from an empty one. The organisation tables have to be created by the tests before the
 * loaders can read them.
 */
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
    // Pinyin order is anhui, beijing, chaoyang, haidian, which differs from the id order. The city
    // flag keeps the rows with a city code, here 北京 and 海淀. Filters add up: parent 1 leaves 朝阳 and
    // 海淀, and the flag then drops 朝阳.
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
    // A NULL coordinate yields no child at all, hence "-", while the 1 stored for 海淀 reads as
    // "1.0" because the column holds a floating-point number.
    EXPECT_EQ(Column(level2, "lng"), (std::vector<std::string>{"-", "1.0"}));
}

TEST_F(MasterCacheTest, OptionsJoinTheirConstantsAndConstantsFilterByCodeAlone)
{
    ASSERT_TRUE(db.Execute("insert into RZ_CONSTANT(id,type,code,descr) values"
                           "(1,'vehicle_type','big','大车'),(2,'vehicle_type','van','厢车'),"
                           "(3,'pay','van','现付')"));
    // "gone" has no constant and drops out of the join although its seq is lowest. "van" exists
    // under two types, so the join must compare the type as well, or 现付 would turn up among the
    // vehicle options.
    ASSERT_TRUE(db.Execute("insert into RZ_OPTIONS(type,code,seq) values"
                           "('vehicle_type','van',1),('vehicle_type','big',2),('vehicle_type','gone',0)"));
    CAPPParamItem options;
    db.QueryOptions("vehicle_type", "", &options);
    EXPECT_EQ(Column(options, "descr"), (std::vector<std::string>{"厢车", "大车"}));
    CAPPParamItem constants;
    // With no type given the code selects alone, so "van" is found under both types.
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
    // The order follows seq, not id or insertion: 4.2米 has seq 1 and comes first.
    EXPECT_EQ(Column(types, "name"), (std::vector<std::string>{"4.2米", "9.6米"}));
    // Here the id mark is an attribute called "type", whereas constants carry it in the item's own
    // type member. Code reading these results has to look in the matching place.
    EXPECT_EQ(types.children[0]->FindChild("id")->GetAttributeValue("type"), "id");
    EXPECT_EQ(types.children[0]->GetChildValue("spec"), "");
}

namespace
{

// The service's organisation tables as a cache would hold them; the program never creates them.
const char* const kDepartmentTable =
    "create table DEPARTMENT(id integer,company_id integer,name text,parent_id integer,department_type text,"
    "is_temp integer,fax text,contact text,phone text,address text,bank_account text,bank text,"
    "account_title text,mobile text,title text)";
const char* const kEmployeeTable = "create table EMPLOYEE(id integer,department_id integer,name text,"
                                   "work_phone text,mobile text,job text)";

} // namespace

TEST_F(MasterCacheTest, DepartmentsFilterByCompanyPermanenceAndType)
{
    ASSERT_TRUE(db.Execute(kDepartmentTable));
    ASSERT_TRUE(
        db.Execute("insert into DEPARTMENT(id,company_id,name,parent_id,department_type,is_temp,fax) values"
                   "(1,7,'总部',0,'branch',0,'021'),(2,7,'临时点',1,'site',1,NULL),"
                   "(3,7,'卸货点',1,'site',0,NULL),(4,8,'他司',0,'branch',0,NULL)"));
    struct Case {
        const char* type;
        BOOL permanentOnly;
        std::vector<std::string> names;
    };
    // Row 2 is the only temporary one, so the flag removes just that. 他司 belongs to company 8 and
    // appears in no case. The last type contains a quote and an "or": taken as a value it equals
    // no stored type, spliced into the statement it would match everything.
    const Case cases[] = {
        {"", FALSE, {"总部", "临时点", "卸货点"}}, {"", TRUE, {"总部", "卸货点"}},
        {"site", FALSE, {"临时点", "卸货点"}},     {"site", TRUE, {"卸货点"}},
        {"branch' or '1'='1", FALSE, {}},
    };
    for (const Case& c : cases) {
        CAPPParamItem departments;
        ASSERT_EQ(db.LoadDepartments(&departments, c.type, c.permanentOnly), 0);
        EXPECT_EQ(Column(departments, "name"), c.names) << c.type << "/" << c.permanentOnly;
    }
    CAPPParamItem all;
    ASSERT_EQ(db.LoadDepartments(&all, "", FALSE), 0);
    const CAPPParamItem* first = all.children[0].get();
    // The table has 15 columns, the item 14 children.
    ASSERT_EQ(first->children.size(), 14u);
    for (const char* id : {"id", "parent_id"}) {
        EXPECT_EQ(first->FindChild(id)->GetAttributeValue("type"), "id") << id;
        EXPECT_EQ(first->FindChild(id)->type, "") << id;
    }
    // Columns other than the two ids carry their kind in the type member.
    EXPECT_EQ(first->FindChild("is_temp")->type, "bool");
    EXPECT_EQ(first->FindChild("fax")->type, "string");
    // NULL columns are there, empty.
    EXPECT_EQ(Column(all, "fax"), (std::vector<std::string>{"021", "", ""}));
}

TEST_F(MasterCacheTest, EmployeesOfTheStoresDepartmentGiveAJobOnlyWhenSet)
{
    ASSERT_TRUE(db.Execute(kEmployeeTable));
    ASSERT_TRUE(db.Execute("insert into EMPLOYEE(id,department_id,name,work_phone,mobile,job) values"
                           "(11,3,'张三','021-1',NULL,'driver'),(12,3,'李四',NULL,'139',NULL),"
                           "(13,4,'王五','x','y','clerk')"));
    CAPPParamItem employees;
    ASSERT_EQ(db.LoadEmployees(&employees), 0);
    // 王五 is in department 4 and left out, as the store works for department 3.
    EXPECT_EQ(Column(employees, "name"), (std::vector<std::string>{"张三", "李四"}));
    EXPECT_EQ(Column(employees, "job"), (std::vector<std::string>{"driver", "-"}));
    // A NULL mobile still gives an empty child, unlike a NULL job, which gives none.
    EXPECT_EQ(Column(employees, "mobile"), (std::vector<std::string>{"", "139"}));
    EXPECT_EQ(employees.children[0]->FindChild("id")->GetAttributeValue("type"), "id");
    EXPECT_EQ(employees.children[0]->FindChild("job")->type, "string");
    EXPECT_EQ(employees.children[1]->FindChild("work_phone")->type, "string");
}
