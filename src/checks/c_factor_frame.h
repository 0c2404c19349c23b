// The moment-factor frame of the buckling dialog `frm_Zolm_EC3_vipping`: C1, C2, C3 and Mb,Rd of each flange
// as the last code check found them for the span shown, and whether the user may type the factors of a
// flange ("Manual input of C-factors", the check box `Cfactor`). Both show the last check's state; they
// compute nothing. The dialog's handlers call them after every change that can alter the result.
#pragma once

// Applies `Cfactor` to `span` (1..5): c_manual_on(span) follows the box, `Lbl_cfactors` says when factors
// can be typed (in "Eng" or "Nor"; another language code leaves the texts as they are), the box and its
// picture button `Cmd_pic_cvalues` are hidden where no factor can be typed, and the six factor boxes are
// enabled only for a ticked box, a loaded span and a flange with neither restraint points nor continuous
// restraint. A flange that can no longer take typed factors has its typed flag cleared (the bottom flange's
// only, as the dialog has always done). The load-level input is left as it is: a flange held at points is
// checked segment by segment with the load height. A box value other than 0 and 1 changes nothing
// here. Ends with Show_c_factors(span).
void Show_c_factor_frame(int span);

// Writes the factors and Mb,Rd of each flange's governing combination into the frame ("0.000", Mb,Rd kNm
// "0.0"): the span's factors for a flange without restraint points, the governing segment's for one with.
// A factor that has no value there is disabled and shows "N/A": C2 of an unloaded span or of a segment
// without transverse load, C3 of every section but the singly symmetric I. A flange that was not checked in
// its governing combination (Mb,Rd 0 there: no moment of its sign) shows "N/A" in its three factor boxes,
// beside the Mb,Rd shown. A span or flange that could not be verified shows "n/v" for Mb,Rd, as the main
// window's labels do. Never enables a box.
void Show_c_factors(int span);
