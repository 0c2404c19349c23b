// An environment variable set for one test and put back as it was (set or unset) afterwards.
#pragma once
#include <cstdlib>
#include <string>

class Environment_variable_for_test {
public:
    Environment_variable_for_test(const char* name, const std::string& value) : name_(name)
    {
        if (const char* old = std::getenv(name)) {
            had_old_ = true;
            old_ = old;
        }
        setenv(name, value.c_str(), 1);
    }
    ~Environment_variable_for_test()
    {
        if (had_old_)
            setenv(name_.c_str(), old_.c_str(), 1);
        else
            unsetenv(name_.c_str());
    }
    Environment_variable_for_test(const Environment_variable_for_test&) = delete;
    Environment_variable_for_test& operator=(const Environment_variable_for_test&) = delete;

private:
    std::string name_;
    std::string old_;
    bool had_old_ = false;
};
