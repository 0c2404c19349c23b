// The user's actions and the messages shown in each.
#include "platform/user_action.h"

#include <set>

namespace {
struct Action_state {
    int depth = 0;              // actions open, the outermost one counted
    std::set<int> shown;        // messages shown in the current outermost action
};

Action_state& state()
{
    static Action_state s;
    return s;
}
}

User_action::User_action(bool continues)
{
    Action_state& s = state();
    if (s.depth++ == 0 && !continues)
        s.shown.clear();
}

User_action::~User_action()
{
    --state().depth;
}

User_action_pause::User_action_pause() : depth_(state().depth)
{
    state().depth = 0;
}

User_action_pause::~User_action_pause()
{
    state().depth = depth_;
}

bool First_time_in_user_action(int number)
{
    Action_state& s = state();
    if (s.depth == 0)
        return true;
    return s.shown.insert(number).second;
}
