// One action of the user (a click, a key, a field left, a window shown by a command): the windows on screen
// open one around each handler they run, and the selections a handler makes from code (which run their own
// click handlers) belong to it. A message that reports a state rather than what the action did (the
// pending input error) is shown once per action, however many passes the action and its selections start.
#pragma once

class User_action {
public:
    // `continues`: the activation of a window that a command has just shown belongs to that command's
    // action (its load ran inside the command, its activation after it); every other outermost action is
    // a new one.
    explicit User_action(bool continues = false);
    ~User_action();
    User_action(const User_action&) = delete;
    User_action& operator=(const User_action&) = delete;
};

// A modal window's wait: what the user does in the window is an action of its own, not part of the
// command that showed the window.
class User_action_pause {
public:
    User_action_pause();
    ~User_action_pause();
    User_action_pause(const User_action_pause&) = delete;
    User_action_pause& operator=(const User_action_pause&) = delete;

private:
    int depth_;
};

// True unless message `number` has been shown in the current action already (then the caller leaves it
// out); outside any action, always true: headless code shows every message it is asked for.
[[nodiscard]] bool First_time_in_user_action(int number);
