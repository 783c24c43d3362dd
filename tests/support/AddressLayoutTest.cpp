// The suite starts each Wine program with a fixed address layout
// (tools/fixed-address-layout.sh), without which Wine ends about one start
// in a few thousand before the program runs. Read from the program's own
// Linux process, which Wine shows under drive Z:.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// The personality flag that turns off the randomisation of the layout.
const unsigned long kAddressNoRandomize = 0x0040000;

TEST(AddressLayout, TheProgramStartsWithItsLayoutFixed)
{
    std::ifstream personality("Z:\\proc\\self\\personality");
    const std::string sPersonality{std::istreambuf_iterator<char>(personality), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(sPersonality.empty()) << "Z:\\proc\\self\\personality could not be read";

    EXPECT_NE(std::strtoul(sPersonality.c_str(), nullptr, 16) & kAddressNoRandomize, 0u)
        << "personality " << sPersonality << ": started with its address layout randomised, not through "
        << "tools/fixed-address-layout.sh (the emulator of the win tree), or on a machine that refuses a fixed layout";
}

}  // namespace
