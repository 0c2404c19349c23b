// National load factors. Every factor is a Single; a product is formed left to right in double precision,
// in the order the annex's rule writes it, and rounded once when stored (K x 1.5 x psi0, not K x (1.5 x psi0)).
#include "analysis/load_factors.h"

#include <cstdint>
#include <optional>

#include "model/annex_settings.h"
#include "platform/number_format.h"
#include "platform/windows.h"

namespace {
// psi0 of the setup dialog's lists, by list index 0..8.
constexpr float psi0_by_index[9] = {0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};

// The class factors by class number 1..3; an empty entry is a class the annex does not have (Norway has
// no class 3, its class 2 standing for the classes 2 to 4).
const Annex_class_factors class_factor_tables[] = {
    {"Nor", "Kfi =", &reliability_class_nor, &kfi_nor, {0.9f, 1.0f, std::nullopt}},
    {"Swe", "Sk =", &safety_class_swe, &sk_swe, {0.83f, 0.91f, 1.0f}},
    {"Fin", "Kfi =", &safety_class_fin, &kfi_fin, {0.9f, 1.0f, 1.1f}},
    {"Den", "Kfi =", &safety_class_den, &kfi_den, {0.9f, 1.0f, 1.1f}},
};

// A class number outside the annex's table leaves the factor as it was.
void set_class_factor(const Annex_class_factors& annex)
{
    if (const std::optional<float> factor = annex.factor_of(*annex.class_number))
        *annex.factor = *factor;
}

void set_psi0(float& psi0, int16_t index)
{
    if (index >= 0 && index <= 8)
        psi0 = psi0_by_index[index];
}

float product(double a, double b)
{
    return static_cast<float>(a * b);
}

float product(double a, double b, double c)
{
    return static_cast<float>(a * b * c);
}

struct Nine_factors {
    float g_sls, g_610a, g_610b;
    float q1_sls, q1_610a, q1_610b;
    float q2_sls, q2_610a, q2_610b;
};

// The nine factors of the annex, or nothing for a code without its own table ("Use" and unknown codes).
// Finland and Denmark let 6.10a carry the permanent load only; the variable loads get 0.0001 there, not 0.
std::optional<Nine_factors> factors_of_annex(const std::string& annex, double p1, double p2)
{
    if (annex == "Euc")
        return Nine_factors{1.0f, 1.35f, 1.1475f,
                            1.0f, product(p1, 1.5), 1.5f,
                            static_cast<float>(p2), product(p2, 1.5), product(p2, 1.5)};
    if (annex == "Uk ")
        return Nine_factors{1.0f, 1.35f, 1.24875f,
                            1.0f, product(p1, 1.5), 1.5f,
                            static_cast<float>(p2), product(p2, 1.5), product(p2, 1.5)};
    if (annex == "Nor") {
        // The Norwegian factors of G carry no Kfi.
        const double k = kfi_nor;
        return Nine_factors{1.0f, 1.35f, 1.2015f,
                            1.0f, product(k, 1.5, p1), product(k, 1.5),
                            static_cast<float>(p2), product(k, 1.5, p2), product(k, 1.5, p2)};
    }
    if (annex == "Swe") {
        const double k = sk_swe;
        return Nine_factors{1.0f, product(k, 1.35), product(k, 0.89, 1.35),
                            1.0f, product(k, 1.5, p1), product(k, 1.5),
                            static_cast<float>(p2), product(k, 1.5, p2), product(k, 1.5, p2)};
    }
    if (annex == "Fin") {
        const double k = kfi_fin;
        return Nine_factors{1.0f, product(k, 1.35), product(k, 1.15),
                            1.0f, 0.0001f, product(k, 1.5),
                            static_cast<float>(p2), 0.0001f, product(k, 1.5, p2)};
    }
    if (annex == "Den") {
        const double k = kfi_den;
        return Nine_factors{1.0f, product(k, 1.2), static_cast<float>(k),
                            1.0f, 0.0001f, product(k, 1.5),
                            static_cast<float>(p2), 0.0001f, product(k, 1.5, p2)};
    }
    return std::nullopt;
}

// The class frame shared by Sweden, Finland and Denmark.
void show_shared_class_frame(Form& form, int16_t class_number, const std::string& factor_name, float factor)
{
    form.set_text("Lbl_safe_fac_sdf", Format_number(class_number, "0"));
    form.set_text("Lbl_kfi_sfd_1", factor_name);
    form.set_text("Lbl_kfi_sfd_2", Format_number(factor, "0.00"));
}
}

std::optional<float> Annex_class_factors::factor_of(int16_t class_number) const
{
    if (class_number < 1 || class_number > 3)
        return std::nullopt;
    return by_class[class_number - 1];
}

const Annex_class_factors* Class_factors_of(const std::string& annex)
{
    for (const Annex_class_factors& factors : class_factor_tables)
        if (annex == factors.annex)
            return &factors;
    return nullptr;
}

void Set_load_factors()
{
    // Every class factor, whatever the annex: the setup dialog shows them all.
    for (const Annex_class_factors& annex : class_factor_tables)
        set_class_factor(annex);

    set_psi0(psi0_q1, psi0_index_q1);
    set_psi0(psi0_q2, psi0_index_q2);

    Form& form = Main_form();
    form.set_text("Lbl_psi0_1_2", Format_number(psi0_q1, "0.0"));
    form.set_text("Lbl_psi0_2_2", Format_number(psi0_q2, "0.0"));

    if (annex_code == "Nor") {
        // Class 2 stands for the classes 2 to 4.
        form.set_text("Lbl_safe_fac", reliability_class_nor == 1 ? Format_number(reliability_class_nor, "0") : "2 - 4");
        form.set_text("Lbl_kfi_1", Class_factors_of("Nor")->factor_name);
        form.set_text("Lbl_kfi_2", Format_number(kfi_nor, "0.00"));
    } else if (const Annex_class_factors* annex = Class_factors_of(annex_code)) {
        show_shared_class_frame(form, *annex->class_number, annex->factor_name, *annex->factor);
    }

    if (auto f = factors_of_annex(annex_code, psi0_q1, psi0_q2)) {
        load_factor_g_sls = f->g_sls;
        load_factor_g_610a = f->g_610a;
        load_factor_g_610b = f->g_610b;
        load_factor_q1_sls = f->q1_sls;
        load_factor_q1_610a = f->q1_610a;
        load_factor_q1_610b = f->q1_610b;
        load_factor_q2_sls = f->q2_sls;
        load_factor_q2_610a = f->q2_610a;
        load_factor_q2_610b = f->q2_610b;
    }
}
