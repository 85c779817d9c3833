/*
 * Fills small cache tables with rows chosen to go wrong (NULLs, quotes, wildcards, foreign
 * companies and departments), runs the store's readers over them and compares what lands in the
 * result tree. A result holds one child per row, and that row's children are its columns, so the
 * checks read a column down the rows or look at the type of a single child. Hostile text passed as
 * an argument has to come back as no match, not as a wider one. The last test leaves the tables
 * out and follows the log file instead, where a reader's failure must show while the caller's
 * result stays as it was.
 */
#include <fstream>
#include <functional>
#include <sstream>

#include "StoreFixture.h"
#include "src/system/Log.h"

// Readers of the service's caches and of tables that no definition of the program declares.
// The tests make the tables themselves; on the program's own file the readers fail and say so.

namespace
{

class CacheReaderTest : public StoreFixture
{
  protected:
    // One column read down the rows, in the order the reader gave them. "-" stands for a row
    // without that child, while a child that is present but empty gives "". The tests lean on that
    // difference, because some readers drop a NULL column and others turn it into empty text.
    std::vector<std::string> Values(const CAPPParamItem& result, const char* name) const
    {
        std::vector<std::string> values;
        for (const auto& item : result.children)
            values.push_back(item->FindChild(name) != nullptr ? item->GetChildValue(name) : "-");
        return values;
    }
};

// Text that must reach SQLite as a value: LIKE wildcards, a backslash, quotes and GBK.
const char* const kCityRows =
    "insert into CITY(id,province_code,province_name,city_code,city_name,county_code,county_name,"
    "city_county_name) values"
    "(1,'31','上海','3101','上海市','310101','黄浦区','上海黄浦'),"
    "(2,'31','上海','3101','上海市','310104','徐汇区',NULL),"
    "(3,'32','江苏','3201','南京市','320102','玄武区','南京玄武'),"
    "(4,'33','浙_江','3301','杭州%市','330102','上城''区','杭州上城'),"
    "(5,'34','徵\\省','3401','合肥市','340102','瑶海区','合肥瑶海')";

} // namespace

// The kind picks both the columns and the meaning of the code: for "city" the code is a
// province's, for "county" a city's, and an empty code means no filter. Rows 1 and 2 share
// province 31 and city 3101, so both must fold into one entry there, yet stay two counties.
TEST_F(CacheReaderTest, CityGroupsByKindAndCode)
{
    ASSERT_TRUE(
        db.Execute("create table CITY(id integer,province_code text,province_name text,city_code text,"
                   "city_name text,county_code text,county_name text,city_county_name text)"));
    ASSERT_TRUE(db.Execute(kCityRows));
    struct Case {
        const char* kind;
        const char* code;
        const char* column;
        std::vector<std::string> values;
        // Number of columns expected in the first row found. It isn't looked at when a case
        // expects no rows, as with the quoted code below.
        size_t children;
    };
    // The code with the quotes would match every row if it were pasted into the statement; as a
    // value it equals no province code. "Province" with a capital is no known kind, so it falls to
    // the full listing: all five rows with seven children, the table's eight columns less one.
    const Case cases[] = {
        {"province", "", "province_name", {"上海", "江苏", "浙_江", "徵\\省"}, 2},
        {"city", "", "city_name", {"上海市", "南京市", "杭州%市", "合肥市"}, 4},
        {"city", "31", "city_name", {"上海市"}, 4},
        {"city", "31' or '1'='1", "city_name", {}, 4},
        {"county", "3101", "county_name", {"黄浦区", "徐汇区"}, 6},
        {"county", "", "county_name", {"黄浦区", "徐汇区", "玄武区", "上城'区", "瑶海区"}, 6},
        {"Province", "", "county_name", {"黄浦区", "徐汇区", "玄武区", "上城'区", "瑶海区"}, 7},
    };
    for (const Case& c : cases) {
        CAPPParamItem result;
        db.LoadCityGroups(c.kind, c.code, &result);
        EXPECT_EQ(Values(result, c.column), c.values) << c.kind << "/" << c.code;
        // Indexing an empty vector is undefined, so the shape is checked only when rows came back.
        // EXPECT_EQ above doesn't stop the loop on a mismatch.
        if (!result.children.empty()) {
            EXPECT_EQ(result.children[0]->children.size(), c.children) << c.kind;
            EXPECT_EQ(result.children[0]->children[0]->type, "string") << c.kind;
        }
    }
    // A NULL column gives no child.
    CAPPParamItem all;
    // An empty kind also gives the full rows. Row 2 has a NULL city_county_name and must show up
    // as "-", keeping its place between its neighbours.
    db.LoadCityGroups("", "", &all);
    EXPECT_EQ(Values(all, "city_county_name"),
              (std::vector<std::string>{"上海黄浦", "-", "南京玄武", "杭州上城", "合肥瑶海"}));
}

