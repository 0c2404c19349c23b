// Unknown names under the tests: both test programs install a reporter that fails the running test at every
// control or window name no table has. A test that names a bad control on purpose holds an
// Expected_unknown_names while it does, and checks the names it saw instead.
#pragma once
#include <iosfwd>
#include <vector>

#include "platform/unknown_names.h"

// Called once by each test program's main.
void Install_test_name_reporter();

// While one is alive, reported names are collected (each once, in the order first reported) instead of
// failing the test.
class Expected_unknown_names {
public:
    Expected_unknown_names();
    ~Expected_unknown_names();
    Expected_unknown_names(const Expected_unknown_names&) = delete;
    Expected_unknown_names& operator=(const Expected_unknown_names&) = delete;

    const std::vector<Unknown_name>& seen() const { return seen_; }

private:
    friend class Test_name_reporter;
    std::vector<Unknown_name> seen_;
    Expected_unknown_names* outer_;
};

void PrintTo(const Unknown_name& name, std::ostream* out);
