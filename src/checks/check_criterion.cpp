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
        // The text keeps its width, so that what follows it keeps its place: the ">=" takes a blank of the
        // pair after the "<", or else of the pair after the limit.
        const size_t limit_end = less + 5;  // past "< 1.0"
        if (criterion.compare(less, 3, "<  ") == 0)
            criterion.replace(less, 2, ">=");
        else if (criterion.compare(limit_end, 2, "  ") == 0)
            criterion.replace(limit_end, 1, "").replace(less, 1, ">=");
        else
            criterion.replace(less, 1, ">=");
    }
    return With_limit_decimal_mark(criterion);
}
