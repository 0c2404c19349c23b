// "Resultater" and "Geometri": layout, writers and readers. Grid fields hold spans 0..10 by points 0..211
// column by column, span index fastest: element (s, j) is the (11 j + s)-th single of the field. Index 0
// and spans 6..10 exist in the layout but are never filled.
#include "analysis/scratch_files.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "model/model.h"
#include "platform/random_access_file.h"
#include "platform/record_codec.h"
#include "platform/scratch_folder.h"

namespace {
constexpr int layout_spans = 11;   // spans 0..10
constexpr int layout_points = 212;  // points 0..211
constexpr size_t grid_bytes = 4 * layout_spans * layout_points;  // 9328

// The fields of the two records: one offset each, used by the writer and the reader alike.
namespace result_field {
constexpr size_t shear = 0;
constexpr size_t moment = shear + grid_bytes;            // 9328
constexpr size_t deflection = moment + grid_bytes;       // 18656
constexpr size_t support_force = deflection + grid_bytes;  // 27984, singles 0..6
constexpr size_t support_moment = support_force + 4 * 7;   // 28012, singles 0..6
static_assert(support_moment + 4 * 7 == result_record_length);
}

namespace geometry_field {
constexpr size_t span_count = 0;       // 16-bit
constexpr size_t combination_count = 2;  // 16-bit
constexpr size_t span_length = 4;      // singles 0..10
constexpr size_t point_count = span_length + 4 * layout_spans;  // 48, 16-bit 0..10
constexpr size_t point_x = point_count + 2 * layout_spans;      // 70, packed without a gap
static_assert(point_x + grid_bytes == geometry_record_length);
}

constexpr size_t grid_element(size_t field, int s, int j)
{
    return field + 4 * static_cast<size_t>(layout_spans * j + s);
}

constexpr const char* result_file_name = "Resultater";
constexpr const char* geometry_file_name = "Geometri";

// The loops run over the model's counts, which the tables bound: a count past a table (a damaged project)
// must not index beyond it.
int spans_in_tables(int spans)
{
    return spans < 0 ? 0 : (spans > max_spans ? max_spans : spans);
}

int points_in_tables(int points)
{
    return points < 0 ? 0 : (points > max_calc_points ? max_calc_points : points);
}

int supports_in_tables(int supports)
{
    return supports < 0 ? 0 : (supports > max_nodes ? max_nodes : supports);
}

// Every single of bytes [from, to) of a record is finite: the writer writes no other, so any other is damage.
bool singles_finite(const std::vector<uint8_t>& bytes, size_t from, size_t to)
{
    for (size_t at = from; at + 4 <= to && at + 4 <= bytes.size(); at += 4) {
        float v;
        std::memcpy(&v, bytes.data() + at, 4);
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

// A transfer that failed: the pass reports the folder and the system's reason once.
template <typename Result>
Result failed(Result result)
{
    Note_scratch_failure(errno);
    return result;
}

float single_at(Record_reader& reader, size_t offset)
{
    reader.seek(offset);
    return reader.single();
}

int16_t i16_at(Record_reader& reader, size_t offset)
{
    reader.seek(offset);
    return reader.i16();
}
}

bool Write_result_record(int16_t& k)
{
    Record_writer record(result_record_length);
    const int spans = spans_in_tables(span_count);
    for (int s = 1; s <= spans; ++s) {
        const int points = points_in_tables(n_calc_points[s]);
        for (int j = 1; j <= points; ++j) {
            // A value that overflowed in the analysis never reaches the file (a load of 3e37 kN/m once
            // gave NaN shears): the combination is refused and the pass shows its spans not verifiable.
            if (!std::isfinite(comb_shear[s][j]) || !std::isfinite(comb_moment[s][j]) ||
                !std::isfinite(comb_deflection[s][j]))
                return false;
            record.seek(grid_element(result_field::shear, s, j));
            record.put_single(comb_shear[s][j]);
            record.seek(grid_element(result_field::moment, s, j));
            record.put_single(comb_moment[s][j]);
            record.seek(grid_element(result_field::deflection, s, j));
            record.put_single(comb_deflection[s][j]);
        }
    }
    for (int n = 1; n <= supports_in_tables(n_supported_nodes); ++n) {
        if (!std::isfinite(comb_support_force[n]) || !std::isfinite(comb_support_moment[n]))
            return false;
        record.seek(result_field::support_force + 4 * static_cast<size_t>(n));
        record.put_single(comb_support_force[n]);
        record.seek(result_field::support_moment + 4 * static_cast<size_t>(n));
        record.put_single(comb_support_moment[n]);
    }
    const auto path = Scratch_file_path(result_file_name);
    if (!path)
        return false;
    return Write_record_at(*path, k, record.bytes()) || failed(false);
}

bool Read_result_record(int16_t& k, int16_t& mode)
{
    const auto path = Scratch_file_path(result_file_name);
    if (!path)
        return false;
    const auto bytes = Read_record_at(*path, k, result_record_length);
    if (!bytes)
        return failed(false);
    // The record is singles from end to end.
    if (!singles_finite(*bytes, 0, result_record_length)) {
        Note_scratch_failure(0);
        return false;
    }
    Record_reader record(*bytes, result_record_length);
    const bool shear = mode == 1 || mode == 4;
    const bool moment = mode == 2 || mode == 4;
    const bool deflection = mode == 3 || mode == 4;
    const int spans = spans_in_tables(span_count);
    for (int s = 1; s <= spans; ++s) {
        const int points = points_in_tables(n_calc_points[s]);
        for (int j = 1; j <= points; ++j) {
            if (shear)
                readback_shear[s][j] = single_at(record, grid_element(result_field::shear, s, j));
            if (moment)
                readback_moment[s][j] = single_at(record, grid_element(result_field::moment, s, j));
            if (deflection)
                readback_deflection[s][j] = single_at(record, grid_element(result_field::deflection, s, j));
        }
    }
    for (int n = 1; n <= supports_in_tables(n_supported_nodes); ++n) {
        readback_support_force[n] = single_at(record, result_field::support_force + 4 * static_cast<size_t>(n));
        readback_support_moment[n] = single_at(record, result_field::support_moment + 4 * static_cast<size_t>(n));
    }
    // A field past the record's end read as zero: no force of this record can be trusted.
    if (record.overrun()) {
        Note_scratch_failure(0);
        return false;
    }
    return true;
}

bool Write_geometry_record()
{
    const auto path = Scratch_file_path(geometry_file_name);
    if (!path)
        return false;
    // Start from what the file holds: a new or short file reads as zeros.
    Record_writer record(geometry_record_length);
    if (const auto old = Read_record_at(*path, 1, geometry_record_length))
        record.put_bytes(*old);
    record.seek(geometry_field::span_count);
    record.put_i16(span_count);
    record.seek(geometry_field::combination_count);
    record.put_i16(combination_count);
    const int spans = spans_in_tables(span_count);
    for (int s = 1; s <= spans; ++s) {
        if (!std::isfinite(span_length[s]))
            return false;
        record.seek(geometry_field::span_length + 4 * static_cast<size_t>(s));
        record.put_single(span_length[s]);
        record.seek(geometry_field::point_count + 2 * static_cast<size_t>(s));
        record.put_i16(n_calc_points[s]);
        const int points = points_in_tables(n_calc_points[s]);
        for (int j = 1; j <= points; ++j) {
            if (!std::isfinite(calc_point_x[s][j]))
                return false;
            record.seek(grid_element(geometry_field::point_x, s, j));
            record.put_single(calc_point_x[s][j]);
        }
    }
    return Write_record_at(*path, 1, record.bytes()) || failed(false);
}

bool Read_geometry_record()
{
    const auto path = Scratch_file_path(geometry_file_name);
    if (!path)
        return false;
    const auto bytes = Read_record_at(*path, 1, geometry_record_length);
    if (!bytes)
        return failed(false);
    if (!singles_finite(*bytes, geometry_field::span_length, geometry_field::point_count) ||
        !singles_finite(*bytes, geometry_field::point_x, geometry_record_length)) {
        Note_scratch_failure(0);
        return false;
    }
    Record_reader record(*bytes, geometry_record_length);
    // The loops follow the counts stored in the file; counts the tables cannot hold mean a damaged file.
    const int16_t spans = i16_at(record, geometry_field::span_count);
    if (spans < 0 || spans > max_spans) {
        Note_scratch_failure(0);
        return false;
    }
    int16_t points[max_spans + 1] = {};
    for (int s = 1; s <= spans; ++s) {
        points[s] = i16_at(record, geometry_field::point_count + 2 * static_cast<size_t>(s));
        if (points[s] < 0 || points[s] > max_calc_points) {
            Note_scratch_failure(0);
            return false;
        }
    }
    readback_span_count = spans;
    readback_combination_count = i16_at(record, geometry_field::combination_count);
    for (int s = 1; s <= spans; ++s) {
        readback_span_length[s] = single_at(record, geometry_field::span_length + 4 * static_cast<size_t>(s));
        readback_point_count[s] = points[s];
    }
    for (int s = 1; s <= spans; ++s)
        for (int j = 1; j <= points[s]; ++j)
            readback_point_x[s][j] = single_at(record, grid_element(geometry_field::point_x, s, j));
    if (record.overrun()) {
        Note_scratch_failure(0);
        return false;
    }
    return true;
}

Result_file_session::Result_file_session(bool writing)
{
    if (const auto path = Scratch_file_path(result_file_name))
        held_.emplace(*path, writing);
}
