// The recording message service and the service in use.
#include "platform/messages.h"

namespace {
// Null until a service is installed; while null, Messages hands out the recording log.
Message_service* installed = nullptr;
}

Msg_answer Recorded_messages::show(const std::string& text, const std::string& title, Msg_icon icon,
                                   Msg_buttons buttons)
{
    shown.push_back({text, title, icon, buttons});
    // Every box is recorded first; an OK-only box answers ok whatever next_answer holds, so a
    // preset answer reaches only boxes that offer a choice.
    if (buttons == Msg_buttons::ok)
        return Msg_answer::ok;
    return next_answer;
}

Recorded_messages& Recorded_message_log()
{
    static Recorded_messages log;
    return log;
}

Message_service& Messages()
{
    return installed ? *installed : Recorded_message_log();
}

void Set_message_service(Message_service* service)
{
    installed = service;
}

void Show_message(const std::string& text, const std::string& title, Msg_icon icon)
{
    Messages().show(text, title, icon, Msg_buttons::ok);
}
