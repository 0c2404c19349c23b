// The seventeen profile-table readers: one generic reader and the file name, K and record count of each;
// which table each section family is taken from.
#include "sections/profile_table_readers.h"

#include <cstddef>
#include <optional>

#include "model/profile_tables.h"
#include "model/program_state.h"
#include "model/section_input.h"
#include "model/section_types.h"
#include "platform/record_codec.h"

namespace {
// Fills columns 1 to k of the first `records` rows with consecutive single-precision values, row
// by row; column 0 and the rows past `records` are not written. True only when the file held every
// value and the reader did not run past its data.
template <size_t Rows, size_t Columns>
bool read_rows(const char* file, size_t k, size_t records, float (&table)[Rows][Columns])
{
    // Column 0 is never filled, so a table needs at least two columns.
    static_assert(Rows > 0 && Columns > 1);
    // Every caller's K and record count fit its table; checked here so a wrong pair cannot write past it.
    if (records > Rows || k >= Columns)
        return false;
    // Four bytes per value: hea's 11 values over 24 rows need 1056 bytes.
    const size_t length = k * records * 4;
    auto bytes = Read_file_bytes(program_folder + "/" + file);
    // A file that cannot be read returns before the loop and leaves the table as it was.
    if (!bytes)
        return false;
    // A shorter file does not stop the loop below; the result is false all the same.
    const bool complete = bytes->size() >= length;
    Record_reader reader(std::move(*bytes), length);
    for (size_t row = 0; row < records; ++row)
        for (size_t column = 1; column <= k; ++column)
            table[row][column] = reader.single();
    return complete && !reader.overrun();
}

template <size_t Rows, size_t Columns>
bool read_table(Profile_table_id id, const char* file, size_t k, float (&table)[Rows][Columns])
{
    // The flag is rewritten on every read, so a later complete read clears a table that was marked
    // short earlier.
    const bool complete = read_rows(file, k, static_cast<size_t>(Profile_table_records(id)), table);
    profile_table_short[static_cast<int>(id)] = !complete;
    return complete;
}
}

// Rows per table; read_rows rejects any count larger than the row dimension of the table it fills.
int Profile_table_records(Profile_table_id id)
{
    using T = Profile_table_id;
    switch (id) {
    case T::hea: return 24;
    case T::heb: return 24;
    case T::hem: return 24;
    case T::ipe: return 18;
    case T::upe: return 14;
    case T::shs: return 101;
    case T::rhs: return 158;
    case T::cfshs: return 99;
    case T::cfrhs: return 116;
    case T::inp: return 21;
    case T::unp: return 16;
    case T::ub: return 81;
    case T::ubp: return 18;
    case T::uc: return 31;
    case T::j: return 13;
    case T::ch: return 17;
    case T::pfc: return 16;
    }
    return 0;  // not reached: the switch names every table
}

std::optional<Profile_table_id> Profile_table_of(int16_t type, int16_t u_subtype, int16_t c_subtype)
{
    using T = Profile_table_id;
    // British U and C sections pick their table by subtype, and an unknown subtype gives no table.
    // Any type not named here, such as the welded families, also gives none, which
    // Profile_table_of_section_complete takes as nothing to check.
    switch (type) {
    case section_hea: return T::hea;
    case section_heb: return T::heb;
    case section_hem: return T::hem;
    case section_ipe: return T::ipe;
    case section_upe: return T::upe;
    case section_shs_hot: return T::shs;
    case section_rhs_hot: return T::rhs;
    case section_cfshs: return T::cfshs;
    case section_cfrhs: return T::cfrhs;
    case section_inp: return T::inp;
    case section_unp: return T::unp;
    case section_british_u:
        return u_subtype == british_ub ? std::optional(T::ub)
               : u_subtype == british_uc ? std::optional(T::uc)
               : u_subtype == british_ubp ? std::optional(T::ubp)
                                          : std::nullopt;
    case section_british_j: return T::j;
    case section_british_c:
        return c_subtype == british_pfc ? std::optional(T::pfc)
               : c_subtype == british_ch ? std::optional(T::ch)
                                         : std::nullopt;
    }
    return std::nullopt;
}

