// The main window's control table: the menu tree, then every control with its container, design caption
// and design place. Places the start-up layout sets are 0 here; sizes in the table are the design sizes
// the layout keeps.
#include "app/main_window_controls.h"

#include <string>

#include "model/program_state.h"
#include "platform/form.h"

namespace {
using K = Control_kind;
// The length program state gives project texts, as an int so it can go into the control rows of
// txtprosjekt and txtid. Both boxes then follow that one constant rather than a number of their
// own.
constexpr int project_text_box_length = static_cast<int>(project_text_length);

// The menus with their design captions ("&" marks the access key, one of its own within each menu). The
// recent-file items stay hidden until the recent-files list fills them; the separators of the Profile and
// Help menus are named here only so that every row has a name.
void menus(Control_table& c)
{
    // Rows go in tree order: each menu comes before the items that name it as their container, and
    // the submenu mnup100 comes inside mnustiff before its own three items. A row with an empty
    // container, such as mnudefault or mnuutskrift, stands directly on the menu bar. A caption of
    // "-" marks a separator. Every menu row has place and size 0.
    c.insert(c.end(), {
        {"mnufile", K::menu, "", "&File", 0, 0, 0, 0},
        {"mnufileitem_1", K::menu_item, "mnufile", "&Open", 0, 0, 0, 0},
        {"mnufileitem_2", K::menu_item, "mnufile", "&Save", 0, 0, 0, 0},
        {"mnufileitem_3", K::menu_item, "mnufile", "Save &As", 0, 0, 0, 0},
        {"mnurecentfile_0", K::menu_item, "mnufile", "-", 0, 0, 0, 0},
        {"mnurecentfile_1", K::menu_item, "mnufile", "&oldfile1", 0, 0, 0, 0, hidden},
        {"mnurecentfile_2", K::menu_item, "mnufile", "&oldfile2", 0, 0, 0, 0, hidden},
        {"mnurecentfile_3", K::menu_item, "mnufile", "&oldfile3", 0, 0, 0, 0, hidden},
        {"mnurecentfile_4", K::menu_item, "mnufile", "-", 0, 0, 0, 0},
        {"mnuexit", K::menu_item, "mnufile", "E&xit", 0, 0, 0, 0},
        {"mnudefault", K::menu_item, "", "&Setup", 0, 0, 0, 0},
        {"mnustiff", K::menu, "", "&Profile", 0, 0, 0, 0},
        {"mnup01", K::menu_item, "mnustiff", "&HEA", 0, 0, 0, 0},
        {"mnup02", K::menu_item, "mnustiff", "H&EB", 0, 0, 0, 0},
        {"mnup03", K::menu_item, "mnustiff", "HE&M", 0, 0, 0, 0},
        {"mnup04", K::menu_item, "mnustiff", "&IPE", 0, 0, 0, 0},
        {"mnup015", K::menu_item, "mnustiff", "I&NP", 0, 0, 0, 0},
        {"mnup05", K::menu_item, "mnustiff", "&UPE", 0, 0, 0, 0},
        {"mnup16", K::menu_item, "mnustiff", "UN&P", 0, 0, 0, 0},
        {"mnup06", K::menu_item, "mnustiff", "&RHS - Square (Hotformed)", 0, 0, 0, 0},
        {"mnup07", K::menu_item, "mnustiff", "RHS - Re&ct (Hotformed)", 0, 0, 0, 0},
        {"mnup08", K::menu_item, "mnustiff", "CFRHS - S&quare (Coldformed)", 0, 0, 0, 0},
        {"mnup09", K::menu_item, "mnustiff", "C&FRHS - Rect (Coldformed)", 0, 0, 0, 0},
        {"mnustiff_separator_1", K::menu_item, "mnustiff", "-", 0, 0, 0, 0},
        {"mnup21", K::menu_item, "mnustiff", "I - &double symmetric", 0, 0, 0, 0},
        {"mnup22", K::menu_item, "mnustiff", "I - &single symmetric", 0, 0, 0, 0},
        {"mnup23", K::menu_item, "mnustiff", "B&ox", 0, 0, 0, 0},
        {"mnup27", K::menu_item, "mnustiff", "Bo&x - Non symmetric flanges", 0, 0, 0, 0},
        {"mnup24", K::menu_item, "mnustiff", "HSQ - s&ymmetric flange", 0, 0, 0, 0},
        {"mnup25", K::menu_item, "mnustiff", "HSQ - Non symmetric fl&ange ", 0, 0, 0, 0},
        {"mnustiff_separator_2", K::menu_item, "mnustiff", "-", 0, 0, 0, 0},
        {"mnup31", K::menu_item, "mnustiff", "&Tube", 0, 0, 0, 0},
        {"mnup41", K::menu_item, "mnustiff", "&General", 0, 0, 0, 0},
        {"mnustiff_separator_3", K::menu_item, "mnustiff", "-", 0, 0, 0, 0},
        // A submenu, as its caption promises, holding the three British families.
        {"mnup100", K::menu, "mnustiff", "&British profiles", 0, 0, 0, 0},
        {"mnuu", K::menu_item, "mnup100", "&U", 0, 0, 0, 0},
        {"mnuj", K::menu_item, "mnup100", "&J", 0, 0, 0, 0},
        {"mnuc", K::menu_item, "mnup100", "&C", 0, 0, 0, 0},
        {"mnuutskrift", K::menu_item, "", "P&rint", 0, 0, 0, 0},
        {"mnuHjelp", K::menu, "", "&Help", 0, 0, 0, 0},
        {"mnuhelpcontents", K::menu_item, "mnuHjelp", "&Contents", 0, 0, 0, 0},
        {"mnuHjelp_separator", K::menu_item, "mnuHjelp", "-", 0, 0, 0, 0},
        {"mnuabout", K::menu_item, "mnuHjelp", "&About Zolm EC3", 0, 0, 0, 0},
    });
}

// Adds the beam input frame, the geometry and result frames and their contents. The three
// top-level frames (frabjelk, frageolast, Fraresult) have an empty container and carry blue and
// large captions. The design captions here are overwritten by the caption sets when a language is
// chosen. Only the hidden rows carry a place of their own.
void beam_part(Control_table& c)
{
    // Fields in order: name, kind, container, caption, left, top, width, height, then flags. The
    // two project boxes pass two further values after an empty {}. The two support lists sit in
    // different containers, lst_opplegg_end in frabjelk and lst_opplegg_start on the window
    // itself. Both start hidden.
    c.insert(c.end(), {
        {"frabjelk", K::frame, "", "Bjelke input", 0, 0, 6900, 10300, blue_caption | large_caption},
        {"lbl_prosjekt", K::label, "frabjelk", "Project name", 0, 0, 615, 225},
        // The project file keeps the project name and identification in 60 characters each.
        {"txtprosjekt", K::text, "frabjelk", "txtprosjekt", 0, 0, 6700, 285, no_flags, {}, -1, project_text_box_length},
        {"lblid", K::label, "frabjelk", "Identification", 0, 0, 1635, 195},
        {"txtid", K::text, "frabjelk", "txtid", 0, 0, 6700, 285, no_flags, {}, -1, project_text_box_length},
        {"fraantfelt", K::frame, "frabjelk", "Number of spans", 0, 0, 3450, 675},
        {"Picantfelt", K::picture, "fraantfelt", "", 0, 0, 3300, 400},
        {"Frafelt", K::frame, "frabjelk", "Lenght of spans (m)", 0, 0, 6700, 1550},
        {"Picfelt", K::picture, "Frafelt", "", 0, 0, 6500, 1240, drawing},
        {"Fra_language", K::frame, "frabjelk", "", 0, 0, 1380, 675},
        {"Cmd_eng", K::graphic_button, "Fra_language", "", 0, 0, 495, 375},
        {"Cmd_nor", K::graphic_button, "Fra_language", "", 0, 0, 495, 375},
        {"Fra_loadcomb_a_b", K::frame, "frabjelk", "Design values of action", 0, 0, 1555, 1137},
        {"Opt_610a", K::option, "Fra_loadcomb_a_b", "Eq. 6.10a", 0, 0, 933, 195},
        {"Opt_610b", K::option, "Fra_loadcomb_a_b", "EQ. 6.10b ", 0, 0, 933, 195},
        {"Cmd_610a_b", K::graphic_button, "Fra_loadcomb_a_b", "", 0, 0, 555, 315, bold},
        {"Fra_psi0", K::frame, "frabjelk", "", 0, 0, 1728, 1137},
        {"Lbl_psi0_1_1", K::label, "Fra_psi0", "Hoved last :", 0, 0, 1210, 375},
        {"Lbl_psi0_1_2", K::label, "Fra_psi0", "", 0, 0, 259, 255},
        {"Lbl_psi0_2_1", K::label, "Fra_psi0", "Sekundær last :", 0, 0, 1210, 375},
        {"Lbl_psi0_2_2", K::label, "Fra_psi0", "", 0, 0, 259, 255},
        {"Fra_sik_class", K::frame, "frabjelk", "Safety class", 0, 0, 1452, 1137},
        {"Lbl_safe_fac_sdf", K::label, "Fra_sik_class", "", 0, 0, 855, 255},
        {"Lbl_kfi_sfd_1", K::label, "Fra_sik_class", "Kfi=", 0, 0, 495, 255},
        {"Lbl_kfi_sfd_2", K::label, "Fra_sik_class", "Kfi", 0, 0, 855, 255},
        {"Fra_class_nor", K::frame, "frabjelk", "Safety class", 0, 0, 1452, 1137},
        {"Lbl_safe_fac", K::label, "Fra_class_nor", "", 0, 0, 855, 255},
        {"Lbl_kfi_1", K::label, "Fra_class_nor", "Kfi=", 0, 0, 495, 255},
        {"Lbl_kfi_2", K::label, "Fra_class_nor", "Kfi", 0, 0, 855, 255},
        {"fralast", K::frame, "frabjelk", "Laster", 0, 0, 2010, 1240},
        {"Pic_loadings", K::picture, "fralast", "", 0, 0, 1910, 930},
        {"Cmdegenlast", K::button, "Pic_loadings", "G", 0, 0, 495, 455},
        {"Cmdnyttelast", K::button, "Pic_loadings", " Q1", 0, 0, 495, 455},
        {"Cmdnyttelast_2", K::button, "Pic_loadings", " Q2", 0, 0, 495, 455},
        {"Check_profilvekt", K::check, "Pic_loadings", "Include selfweight", 0, 0, 1095, 435},
        {"fraloadcomb", K::frame, "frabjelk", "Type of loadcombinations", 0, 0, 2765, 1240},
        {"Opt_loadcomb1", K::option, "fraloadcomb", "Permanent- + total variable load", 0, 0, 1990, 372},
        {"Opt_loadcomb2", K::option, "fraloadcomb", "Permanent- + different variable loads ", 0, 0, 1990, 372},
        {"Cmd_loadcomb2", K::graphic_button, "fraloadcomb", "", 0, 0, 555, 315, bold},
        // Never visible: the frame stands beyond the right edge of its container, and its button opens a
        // window with nothing to show. Hidden, so that no key reaches what no eye can see.
        {"Fra_dom_last", K::frame, "frabjelk", "Dominerende last", 9000, 4800, 1455, 1455, hidden},
        {"cmd_dom_last", K::graphic_button, "Fra_dom_last", "", 720, 480, 555, 315, bold | hidden},
        {"Opt_dom_V1", K::option, "Fra_dom_last", "V1", 120, 240, 615, 255, hidden},
        {"Opt_dom_V2", K::option, "Fra_dom_last", "V2", 120, 720, 615, 255, hidden},
        {"lst_opplegg_end", K::list, "frabjelk", "", 0, 0, 850, 800, hidden},
        {"frageolast", K::frame, "", "Geometry and loadings", 0, 0, 7987, 5336, blue_caption | large_caption},
        {"Picegenlast", K::picture, "frageolast", "", 0, 0, 7747, 1761, drawing},
        {"Picnyttelast", K::picture, "frageolast", "", 0, 0, 7747, 1601, drawing},
        {"Picnyttelast_2", K::picture, "frageolast", "", 0, 0, 7747, 1601, drawing},
        {"Fraresult", K::frame, "", "Results", 0, 0, 7987, 5003, blue_caption | large_caption},
        {"Picresult", K::picture, "Fraresult", "", 0, 0, 7747, 1851, drawing},
        {"Picdisp", K::picture, "Fraresult", "", 0, 0, 7747, 750, drawing},
        {"lst_opplegg_start", K::list, "", "", 0, 0, 850, 800, hidden},
        {"test", K::label, "", "Label1", 14000, 10600, 615, 255, bordered | hidden},
    });
    // The five span-count options are numbered 0 to 4 in their names but captioned 1 to 5. Their
    // lefts and widths come from the two arrays by index. For example, i = 2 gives the name
    // Control_name("Optfelt", 2), caption "3", left 1560 and width 375, all 135 high in
    // Picantfelt.
    for (int i = 0; i <= 4; ++i) {
        // Static, so the arrays are set up once rather than on each pass of the loop. The layout
        // keeps these lefts, which unlike most places in the table are not 0.
        static const double lefts[] = {240, 840, 1560, 2160, 2760};
        static const double widths[] = {375, 500, 375, 500, 500};
        c.push_back({Control_name("Optfelt", i), K::option, "Picantfelt", std::to_string(i + 1), lefts[i], 0,
                     widths[i], 135});
    }
    // One length box per possible span, 0 to 4, all 700 by 285 inside Picfelt. Only the first
    // carries the caption "txtfelt"; the other four start empty.
    for (int i = 0; i <= 4; ++i)
        c.push_back({Control_name("Txtfelt", i), K::text, "Picfelt", i == 0 ? "txtfelt" : "", 0, 0, 700, 285});
    // The two support buttons are added after the length boxes and share their container Picfelt.
    c.push_back({"Cmd_start", K::button, "Picfelt", "Opplager", 0, 0, 750, 285});
    c.push_back({"Cmd_end", K::button, "Picfelt", "Opplager", 0, 0, 750, 285});
}

// Adds the steel part. Its outer frame Frastål names frabjelk as container, so it nests inside the
// beam input frame that beam_part has already added. Two rows, Fra_elastic and cmd_lat_buck, carry
// an extra text after no_flags. The two buckling checks carry a left of their own (120 and 135).
void steel_part(Control_table& c)
{
    c.insert(c.end(), {
        {"Frastål", K::frame, "frabjelk", "Steel data", 0, 0, 6700, 4390, blue_caption | large_caption},
        {"Fra_material", K::frame, "Frastål", "Material (MPa)", 0, 0, 2680, 965},
        {"Picmaterial", K::picture, "Fra_material", "", 0, 0, 2600, 627},
        {"cbofyk", K::combo, "Picmaterial", "", 0, 0, 1500, 315},
        {"Lbl_fyk", K::label, "Picmaterial", "fyk =", 0, 0, 375, 375},
        {"ifyk", K::text, "Picmaterial", " ", 0, 0, 500, 285},
        {"Fra_gamma", K::frame, "Frastål", "Partial faktorer", 0, 0, 1675, 965},
        {"Lbl_gammam0_1", K::label, "Fra_gamma", "gamma0=", 0, 0, 855, 285},
        {"lbl_gammam0_2", K::label, "Fra_gamma", "gamma0", 0, 0, 495, 285},
        {"lbl_gammam1_1", K::label, "Fra_gamma", "gamma1=", 0, 0, 735, 285},
        {"lbl_gammam1_2", K::label, "Fra_gamma", "gamma1", 0, 0, 495, 195},
        {"Fra_elastic", K::frame, "Frastål", "Section Control ", 0, 0, 2110, 965, no_flags,
         " Valid for Double Symmetric Profiles "},
        {"CheckElastic", K::check, "Fra_elastic", "Section Class 1-2:  Elastic design", 0, 0, 1695, 580},
        {"Fra_lat_tor", K::frame, "Frastål", "Lat tor buck", 0, 0, 1675, 878},
        {"Check_vipping", K::check, "Fra_lat_tor", "Yes", 0, 0, 615, 375},
        {"cmd_lat_buck", K::button, "Fra_lat_tor", "Input", 0, 0, 660, 300, no_flags,
         " Only valid for open profiles, but not L-profiles"},
        {"Fra_web", K::frame, "Frastål", "Web stiffeners", 0, 0, 1340, 878},
        {"cbuttsupport", K::button, "Fra_web", "Input", 0, 0, 660, 300},
        {"Fra_loc_buck", K::frame, "Frastål", "Section class 4: Local buckling of flange/web", 0, 0, 3484, 878},
        {"CheckFlangebuck", K::check, "Fra_loc_buck", "Flange buckling not taken into account", 120, 0, 3075, 375},
        {"CheckWebbuck", K::check, "Fra_loc_buck", "Web buckling not taken into account", 135, 0, 2985, 285},
        {"Fra_vipp_para", K::frame, "Frastål", " Lateral Torsional buckling Control", 0, 0, 6566, 1273},
        {"Fraloadlevel", K::frame, "Fra_vipp_para", "Load level (mm)", 0, 0, 1510, 1044, blue_caption},
        {"Lbl_zdist", K::label, "Fraloadlevel", "Za=", 0, 0, 300, 300},
        {"Lbl_zdist_val", K::label, "Fraloadlevel", "Label5", 0, 0, 350, 300},
        {"Lbl_load_level_na", K::label, "Fraloadlevel", "N/A", 0, 0, 375, 255},
        {"Fra_external_moment", K::frame, "Fra_vipp_para", "External torsional buckling moment", 0, 0, 1474,
         1044, blue_caption},
        {"lbl_ext_mom_na", K::label, "Fra_external_moment", "N/A", 0, 0, 495, 255},
        {"lbl_maks_moment_0", K::label, "Fra_external_moment", "Maks.abs", 0, 0, 1356, 783},
        {"lbl_maks_moment_1", K::label, "Fra_external_moment", "Maks./Min", 0, 0, 1356, 783},
        {"Fra_acc_mom", K::frame, "Fra_vipp_para", "Valid moment diagrams", 0, 0, 3283, 1044, blue_caption},
        {"Label8", K::label, "Fra_acc_mom", "Span", 0, 0, 400, 300},
        {"Label11", K::label, "Fra_acc_mom", "Diagram", 0, 0, 615, 255},
        {"lbl_m_acc_na", K::label, "Fra_acc_mom", "N/A", 0, 0, 375, 375},
        {"Cmd_acc_moment", K::graphic_button, "Fra_acc_mom", "", 0, 0, 555, 315, bold},
        {"Fra_beam_re_web", K::frame, "Frastål", "Restraintss and webstiffeners", 0, 0, 6566, 922},
        {"Picbuck", K::picture, "Fra_beam_re_web", "", 0, 0, 6303, 664, drawing},
    });
    // These four pictures are named with a plain number from 1 to 4 rather than through
    // Control_name, so their names follow a different pattern from the indexed controls below.
    for (int i = 1; i <= 4; ++i)
        c.push_back({"Pic_loadlevel" + std::to_string(i), K::picture, "Fraloadlevel", "", 0, 0, 615, 495});
    // Four rows per span, k = 0 to 4, give five spans.
    for (int k = 0; k <= 4; ++k) {
        // Span number label, captioned k + 1, so span 0 reads "1".
        c.push_back({Control_name("Lbl_span_no", k), K::label, "Fra_acc_mom", std::to_string(k + 1), 0, 0, 135, 255});
        // The first span's "yes" label is 375 wide and the others 255. All of them elide text that
        // does not fit.
        c.push_back({Control_name("Lbl_ok", k), K::label, "Fra_acc_mom", "yes", 0, 0, k == 0 ? 375.0 : 255.0, 195,
                     elides});
        // Web-stiffener label and box per span inside Picbuck. Both start hidden.
        c.push_back({Control_name("lblaw", k), K::label, "Picbuck", "aw=", 0, 0, 375, 255, hidden});
        c.push_back({Control_name("Txtaw", k), K::text, "Picbuck", "Txtaw", 0, 0, 615, 285, hidden});
    }
}

// Builds the utilisation table inside Fraresult: a row of headings, then a grid of result labels,
// one per column and span. The headings' lefts match the grid columns below them, so each heading
// stands above its column. For example, Lblmom at 1320 stands above Lbl_mom at 1320.
void utilisation_table(Control_table& c)
{
    // Every heading is bordered and centred. The grid labels below start from the same two flags.
    const unsigned heading = bordered | centred;
    c.insert(c.end(), {
        {"Fracodesjekk", K::frame, "Fraresult", "Section and lateral buckling control", 0, 0, 7667, 2101},
        {"Lblbj", K::label, "Fracodesjekk", "Span", 120, 0, 615, 495, heading},
        {"Lblcontrmom", K::label, "Fracodesjekk", "  Moment       ", 720, 0, 1335, 255, heading},
        {"Lblmxl", K::label, "Fracodesjekk", " x (m)", 720, 0, 735, 255, heading},
        {"Lblmom", K::label, "Fracodesjekk", "UF", 1320, 0, 615, 255, heading},
        {"Lblcontrtau", K::label, "Fracodesjekk", "  Shear                    ", 1920, 0, 1215, 255, heading},
        {"Lbltxl", K::label, "Fracodesjekk", " x(m)", 1920, 0, 615, 255, heading},
        {"Lbltau", K::label, "Fracodesjekk", " UF", 2520, 0, 615, 255, heading},
        {"Lblcontrvipp", K::label, "Fracodesjekk", "  Lateral buckling", 3120, 0, 1455, 255, heading},
        {"Lblvipp_top", K::label, "Fracodesjekk", "UF-top", 3120, 0, 855, 255, heading},
        {"lblvipp_bot", K::label, "Fracodesjekk", "UF-bot", 3840, 0, 735, 255, heading},
        {"cmd_pic1a", K::graphic_button, "Fracodesjekk", "", 0, 0, 800, 800},
        {"cmd_detres", K::button, "Fracodesjekk", "Detailed results", 0, 0, 1400, 470},
        {"Cmd_grid_krefter", K::button, "Fracodesjekk", "Resultater langs bjelken", 0, 0, 1400, 490},
        {"obeam", K::label, "Fracodesjekk", " ", 0, 0, 2400, 400},
    });
    // One grid column: its base name, its left and width, and whether its figures are bold.
    struct Column {
        const char* name;
        double left, width;
        bool bold;
    };
    // Seven columns, in left-to-right order across the table. The four bold columns are the
    // moment, shear and two lateral-buckling utilisation figures. The span and position columns
    // are not bold.
    const Column columns[] = {{"Lbl_bj", 120, 615, false},      {"Lbl_mxl", 720, 615, false},
                              {"Lbl_mom", 1320, 615, true},     {"Lbl_txl", 1920, 615, false},
                              {"Lbl_tau", 2520, 615, true},     {"Lbl_vipp_top", 3120, 735, true},
                              {"Lbl_vipp_bot", 3840, 735, true}};
    // Seven columns times five spans gives 35 labels, each 270 high, added column by column.
    for (const Column& col : columns)
        for (int k = 0; k <= 4; ++k) {
            const std::string name = col.name;
            unsigned flags = bordered | centred;
            // Every column except the span number gets a light yellow background.
            if (name != "Lbl_bj")
                flags |= light_yellow;
            if (col.bold)
                flags |= bold;
            // The shear position and shear utilisation labels start with a single blank as
            // caption; all the others start empty. For example, Lbl_tau at k = 3 gets the flags
            // bordered, centred, light_yellow and bold, the caption " ", left 2520 and width 615.
            const bool blank = name == "Lbl_txl" || name == "Lbl_tau";
            c.push_back({Control_name(name, k), K::label, "Fracodesjekk", blank ? " " : "", col.left, 0, col.width,
                         270, flags});
        }
}

// Builds the whole table in one fixed order: menus, beam part, steel part, utilisation table. This
// order puts frabjelk before the steel frame that names it and Fraresult before Fracodesjekk, so
// each container comes before its contents.
Control_table build()
{
    Control_table c;
    menus(c);
    beam_part(c);
    steel_part(c);
    utilisation_table(c);
    return c;
}
}

const Control_table& Main_window_controls()
{
    // A function-local static, built on the first call only; C++ makes that first build happen
    // once even if several threads call at the same time. Every later call returns a reference to
    // the same table, which lasts until the program ends.
    static const Control_table controls = build();
    return controls;
}
