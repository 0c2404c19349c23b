// Build-time generator of the seventeen binary profile tables (hea.dat ... pfc.dat) from the CSV files in
// data/profiles: each record is K 4-byte little-endian singles, in the program's column order and stored units.
// Usage: make_profile_tables <csv folder> <output folder>. Any malformed or missing value fails the build.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Where a stored column comes from.
enum class Source {
    csv,              // a CSV cell, which must not be empty
    csv_or_zero,      // a CSV cell; an empty cell (J has no Wel,z / Wpl,z) is written as 0 into an unused column
    designation,      // the number after the blank in the designation ("HEA 200" -> 200)
    zero,             // a column the program does not use
    channel_ym,       // centroid-to-shear-centre distance ym in cm; computed when the CSV cell is empty
    web_back_to_shear_centre,  // ym - ys in mm: from the back of the web to the shear centre
};

// One stored column: value = CSV value x multiply / divide, formed in double and rounded once to single.
// Dividing (not multiplying by 0.01) keeps cm4 -> 10^6 mm4 correctly rounded.
struct Column {
    Source source;
    const char* csv_name;
    double multiply;
    double divide;
};

constexpr Column from(const char* name, double multiply = 1, double divide = 1)
{
    return {Source::csv, name, multiply, divide};
}

constexpr Column designation{Source::designation, "designation", 1, 1};
constexpr Column unused{Source::zero, "", 1, 1};

struct Family {
    const char* stem;
    int records;
    std::vector<Column> columns;
};

// Unit factors from the CSV units (cm2, cm4, cm6) to the stored units of the tables.
constexpr double cm2_to_mm2 = 100;
constexpr double cm4_per_1e6_mm4 = 100;   // 1 cm4 = 10^4 mm4 = 0.01 x 10^6 mm4
constexpr double mm4_1e3_per_cm4 = 10;    // 1 cm4 = 10 x 10^3 mm4
constexpr double cm6_per_1e9_mm6 = 1000;  // 1 cm6 = 10^6 mm6 = 0.001 x 10^9 mm6
constexpr double cm2_per_1e3_mm2 = 10;    // 1 cm2 = 100 mm2 = 0.1 x 10^3 mm2

std::vector<Column> european_h_columns()
{
    return {designation, from("h_mm"), from("b_mm"), from("tf_mm"), from("tw_mm"), from("r_mm"),
            from("A_cm2", cm2_to_mm2), from("Iy_cm4", 1, cm4_per_1e6_mm4), from("Iz_cm4", 1, cm4_per_1e6_mm4),
            from("It_cm4", 1, cm4_per_1e6_mm4), from("Iw_cm6", 1, cm6_per_1e9_mm6)};
}

// Columns 1 to 19 of the British tables (UB, UC, UBP, J, PFC).
std::vector<Column> british_columns(Column wel_z, Column wpl_z)
{
    return {from("serial_h"), from("serial_b"), from("nominal_mass"), from("mass_kg_m"), from("h_mm"),
            from("b_mm"), from("tw_mm"), from("tf_mm"), from("r_mm"), from("A_cm2"), from("surface_m2_m"),
            from("Iy_cm4"), from("Wel_y_cm3"), from("Wpl_y_cm3"), from("Iz_cm4"), wel_z, wpl_z, from("It_cm4"),
            from("Iw_cm6", 1, cm6_per_1e9_mm6)};
}

