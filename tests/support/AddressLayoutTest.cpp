// The suite starts each Wine program with a fixed address layout
// (tools/fixed-address-layout.sh), without which Wine ends about one start
// in a few thousand before the program runs. Read from the program's own
// Linux process, which Wine shows under drive Z: among the others: its
// "self" there is the Wine server's, which opens the files for the program,
// so the program looks for the processes whose first argument names its own
// file.
#include <gtest/gtest.h>

#include <windows.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The personality flag that turns off the randomisation of the layout.
const unsigned long kAddressNoRandomize = 0x0040000;

std::string FileText(const std::string& sPath)
{
    std::ifstream file(sPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string LowerFileName(const std::string& sPath)
{
    std::string sName = sPath.substr(sPath.find_last_of("/\\") + 1);
    for (char& ch : sName)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return sName;
}

// The Linux processes that run this program's file: Z:\proc\<pid>, whose
// first argument, as Wine starts a program, is the program's path.
std::vector<std::string> ProcessesOfThisProgram()
{
    char szModule[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, szModule, MAX_PATH);
    const std::string sOwnName = LowerFileName(szModule);
    std::vector<std::string> aFolders;
    WIN32_FIND_DATAA entry;
    HANDLE hFind = ::FindFirstFileA("Z:\\proc\\*", &entry);
    if (hFind == INVALID_HANDLE_VALUE)
        return aFolders;
    do {
        if (!std::isdigit(static_cast<unsigned char>(entry.cFileName[0])))
            continue;
        const std::string sFolder = std::string("Z:\\proc\\") + entry.cFileName;
        const std::string sArguments = FileText(sFolder + "\\cmdline");
        if (LowerFileName(sArguments.c_str()) == sOwnName)
            aFolders.push_back(sFolder);
    } while (::FindNextFileA(hFind, &entry));
    ::FindClose(hFind);
    return aFolders;
}

TEST(AddressLayout, TheProgramStartsWithItsLayoutFixed)
{
    const std::vector<std::string> aFolders = ProcessesOfThisProgram();
    ASSERT_FALSE(aFolders.empty()) << "no process under Z:\\proc runs this program";

    for (const std::string& sFolder : aFolders) {
        const std::string sPersonality = FileText(sFolder + "\\personality");
        ASSERT_FALSE(sPersonality.empty()) << sFolder << "\\personality could not be read";
        EXPECT_NE(std::strtoul(sPersonality.c_str(), nullptr, 16) & kAddressNoRandomize, 0u)
            << sFolder << ": personality " << sPersonality << ": started with its address layout randomised, not "
            << "through tools/fixed-address-layout.sh (the emulator of the win tree), or on a machine that refuses "
            << "a fixed layout";
    }
}

}  // namespace
