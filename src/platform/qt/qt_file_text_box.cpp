// One-line text boxes: those that hold a number, without control or invisible format characters, and those
// that hold only what a file's Windows-1252 text keeps.
#include "platform/qt/qt_file_text_box.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>
#include <algorithm>
#include <limits>
#include <vector>

#include "platform/characters_left_out.h"
#include "platform/record_codec.h"

namespace {
bool line_break_or_tab(char32_t c)
{
    return c == U'\r' || c == U'\n' || c == U'\t';
}

// Qt runs the validator on every change of the text (typed, pasted, dropped, undone, or set by the program)
// with the new text and the cursor after it, and takes the text it gives back. The validator compares with
// the text the box held before, so that only what entered is composed, filtered and cut: a key typed into
// a full box enters nothing instead of pushing the last character out.
class One_line_validator : public QValidator {
public:
    // `file_characters` 0: a number; otherwise a file's text of that many characters.
    One_line_validator(QLineEdit& box, int file_characters)
        : QValidator(&box), file_characters_(file_characters), held_(box.text())
    {
        box.installEventFilter(this);
        connect(&box, &QLineEdit::textEdited, this, [this] {
            // After the box has taken the text: the message box takes the focus for a moment only.
            const std::vector<char32_t> left_out = std::move(left_out_);
            left_out_.clear();
            if (!typing_)
                Show_characters_left_out(left_out, file_characters_ > 0 ? Box_text::file_text : Box_text::number);
        });
        connect(&box, &QLineEdit::textChanged, this, [this](const QString& text) {
            held_ = text;
            left_out_.clear();
        });
    }

    State validate(QString& input, int& pos) const override
    {
        pos = std::clamp(pos, 0, static_cast<int>(input.size()));
        // The text after the cursor is the part of the old text behind what entered, unless the whole text
        // was replaced (set by the program, undone).
        QString tail = input.mid(pos);
        QString before;
        if (held_.endsWith(tail)) {
            const qsizetype limit = std::min<qsizetype>(pos, held_.size() - tail.size());
            qsizetype same = 0;
            while (same < limit && input[same] == held_[same])
                ++same;
            before = input.left(same);
        } else {
            tail.clear();
        }
        const QString entered = input.mid(before.size(), input.size() - before.size() - tail.size());
        QString composed = entered.normalized(QString::NormalizationForm_C);
        // A combining mark entered after a letter makes one character with it, when the box keeps that one.
        if (!before.isEmpty()) {
            const QString joined = (before.back() + entered).normalized(QString::NormalizationForm_C);
            if (!joined.startsWith(before.back()) && takes(joined.toUcs4().value(0))) {
                before.chop(1);
                composed = joined;
            }
        }
        QString kept;
        // Blanks that stand for line breaks and tabs at the end of what is kept so far.
        qsizetype breaks_at_end = 0;
        const QList<uint> codes = composed.toUcs4();
        for (qsizetype i = 0; i < codes.size(); ++i) {
            const char32_t c = codes[i];
            if (!program_text && line_break_or_tab(c)) {
                // CR LF is one line break.
                if (c == U'\r' && i + 1 < codes.size() && codes[i + 1] == U'\n')
                    ++i;
                kept += QChar(u' ');
                ++breaks_at_end;
                continue;
            }
            if (takes(c)) {
                kept += QString::fromUcs4(&c, 1);
                breaks_at_end = 0;
                continue;
            }
            if (std::find(left_out_.begin(), left_out_.end(), c) == left_out_.end())
                left_out_.push_back(c);
        }
        kept.chop(breaks_at_end);
        if (file_characters_ > 0) {
            // Every character a file's text keeps is one UTF-16 unit, so sizes count characters.
            const qsizetype room = std::max<qsizetype>(0, file_characters_ - before.size() - tail.size());
            kept.truncate(room);
        }
        const qsizetype limit = file_characters_ > 0 ? file_characters_ : std::numeric_limits<qsizetype>::max();
        input = (before + kept + tail).left(limit);
        pos = static_cast<int>(std::min(before.size() + kept.size(), input.size()));
        return Acceptable;
    }

    // The text entering now is the program's own (Set_box_text).
    bool program_text = false;

protected:
    // Whether the text that enters next comes from a key typed (or a text an input method composed) or
    // from the clipboard, the selection or a drop.
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress)
            typing_ = !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste);
        else if (type == QEvent::KeyRelease)
            typing_ = false;  // a paste that no event brings (the box's paste slot) is not typed
        else if (type == QEvent::InputMethod)
            typing_ = true;
        else if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                 type == QEvent::ContextMenu || type == QEvent::Drop)
            typing_ = false;
        return false;
    }

private:
    // A character the box takes: no control character, unless the program puts it there itself; in a
    // number no invisible format character either, and in a file's text only what Windows-1252 has.
    bool takes(char32_t c) const
    {
        if (file_characters_ > 0)
            return (program_text || !Is_control_character(c)) && Cp1252_holds(c);
        return program_text || !(Is_control_character(c) || Is_invisible_format_character(c));
    }

    int file_characters_;
    QString held_;
    // Characters that a change of the text left out, kept until the box has taken the change.
    mutable std::vector<char32_t> left_out_;
    bool typing_ = false;
};
}

void Keep_to_number(QLineEdit& box)
{
    box.setValidator(new One_line_validator(box, 0));
}

void Keep_to_file_text(QLineEdit& box, int max_characters)
{
    box.setValidator(new One_line_validator(box, max_characters));
}

void Set_box_text(QLineEdit& box, const QString& text)
{
    auto* validator = dynamic_cast<One_line_validator*>(const_cast<QValidator*>(box.validator()));
    if (validator)
        validator->program_text = true;
    box.setText(text);
    if (validator)
        validator->program_text = false;
}