// As LIKE wildcards "_" and "%" would match every name, so a single hit proves they are compared
// as plain characters. The same goes for the backslash and the quote, which is doubled in the
// insert but stored once.
TEST_F(CacheReaderTest, CitySearchTakesTheTextLiterally)
{
    ASSERT_TRUE(
        db.Execute("create table CITY(id integer,province_code text,province_name text,city_code text,"
                   "city_name text,county_code text,county_name text,city_county_name text)"));
    ASSERT_TRUE(db.Execute(kCityRows));
    struct Case {
        const char* kind;
        const char* text;
        const char* column;
        std::vector<std::string> values;
    };
    // The last case has a kind the search doesn't know. The text is then not applied at all:
    // "nothing" occurs in no row, yet all five come back.
    const Case cases[] = {
        {"province", "_", "province_name", {"浙_江"}},
        {"province", "\\", "province_name", {"徵\\省"}},
        {"city", "%", "city_name", {"杭州%市"}},
        {"city", "南京", "city_name", {"南京市"}},
        {"county", "'", "county_name", {"上城'区"}},
        {"county", "区' or 1=1 --", "county_name", {}},
        {"other", "nothing", "county_name", {"黄浦区", "徐汇区", "玄武区", "上城'区", "瑶海区"}},
    };
    for (const Case& c : cases) {
        CAPPParamItem result;
        db.SearchCities(c.kind, c.text, &result);
        EXPECT_EQ(Values(result, c.column), c.values) << c.kind << "/" << c.text;
    }
    // A city found by search carries six columns, where the same kind listed by LoadCityGroups
    // carries four. Callers of the two can't expect the same children.
    CAPPParamItem six;
    db.SearchCities("city", "南京", &six);
    ASSERT_EQ(six.children.size(), 1u);
    EXPECT_EQ(six.children[0]->children.size(), 6u);
}

// A search matches whole GBK characters: never from a trail byte, never by folding a trail
// byte that reads as an ASCII letter.
TEST_F(CacheReaderTest, CitySearchComparesWholeGbkCharacters)
{
    // In GBK 成县 is B3 C9 CF D8 and 上 is C9 CF, so a plain byte search finds 上 across the border of
    // the two characters. In the same way 沙区 (C9 B3 C7 F8) holds B3 C7, which is 城.
    ASSERT_TRUE(
        db.Execute("create table CITY(id integer,province_code text,province_name text,city_code text,"
                   "city_name text,county_code text,county_name text,city_county_name text)"));
    ASSERT_TRUE(db.Execute("insert into CITY(id,county_name) values(1,'成县'),(2,'沙区'),(3,'\x81\x41'),"
                           "(4,'上城区'),(5,NULL)"));
    struct Case {
        const char* text;
        std::vector<std::string> values;
    };
    // The character 81 41 has the trail byte of an ASCII "A". A search that ignores case byte by
    // byte would fold it to 81 61, another character, so that text must find nothing while 81 41
    // finds itself. Empty text matches each row with a name, but not row 5, whose name is NULL.
    const Case cases[] = {
        {"上", {"上城区"}}, // "成县" holds its bytes from the middle of a character
        {"城", {"上城区"}}, // and "沙区" those of "城"
        {"县", {"成县"}},           {"\x81\x61", {}},
        {"\x81\x41", {"\x81\x41"}}, {"", {"成县", "沙区", "\x81\x41", "上城区"}},
    };
    for (const Case& c : cases) {
        CAPPParamItem result;
        db.SearchCities("county", c.text, &result);
        EXPECT_EQ(Values(result, "county_name"), c.values) << c.text;
    }
}

