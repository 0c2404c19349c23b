// The seventeen profile-table readers: one generic reader and the file name, K and record count of each.
#include "sections/profile_table_readers.h"

#include <cstddef>

#include "model/profile_tables.h"
#include "model/program_state.h"
#include "platform/record_codec.h"

namespace {
template <size_t Rows, size_t Columns>
bool read_table(const char* file, size_t k, size_t records, float (&table)[Rows][Columns])
{
    static_assert(Rows > 0 && Columns > 1);
    // Every caller's K and record count fit its table; checked here so a wrong pair cannot write past it.
    if (records > Rows || k >= Columns)
        return false;
    const size_t length = k * records * 4;
    auto bytes = Read_file_bytes(program_folder + "/" + file);
    if (!bytes)
        return false;
    const bool complete = bytes->size() >= length;
    Record_reader reader(std::move(*bytes), length);
    for (size_t row = 0; row < records; ++row)
        for (size_t column = 1; column <= k; ++column)
            table[row][column] = reader.single();
    return complete && !reader.overrun();
}
}

bool Read_table_hea() { return read_table("hea.dat", 11, 24, profile_table_hea); }
bool Read_table_heb() { return read_table("heb.dat", 11, 24, profile_table_heb); }
bool Read_table_hem() { return read_table("hem.dat", 11, 24, profile_table_hem); }
bool Read_table_ipe() { return read_table("ipe.dat", 10, 18, profile_table_ipe); }
bool Read_table_upe() { return read_table("upe.dat", 14, 14, profile_table_upe); }
bool Read_table_shs() { return read_table("shs.dat", 6, 101, profile_table_shs); }
bool Read_table_rhs() { return read_table("rhs.dat", 9, 158, profile_table_rhs); }
bool Read_table_cfshs() { return read_table("cfshs.dat", 7, 99, profile_table_cfshs); }
bool Read_table_cfrhs() { return read_table("cfrhs.dat", 9, 116, profile_table_cfrhs); }
bool Read_table_inp() { return read_table("inp.dat", 11, 21, profile_table_inp); }
bool Read_table_unp() { return read_table("unp.dat", 15, 16, profile_table_unp); }
bool Read_table_ub() { return read_table("ub.dat", 19, 81, profile_table_ub); }
bool Read_table_ubp() { return read_table("ubp.dat", 19, 18, profile_table_ubp); }
bool Read_table_uc() { return read_table("uc.dat", 19, 31, profile_table_uc); }
bool Read_table_j() { return read_table("j.dat", 19, 13, profile_table_j); }
bool Read_table_ch() { return read_table("ch.dat", 22, 17, profile_table_ch); }
bool Read_table_pfc() { return read_table("pfc.dat", 21, 16, profile_table_pfc); }

std::vector<std::string> Read_profile_tables()
{
    struct Reader {
        const char* file;
        bool (*read)();
    };
    static constexpr Reader readers[] = {
        {"hea.dat", Read_table_hea},     {"heb.dat", Read_table_heb}, {"hem.dat", Read_table_hem},
        {"ipe.dat", Read_table_ipe},     {"upe.dat", Read_table_upe}, {"shs.dat", Read_table_shs},
        {"rhs.dat", Read_table_rhs},     {"cfshs.dat", Read_table_cfshs}, {"cfrhs.dat", Read_table_cfrhs},
        {"inp.dat", Read_table_inp},     {"unp.dat", Read_table_unp}, {"ub.dat", Read_table_ub},
        {"ubp.dat", Read_table_ubp},     {"uc.dat", Read_table_uc},   {"j.dat", Read_table_j},
        {"ch.dat", Read_table_ch},       {"pfc.dat", Read_table_pfc},
    };
    std::vector<std::string> incomplete;
    for (const auto& reader : readers)
        if (!reader.read())
            incomplete.emplace_back(reader.file);
    return incomplete;
}
