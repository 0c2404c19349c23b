// Picture text on a surface of pixels, laid out glyph by glyph so that no two glyphs touch: each glyph stands
// where the font's layout puts it, moved right by whole device pixels where its ink would otherwise reach its
// left neighbour's, so that a column of background always parts them.
#pragma once
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>

class QPaintDevice;

struct Spaced_glyphs {
    // The glyphs, positioned from the text's origin on its baseline in logical pixels; an origin on a whole
    // device pixel keeps every glyph on one.
    QList<QGlyphRun> runs;
    // The text's advance, the moves included: what it takes along its line.
    double width = 0;
};

// `text` in `font` as a painter on `device` draws it (the device's resolution and pixel ratio), with or
// without antialiasing. Two neighbouring glyphs never share a column of device pixels that either inks, and
// between the columns where each has a quarter of full ink or more lies at least one where neither has.
Spaced_glyphs Lay_out_spaced_glyphs(const QFont& font, const QPaintDevice& device, const QString& text,
                                    bool antialiased);
