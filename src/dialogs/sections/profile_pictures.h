// The section drawings of the INP, UNP, British and unequal-flange box dialogs (also printed in the report)
// and every section icon of the family button, registered by the names the dialogs and the button use.
#pragma once

// Registers the group by name with the design sizes in twips; again, it registers nothing new.
void Register_profile_pictures();
