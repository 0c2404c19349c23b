// The build keeps every rounding to single precision that the code writes. GCC 12 at -O2 vectorises two
// neighbouring stores of values rounded to single into one vector store and drops the roundings (the
// fixed-end moments of a linearly varying load came out with double digits); the build turns that
// vectoriser off.
#include <gtest/gtest.h>

namespace {
struct Neighbouring_doubles {
    double first = 0;
    double second = 0;
};

[[gnu::noinline]] void store_rounded(Neighbouring_doubles& pair, double x, double y)
{
    pair.first = static_cast<float>(x * 3.1);
    pair.second = static_cast<float>(y * 3.7);
}

TEST(SingleRounding, NeighbouringStoresKeepTheirRounding)
{
    // Values the optimiser cannot see through.
    volatile double x = 1.2345678901;
    volatile double y = 0.7777777;
    Neighbouring_doubles pair;
    store_rounded(pair, x, y);
    // 1.2345678901 x 3.1 = 3.82716045931 rounds to the single 3.8271603584289551; 0.7777777 x 3.7 =
    // 2.87777749 to 2.8777775764465332.
    EXPECT_EQ(pair.first, 3.8271603584289551);
    EXPECT_EQ(pair.second, 2.8777775764465332);
    EXPECT_EQ(pair.first, static_cast<double>(static_cast<float>(pair.first)));
    EXPECT_EQ(pair.second, static_cast<double>(static_cast<float>(pair.second)));
}
}
