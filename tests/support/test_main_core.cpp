// Test program of the core library: every test starts from the program-start model and an empty message log,
// and fails at a control or window name that no table has.
#include <gtest/gtest.h>

#include "app/window_tables.h"
#include "model/model.h"
#include "platform/test_support.h"
#include "support/unknown_name_checks.h"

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
    Register_window_control_tables();
    Install_test_name_reporter();
    testing::UnitTest::GetInstance()->listeners().Append(new Fresh_model_listener);
    return RUN_ALL_TESTS();
}