TEST_F(CacheReaderTest, DeparturesDestinationsAndAddressesOfTheStoresScope)
{
    ASSERT_TRUE(
        db.Execute("create table DEPARTURE(id integer,company_id integer,department_id integer,name text,"
                   "py text,seq integer)"));
    // Only rows 1 and 2 belong to company 7 and department 3. Row 3 differs in the department
    // alone and row 4 in the company alone, so dropping either half of the scope condition lets
    // one of them through.
    ASSERT_TRUE(db.Execute("insert into DEPARTURE values(1,7,3,'上海','sh',2),(2,7,3,'南''京',NULL,NULL),"
                           "(3,7,4,'杭州','hz',1),(4,8,3,'苏州','sz',1)"));
    CAPPParamItem departures;
    ASSERT_EQ(db.LoadDepartures(&departures), 0);
    EXPECT_EQ(Values(departures, "name"), (std::vector<std::string>{"上海", "南'京"}));
    EXPECT_EQ(Values(departures, "py"), (std::vector<std::string>{"sh", "-"}));
    EXPECT_EQ(Values(departures, "seq"), (std::vector<std::string>{"2", "-"}));
    // Each child tells what kind of value it holds. The id's kind is read here as an attribute,
    // the others' through the type member.
    EXPECT_EQ(departures.children[0]->FindChild("id")->GetAttributeValue("type"), "id");
    EXPECT_EQ(departures.children[0]->FindChild("seq")->type, "int");
    EXPECT_EQ(departures.children[0]->FindChild("py")->type, "string");

    ASSERT_TRUE(db.Execute("create table DESTINATION(id integer,company_id integer,department_id integer,"
                           "name text)"));
    // A NULL destination name gives an empty child, not a missing one as with the NULL py of a
    // departure above. Values shows this as "" where it would otherwise give "-".
    ASSERT_TRUE(db.Execute("insert into DESTINATION values(5,7,3,NULL),(6,7,4,'远方')"));
    CAPPParamItem destinations;
    ASSERT_EQ(db.LoadDestinations(&destinations), 0);
    EXPECT_EQ(Values(destinations, "name"), (std::vector<std::string>{""}));
    EXPECT_EQ(destinations.children[0]->FindChild("name")->type, "string");

    ASSERT_TRUE(db.Execute("create table DEST_ADDRESS(id integer,company_id integer,department_id integer,"
                           "name text,py text)"));
    // Rows 3 and 4 have no usable name, one NULL and one empty, and both are left out. The other
    // two are inserted as 乙仓, 甲仓 but expected as 甲仓, 乙仓, which is the order of their GBK bytes, so
    // the result can't come in plain row order.
    ASSERT_TRUE(db.Execute("insert into DEST_ADDRESS values(1,7,3,'乙仓',NULL),(2,7,3,'甲仓','jc'),"
                           "(3,7,3,NULL,'x'),(4,7,3,'','y'),(5,7,9,'丙仓','bc')"));
    struct Case {
        const char* department;
        std::vector<std::string> names;
    };
    // The department is the caller's here: "9" reaches a row outside department 3. "3 or 1=1" must
    // not be cut down to 3 nor widen the query; it finds nothing, and the reader still returns 0
    // because an empty answer is no failure.
    const Case cases[] = {{"3", {"甲仓", "乙仓"}}, {"9", {"丙仓"}}, {"3 or 1=1", {}}};
    for (const Case& c : cases) {
        CAPPParamItem addresses;
        ASSERT_EQ(db.LoadDestAddresses(c.department, &addresses), 0);
        EXPECT_EQ(Values(addresses, "name"), c.names) << c.department;
    }
    CAPPParamItem addresses;
    ASSERT_EQ(db.LoadDestAddresses("3", &addresses), 0);
    EXPECT_EQ(Values(addresses, "py"), (std::vector<std::string>{"jc", "-"}));
}

