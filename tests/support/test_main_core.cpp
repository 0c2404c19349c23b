// Test program of the core library: every test starts from the program-start model and an empty message log.
#include <gtest/gtest.h>

#include "model/model.h"
#include "platform/test_support.h"

namespace {
class Fresh_model_listener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        model_reset();
        platform_reset_recorded();
    }
};
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Fresh_model_listener);
    return RUN_ALL_TESTS();
}
