// The criterion of a check line, passing or failing.
#include "checks/check_criterion.h"

#include "platform/number_format.h"

bool Check_fails(float uf)
{
    return uf >= failing_utilisation;
}

std::string Criterion_text(const char* passing, float uf)
{
    std::string criterion = passing;
    const size_t less = criterion.find('<');
    if (Check_fails(uf) && less != std::string::npos) {
        if (criterion.compare(less, 3, "<  ") == 0)
            criterion.replace(less, 2, ">=");
        else
            criterion.replace(less, 1, ">=");
    }
    return With_limit_decimal_mark(criterion);
}