TEST_F(CacheReaderTest, ItemClassesAccountSetsPointCitiesAndVehicles)
{
    ASSERT_TRUE(
        db.Execute("create table WAREHOUSE_ITEM_CLASS(id integer,parent_id integer,department_id integer,"
                   "name text,code text)"));
    // This table has no company column, so the department alone sets the scope and row 3 falls
    // away. The NULL code of the first class comes back as an empty child.
    ASSERT_TRUE(db.Execute("insert into WAREHOUSE_ITEM_CLASS values(1,0,3,'食品',NULL),(2,1,3,'饮料','d'),"
                           "(3,0,4,'其他','o')"));
    CAPPParamItem classes;
    ASSERT_EQ(db.LoadItemClasses(&classes), 0);
    EXPECT_EQ(Values(classes, "name"), (std::vector<std::string>{"食品", "饮料"}));
    EXPECT_EQ(Values(classes, "code"), (std::vector<std::string>{"", "d"}));
    EXPECT_EQ(classes.children[1]->FindChild("parent_id")->GetAttributeValue("type"), "id");

    ASSERT_TRUE(db.Execute("create table ACCOUNT_SET(id integer,department_id integer,name text,balance real,"
                           "remark text,account_set_state text)"));
    // The set without an id is dropped although its department and state fit, and the one of
    // department 4 is out of scope. That leaves one row in state 1 and one in state 0, enough to
    // tell a filter from none.
    ASSERT_TRUE(
        db.Execute("insert into ACCOUNT_SET values(1,3,'现金',10.5,NULL,'1'),(NULL,3,'无号',0,'','1'),"
                   "(2,3,'银行',20,'r','0'),(3,4,'他部',1,'','1')"));
    struct SetCase {
        const char* state;
        std::vector<std::string> names;
    };
    // An empty state means any state. LoadAccountSets is called for its rows alone, so an argument
    // that matches nothing shows only as an empty result.
    for (const SetCase& c :
         {SetCase{"", {"现金", "银行"}}, SetCase{"1", {"现金"}}, SetCase{"1' or '1'='1", {}}}) {
        CAPPParamItem sets;
        db.LoadAccountSets(c.state, &sets);
        EXPECT_EQ(Values(sets, "name"), c.names) << c.state;
    }
    CAPPParamItem sets;
    db.LoadAccountSets("", &sets);
    EXPECT_EQ(sets.children[0]->FindChild("id")->type, "id");
    EXPECT_EQ(sets.children[0]->FindChild("balance")->type, "float");
    // Unlike the class code above, a NULL remark leaves the child out, so code that reads an
    // account set has to allow for its absence.
    EXPECT_EQ(Values(sets, "remark"), (std::vector<std::string>{"-", "r"}));

    ASSERT_TRUE(
        db.Execute("create table POINT_RELATE_CITY(id integer,company_id integer,department_id integer,"
                   "city_name text)"));
    // An empty department widens the reader to all of company 7, which brings in row 2 of
    // department 5. It never reaches company 8, and the row without an id stays out in either
    // case.
    ASSERT_TRUE(
        db.Execute("insert into POINT_RELATE_CITY values(1,7,3,'上海'),(2,7,5,'北京'),(NULL,7,3,'无'),"
                   "(4,8,3,'外司'),(5,7,3,'%')"));
    struct PointCase {
        const char* department;
        const char* city;
        std::vector<std::string> cities;
    };
    // The cities come sorted by their bytes ("%" is 25, 北京 starts with B1, 上海 with C9), not as
    // inserted. Both filters must hold at once, so department 5 with 上海 finds nothing, and "%" as
    // a city equals only the row that has this very name.
    const PointCase points[] = {
        {"", "", {"%", "北京", "上海"}},
        {"3", "", {"%", "上海"}},
        {"", "北京", {"北京"}},
        {"5", "上海", {}},
        {"", "%", {"%"}},
    };
    for (const PointCase& c : points) {
        CAPPParamItem cities;
        ASSERT_EQ(db.LoadPointCities(c.department, c.city, &cities), 0);
        EXPECT_EQ(Values(cities, "city_name"), c.cities) << c.department << "/" << c.city;
    }

    ASSERT_TRUE(
        db.Execute("create table VEHICLE_INFO(id text,company_id integer,department_id integer,number text,"
                   "vehicle_type text,driver_name text,driver_idnumber text,driver_phone text,"
                   "driver_address text,company text,loading text,volume text,license_number text,"
                   "auto_number text,registration_number text,vehicle_service_type text)"));
    // Ids are text in this table, so an id can be missing in two ways, empty or NULL, and both
    // rows are skipped. Columns not named in the insert stay NULL.
    ASSERT_TRUE(db.Execute(
        "insert into VEHICLE_INFO(id,company_id,department_id,number,driver_name) values"
        "('1',7,3,'沪A1','张三'),('',7,3,'空号',NULL),(NULL,7,3,'无号',NULL),('2',7,3,'沪B2',NULL),"
        "('3',7,4,'苏C3',NULL)"));
    CAPPParamItem vehicles;
    db.LoadVehicles("7", "3", &vehicles);
    EXPECT_EQ(Values(vehicles, "number"), (std::vector<std::string>{"沪A1", "沪B2"}));
    EXPECT_EQ(Values(vehicles, "driver_name"), (std::vector<std::string>{"张三", "-"}));
    // The vehicle's id carries no type, unlike the ids of the readers above. A caller that picks
    // out ids by their type won't find this one.
    EXPECT_EQ(vehicles.children[0]->FindChild("id")->type, "");
    CAPPParamItem other;
    db.LoadVehicles("7", "4", &other);
    EXPECT_EQ(Values(other, "number"), (std::vector<std::string>{"苏C3"}));
}

