// The message service: every message box of the program goes through it. The Qt implementation shows a
// modal QMessageBox; the recording one (tests, headless) keeps what was shown and answers as told.
#pragma once
#include <string>
#include <vector>

enum class Msg_icon { none, information, warning, critical, question };
enum class Msg_buttons { ok, ok_cancel, yes_no, yes_no_cancel };
enum class Msg_answer { ok, cancel, yes, no };

class Message_service {
public:
    virtual ~Message_service() = default;
    // An empty title means the program title.
    virtual Msg_answer show(const std::string& text, const std::string& title, Msg_icon icon,
                            Msg_buttons buttons) = 0;
};

class Recorded_messages : public Message_service {
public:
    struct Entry {
        std::string text;
        std::string title;
        Msg_icon icon;
        Msg_buttons buttons;
    };
    Msg_answer show(const std::string& text, const std::string& title, Msg_icon icon,
                    Msg_buttons buttons) override;

    std::vector<Entry> shown;
    Msg_answer next_answer = Msg_answer::ok;  // answer to every question until changed
};

Message_service& Messages();
// Installs the service the program uses (not owned); nullptr returns to the recording service.
void Set_message_service(Message_service* service);
// The recording service (what tests inspect).
Recorded_messages& Recorded_message_log();

// Shorthand for the common OK box.
void Show_message(const std::string& text, const std::string& title, Msg_icon icon = Msg_icon::none);
