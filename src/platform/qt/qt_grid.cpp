// The grid on screen.
#include "platform/qt/qt_grid.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>

#include "platform/qt/qt_colors.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_picture.h"
#include "platform/twips.h"

namespace {
// The font name as the program wrote it, and its size, beside the font shown.
constexpr int font_name_role = Qt::UserRole + 1;
constexpr int font_size_role = Qt::UserRole + 2;

double tpp()
{
    return Screen_twips_per_pixel_x();
}

// Paints the cells of both views: the fixed rows on the colour of buttons unless a cell has its own, and the
// inset lines, each cell sunk into the grid: dark along its top and left edges, light along the others.
class Grid_cell_delegate : public QStyledItemDelegate {
public:
    explicit Grid_cell_delegate(Qt_grid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Nothing is chosen in a grid that only shows values: no cell is drawn as the current one.
        QStyleOptionViewItem cell = option;
        cell.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
        if (index.row() < grid_.fixed_rows() && !index.data(Qt::BackgroundRole).isValid())
            painter->fillRect(cell.rect, grid_.palette().button());
        QStyledItemDelegate::paint(painter, cell, index);
        if (grid_.grid_lines() != Grid_lines::inset)
            return;
        const QRect r = cell.rect;
        painter->save();
        painter->setPen(grid_.palette().color(QPalette::Dark));
        painter->drawLine(r.topLeft(), r.topRight());
        painter->drawLine(r.topLeft(), r.bottomLeft());
        painter->setPen(grid_.palette().color(QPalette::Light));
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->restore();
    }

private:
    const Qt_grid& grid_;
};

// Both views alike: no headers, no editing, no selection, rows as low as asked.
void set_up_view(QTableView& view, QAbstractItemDelegate& delegate)
{
    view.horizontalHeader()->hide();
    view.verticalHeader()->hide();
    view.verticalHeader()->setMinimumSectionSize(0);
    view.horizontalHeader()->setMinimumSectionSize(0);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.setSelectionMode(QAbstractItemView::NoSelection);
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.setItemDelegate(&delegate);
    view.setWordWrap(false);
    // A text wider than its cell is cut at the cell's edge, as grids do, not shortened with an ellipsis.
    view.setTextElideMode(Qt::ElideNone);
}
}

Qt_grid::Qt_grid(QWidget* parent) : QTableWidget(parent), fixed_view_(new QTableView(this))
{
    auto* delegate = new Grid_cell_delegate(*this);
    set_up_view(*this, *delegate);
    // A grid row is as high as a line of the grid's font.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2);

    fixed_view_->setModel(model());
    set_up_view(*fixed_view_, *delegate);
    fixed_view_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    fixed_view_->setFocusPolicy(Qt::NoFocus);
    fixed_view_->setFrameShape(QFrame::NoFrame);
    fixed_view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixed_view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, fixed_view_->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (scroll_handler_)
            scroll_handler_();
    });
    set_scroll_bars(scroll_bars_);
    set_grid_lines(grid_lines_);
}

double Qt_grid::control_width() const
{
    return Widget_twips_width(*this);
}

void Qt_grid::set_rows(int rows)
{
    setRowCount(std::max(rows, 0));
    merges_.erase(merges_.lower_bound(rowCount()), merges_.end());
    row_twips_.resize(static_cast<size_t>(rowCount()), 0.0);
    show_rows();
}

void Qt_grid::set_cols(int cols)
{
    setColumnCount(std::max(cols, 0));
    // A merged cell cut by the new width ends at the last column left.
    for (auto& [row, cells] : merges_) {
        std::erase_if(cells, [this](const std::pair<int, int>& c) { return c.first >= columnCount(); });
        for (auto& c : cells)
            c.second = std::min(c.second, columnCount() - 1);
    }
    col_twips_.resize(static_cast<size_t>(columnCount()), 0.0);
}

void Qt_grid::set_fixed_rows(int rows)
{
    fixed_rows_ = std::max(rows, 0);
    show_rows();
}

void Qt_grid::show_rows()
{
    // The table hides its fixed rows, which the view above it shows, and that view shows nothing else.
    for (int row = 0; row < rowCount(); ++row) {
        setRowHidden(row, row < fixed_rows_);
        fixed_view_->setRowHidden(row, row >= fixed_rows_);
    }
    place_fixed_view();
}

void Qt_grid::place_fixed_view()
{
    int height = 0;
    for (int row = 0; row < std::min(fixed_rows_, rowCount()); ++row)
        height += fixed_view_->rowHeight(row);
    if (viewportMargins().top() != height)
        setViewportMargins(0, height, 0, 0);
    const QRect area = viewport()->geometry();
    fixed_view_->setGeometry(area.left(), area.top() - height, area.width(), height);
    fixed_view_->setVisible(height > 0);
}

void Qt_grid::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    place_fixed_view();
}

void Qt_grid::scrollContentsBy(int dx, int dy)
{
    QTableWidget::scrollContentsBy(dx, dy);
    keep_top_row_whole();
}

void Qt_grid::updateGeometries()
{
    QTableWidget::updateGeometries();
    // The scroll bar may have come or gone, and the rows in view with it.
    place_fixed_view();
    keep_top_row_whole();
}