TEST_F(CacheReaderTest, ContactNamesDeletesByIdAndTheParamsSetting)
{
    ASSERT_TRUE(
        db.Execute("create table AUTO_CONSIGNOR_CONTACT_ADDRESS(id integer,consignor_contact_id integer,"
                   "name text)"));
    ASSERT_TRUE(
        db.Execute("create table AUTO_CONSIGNOR_CONTACT_PHONE(id integer,consignor_contact_id integer,"
                   "name text)"));
    // Contact 5 has three addresses, one of them NULL and left out; the other two are expected in
    // the opposite order to their insertion.
    ASSERT_TRUE(
        db.Execute("insert into AUTO_CONSIGNOR_CONTACT_ADDRESS values(1,5,'乙路'),(2,5,'甲路'),(3,5,NULL),"
                   "(4,6,'丙路')"));
    ASSERT_TRUE(db.Execute("insert into AUTO_CONSIGNOR_CONTACT_PHONE values(1,5,'139'),(2,6,'138')"));
    CAPPParamItem addresses;
    db.QueryAutoContactAddresses("5", &addresses);
    EXPECT_EQ(Values(addresses, "name"), (std::vector<std::string>{"甲路", "乙路"}));
    EXPECT_EQ(addresses.children[0]->FindChild("name")->type, "string");
    CAPPParamItem phones;
    db.QueryAutoContactPhones("6", &phones);
    EXPECT_EQ(Values(phones, "name"), (std::vector<std::string>{"138"}));
    CAPPParamItem none;
    // If the text were read as a number up to the first blank, it would be 5 and find 139. No
    // match shows that the whole text is compared.
    db.QueryAutoContactPhones("5 or 1=1", &none);
    EXPECT_TRUE(none.children.empty());

    ASSERT_TRUE(db.Execute("create table GOODS_TYPE(id integer,name text)"));
    ASSERT_TRUE(db.Execute("create table WAREHOUSE_PIECE_UNIT(id integer,name text)"));
    ASSERT_TRUE(db.Execute("insert into GOODS_TYPE values(1,'a'),(2,'b')"));
    ASSERT_TRUE(db.Execute("insert into WAREHOUSE_PIECE_UNIT values(1,'a'),(2,'b')"));
    // An id that is no positive number deletes nothing rather than everything.
    for (const char* id : {"", "0", "-1", "1 or 1=1", "x"}) {
        // "1 or 1=1" is the telling one: taken as the number 1 it would delete a row, taken as SQL
        // it would empty the table. The counts of 2 below rule out both.
        db.DeleteGoodsType(id);
        db.DeleteWarehousePieceUnit(id);
    }
    EXPECT_EQ(RawValue("select count(*) from GOODS_TYPE"), "2");
    EXPECT_EQ(RawValue("select count(*) from WAREHOUSE_PIECE_UNIT"), "2");
    // Different ids are deleted from two tables with the same rows, so the ids left over, 1 here
    // and 2 there, also show that neither call touched the other's table.
    db.DeleteGoodsType("2");
    db.DeleteWarehousePieceUnit("1");
    EXPECT_EQ(RawValue("select group_concat(id) from GOODS_TYPE"), "1");
    EXPECT_EQ(RawValue("select group_concat(id) from WAREHOUSE_PIECE_UNIT"), "2");

    // A setting is found by company, department and name together. The second call uses the same
    // name for department 4 and must not overwrite the "2" of department 3; the third puts a quote
    // into the name, which has to survive both writing and reading.
    ASSERT_TRUE(db.SetParamsSetting("7", "3", "print_mode", "2"));
    ASSERT_TRUE(db.SetParamsSetting("7", "4", "print_mode", "9"));
    ASSERT_TRUE(db.SetParamsSetting("7", "3", "路线'", "甲"));
    EXPECT_EQ(db.GetParamsSettingValue("7", "3", "print_mode"), "2");
    EXPECT_EQ(db.GetParamsSettingValue("7", "4", "print_mode"), "9");
    EXPECT_EQ(db.GetParamsSettingValue("7", "3", "路线'"), "甲");
    EXPECT_EQ(db.GetParamsSettingValue("7", "3", "print_mode' or '1'='1"), "");
    EXPECT_EQ(db.GetParamsSettingValue("8", "3", "print_mode"), "");
}

