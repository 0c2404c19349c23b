// Message boxes on screen: the message service as modal QMessageBoxes.
#pragma once
#include "platform/messages.h"

class Qt_messages : public Message_service {
public:
    Msg_answer show(const std::string& text, const std::string& title, Msg_icon icon,
                    Msg_buttons buttons) override;
};

// How many message boxes the program has shown so far (a window activated again after one of them closed
// was not brought to the front by the user).
int Message_boxes_shown();
