// Annex layouts of the combination frame. Positions in twips; the options start at a fraction of the
// current width of their frame.
#include "analysis/annex_layout.h"

#include "platform/windows.h"

namespace {
struct Annex_layout {
    const char* caption_a;
    const char* caption_b;
    double left_fraction;  // of the width of Fra_loadcomb_a_b
    bool psi0;
    bool class_nor;
    bool class_shared;  // Sweden, Finland and Denmark
    bool expressions;   // the button that opens the window of the annex's expressions
    bool language;      // only the Norwegian annex lets the user switch language
};

void apply(const Annex_layout& layout)
{
    Form& form = Main_form();
    form.set_text("Opt_610a", layout.caption_a);
    form.set_text("Opt_610b", layout.caption_b);
    form.set_visible("Fra_psi0", layout.psi0);
    form.set_visible("Fra_class_nor", layout.class_nor);
    form.set_visible("Fra_sik_class", layout.class_shared);
    form.set_visible("Cmd_610a_b", layout.expressions);
    form.set_visible("Fra_language", layout.language);
    form.set_visible("Cmd_eng", layout.language);
    form.set_visible("Cmd_nor", layout.language);
    // Both options start at one x position; their vertical positions are those of the window's design.
    const double left = layout.left_fraction * form.width("Fra_loadcomb_a_b");
    form.set_left("Opt_610a", left);
    form.set_left("Opt_610b", left);
}

constexpr Annex_layout national_without_class{"6.10a", "6.10b", 0.05, true, false, false, true, false};
constexpr Annex_layout national_with_shared_class{"6.10a", "6.10b", 0.05, true, false, true, true, false};
}

void Layout_annex_nor()
{
    apply({"6.10a", "6.10b", 0.05, true, true, false, true, true});
}

void Layout_annex_euc()
{
    apply(national_without_class);
}

void Layout_annex_uk()
{
    apply(national_without_class);
}

void Layout_annex_swe()
{
    apply(national_with_shared_class);
}

void Layout_annex_fin()
{
    apply(national_with_shared_class);
}

void Layout_annex_den()
{
    apply(national_with_shared_class);
}

void Layout_annex_use()
{
    // The user-defined annex has no psi0, no class factor and no expression window; its two design
    // situations are just "a" and "b".
    apply({"a", "b", 0.3, false, false, false, false, false});
}