std::vector<Family> families()
{
    const Column wel_z = from("Wel_z_cm3");
    const Column wpl_z = from("Wpl_z_cm3");
    std::vector<Column> pfc = british_columns(wel_z, wpl_z);
    pfc.push_back(from("ys_cm"));
    pfc.push_back(from("ym_cm"));
    return {
        {"hea", 24, european_h_columns()},
        {"heb", 24, european_h_columns()},
        {"hem", 24, european_h_columns()},
        {"ipe", 18,
         {from("h_mm"), from("b_mm"), from("tf_mm"), from("tw_mm"), from("r_mm"), from("A_cm2", cm2_to_mm2),
          from("Iy_cm4", 1, cm4_per_1e6_mm4), from("Iz_cm4", 1, cm4_per_1e6_mm4), from("It_cm4", 1, cm4_per_1e6_mm4),
          from("Iw_cm6", 1, cm6_per_1e9_mm6)}},
        // UPE column 7 is the back of the web to the shear centre, ym - ys (see the channel columns below).
        {"upe", 14,
         {from("h_mm"), from("b_mm"), from("tw_mm"), from("tf_mm"), from("r_mm"), from("ys_mm"),
          {Source::web_back_to_shear_centre, "ym_mm", 1, 1}, from("A_cm2", cm2_to_mm2), from("Iy_cm4"), from("Iz_cm4"),
          from("Wpl_y_cm3"), unused, from("It_cm4", mm4_1e3_per_cm4), from("Iw_cm6", 1, cm6_per_1e9_mm6)}},
        {"shs", 101, {from("b_mm"), from("t_mm"), from("A_cm2"), from("I_cm4"), from("Wpl_cm3"), from("It_cm4")}},
        {"rhs", 158,
         {from("h_mm"), from("b_mm"), from("t_mm"), from("A_cm2"), from("Iy_cm4"), from("Iz_cm4"), from("Wpl_y_cm3"),
          from("Wpl_z_cm3"), from("It_cm4")}},
        {"cfshs", 99,
         {from("h_mm"), from("b_mm"), from("t_mm"), from("A_cm2"), from("I_cm4"), from("Wpl_cm3"), from("It_cm4")}},
        {"cfrhs", 116,
         {from("h_mm"), from("b_mm"), from("t_mm"), from("A_cm2"), from("Iy_cm4"), from("Iz_cm4"), from("Wpl_y_cm3"),
          from("Wpl_z_cm3"), from("It_cm4")}},
        {"inp", 21,
         {from("h_mm"), from("b_mm"), from("tf_mm"), from("tw_mm"), from("A_cm2", 1, cm2_per_1e3_mm2),
          from("Iy_cm4", 1, cm4_per_1e6_mm4), from("Wpl_y_cm3"), from("Iz_cm4", 1, cm4_per_1e6_mm4), unused,
          from("It_cm4", mm4_1e3_per_cm4), from("Iw_cm6", 1, cm6_per_1e9_mm6)}},
        {"unp", 16,
         {from("h_mm"), from("b_mm"), from("tw_mm"), from("tf_mm"), from("r1_mm"), from("r2_mm"), from("ys_mm"),
          from("ym_mm"), from("A_cm2", cm2_to_mm2), from("Iy_cm4"), from("Iz_cm4"), from("It_cm4", 1, cm4_per_1e6_mm4),
          from("Iw_cm6", 1, cm6_per_1e9_mm6), from("Wpl_y_cm3"), unused}},
        {"ub", 81, british_columns(wel_z, wpl_z)},
        {"ubp", 18, british_columns(wel_z, wpl_z)},
        {"uc", 31, british_columns(wel_z, wpl_z)},
        {"j", 13,
         british_columns({Source::csv_or_zero, "Wel_z_cm3", 1, 1}, {Source::csv_or_zero, "Wpl_z_cm3", 1, 1})},
        {"ch", 17,
         {from("serial_h"), from("serial_b"), from("nominal_mass"), from("mass_kg_m"), from("h_mm"), from("b_mm"),
          from("tw_mm"), from("tf_mm"), from("r1_mm"), from("r2_mm"), from("A_cm2"), from("surface_m2_m"),
          from("Iy_cm4"), from("Wel_y_cm3"), from("Wpl_y_cm3"), from("Iz_cm4"), wel_z, wpl_z, from("It_cm4"),
          from("Iw_cm6", 1, cm6_per_1e9_mm6), from("ys_cm"), {Source::channel_ym, "ym_cm", 1, 1}}},
        {"pfc", 16, pfc},
    };
}

struct Csv {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

std::vector<std::string> split(const std::string& line)
{
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, ','))
        cells.push_back(cell);
    if (!line.empty() && line.back() == ',')
        cells.emplace_back();
    return cells;
}

Csv read_csv(const std::filesystem::path& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot open " + path.string());
    Csv csv;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        auto cells = split(line);
        if (csv.header.empty()) {
            csv.header = std::move(cells);
            continue;
        }
        if (cells.size() != csv.header.size())
            throw std::runtime_error(path.string() + ": row " + std::to_string(csv.rows.size() + 1) + " has " +
                                     std::to_string(cells.size()) + " cells, the header " +
                                     std::to_string(csv.header.size()));
        csv.rows.push_back(std::move(cells));
    }
    return csv;
}

