// The program's number system switched for one test: Qt's default locale (which the program's appearance
// takes the decimal mark from) and, on a comma system, the C library's locale on a comma as well. Made
// before the fixture sets up the main window, and ended after it is gone.
#pragma once
#include <gtest/gtest.h>

#include <QLocale>
#include <optional>

#include "platform/number_input.h"
#include "support/comma_locale.h"

class Number_system_for_test {
public:
    Number_system_for_test(QLocale::Language language, QLocale::Territory territory)
    {
        const QLocale locale(language, territory);
        if (locale.decimalPoint() != ".")
            c_locale_.emplace(norwegian_locale);
        QLocale::setDefault(locale);
    }
    ~Number_system_for_test()
    {
        QLocale::setDefault(QLocale::c());
        Set_system_decimal_mark('.');
    }
    Number_system_for_test(const Number_system_for_test&) = delete;
    Number_system_for_test& operator=(const Number_system_for_test&) = delete;

    // False when the comma locale of the C library could not be had (the test then fails: run ./setup.sh).
    bool active() const { return !c_locale_ || c_locale_->active(); }

private:
    std::optional<Locale_for_test> c_locale_;
};

// A window fixture on a system that writes numbers with a comma, with the C library's locale on a comma as
// well: the system is switched before the fixture sets up its windows and back after they are gone.
template <class Fixture>
class On_comma_system : public Fixture {
protected:
    void SetUp() override
    {
        number_system.emplace(QLocale::NorwegianBokmal, QLocale::Norway);
        ASSERT_TRUE(number_system->active());
        Fixture::SetUp();
    }
    void TearDown() override
    {
        Fixture::TearDown();
        number_system.reset();
    }

    std::optional<Number_system_for_test> number_system;
};
