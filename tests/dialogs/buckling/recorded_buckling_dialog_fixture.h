// The buckling dialog headless: the recalculated default project (two 5 m spans, HEA 200) in English, no
// window loaded before or after a test, and the dialog's recorded form loaded on first use.
#pragma once
#include <gtest/gtest.h>

#include "dialogs/buckling/buckling_dialog_controls.h"
#include "model/model.h"
#include "platform/scratch_folder.h"
#include "platform/windows.h"
#include "report/recalculated_default_project.h"

class Recorded_buckling_dialog_fixture : public testing::Test {
protected:
    void SetUp() override
    {
        model_reset();
        Unload_all_windows();
        Recalculate_default_project(2);
        language_code = "Eng";
    }
    void TearDown() override
    {
        Unload_all_windows();
        Remove_scratch_folder();
    }

    static Recorded_form& buckling_dialog()
    {
        Window(buckling_dialog_name);
        return Recorded_window(buckling_dialog_name);
    }
};
