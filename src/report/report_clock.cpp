// The report's clock and date form.
#include "report/report_clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {
Report_clock& installed_clock()
{
    // Function-local statics are built on first use, so the clock and the date form exist before
    // any caller reads them; they stay empty until something is installed.
    static Report_clock clock;
    return clock;
}

Short_date_form& installed_date_form()
{
    static Short_date_form form;
    return form;
}

Clock_reading system_local_time()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    // The program runs one thread: the shared result of localtime is read at once.
    const std::tm* local = std::localtime(&now);
    // When localtime fails, the defaults of Clock_reading are returned.
    if (!local)
        return {};
    // tm_year counts from 1900 and tm_mon from 0, so both are shifted to the reading's form.
    return {local->tm_year + 1900, local->tm_mon + 1, local->tm_mday, local->tm_hour, local->tm_min, local->tm_sec};
}

std::string two_digits(int value)
{
    char text[16];
    // Pads to at least two digits, so 7 gives "07"; larger values print in full.
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}
}

void Set_report_clock(Report_clock clock)
{
    installed_clock() = std::move(clock);
}

Clock_reading Report_clock_now()
{
    // An empty std::function tests false, so the system clock is read until one is installed.
    return installed_clock() ? installed_clock()() : system_local_time();
}

void Set_short_date_form(Short_date_form form)
{
    installed_date_form() = std::move(form);
}

std::string Printed_date(const Clock_reading& reading)
{
    if (installed_date_form())
        return installed_date_form()(reading.year, reading.month, reading.day);
    // Month 3 and day 5 give "-03-05" after the year.
    return std::to_string(reading.year) + "-" + two_digits(reading.month) + "-" + two_digits(reading.day);
}

std::string Printed_time(const Clock_reading& reading)
{
    return two_digits(reading.hour) + ":" + two_digits(reading.minute) + ":" + two_digits(reading.second);
}
