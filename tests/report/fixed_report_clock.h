// The report's clock fixed for one test, and the system's clock back afterwards.
#pragma once
#include "report/report_clock.h"

class Fixed_report_clock {
public:
    explicit Fixed_report_clock(Clock_reading reading)
    {
        Set_report_clock([reading] { return reading; });
    }
    ~Fixed_report_clock()
    {
        Set_report_clock(nullptr);
    }
    Fixed_report_clock(const Fixed_report_clock&) = delete;
    Fixed_report_clock& operator=(const Fixed_report_clock&) = delete;
};
