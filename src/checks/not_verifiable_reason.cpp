// The words of a figure that cannot be verified, and the texts of the reasons a whole beam is not verifiable.
#include "checks/not_verifiable_reason.h"

#include "model/language_text.h"
#include "model/model.h"

namespace {
struct Reason_text {
    const char* english;
    const char* norwegian;
};

// Picks the section's reason: an unformed section first, then the specific reason recorded for it,
// and otherwise a general statement that the resistance cannot be computed.
Reason_text Section_reason()
{
    // Whatever sec_unverified_reason holds, a section whose stiffness is unknown always reports
    // that no section is formed.
    if (!sec_stiffness_known)
        return {"Not verifiable: the plates or the table row form no section",
                "Kan ikke verifiseres: platene eller tabellraden danner ikke noe tverrsnitt"};
    switch (sec_unverified_reason) {
    case Unverified_reason::thick_plate:
        return {"Not verifiable: a plate is over 80 mm thick, where the material table gives no yield strength",
                "Kan ikke verifiseres: en plate er over 80 mm tykk, der materialtabellen ikke gir flytegrense"};
    case Unverified_reason::class_4_tube:
        return {"Not verifiable: a class 4 tube, whose effective section the program does not compute",
                "Kan ikke verifiseres: rør i klasse 4, der programmet ikke beregner effektivt tverrsnitt"};
    case Unverified_reason::no_strength:
        return {"Not verifiable: the yield strength, eta or a partial factor is not above zero",
                "Kan ikke verifiseres: flytegrensen, eta eller en partialfaktor er ikke større enn null"};
    // Neither none nor no_resistance has a text of its own: both fall through to the general
    // statement after the switch.
    case Unverified_reason::none:
    case Unverified_reason::no_resistance:
        break;
    }
    return {"Not verifiable: the resistance of the section cannot be computed from its input",
            "Kan ikke verifiseres: tverrsnittets kapasitet kan ikke beregnes fra inndataene"};
}
}

std::string Not_verifiable_words()
{
    // Every language code other than "Nor" gets the English words.
    return language_code == "Nor" ? "kan ikke verifiseres" : "not verifiable";
}

std::string Not_verifiable_reason()
{
    Reason_text reason{"", ""};
    // The section is tested before the flange, so an invalid section states its section reason
    // even when the flange is also overloaded.
    if (!sec_valid)
        reason = Section_reason();
    else if (hsq_flange_overloaded)
        reason = {"Not verifiable: the factored line load overloads the bottom flange",
                  "Kan ikke verifiseres: den faktoriserte linjelasten overbelaster bunnflensen"};
    return In_language(reason.english, reason.norwegian);
}
