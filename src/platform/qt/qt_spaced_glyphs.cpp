// Glyphs parted by a column of background.
//
// Notation: positions along the line are logical pixels from the text's origin; a glyph's ink is measured in
// columns of device pixels (a logical pixel holds `ratio` of them), counted from the column of its origin.
#include "platform/qt/qt_spaced_glyphs.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPaintDevice>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace {
// A pixel with a quarter of full ink or more reads as part of its glyph; less reads as background.
constexpr int visible_ink = 64;  // of 255

// The columns of a glyph drawn alone: the first and last with any ink, and the first and last with a pixel of
// visible ink.
struct Ink_columns {
    bool inked = false;
    int first_any = 0, last_any = 0;
    int first_visible = 0, last_visible = 0;
};

Ink_columns measure_ink(const QRawFont& raw, quint32 glyph, qreal ratio, bool antialiased)
{
    // Room on every side for hinting and antialiasing to reach beyond the outline's box.
    const QRectF bounds = raw.boundingRect(glyph);
    const int pad = static_cast<int>(std::ceil(raw.pixelSize())) + 2;
    const int left = static_cast<int>(std::floor(bounds.left())) - pad;
    const int top = static_cast<int>(std::floor(bounds.top())) - pad;
    const int width = static_cast<int>(std::ceil(bounds.right())) + pad - left;
    const int height = static_cast<int>(std::ceil(bounds.bottom())) + pad - top;
    QImage image(static_cast<int>(std::ceil(width * ratio)), static_cast<int>(std::ceil(height * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing, antialiased);
        painter.setPen(Qt::black);
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes({glyph});
        run.setPositions({QPointF(0, 0)});
        painter.drawGlyphRun(QPointF(-left, -top), run);
    }
    std::vector<int> most(image.width(), 0);
    for (int row = 0; row < image.height(); ++row) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        for (int column = 0; column < image.width(); ++column)
            most[column] = std::max(most[column], 255 - qGreen(line[column]));
    }
    const int origin = static_cast<int>(std::lround(-left * ratio));
    Ink_columns ink;
    bool visible = false;
    for (int column = 0; column < image.width(); ++column) {
        const int c = column - origin;
        if (most[column] > 0) {
            if (!ink.inked)
                ink.first_any = c;
            ink.inked = true;
            ink.last_any = c;
        }
        if (most[column] >= visible_ink) {
            if (!visible)
                ink.first_visible = c;
            visible = true;
            ink.last_visible = c;
        }
    }
    // A glyph of faint ink only still keeps its neighbours off its columns.
    if (ink.inked && !visible) {
        ink.first_visible = ink.first_any;
        ink.last_visible = ink.last_any;
    }
    return ink;
}

// Each glyph is drawn alone once per font, size, pixel ratio and antialiasing; the pictures use a few
// fonts and sizes, so the store stays small.
const Ink_columns& ink_of(const QRawFont& raw, quint32 glyph, qreal ratio, bool antialiased)
{
    using Key = std::tuple<QString, QString, double, int, int, quint32, double, bool>;
    static std::map<Key, Ink_columns> measured;
    const Key key{raw.familyName(), raw.styleName(), raw.pixelSize(), raw.weight(), static_cast<int>(raw.style()),
                  glyph, ratio, antialiased};
    const auto found = measured.find(key);
    if (found != measured.end())
        return found->second;
    return measured.emplace(key, measure_ink(raw, glyph, ratio, antialiased)).first->second;
}

struct Glyph_place {
    qsizetype run, index;
    double x;
};
}

Spaced_glyphs Lay_out_spaced_glyphs(const QFont& font, const QPaintDevice& device, const QString& text,
                                    bool antialiased)
{
    Spaced_glyphs spaced;
    if (text.isEmpty())
        return spaced;
    QTextLayout layout(text, font, &device);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    spaced.runs = layout.glyphRuns();
    // The layout puts its line's top at 0; the glyphs stand on its baseline.
    const double baseline = line.ascent();

    // Left to right, whichever font (a fallback's too) holds the glyph.
    std::vector<Glyph_place> order;
    for (qsizetype r = 0; r < spaced.runs.size(); ++r) {
        const QList<QPointF> positions = spaced.runs[r].positions();
        for (qsizetype i = 0; i < positions.size(); ++i)
            order.push_back({r, i, positions[i].x()});
    }
    std::stable_sort(order.begin(), order.end(), [](const Glyph_place& a, const Glyph_place& b) { return a.x < b.x; });

    const qreal ratio = device.devicePixelRatio() > 0 ? device.devicePixelRatio() : 1;
    std::vector<QList<QPointF>> positions;
    for (const QGlyphRun& run : spaced.runs)
        positions.push_back(run.positions());
    int moved = 0;  // device pixels
    bool any_before = false;
    int last_any = 0, last_visible = 0;
    for (const Glyph_place& g : order) {
        const QGlyphRun& run = spaced.runs[g.run];
        const quint32 glyph = run.glyphIndexes()[g.index];
        const Ink_columns& ink = ink_of(run.rawFont(), glyph, ratio, antialiased);
        int column = static_cast<int>(std::lround(g.x * ratio)) + moved;
        // A mark of no advance stays on the glyph it belongs to.
        const bool mark = run.rawFont().advancesForGlyphIndexes({glyph}).value(0).x() == 0;
        if (ink.inked && any_before && !mark) {
            const int apart = std::max({0, last_any + 1 - (column + ink.first_any),
                                        last_visible + 2 - (column + ink.first_visible)});
            moved += apart;
            column += apart;
        }
        positions[g.run][g.index] = {column / ratio, positions[g.run][g.index].y() - baseline};
        if (ink.inked) {
            last_any = any_before && mark ? std::max(last_any, column + ink.last_any) : column + ink.last_any;
            last_visible =
                any_before && mark ? std::max(last_visible, column + ink.last_visible) : column + ink.last_visible;
            any_before = true;
        }
    }
    for (qsizetype r = 0; r < spaced.runs.size(); ++r)
        spaced.runs[r].setPositions(positions[r]);
    spaced.width = QFontMetricsF(font, &device).horizontalAdvance(text) + moved / ratio;
    return spaced;
}
