// National load factors: the factor table over every annex, the class and psi0 rules and the labels of the
// psi0 and class frames of the main window.
#include <gtest/gtest.h>

#include <string>

#include "analysis/load_factors.h"
#include "model/model.h"
#include "platform/number_format.h"
#include "platform/windows.h"

namespace {

Recorded_form& main_window()
{
    return Recorded_window(main_window_name);
}

// Expected factors are hand calculations of the annex rules with the decimal class factors and psi0:
// e.g. Sweden class 1: Sk = 0.83, G 6.10a = 0.83 x 1.35 = 1.1205, G 6.10b = 0.83 x 0.89 x 1.35 = 0.997245,
// Q1 6.10a = 0.83 x 1.5 x 0.7 = 0.8715. psi0 by list index: 3 -> 0.5, 4 -> 0.6, 5 -> 0.7, 8 -> 1.0, 0 -> 0.2.
struct Factor_case {
    const char* label;
    const char* annex;
    int16_t annex_class;  // the class of the annex's own setting (ignored by "Euc" and "Uk ")
    int16_t psi0_index_q1, psi0_index_q2;
    float g_sls, g_610a, g_610b, q1_sls, q1_610a, q1_610b, q2_sls, q2_610a, q2_610b;
    const char* psi0_q1_label;
    const char* psi0_q2_label;
    const char* class_label;   // "" when the annex writes no class label
    const char* factor_name;
    const char* factor_label;
};

const Factor_case factor_cases[] = {
    {"Euc", "Euc", 1, 5, 3, 1.0f, 1.35f, 1.1475f, 1.0f, 1.05f, 1.5f, 0.5f, 0.75f, 0.75f, "0.7", "0.5", "", "", ""},
    {"Uk", "Uk ", 1, 8, 0, 1.0f, 1.35f, 1.24875f, 1.0f, 1.5f, 1.5f, 0.2f, 0.3f, 0.3f, "1.0", "0.2", "", "", ""},
    {"Nor_class1", "Nor", 1, 5, 3, 1.0f, 1.35f, 1.2015f, 1.0f, 0.945f, 1.35f, 0.5f, 0.675f, 0.675f, "0.7", "0.5",
     "1", "Kfi =", "0.90"},
    {"Nor_class2", "Nor", 2, 5, 4, 1.0f, 1.35f, 1.2015f, 1.0f, 1.05f, 1.5f, 0.6f, 0.9f, 0.9f, "0.7", "0.6",
     "2 - 4", "Kfi =", "1.00"},
    {"Swe_class1", "Swe", 1, 5, 3, 1.0f, 1.1205f, 0.997245f, 1.0f, 0.8715f, 1.245f, 0.5f, 0.6225f, 0.6225f, "0.7",
     "0.5", "1", "Sk =", "0.83"},
    {"Swe_class2", "Swe", 2, 5, 3, 1.0f, 1.2285f, 1.093365f, 1.0f, 0.9555f, 1.365f, 0.5f, 0.6825f, 0.6825f, "0.7",
     "0.5", "2", "Sk =", "0.91"},
    {"Swe_class3", "Swe", 3, 5, 3, 1.0f, 1.35f, 1.2015f, 1.0f, 1.05f, 1.5f, 0.5f, 0.75f, 0.75f, "0.7", "0.5", "3",
     "Sk =", "1.00"},
    {"Fin_class1", "Fin", 1, 3, 5, 1.0f, 1.215f, 1.035f, 1.0f, 0.0001f, 1.35f, 0.7f, 0.0001f, 0.945f, "0.5", "0.7",
     "1", "Kfi =", "0.90"},
    {"Fin_class3", "Fin", 3, 3, 5, 1.0f, 1.485f, 1.265f, 1.0f, 0.0001f, 1.65f, 0.7f, 0.0001f, 1.155f, "0.5", "0.7",
     "3", "Kfi =", "1.10"},
    {"Den_class1", "Den", 1, 5, 5, 1.0f, 1.08f, 0.9f, 1.0f, 0.0001f, 1.35f, 0.7f, 0.0001f, 0.945f, "0.7", "0.7", "1",
     "Kfi =", "0.90"},
    {"Den_class2", "Den", 2, 5, 5, 1.0f, 1.2f, 1.0f, 1.0f, 0.0001f, 1.5f, 0.7f, 0.0001f, 1.05f, "0.7", "0.7", "2",
     "Kfi =", "1.00"},
    {"Den_class3", "Den", 3, 5, 5, 1.0f, 1.32f, 1.1f, 1.0f, 0.0001f, 1.65f, 0.7f, 0.0001f, 1.155f, "0.7", "0.7", "3",
     "Kfi =", "1.10"},
};

void PrintTo(const Factor_case& c, std::ostream* os)
{
    *os << c.label;
}

class Load_factor_table : public testing::TestWithParam<Factor_case> {};

TEST_P(Load_factor_table, GivesTheAnnexFactorsAndLabels)
{
    const Factor_case& c = GetParam();
    annex_code = c.annex;
    reliability_class_nor = safety_class_swe = safety_class_fin = safety_class_den = c.annex_class;
    psi0_index_q1 = c.psi0_index_q1;
    psi0_index_q2 = c.psi0_index_q2;

    Set_load_factors();

    // Products are rounded once to single precision: within a few units in the last place of the decimal.
    EXPECT_FLOAT_EQ(load_factor_g_sls, c.g_sls);
    EXPECT_FLOAT_EQ(load_factor_g_610a, c.g_610a);
    EXPECT_FLOAT_EQ(load_factor_g_610b, c.g_610b);
    EXPECT_FLOAT_EQ(load_factor_q1_sls, c.q1_sls);
    EXPECT_FLOAT_EQ(load_factor_q1_610a, c.q1_610a);
    EXPECT_FLOAT_EQ(load_factor_q1_610b, c.q1_610b);
    EXPECT_FLOAT_EQ(load_factor_q2_sls, c.q2_sls);
    EXPECT_FLOAT_EQ(load_factor_q2_610a, c.q2_610a);
    EXPECT_FLOAT_EQ(load_factor_q2_610b, c.q2_610b);

    Recorded_form& form = main_window();
    EXPECT_EQ(form.text("Lbl_psi0_1_2"), c.psi0_q1_label);
    EXPECT_EQ(form.text("Lbl_psi0_2_2"), c.psi0_q2_label);
    const std::string annex = c.annex;
    const bool nor_frame = annex == "Nor";
    const bool shared_frame = annex == "Swe" || annex == "Fin" || annex == "Den";
    if (nor_frame) {
        EXPECT_EQ(form.text("Lbl_safe_fac"), c.class_label);
        EXPECT_EQ(form.text("Lbl_kfi_1"), c.factor_name);
        EXPECT_EQ(form.text("Lbl_kfi_2"), c.factor_label);
    } else {
        EXPECT_FALSE(form.written("Lbl_safe_fac"));
        EXPECT_FALSE(form.written("Lbl_kfi_2"));
    }
    if (shared_frame) {
        EXPECT_EQ(form.text("Lbl_safe_fac_sdf"), c.class_label);
        EXPECT_EQ(form.text("Lbl_kfi_sfd_1"), c.factor_name);
        EXPECT_EQ(form.text("Lbl_kfi_sfd_2"), c.factor_label);
    } else {
        EXPECT_FALSE(form.written("Lbl_safe_fac_sdf"));
        EXPECT_FALSE(form.written("Lbl_kfi_sfd_2"));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryAnnex, Load_factor_table, testing::ValuesIn(factor_cases),
                         [](const testing::TestParamInfo<Factor_case>& info) { return info.param.label; });

// The single-precision figures published with the annex rules. Each product is formed in double and rounded
// once, so 0.9 x 1.5 x 0.7 with the Singles 0.9 and 0.7 is stored as 0.94499993 (shown "0.9449999"), one unit
// in the last place below the Single nearest to 0.945; likewise Sweden's 0.83 x 0.89 x 1.35 is 0.99724495.
// The 8-digit literals name those Singles exactly.
TEST(LoadFactors, ProductsAreRoundedOnceToSingle)
{
    annex_code = "Nor";
    reliability_class_nor = 1;
    psi0_index_q1 = 5;
    Set_load_factors();
    EXPECT_EQ(load_factor_q1_610a, 0.94499993f);
    EXPECT_LT(load_factor_q1_610a, 0.945f);
    EXPECT_EQ(Format_general(load_factor_q1_610a), "0.9449999");
    EXPECT_EQ(load_factor_g_610a, 1.35f);
    EXPECT_EQ(load_factor_g_610b, 1.2015f);

    annex_code = "Euc";
    Set_load_factors();
    EXPECT_EQ(load_factor_q1_610a, 1.0499999f);

    annex_code = "Swe";
    safety_class_swe = 1;
    Set_load_factors();
    EXPECT_EQ(sk_swe, 0.83f);
    EXPECT_EQ(load_factor_g_610a, 1.1205f);
    EXPECT_EQ(load_factor_g_610b, 0.99724495f);
    EXPECT_EQ(Format_general(load_factor_g_610b), "0.997245");
}

TEST(LoadFactors, FinlandAndDenmarkLeaveTheVariableLoadsOutOf610aWithATinyFactorNotZero)
{
    for (const char* annex : {"Fin", "Den"}) {
        annex_code = annex;
        safety_class_fin = safety_class_den = 2;
        Set_load_factors();
        EXPECT_EQ(load_factor_q1_610a, 0.0001f) << annex;
        EXPECT_EQ(load_factor_q2_610a, 0.0001f) << annex;
    }
    // Denmark's G 6.10b is the class factor itself.
    safety_class_den = 3;
    Set_load_factors();
    EXPECT_EQ(load_factor_g_610b, kfi_den);
    EXPECT_EQ(kfi_den, 1.1f);
}

TEST(LoadFactors, SetsEveryClassFactorWhateverTheAnnex)
{
    annex_code = "Euc";
    reliability_class_nor = 1;
    safety_class_swe = 2;
    safety_class_fin = 3;
    safety_class_den = 1;
    Set_load_factors();
    EXPECT_EQ(kfi_nor, 0.9f);
    EXPECT_EQ(sk_swe, 0.91f);
    EXPECT_EQ(kfi_fin, 1.1f);
    EXPECT_EQ(kfi_den, 0.9f);
}

TEST(LoadFactors, ClassNumberOutsideItsTableLeavesTheFactorUnchanged)
{
    annex_code = "Nor";
    kfi_nor = 0.77f;
    sk_swe = 0.66f;
    kfi_fin = 0.55f;
    kfi_den = 0.44f;
    reliability_class_nor = 3;  // Norway knows classes 1 and 2 (2 to 4) only
    safety_class_swe = 0;
    safety_class_fin = 4;
    safety_class_den = -1;
    Set_load_factors();
    EXPECT_EQ(kfi_nor, 0.77f);
    EXPECT_EQ(sk_swe, 0.66f);
    EXPECT_EQ(kfi_fin, 0.55f);
    EXPECT_EQ(kfi_den, 0.44f);
    // Any Norwegian class other than 1 is shown as the range 2 - 4; the unchanged Kfi carries into the factors.
    EXPECT_EQ(main_window().text("Lbl_safe_fac"), "2 - 4");
    EXPECT_EQ(main_window().text("Lbl_kfi_2"), "0.77");
    EXPECT_FLOAT_EQ(load_factor_q1_610b, 0.77f * 1.5f);
}

struct Psi0_index_case {
    int16_t index;
    float expected;  // -1: psi0 keeps its previous value
};

TEST(LoadFactors, Psi0FromItsListIndexAndUnchangedOutsideTheList)
{
    const Psi0_index_case cases[] = {{0, 0.2f}, {1, 0.3f}, {2, 0.4f}, {3, 0.5f}, {4, 0.6f}, {5, 0.7f},
                                     {6, 0.8f}, {7, 0.9f}, {8, 1.0f}, {9, -1}, {-1, -1}};
    for (const Psi0_index_case& c : cases) {
        model_reset();
        annex_code = "Euc";
        psi0_q1 = 0.25f;
        psi0_q2 = 0.25f;
        psi0_index_q1 = c.index;
        psi0_index_q2 = c.index;
        Set_load_factors();
        const float expected = c.expected < 0 ? 0.25f : c.expected;
        EXPECT_EQ(psi0_q1, expected) << "index " << c.index;
        EXPECT_EQ(psi0_q2, expected) << "index " << c.index;
        // The factors follow whatever psi0 holds: Q1 6.10a = psi0 x 1.5.
        EXPECT_FLOAT_EQ(load_factor_q1_610a, expected * 1.5f) << "index " << c.index;
    }
}

TEST(LoadFactors, UserDefinedAndUnknownAnnexKeepTheNineFactors)
{
    for (const char* annex : {"Use", "Xyz"}) {
        model_reset();
        annex_code = annex;
        psi0_index_q1 = 5;
        psi0_index_q2 = 3;
        load_factor_g_sls = 1.1f;
        load_factor_g_610a = 1.2f;
        load_factor_g_610b = 1.3f;
        load_factor_q1_sls = 1.4f;
        load_factor_q1_610a = 1.5f;
        load_factor_q1_610b = 1.6f;
        load_factor_q2_sls = 1.7f;
        load_factor_q2_610a = 1.8f;
        load_factor_q2_610b = 1.9f;
        Set_load_factors();
        EXPECT_EQ(load_factor_g_sls, 1.1f) << annex;
        EXPECT_EQ(load_factor_g_610a, 1.2f) << annex;
        EXPECT_EQ(load_factor_g_610b, 1.3f) << annex;
        EXPECT_EQ(load_factor_q1_sls, 1.4f) << annex;
        EXPECT_EQ(load_factor_q1_610a, 1.5f) << annex;
        EXPECT_EQ(load_factor_q1_610b, 1.6f) << annex;
        EXPECT_EQ(load_factor_q2_sls, 1.7f) << annex;
        EXPECT_EQ(load_factor_q2_610a, 1.8f) << annex;
        EXPECT_EQ(load_factor_q2_610b, 1.9f) << annex;
        // psi0 is still taken from its index and shown; no class label is written.
        EXPECT_EQ(psi0_q1, 0.7f);
        EXPECT_EQ(main_window().text("Lbl_psi0_1_2"), "0.7");
        EXPECT_FALSE(main_window().written("Lbl_kfi_2"));
        EXPECT_FALSE(main_window().written("Lbl_kfi_sfd_2"));
    }
}

}
