// Message boxes on screen: the message service as modal QMessageBoxes.
#pragma once
#include "platform/messages.h"

class Qt_messages : public Message_service {
public:
    Msg_answer show(const std::string& text, const std::string& title, Msg_icon icon,
                    Msg_buttons buttons) override;
};
