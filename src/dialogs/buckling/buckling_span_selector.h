// The span selector of the buckling dialog: choosing span s brings every control of the dialog into the
// state stored for that span, by selecting, ticking and pressing them as the user would, so that their own
// handlers store and show it; then the span is checked again.
#pragma once

// A span counts as a cantilever for the buckling-length choice when its mark says "cantilever" or it has
// a free end: the first span with a free start, the last span with a free end.
bool Buckling_span_is_cantilever(int span);

// `Optspanbuck(index)` chosen, span s = index + 1 (1..span_count; any other index does nothing):
// buck_input_span := s and the dialog's caption shows it; the k buttons of each flange enabled (k 0.7 and
// 0.5 not on a cantilever, but the stored option's button always) and the stored k option selected, or,
// for a typed k (option 5), all four unselected and "k =" with its box shown with k
// ("#0.00"); `Cfactor` ticked from c_manual_on; each restraint list shows the stored count ("0" under the
// list's lock while the flange's factors were typed), the continuous-restraint button pressed where the
// flange is continuously restrained; the load-level input enabled where it matters; Recalculate_all (also
// while busy) and the C factors shown. None of it takes the focus. A stored k option outside 1..5 leaves
// the flange's k controls as they are; a restraint count outside 0..6 selects no item.
void Optspanbuck_Click(int index);
