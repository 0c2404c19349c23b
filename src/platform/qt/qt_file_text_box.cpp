// Text boxes that hold only what a file's Windows-1252 text keeps.
#include "platform/qt/qt_file_text_box.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/characters_left_out.h"
#include "platform/record_codec.h"

namespace {
// Qt runs the validator on every change of the text (typed, pasted, dropped, undone, or set by the program)
// with the new text and the cursor after it, and takes the text it gives back. The validator compares with
// the text the box held before, so that only what entered is composed, filtered and cut: a key typed into
// a full box enters nothing instead of pushing the last character out.
class File_text_validator : public QValidator {
public:
    File_text_validator(QLineEdit& box, int max_characters)
        : QValidator(&box), max_characters_(max_characters), held_(box.text())
    {
        box.installEventFilter(this);
        connect(&box, &QLineEdit::textEdited, this, [this] {
            // After the box has taken the text: the message box takes the focus for a moment only.
            const std::vector<std::string> left_out = std::move(left_out_);
            left_out_.clear();
            if (!typing_)
                Show_characters_left_out(left_out);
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
        // A combining mark entered after a letter makes one character with it, when the file keeps that one.
        if (!before.isEmpty()) {
            const QString joined = (before.back() + entered).normalized(QString::NormalizationForm_C);
            if (!joined.startsWith(before.back()) && Cp1252_holds(joined.toUcs4().value(0))) {
                before.chop(1);
                composed = joined;
            }
        }
        QString kept;
        for (const char32_t c : composed.toUcs4()) {
            if (Cp1252_holds(c)) {
                kept += QChar(static_cast<char16_t>(c));
                continue;
            }
            const std::string character = QString::fromUcs4(&c, 1).toStdString();
            if (std::find(left_out_.begin(), left_out_.end(), character) == left_out_.end())
                left_out_.push_back(character);
        }
        // Every character kept is one UTF-16 unit, so sizes count characters.
        const qsizetype room = std::max<qsizetype>(0, max_characters_ - before.size() - tail.size());
        kept.truncate(room);
        input = (before + kept + tail).left(max_characters_);
        pos = static_cast<int>(std::min(before.size() + kept.size(), input.size()));
        return Acceptable;
    }

protected:
    // Whether the text that enters next comes from a key typed (or a text an input method composed) or
    // from the clipboard, the selection or a drop.
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress)
            typing_ = !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste);
        else if (type == QEvent::InputMethod)
            typing_ = true;
        else if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                 type == QEvent::ContextMenu || type == QEvent::Drop)
            typing_ = false;
        return false;
    }

private:
    int max_characters_;
    QString held_;
    // Characters that a change of the text left out, kept until the box has taken the change.
    mutable std::vector<std::string> left_out_;
    bool typing_ = false;
};
}

void Keep_to_file_text(QLineEdit& box, int max_characters)
{
    box.setValidator(new File_text_validator(box, max_characters));
}
