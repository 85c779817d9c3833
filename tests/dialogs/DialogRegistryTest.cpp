// The dialog factory filled as the program fills it at start-up: each class name it knows makes
// a dialog of that very class, so a registration naming one class and building another (a
// copied line, a wrong template argument) shows here.

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "tests/walkthrough/EveryDialogCreator.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

// Names registered for a class of another name on purpose: one class serves the variants.
const std::map<std::string, std::string> kMadeByAnotherClass = {
    // The list pages open the bill editor under its older name.
    {"CRZTMSDispatchDlg", "CRZTMSDispatchBillDlg"},
    // The receipt-source picker runs inside a window of the media module's own.
    {"CSetReceiptSourceDlg", "(anonymous namespace)::CReceiptSourceSeamDlg"},
    // The fleet's master-data sets: one editor and list class, a row per set.
    {"CRZFleetVehicleBrandDlg", "CFleetMasterDlg"},
    {"CRZFleetVehicleBrandMgSubDlg", "CFleetMasterMgSubDlg"},
    {"CRZFleetVehicleFaultCodeDlg", "CFleetMasterDlg"},
    {"CRZFleetVehicleFaultCodeMgSubDlg", "CFleetMasterMgSubDlg"},
    {"CRZFleetVehicleMaintenanceClassifyDlg", "CFleetMasterDlg"},
    {"CRZFleetVehicleMaintenanceClassifyMgSubDlg", "CFleetMasterMgSubDlg"},
    {"CRZFleetVehicleMaintenanceItemDlg", "CFleetMasterDlg"},
    {"CRZFleetVehicleMaintenanceItemMgSubDlg", "CFleetMasterMgSubDlg"},
    {"CRZFleetVehicleModelDlg", "CFleetMasterDlg"},
    {"CRZFleetVehicleModelMgSubDlg", "CFleetMasterMgSubDlg"},
    {"CRZFleetVehiclePartsClassifyDlg", "CFleetMasterDlg"},
    {"CRZFleetVehiclePartsClassifyMgSubDlg", "CFleetMasterMgSubDlg"},
    {"CRZFleetVehiclePartsDlg", "CFleetMasterDlg"},
    {"CRZFleetVehiclePartsMgSubDlg", "CFleetMasterMgSubDlg"},
    // The allocation list is the warehouse order list as it is.
    {"CRZWMSAllocationMgSubDlg", "CRZWMSOrderMgSubDlg"},
};

std::string ClassNameOf(const CMyDialog& dialog)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(dialog).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(dialog).name();
    std::free(demangled);
    return name;
}

// Each class name the program's sources hand the factory as a literal, with the first file
// that hands it.
std::map<std::string, std::string> ClassNamesHandedToTheFactory()
{
    const std::regex call(R"re(\b(?:CreateDialogByName|OpenDialogModal|HasDialogCreator)\(\s*"([^"]*)")re");
    std::map<std::string, std::string> names;
    const std::filesystem::path root = std::filesystem::path(TAVO_SOURCE_DIR) / "Tavo";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it)
            names.emplace((*it)[1].str(), entry.path().lexically_relative(root).string());
    }
    return names;
}

class DialogRegistryTest : public ::testing::Test
{
  protected:
    static void SetUpTestSuite() { RegisterEveryDialogCreator(); }
};

TEST_F(DialogRegistryTest, EachRegisteredNameMakesADialogOfItsOwnClass)
{
    const std::vector<std::string> names = RegisteredDialogClassNames();
    ASSERT_GT(names.size(), 300u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto other = kMadeByAnotherClass.find(name);
        const std::string expected = other != kMadeByAnotherClass.end() ? other->second : name;
        const std::unique_ptr<CMyDialog> dialog = CreateDialogByName(name.c_str(), DialogOpenArgs{});
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(ClassNameOf(*dialog), expected);
    }
}

TEST_F(DialogRegistryTest, EachClassNameHandedToTheFactoryIsRegistered)
{
    const std::map<std::string, std::string> handed = ClassNamesHandedToTheFactory();
    ASSERT_GT(handed.size(), 100u);
    for (const auto& [name, file] : handed)
        EXPECT_TRUE(HasDialogCreator(name.c_str())) << name << " handed in " << file;
}

TEST_F(DialogRegistryTest, EachNameMadeByAnotherClassIsStillRegistered)
{
    for (const auto& [name, madeBy] : kMadeByAnotherClass) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(HasDialogCreator(name.c_str()));
        EXPECT_NE(name, madeBy);
    }
}

} // namespace
