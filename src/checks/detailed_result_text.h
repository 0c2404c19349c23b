// The result lines of the detailed results of one span (model/detailed_results.h), built from the check
// results: the governing positive and negative moment and shear of the section check, and the buckling
// check of each flange, each as heading, values, utilisation, clause and position.
#pragma once

// Rebuilds the positive-moment, negative-moment and shear lines of span s (1..5) and sets detres_uf_column
// to 32. The clause states the criterion as the report does: "< 1.0" for a passing check, ">= 1.0" for a
// failing one, with the system's decimal mark. A line whose governing combination has no point of its kind
// (its resistance is 0) reads "0.0 / 0.0" and "0.00" in green with the unreduced formula and no position; a
// point number outside the span's calculation points gives no position. A span that could not be verified shows the words
// "not verifiable" in dark red in place of the utilisation, without figures, clause or position. A span
// number outside 1..5 changes nothing.
void Build_section_result_text(int s);

// Rebuilds the line of each flange of span s that is not continuously restrained (a restrained flange's
// line keeps its pieces): the flange's figures at its governing combination, and, for a flange with
// restraint points, the governing segment. Not verifiable as above when the span or the flange could not
// be verified.
void Build_ltb_result_text(int s);
