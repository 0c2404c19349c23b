// The section drawings that only the report prints: the singly symmetric I with its wider flange below, and
// the welded box whose flanges end flush with the webs, standing tall, lying wide or square.
#pragma once

// pic22a (b1 < b2), pic23a (h > b), pic23b (h < b) and pic23c (h = b).
void Register_report_section_drawings();