// A whole cell as a number; an empty cell gives nullopt, anything else that is not wholly a number throws.
std::optional<double> number(const std::string& cell, const std::string& where)
{
    if (cell.empty())
        return std::nullopt;
    size_t used = 0;
    double value = 0;
    try {
        value = std::stod(cell, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != cell.size() || !std::isfinite(value))
        throw std::runtime_error(where + ": \"" + cell + "\" is not a number");
    return value;
}

class Row {
public:
    Row(const Csv& csv, size_t index, const std::string& file) : csv_(csv), index_(index), file_(file) {}

    std::string where(const std::string& column) const
    {
        return file_ + " row " + std::to_string(index_ + 1) + " (" + csv_.rows[index_][0] + ") column " + column;
    }
    const std::string& cell(const std::string& column) const
    {
        for (size_t c = 0; c < csv_.header.size(); ++c)
            if (csv_.header[c] == column)
                return csv_.rows[index_][c];
        throw std::runtime_error(file_ + ": no column " + column);
    }
    std::optional<double> optional(const std::string& column) const { return number(cell(column), where(column)); }
    double required(const std::string& column) const
    {
        auto value = optional(column);
        if (!value)
            throw std::runtime_error(where(column) + " is empty");
        return *value;
    }

private:
    const Csv& csv_;
    size_t index_;
    std::string file_;
};

// Distance from the centroid to the shear centre of a channel, in cm, from ys (cm) and the thin-walled
// shear-centre distance from the web centreline e0 = 3 b'^2 tf / (6 b' tf + h' tw), b' = b - tw/2,
// h' = h - tf (mm); ym = ys + e0 - tw/2, since the shear centre lies behind the web.
double thin_walled_ym_cm(const Row& row)
{
    const double h = row.required("h_mm");
    const double b = row.required("b_mm");
    const double tw = row.required("tw_mm");
    const double tf = row.required("tf_mm");
    const double b_mid = b - tw / 2;
    const double h_mid = h - tf;
    const double e0 = 3 * b_mid * b_mid * tf / (6 * b_mid * tf + h_mid * tw);
    return row.required("ys_cm") + (e0 - tw / 2) / 10;
}

double value_of(const Column& column, const Row& row)
{
    switch (column.source) {
    case Source::csv:
        return row.required(column.csv_name) * column.multiply / column.divide;
    case Source::csv_or_zero:
        return row.optional(column.csv_name).value_or(0) * column.multiply / column.divide;
    case Source::designation: {
        const std::string& name = row.cell("designation");
        const auto blank = name.rfind(' ');
        if (blank == std::string::npos)
            throw std::runtime_error(row.where("designation") + ": no size after a blank");
        return *number(name.substr(blank + 1), row.where("designation"));
    }
    case Source::zero:
        return 0;
    case Source::channel_ym: {
        auto given = row.optional(column.csv_name);
        return given ? *given : thin_walled_ym_cm(row);
    }
    case Source::web_back_to_shear_centre:
        return row.required("ym_mm") - row.required("ys_mm");
    }
    throw std::logic_error("unknown column source");
}

void append_single_le(std::vector<uint8_t>& out, double value)
{
    const auto single = static_cast<float>(value);
    uint32_t bits = 0;
    std::memcpy(&bits, &single, sizeof bits);
    for (int byte = 0; byte < 4; ++byte)
        out.push_back(static_cast<uint8_t>(bits >> (8 * byte)));
}

void write_table(const Family& family, const std::filesystem::path& csv_folder,
                 const std::filesystem::path& out_folder)
{
    const std::string file = std::string(family.stem) + ".csv";
    const Csv csv = read_csv(csv_folder / file);
    if (csv.rows.size() != static_cast<size_t>(family.records))
        throw std::runtime_error(file + " holds " + std::to_string(csv.rows.size()) + " records, the table " +
                                 std::to_string(family.records));
    std::vector<uint8_t> bytes;
    for (size_t r = 0; r < csv.rows.size(); ++r) {
        const Row row(csv, r, file);
        for (const Column& column : family.columns)
            append_single_le(bytes, value_of(column, row));
    }
    const auto target = out_folder / (std::string(family.stem) + ".dat");
    const auto temporary = out_folder / (std::string(family.stem) + ".dat.part");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, target);
}

}

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <csv folder> <output folder>\n", argv[0]);
        return 2;
    }
    try {
        std::filesystem::create_directories(argv[2]);
        for (const Family& family : families())
            write_table(family, argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_profile_tables: %s\n", e.what());
        return 1;
    }
    return 0;
}
