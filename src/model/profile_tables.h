// The seventeen rolled-profile tables, read once at start-up from the program's data folder (single
// precision, in the stored units of each table). Indexed [row][column]: rows from 0 in list order, columns
// from 1 (column 0 is not used); rows past the records of a file stay 0.
#pragma once

// The tables in the order the program reads them; the index of profile_table_short.
enum class Profile_table_id { hea, heb, hem, ipe, upe, shs, rhs, cfshs, cfrhs, inp, unp, ub, ubp, uc, j, ch, pfc };
constexpr int profile_table_count = 17;

struct Profile_table_state {
    float profile_table_hea[29][12] = {};
    float profile_table_heb[29][12] = {};
    float profile_table_hem[29][12] = {};
    float profile_table_ipe[20][12] = {};
    float profile_table_upe[16][15] = {};
    float profile_table_shs[116][7] = {};
    float profile_table_rhs[166][10] = {};
    float profile_table_cfshs[116][8] = {};
    float profile_table_cfrhs[146][10] = {};
    float profile_table_inp[23][13] = {};
    float profile_table_unp[23][16] = {};
    float profile_table_ub[86][20] = {};
    float profile_table_ubp[18][20] = {};
    float profile_table_uc[31][20] = {};
    float profile_table_j[21][20] = {};
    float profile_table_ch[18][23] = {};
    float profile_table_pfc[18][22] = {};
    // Per table: its file was missing or short when last read. No section is taken from it, whatever its
    // row: the rows that were read may belong to a damaged or another table.
    bool profile_table_short[profile_table_count] = {};
};
extern Profile_table_state profile_table_state;

inline auto& profile_table_hea = profile_table_state.profile_table_hea;
inline auto& profile_table_heb = profile_table_state.profile_table_heb;
inline auto& profile_table_hem = profile_table_state.profile_table_hem;
inline auto& profile_table_ipe = profile_table_state.profile_table_ipe;
inline auto& profile_table_upe = profile_table_state.profile_table_upe;
inline auto& profile_table_shs = profile_table_state.profile_table_shs;
inline auto& profile_table_rhs = profile_table_state.profile_table_rhs;
inline auto& profile_table_cfshs = profile_table_state.profile_table_cfshs;
inline auto& profile_table_cfrhs = profile_table_state.profile_table_cfrhs;
inline auto& profile_table_inp = profile_table_state.profile_table_inp;
inline auto& profile_table_unp = profile_table_state.profile_table_unp;
inline auto& profile_table_ub = profile_table_state.profile_table_ub;
inline auto& profile_table_ubp = profile_table_state.profile_table_ubp;
inline auto& profile_table_uc = profile_table_state.profile_table_uc;
inline auto& profile_table_j = profile_table_state.profile_table_j;
inline auto& profile_table_ch = profile_table_state.profile_table_ch;
inline auto& profile_table_pfc = profile_table_state.profile_table_pfc;
inline auto& profile_table_short = profile_table_state.profile_table_short;
