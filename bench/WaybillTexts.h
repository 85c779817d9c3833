#pragma once
// The texts a waybill's fields hold in a user's data, by field name: addresses of 24 to 60 GBK
// bytes, company and contact names, phone numbers, stations, goods, packages and remarks (a
// third of them empty, the rest a short phrase to a sentence), as UTF-8, the way the service
// sends them. The list benchmarks make their replies' cells from these, so that a page measures
// and stores the texts its users see rather than a few bytes a cell.

#include <cstdio>
#include <string>
#include <string_view>

namespace waybill_texts
{

inline const char* U8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

template <size_t N> const char* Pick(const char8_t* const (&list)[N], int key)
{
    return U8(list[static_cast<size_t>(key < 0 ? -key : key) % N]);
}

inline const char8_t* const kProvinces[] = {u8"浙江省杭州市", u8"广东省深圳市", u8"江苏省苏州市",
                                            u8"上海市",       u8"北京市",       u8"四川省成都市",
                                            u8"湖北省武汉市", u8"山东省青岛市"};
inline const char8_t* const kDistricts[] = {u8"西湖区",   u8"南山区", u8"工业园区",
                                            u8"浦东新区", u8"朝阳区", u8"武侯区",
                                            u8"江汉区",   u8"黄岛区", u8"经济技术开发区"};
inline const char8_t* const kStreets[] = {
    u8"文三路", u8"科技园南路",   u8"星湖街",   u8"张江高科技园区碧波路",
    u8"建国路", u8"人民南路四段", u8"解放大道", u8"长江中路"};
inline const char8_t* const kBuildings[] = {u8"", u8"华星科技大厦", u8"", u8"国际物流中心", u8"金融港",
                                            u8"", u8"创业大厦"};
inline const char8_t* const kCompanies[] = {u8"华东物流有限公司",
                                            u8"深圳市顺达快运有限公司",
                                            u8"杭州恒通货运代理有限公司",
                                            u8"成都天府商贸",
                                            u8"武汉长江仓储有限公司",
                                            u8"青岛海港国际货运",
                                            u8"杭州织造厂",
                                            u8"上海布行",
                                            u8"绍兴柯桥轻纺城物流部",
                                            u8"义乌小商品城三区五金批发部"};
inline const char8_t* const kPeople[] = {u8"张伟", u8"李秀英", u8"王芳", u8"欧阳建国", u8"刘洋", u8"陈静"};
inline const char8_t* const kStations[] = {u8"上海",     u8"南京", u8"苏州", u8"杭州萧山",
                                           u8"深圳宝安", u8"成都", u8"武汉"};
inline const char8_t* const kDepartments[] = {u8"杭州萧山营业部", u8"上海青浦分拨中心", u8"苏州工业园区网点",
                                              u8"深圳宝安营业部"};
inline const char8_t* const kGoods[] = {u8"布料",     u8"纸箱",     u8"钢材",     u8"电子配件",
                                        u8"服装鞋帽", u8"五金工具", u8"日用百货", u8"机械设备零件"};
inline const char8_t* const kPackages[] = {u8"纸箱", u8"木架", u8"编织袋", u8"托盘", u8"散装"};
inline const char8_t* const kRemarks[] = {u8"",
                                          u8"易碎品，轻拿轻放",
                                          u8"",
                                          u8"送货上门，卸货前电话联系收货人",
                                          u8"客户要求周末不送货，工作日上午九点后到达",
                                          u8"",
                                          u8"回单需盖公章后寄回",
                                          u8"代收货款到账后放货，联系财务确认"};

inline std::string Address(int key)
{
    char text[200];
    const char* building = Pick(kBuildings, key / 3);
    if (*building != '\0')
        std::snprintf(text, sizeof text, "%s%s%s%d%s%s%d%s%d%s", Pick(kProvinces, key),
                      Pick(kDistricts, key / 5), Pick(kStreets, key / 7), key % 400 + 1, U8(u8"号"), building,
                      key % 30 + 1, U8(u8"楼"), key % 20 + 101, U8(u8"室"));
    else
        std::snprintf(text, sizeof text, "%s%s%s%d%s", Pick(kProvinces, key), Pick(kDistricts, key / 5),
                      Pick(kStreets, key / 7), key % 400 + 1, U8(u8"号"));
    return text;
}

inline bool Has(std::string_view field, std::string_view part)
{
    return field.find(part) != std::string_view::npos;
}

// The text of the field in the row's waybill; empty for a field that is not one of these texts
// (numbers, money, dates, flags and codes are the caller's).
inline std::string FieldText(std::string_view field, int row)
{
    const int key = row * 31 + static_cast<int>(field.size()) * 7;
    if (Has(field, "address"))
        return Address(key);
    if (Has(field, "remark"))
        return Pick(kRemarks, key / 3);
    if (Has(field, "phone")) {
        char text[32];
        std::snprintf(text, sizeof text, "13%d%08d", 5 + key % 4, (row * 7919 + key) % 100000000);
        return text;
    }
    if (Has(field, "station") || Has(field, "city"))
        return Pick(kStations, key / 11);
    if (field == "department_name")
        return Pick(kDepartments, row / 7);
    if (field == "goods_name")
        return Pick(kGoods, key / 13);
    if (Has(field, "package"))
        return Pick(kPackages, key / 17);
    if (Has(field, "op_name") || field == "closed_name" || Has(field, "contact"))
        return Pick(kPeople, key / 19);
    if (Has(field, "_name"))
        return Pick(kCompanies, key / 23);
    return {};
}

} // namespace waybill_texts
