// The layout of the main window's design-basis controls for each national annex: captions of the two
// design-situation options and their position, and which of the psi0, class, expression and language
// controls are shown. The values inside the frames are written by the load factors.
#pragma once

void Layout_annex_nor();
void Layout_annex_euc();
void Layout_annex_uk();
void Layout_annex_swe();
void Layout_annex_fin();
void Layout_annex_den();
void Layout_annex_use();