void Qt_grid::keep_top_row_whole()
{
    // The range ends where the rows from the last top row down to the end fit the view whole, so with that
    // row at the top every row below it shows whole too, above an empty strip.
    const QScrollBar* bar = verticalScrollBar();
    if (bar->maximum() <= 0 || bar->value() != bar->maximum())
        return;
    const int offset = verticalHeader()->offset();
    // The scroll bar counts the rows the table shows, which start below the fixed ones.
    verticalHeader()->setOffsetToSectionPosition(bar->value());
    if (verticalHeader()->offset() != offset)
        viewport()->update();
}

QTableWidgetItem* Qt_grid::item_at(int row, int col)
{
    if (!inside(row, col))
        return nullptr;
    QTableWidgetItem* cell = item(row, col);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, col, cell);
    }
    return cell;
}

void Qt_grid::set_text(int row, int col, const std::string& text)
{
    if (QTableWidgetItem* cell = item_at(row, col))
        cell->setText(QString::fromStdString(text));
}

std::string Qt_grid::text(int row, int col) const
{
    const QTableWidgetItem* cell = inside(row, col) ? item(row, col) : nullptr;
    return cell ? cell->text().toStdString() : std::string();
}

void Qt_grid::set_cell_back_color(int row, int col, Bgr_color color)
{
    if (QTableWidgetItem* cell = item_at(row, col))
        cell->setBackground(To_qcolor(color));
}

Bgr_color Qt_grid::cell_back_color(int row, int col) const
{
    const QTableWidgetItem* cell = inside(row, col) ? item(row, col) : nullptr;
    if (!cell || !cell->data(Qt::BackgroundRole).isValid())
        return color_system_window;
    return To_bgr(cell->background().color());
}

void Qt_grid::set_cell_font(int row, int col, const std::string& name, float points)
{
    if (QTableWidgetItem* cell = item_at(row, col)) {
        cell->setFont(Font_named(name, points, false));
        cell->setData(font_name_role, QString::fromStdString(name));
        cell->setData(font_size_role, points);
    }
}

std::string Qt_grid::cell_font_name(int row, int col) const
{
    const QTableWidgetItem* cell = inside(row, col) ? item(row, col) : nullptr;
    return cell ? cell->data(font_name_role).toString().toStdString() : std::string();
}

float Qt_grid::cell_font_size(int row, int col) const
{
    const QTableWidgetItem* cell = inside(row, col) ? item(row, col) : nullptr;
    return cell ? cell->data(font_size_role).toFloat() : 0.0f;
}

void Qt_grid::merge_cells(int row, int first_col, int last_col)
{
    first_col = std::max(first_col, 0);
    last_col = std::min(last_col, columnCount() - 1);
    if (!inside(row, first_col) || last_col <= first_col)
        return;
    setSpan(row, first_col, 1, last_col - first_col + 1);
    fixed_view_->setSpan(row, first_col, 1, last_col - first_col + 1);
    std::vector<std::pair<int, int>>& cells = merges_[row];
    std::erase_if(cells, [&](const std::pair<int, int>& c) { return c.second >= first_col && c.first <= last_col; });
    cells.emplace_back(first_col, last_col);
}

std::pair<int, int> Qt_grid::merged_columns(int row, int col) const
{
    if (auto it = merges_.find(row); it != merges_.end())
        for (const auto& [first, last] : it->second)
            if (first <= col && col <= last)
                return {first, last};
    return {col, col};
}

void Qt_grid::set_row_height(int row, double twips)
{
    if (row < 0 || row >= rowCount())
        return;
    row_twips_[static_cast<size_t>(row)] = twips;
    const int pixels = Twips_to_pixels(twips, tpp());
    setRowHeight(row, pixels);
    fixed_view_->setRowHeight(row, pixels);
    if (row < fixed_rows_)
        place_fixed_view();
}

double Qt_grid::row_height(int row) const
{
    if (row < 0 || row >= rowCount())
        return 0;
    return row_twips_[static_cast<size_t>(row)];
}

void Qt_grid::set_col_width(int col, double twips)
{
    if (col < 0 || col >= columnCount())
        return;
    col_twips_[static_cast<size_t>(col)] = twips;
    const int pixels = Twips_to_pixels(twips, tpp());
    setColumnWidth(col, pixels);
    fixed_view_->setColumnWidth(col, pixels);
}

double Qt_grid::col_width(int col) const
{
    if (col < 0 || col >= columnCount())
        return 0;
    return col_twips_[static_cast<size_t>(col)];
}

void Qt_grid::set_word_wrap(bool wrap)
{
    setWordWrap(wrap);
    fixed_view_->setWordWrap(wrap);
}

void Qt_grid::set_scroll_bars(Grid_scroll_bars bars)
{
    scroll_bars_ = bars;
    const bool vertical = bars == Grid_scroll_bars::vertical || bars == Grid_scroll_bars::both;
    const bool horizontal = bars == Grid_scroll_bars::horizontal || bars == Grid_scroll_bars::both;
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void Qt_grid::set_grid_lines(Grid_lines lines)
{
    grid_lines_ = lines;
    // Inset lines are the cells' own edges (the delegate's), drawn instead of the table's grid.
    setShowGrid(lines == Grid_lines::flat);
    fixed_view_->setShowGrid(lines == Grid_lines::flat);
    viewport()->update();
    fixed_view_->viewport()->update();
}

void Qt_grid::set_top_row(int row)
{
    if (row < fixed_rows_ || row >= rowCount())
        return;
    scrollTo(model()->index(row, 0), QAbstractItemView::PositionAtTop);
}

int Qt_grid::top_row() const
{
    const int row = rowAt(0);
    return row < 0 ? fixed_rows_ : row;
}
