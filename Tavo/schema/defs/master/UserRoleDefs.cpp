/*
 * Declares the user's own record and the list of role names, each with a layout that shows its
 * whole table. Rows that end early leave the remaining fields at their defaults; picture columns,
 * for instance, stop after a size of 255 and set no width. The user record carries identity
 * numbers and document pictures, so treat its values as personal data wherever they are passed on.
 */
#include "Tavo/schema/defs/base/MiscSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// The signed-in user's own record and the roles. Neither holds a credential.

namespace
{

// clang-format off
// The vehicle licence columns are spelled as the service spells them.
const ColumnSpec kUserInfoColumns[] = {
    {"id", "", "id"},
    {"username", "用户帐号", "string"},
    {"display_name", "显示名", "string", 32, 40},
    {"name", "真实姓名", "string", 16, 40},
    {"avatar", "头像", "string", 255},
    {"sex", "性别", "string", 4, 20},
    {"birthday", "生日", "date", 0, 80},
    {"idnumber", "身份证号", "string", 32, 80},
    {"id_expiry_date", "身份证到期日期", "string", 32, 80},
    {"id_front_pic", "身份证正面", "string", 255},
    {"id_back_pic", "身份证背面", "string", 255},
    {"id_with_face_pic", "手持身份证正面", "string", 255},
    {"mobile", "注册手机", "string", 16, 80},
    {"mobile_bk", "手机", "string", 16, 80},
    {"email", "邮箱", "string", 128, 80},
    {"address", "居住地址", "string", 255, 180},
    {"vehicle_license", "行驶证", "string", 32, 80},
    {"vehicle_license_pic", "行驶证照片", "string", 255},
    {"vehicle_license_expiry_date", "行驶证有效期", "date", 0, 80},
    {"driving_license", "驾驶证", "string", 32, 80},
    {"driving_license_expiry_date", "驾驶证有效期", "date", 0, 80},
    {"driving_license_pic", "驾驶证照片", "string", 255},
    {"vechile_insurance_expiry_date", "交强险有效期", "date", 0, 80},
    {"vechile_insurance_bill_pic", "交强险保单照片", "string", 255},
    {"vehicle_number", "车牌号", "string", 16, 80, kFmtUpperCase},
    {"vehicle_register_date", "车辆注册日期", "date", 0, 80},
    {"vehicle_type", "车型", "string", 64, 80, 0, nullptr, 0, 0, nullptr, "vehicle_type", "name", "VEHICLE_TYPE"},
    {"vehicle_front_pic", "车辆前部照片", "string", 255},
    {"vehicle_side_pic", "车辆侧面照片", "string", 255},
    {"vehicle_inside_pic", "车辆内部照片", "string", 255},
    {"is_identity_authenticated", "", "bool"},
    {"is_vehicle_authenticated", "", "bool"},
    {"user_type", "用户类型", "string", 0, 0, kFmtCoded, "user_type", kAlignCenter},
    {"city", "城市", "string", 32, 180},
    {"evaluate", "信用分数", "float", 12, 40},
    {"likes", "点赞数", "int", 12, 30},
    {"font_size", "字体大小", "int", 12, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
};

// A role is reduced to its name here. The separate ROLE table also holds a type and a description
// and gives name a size of 16 against 32 here, so a longer name from this table may not fit there.
const ColumnSpec kUserRoleColumns[] = {
    {"name", "角色名称", "string", 32, 180},
};

const UIStep kUserRoleSteps[] = {
    AllOf("USER_ROLE"),
};
// clang-format on

} // namespace

// clang-format off
const TableSpec kUserInfoTable = {"USER_INFO", "ui", "", "table", "", kUserInfoColumns};
// "USER_ROLE" and "ROLE" are two tables with different columns; steps and lookups must quote the
// intended one.
const TableSpec kUserRoleTable = {"USER_ROLE", "i", "用户角色", "table", "", kUserRoleColumns};
// Takes every column of USER_INFO, including those without a caption such as id. Adding a private
// field to the array therefore also puts it in this layout. No module key is named.
const UITableRecipe kUserInfoUITable = {"ui_table_user_info", "USER_INFO", "用户信息表", "ui_table", "",
    kAllOfItsTable};
// Unlike the user's own record, the role list is tied to a module key, "user_role_mg".
const UITableRecipe kUserRoleUITable = {"ui_table_user_role", "", "用户角色", "ui_table", "user_role_mg",
    kUserRoleSteps};
// clang-format on