// Each reader passes its file, the K values per row and its table; ipe, for one, reads 10 values
// for each of its 18 rows.
bool Read_table_hea() { return read_table(Profile_table_id::hea, "hea.dat", 11, profile_table_hea); }
bool Read_table_heb() { return read_table(Profile_table_id::heb, "heb.dat", 11, profile_table_heb); }
bool Read_table_hem() { return read_table(Profile_table_id::hem, "hem.dat", 11, profile_table_hem); }
bool Read_table_ipe() { return read_table(Profile_table_id::ipe, "ipe.dat", 10, profile_table_ipe); }
bool Read_table_upe() { return read_table(Profile_table_id::upe, "upe.dat", 14, profile_table_upe); }
bool Read_table_shs() { return read_table(Profile_table_id::shs, "shs.dat", 6, profile_table_shs); }
bool Read_table_rhs() { return read_table(Profile_table_id::rhs, "rhs.dat", 9, profile_table_rhs); }
bool Read_table_cfshs() { return read_table(Profile_table_id::cfshs, "cfshs.dat", 7, profile_table_cfshs); }
bool Read_table_cfrhs() { return read_table(Profile_table_id::cfrhs, "cfrhs.dat", 9, profile_table_cfrhs); }
bool Read_table_inp() { return read_table(Profile_table_id::inp, "inp.dat", 11, profile_table_inp); }
bool Read_table_unp() { return read_table(Profile_table_id::unp, "unp.dat", 15, profile_table_unp); }
bool Read_table_ub() { return read_table(Profile_table_id::ub, "ub.dat", 19, profile_table_ub); }
bool Read_table_ubp() { return read_table(Profile_table_id::ubp, "ubp.dat", 19, profile_table_ubp); }
bool Read_table_uc() { return read_table(Profile_table_id::uc, "uc.dat", 19, profile_table_uc); }
bool Read_table_j() { return read_table(Profile_table_id::j, "j.dat", 19, profile_table_j); }
bool Read_table_ch() { return read_table(Profile_table_id::ch, "ch.dat", 22, profile_table_ch); }
bool Read_table_pfc() { return read_table(Profile_table_id::pfc, "pfc.dat", 21, profile_table_pfc); }

bool Profile_table_of_section_complete()
{
    const auto table = Profile_table_of(section_type, british_u_subtype, british_c_subtype);
    // A section without a table counts as complete; otherwise the flag its reader last set
    // decides.
    return !table || !profile_table_short[static_cast<int>(*table)];
}

std::vector<std::string> Read_profile_tables()
{
    struct Reader {
        const char* file;
        bool (*read)();
    };
    // These names serve only the report of failures; each Read_table_ function opens its own file.
    static constexpr Reader readers[] = {
        {"hea.dat", Read_table_hea},     {"heb.dat", Read_table_heb}, {"hem.dat", Read_table_hem},
        {"ipe.dat", Read_table_ipe},     {"upe.dat", Read_table_upe}, {"shs.dat", Read_table_shs},
        {"rhs.dat", Read_table_rhs},     {"cfshs.dat", Read_table_cfshs}, {"cfrhs.dat", Read_table_cfrhs},
        {"inp.dat", Read_table_inp},     {"unp.dat", Read_table_unp}, {"ub.dat", Read_table_ub},
        {"ubp.dat", Read_table_ubp},     {"uc.dat", Read_table_uc},   {"j.dat", Read_table_j},
        {"ch.dat", Read_table_ch},       {"pfc.dat", Read_table_pfc},
    };
    std::vector<std::string> incomplete;
    // Every reader runs whatever the earlier ones returned, so one missing file does not stop the
    // others.
    for (const auto& reader : readers)
        if (!reader.read())
            incomplete.emplace_back(reader.file);
    // Empty when all seventeen tables were read in full.
    return incomplete;
}
