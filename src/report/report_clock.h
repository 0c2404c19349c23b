// The date and time printed in the report's title block: one reading of the clock gives both, so they
// belong together. The clock is the system's local time unless a test fixes it; the date takes the
// system's short form once the windows have installed it (the core alone writes "yyyy-mm-dd").
#pragma once
#include <functional>
#include <string>

struct Clock_reading {
    int year = 2000, month = 1, day = 1;  // month and day from 1
    int hour = 0, minute = 0, second = 0;
};

using Report_clock = std::function<Clock_reading()>;
// Installs the clock the report reads; an empty one returns to the system's local time.
void Set_report_clock(Report_clock clock);
Clock_reading Report_clock_now();

using Short_date_form = std::function<std::string(int year, int month, int day)>;
// Installs the system's short date form; an empty one returns to "yyyy-mm-dd".
void Set_short_date_form(Short_date_form form);

std::string Printed_date(const Clock_reading& reading);
// "hh:mm:ss", 24 hours.
std::string Printed_time(const Clock_reading& reading);