TEST_F(CacheReaderTest, ResetEmptyCacheVersionsDeletesTheVersionRowsOfEmptyCachesOnly)
{
    // CITY and EMPLOYEE hold rows; the other caches are missing or empty.
    ASSERT_TRUE(db.Execute("create table CITY(id integer)"));
    // CITY has no company or department column, and its version row stands under 0/0. The check
    // for an empty cache has to count its rows without the scope that the other caches need.
    ASSERT_TRUE(db.Execute("insert into CITY values(1)"));
    ASSERT_TRUE(db.Execute("create table EMPLOYEE(id integer,company_id integer,department_id integer)"));
    ASSERT_TRUE(db.Execute("insert into EMPLOYEE values(1,7,3)"));
    ASSERT_TRUE(db.Execute("create table DESTINATION(id integer,company_id integer,department_id integer)"));
    ASSERT_TRUE(db.Execute("insert into DESTINATION values(1,7,4)")); // another department's row only
    // Starts from an empty table, so that the list compared at the end holds nothing but the rows
    // inserted next.
    ASSERT_TRUE(db.Execute("delete from CONFIG_PARAMS"));
    ASSERT_TRUE(db.Execute("insert into CONFIG_PARAMS(company_id,department_id,code,type,version) values"
                           "(7,3,'department','table',5),(7,3,'destination','table',5),"
                           "(7,3,'employee','table',5),(7,3,'vehicle_info','table',5),"
                           "(7,3,'dest_address','table',5),(0,0,'city','table',5),"
                           "(7,3,'consignee','table',5),(7,3,'print_bill_temp','table',5),"
                           "(8,3,'department','table',5),(7,4,'dest_address','table',5),"
                           "(7,3,'constant','table',5),(0,0,'province','table',5)"));
    // Six of the twelve rows must go: those of company 7, department 3 whose cache has no row in
    // that scope. Destination is among them, since its one row is department 4's. Rows of other
    // scopes stay even where the cache is empty, and so do "constant" and "province".
    db.ResetEmptyCacheVersions();
    // The order by makes the comparison exact: the expected list is sorted by code, then by
    // company.
    const auto rows = Raw("select company_id,department_id,code from CONFIG_PARAMS order by code,company_id");
    std::vector<std::string> kept;
    for (const auto& row : rows)
        kept.push_back(row[0] + "/" + row[1] + "/" + row[2]);
    EXPECT_EQ(kept, (std::vector<std::string>{"0/0/city", "7/3/constant", "8/3/department",
                                              "7/4/dest_address", "7/3/employee", "0/0/province"}));
}

