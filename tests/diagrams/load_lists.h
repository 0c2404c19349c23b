// Test helpers: a load appended to a case's lists, as the readers leave them (rows from 1, loads positive
// downward, moments positive clockwise, positions in m from the left end of the span).
#pragma once
#include <cstdint>

#include "model/loads.h"

inline void Add_uniform(Case_load_lists& lists, int span, float q)
{
    auto& u = lists.uniform;
    ++u.count;
    u.span[u.count] = static_cast<int16_t>(span);
    u.q[u.count] = q;
}

inline void Add_trapezoid(Case_load_lists& lists, int span, float q1, float q2, float x1, float x2)
{
    auto& t = lists.trapezoid;
    ++t.count;
    t.span[t.count] = static_cast<int16_t>(span);
    t.q1[t.count] = q1;
    t.q2[t.count] = q2;
    t.x1[t.count] = x1;
    t.x2[t.count] = x2;
}

inline void Add_point(Case_load_lists& lists, int span, float p, float x)
{
    auto& l = lists.point;
    ++l.count;
    l.span[l.count] = static_cast<int16_t>(span);
    l.p[l.count] = p;
    l.x[l.count] = x;
}

inline void Add_moment(Case_load_lists& lists, int span, float m, float x)
{
    auto& l = lists.moment;
    ++l.count;
    l.span[l.count] = static_cast<int16_t>(span);
    l.m[l.count] = m;
    l.x[l.count] = x;
}
