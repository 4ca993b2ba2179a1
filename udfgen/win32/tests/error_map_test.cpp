/*
 * Checks the error map against literal numbers instead of the Win32 names, so that a changed row
 * shows up. The parameterised test runs once for each pair, and a second test takes the route
 * through the thread's last error.
 */
#include "zr_win32.h"

#include <gtest/gtest.h>

namespace {

struct Mapping {
    std::uint32_t error;
    zr::Status status;
};

class ErrorMap : public ::testing::TestWithParam<Mapping> {};

TEST_P(ErrorMap, GivesTheStatusOfTheTable)
{
    // Prints the code, since the parameter's index alone wouldn't tell which pair failed.
    EXPECT_EQ(zr::Win32ErrorToStatus(GetParam().error), GetParam().status) << GetParam().error;
}

// The merged codes, the renumbered ones and those the map does not list.
INSTANTIATE_TEST_SUITE_P(Codes, ErrorMap,
                         ::testing::Values(Mapping{0, 0}, Mapping{2, -2}, Mapping{3, -2}, Mapping{126, -2},
                                           Mapping{183, -80}, Mapping{80, -80}, Mapping{1385, -1380},
                                           Mapping{193, -1392}, Mapping{1392, -1392}, Mapping{112, -112},
                                           Mapping{6002, -6002}, Mapping{1, -31}, Mapping{31, -31}, Mapping{4, -31},
                                           Mapping{0xFFFFFFFF, -31}));

TEST(LastErrorToStatus, MapsTheThreadsLastError)
{
    SetLastError(ERROR_SHARING_VIOLATION);
    EXPECT_EQ(zr::LastErrorToStatus(), -32);
    // ERROR_INVALID_FUNCTION is 1 and has no row, so it gives -31 and not -1.
    SetLastError(ERROR_INVALID_FUNCTION);
    EXPECT_EQ(zr::LastErrorToStatus(), -31);
}

}  // namespace