namespace
{

class CacheReaderLogTest : public StoreFixture
{
  protected:
    void SetUp() override
    {
        // This override replaces the fixture's set-up, so it has to call it before adding the log.
        StoreFixture::SetUp();
        ASSERT_EQ(theLog.Open(dir.File("tavo.log").c_str()), 0);
    }
    void TearDown() override { theLog.Close(); }
    // The whole log as it stands on disk. It is read as binary so that its size counts bytes as
    // stored, which lets the test use an earlier size as the start of what was written since.
    std::string LogText() const
    {
        std::ifstream in(dir.File("tavo.log"), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

} // namespace

TEST_F(CacheReaderLogTest, OnTheProgramsOwnFileEveryReaderLogsAndLeavesTheResult)
{
    struct Reader {
        const char* table;
        // The readers differ in signature, so each is wrapped to one shape. Those that report no
        // status give 0 through their wrapper; for them the log and the untouched result are the
        // real checks.
        std::function<int(CLogisticsDB&, CAPPParamItem*)> read; // what the reader returns, 0 for none
        int returns;
    };
    const Reader readers[] = {
        {"CITY",
         [](CLogisticsDB& s, CAPPParamItem* r) {
             s.LoadCityGroups("city", "31", r);
             return 0;
         },
         0},
        {"CITY",
         [](CLogisticsDB& s, CAPPParamItem* r) {
             s.SearchCities("county", "区", r);
             return 0;
         },
         0},
        {"DEPARTURE", [](CLogisticsDB& s, CAPPParamItem* r) { return s.LoadDepartures(r); }, -1},
        {"DEST_ADDRESS", [](CLogisticsDB& s, CAPPParamItem* r) { return s.LoadDestAddresses("3", r); }, -1},
        {"DESTINATION", [](CLogisticsDB& s, CAPPParamItem* r) { return s.LoadDestinations(r); }, -1},
        {"WAREHOUSE_ITEM_CLASS", [](CLogisticsDB& s, CAPPParamItem* r) { return s.LoadItemClasses(r); }, -1},
        {"ACCOUNT_SET",
         [](CLogisticsDB& s, CAPPParamItem* r) {
             s.LoadAccountSets("1", r);
             return 0;
         },
         0},
        {"POINT_RELATE_CITY", [](CLogisticsDB& s, CAPPParamItem* r) { return s.LoadPointCities("3", "", r); },
         -1},
        {"VEHICLE_INFO",
         [](CLogisticsDB& s, CAPPParamItem* r) {
             s.LoadVehicles("7", "3", r);
             return 0;
         },
         0},
        {"AUTO_CONSIGNOR_CONTACT_ADDRESS",
         [](CLogisticsDB& s, CAPPParamItem* r) {
             s.QueryAutoContactAddresses("5", r);
             return 0;
         },
         0},
        {"AUTO_CONSIGNOR_CONTACT_PHONE",
         [](CLogisticsDB& s, CAPPParamItem* r) {
             s.QueryAutoContactPhones("5", r);
             return 0;
         },
         0},
        {"GOODS_TYPE",
         [](CLogisticsDB& s, CAPPParamItem*) {
             s.DeleteGoodsType("1");
             return 0;
         },
         0},
        {"WAREHOUSE_PIECE_UNIT",
         [](CLogisticsDB& s, CAPPParamItem*) {
             s.DeleteWarehousePieceUnit("1");
             return 0;
         },
         0},
    };
    for (const Reader& reader : readers) {
        CAPPParamItem result;
        // A child put in beforehand shows whether a failing reader clears or adds to the caller's
        // result. It must still be the only one afterwards, with its value intact.
        result.AddChild("item", "kept");
        // Only text logged after this point counts for the reader. CITY is read by two of them,
        // and without the cut the second would pass on the line the first one left.
        const size_t before = LogText().size();
        EXPECT_EQ(reader.read(db, &result), reader.returns) << reader.table;
        // An ASSERT, because the next line indexes the first child.
        ASSERT_EQ(result.children.size(), 1u) << reader.table;
        EXPECT_EQ(result.children[0]->value, "kept") << reader.table;
        const std::string logged = LogText().substr(before);
        EXPECT_NE(logged.find(std::string("no such table: ") + reader.table), std::string::npos)
            << reader.table << "\n"
            << logged;
    }
    // The settings table is the program's own; a missing setting reads as empty and logs nothing.
    const size_t before = LogText().size();
    EXPECT_EQ(db.GetParamsSettingValue("7", "3", "absent"), "");
    EXPECT_EQ(LogText().size(), before);
    // Searches the log from its start, so it covers the readers of the loop as well as the setting
    // just read.
    EXPECT_EQ(LogText().find("lock > 0"), std::string::npos);
}
