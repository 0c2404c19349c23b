// Test program of the windows: one QApplication on the offscreen platform; every test starts from the
// program-start model and an empty message log, fails at a control or window name that no table has, and
// leaves no window alive or registered on screen for the next.
#include <QApplication>
#include <gtest/gtest.h>

#include "app/window_tables.h"
#include "model/model.h"
#include "platform/qt/qt_windows.h"
#include "platform/test_support.h"
#include "platform/windows.h"
#include "support/unknown_name_checks.h"

namespace {
class Fresh_model_listener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        model_reset();
        platform_reset_recorded();
    }
    // Whatever its fixture did, a test's windows are destroyed and their builders forgotten: a builder left
    // by one test (the main window's, the About box's, a load dialog's) would build that window on screen
    // for a later test that expects its recorded form, and a modal one would wait there for a user. An
    // unloaded window is deleted later, by an event loop, and the tests run none of their own: the
    // deletions are carried out here, so that no window of one test lives on hidden into the next.
    void OnTestEnd(const testing::TestInfo&) override
    {
        Unload_all_windows();
        Set_window_factory(nullptr);
        Forget_qt_windows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    Register_window_control_tables();
    Install_test_name_reporter();
    testing::UnitTest::GetInstance()->listeners().Append(new Fresh_model_listener);
    return RUN_ALL_TESTS();
}
