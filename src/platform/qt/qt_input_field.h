// The behaviour every input field of the program shares, built once: on focus the field turns green and
// its text is selected (the entry step, which a field may depart from: Entry_step); Enter moves to the next
// field as Tab does, unless the field's key routine swallows it (Connect_key_press); on leaving, an edited
// text is handed to the field's reader, which stores and reformats the value (accepted: the field turns
// white) or shows its message (refused: the field stays green and gets the focus back, and a click that
// took the focus from it does nothing more, so a button's command never runs on a refused value). A text
// unchanged since it was last accepted or written by the program is not read again when the user only
// passes through, so a rounded display ("12.3" for 12.34) never replaces the stored value; a refused text
// counts as edited until a value is accepted, unless the field's reader put the value kept back into it
// (Refused_text::shows_kept). Leaving the field because a message box or a menu opened reads nothing; a
// command that is about to act (a menu item, the close box) runs the leaving step first itself
// (Finish_editing), and the focus stays in the field.
#pragma once
#include <QObject>
#include <functional>

#include "platform/entry_step.h"

class QLineEdit;

// What a refused field holds afterwards.
enum class Refused_text {
    typed,       // the text the user typed (a load dialog's field is the master copy of its value)
    shows_kept,  // what the reader wrote back: the value the model kept, or the typed text if none was
};

class Input_field : public QObject {
    Q_OBJECT
public:
    // Returns true when the text was accepted. It may rewrite the field's text (through the window's Form).
    using Reader = std::function<bool(QLineEdit& field)>;

    // Gives `field` the behaviour; the helper lives as a child of the field.
    static Input_field* Attach(QLineEdit& field, Reader reader, Entry_step entry = Entry_step::green_selected,
                               Refused_text refused = Refused_text::typed);
    // The helper of a field, or nullptr.
    static Input_field* of(QLineEdit& field);

    // The program wrote the field's text: it counts as unchanged.
    void mark_written();
    // The field's text counts as typed although the user did not type it here: a key typed on another
    // control went into it, or a reading other than the field's own refused it. Leaving the field reads it
    // (until a value is accepted), and the entry step's selection still to come is dropped.
    void mark_edited();
    bool edited() const { return edited_; }

    // The leaving step of the field that has the focus in `window`, run now for a command of that window
    // that is about to act: true when it has none, when its text is unchanged or when the text was
    // accepted; false when it was refused (its message shown, the focus kept in the field), and the command
    // must not act. A field of another window is not the command's business.
    [[nodiscard]] static bool Finish_editing(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Input_field(QLineEdit& field, Reader reader, Entry_step entry, Refused_text refused);
    bool selects_on_entry() const;
    void enter();
    void leave(Qt::FocusReason reason);
    // Runs the reader on an edited text; true when accepted. A refused field stays green and edited (or as
    // its reader left it, for Refused_text::shows_kept).
    bool read();

    QLineEdit& field_;
    Reader reader_;
    Entry_step entry_;
    Refused_text refused_;
    bool edited_ = false;
    bool reading_ = false;
    bool selection_pending_ = false;  // the entry step selects the text once the focus has settled
};
