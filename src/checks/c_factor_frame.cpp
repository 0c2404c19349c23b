// The moment-factor frame of the buckling dialog.
#include "checks/c_factor_frame.h"

#include "checks/ltb_check.h"
#include "dialogs/buckling/buckling_dialog_controls.h"
#include "model/model.h"
#include "model/section_types.h"
#include "platform/invariant.h"
#include "platform/number_format.h"
#include "platform/windows.h"

namespace {
constexpr const char* not_available = "N/A";
constexpr const char* not_verifiable = "n/v";

// The frame's texts in one language. A text in two pieces on the design sheet is joined here.
struct Frame_texts {
    const char* scope;            // when factors can be typed at all
    const char* both_continuous;  // both flanges continuously restrained, box not ticked
    const char* restrained;       // both flanges restrained, by points or continuously
    const char* top_note;         // beside a continuously restrained flange
    const char* bottom_note;
    const char* no_load;
};

const Frame_texts english = {
    "Only valid for loaded member" " and flanges with no restraints",
    "Both flanges are continuously restrained",
    "Both flanges are  restrained",
    " Top flange continuously supported," " no lateral torsional buckling",
    " Bottom flange continuously supported," " no lateral torsional buckling",
    "No eksternal load on span",
};

const Frame_texts norwegian = {
    "Felt som er belastet og flenser " "uten stagpunkter",
    "Stagpunkter i top- og bunn flens",
    "Stagpunkter i top- og bunn flens",
    " Top flens kontinuerlig staget," " ingen vipping av flens",
    " Bunn flens kontinuerlig staget," " ingen vipping av flens",
    "Ingen last i felt",
};

// The boxes of one flange and the results behind them.
struct Flange {
    const char* c_boxes[3];
    const char* mb_rd_box;
    bool bottom;
    const int16_t* governing_combination;
    const Span_comb_table* c1;
    const Span_comb_table* c2;
    const Span_comb_table* c3;
    const Span_comb_table* c1_segment;
    const Span_comb_table* c2_segment;
    const Span_comb_table* c3_segment;
    const Span_comb_table* mb_rd;
    const bool* not_verifiable;  // per span
};

Flange top_flange()
{
    return {{"Txt_c1_top", "Txt_c2_top", "Txt_c3_top"}, "Txt_mrycd_top", false, uf_ltb_max_top_comb,
            &ltb_c1_top, &ltb_c2_top, &ltb_c3_top, &ltb_c1_seg_top, &ltb_c2_seg_top, &ltb_c3_seg_top,
            &ltb_mbrd_top, ltb_top_not_verifiable};
}

Flange bottom_flange()
{
    return {{"Txt_c1_bot", "Txt_c2_bot", "Txt_c3_bot"}, "Txt_mrycd_bot", true, uf_ltb_max_bot_comb,
            &ltb_c1_bot, &ltb_c2_bot, &ltb_c3_bot, &ltb_c1_seg_bot, &ltb_c2_seg_bot, &ltb_c3_seg_bot,
            &ltb_mbrd_bot, ltb_bot_not_verifiable};
}

// The restraints of both flanges of the span as its check takes them. A continuously restrained flange of a
// span between supports is not checked at all, so its continuous restraint stands over any restraint points
// it may also hold; a cantilever's flanges are checked whole, held or not.
struct Span_restraints {
    bool top_continuous, bot_continuous, top_points, bot_points;

    explicit Span_restraints(int span)
        : top_continuous(Flange_held_unchecked(span, false)), bot_continuous(Flange_held_unchecked(span, true)),
          top_points(Flange_checked_in_segments(span, false)), bot_points(Flange_checked_in_segments(span, true))
    {
    }
    bool top_free() const { return !top_continuous && !top_points; }
    bool bot_free() const { return !bot_continuous && !bot_points; }
    bool both_restrained() const { return !top_free() && !bot_free(); }
};

class Frame {
public:
    Frame() : dialog_(Window(buckling_dialog_name)) {}

    void say(const char* control, const char* Frame_texts::*text)
    {
        if (texts_)
            dialog_.set_text(control, texts_->*text);
    }
    void say(const char* Frame_texts::*text) { say("Lbl_cfactors", text); }
    // The check box and its picture button: shown where factors can be typed.
    void offer_typing(bool offered)
    {
        dialog_.set_visible("Cfactor", offered);
        dialog_.set_visible("Cmd_pic_cvalues", offered);
    }
    void enable_boxes(const Flange& flange, bool enabled)
    {
        for (const char* box : flange.c_boxes)
            dialog_.set_enabled(box, enabled);
    }
    int box_value() const { return dialog_.value("Cfactor"); }

private:
    Form& dialog_;
    const Frame_texts* texts_ = language_code == "Eng"   ? &english
                                : language_code == "Nor" ? &norwegian
                                                         : nullptr;
};

void Show_not_available(Form& dialog, const char* box)
{
    dialog.set_enabled(box, false);
    dialog.set_text(box, not_available);
}

void Show_factor(Form& dialog, const char* box, float value)
{
    dialog.set_text(box, Format_number(value, "0.000"));
}

void Show_flange_factors(Form& dialog, const Flange& flange, int span)
{
    const int c = flange.governing_combination[span];
    Zolm_check(c >= 0 && c <= max_combinations, "a governing combination of the check's tables");
    // A flange held at points was checked segment by segment: the governing segment's factors.
    const bool points = Flange_checked_in_segments(span, flange.bottom);
    const Span_comb_table& c1 = points ? *flange.c1_segment : *flange.c1;
    const Span_comb_table& c2 = points ? *flange.c2_segment : *flange.c2;
    const Span_comb_table& c3 = points ? *flange.c3_segment : *flange.c3;
    // C2 multiplies the load height: a span without transverse load has none, and neither has a segment
    // without it (a segment that carries load is checked with C2 zg).
    const bool c2_applies = points ? c2[span][c] > 0 : span_loaded[span];
    // C3 enters only through the mono-symmetry of the singly symmetric I.
    const bool c3_applies = section_type == section_mono_i;

    Show_factor(dialog, flange.c_boxes[0], c1[span][c]);
    if (c2_applies)
        Show_factor(dialog, flange.c_boxes[1], c2[span][c]);
    else
        Show_not_available(dialog, flange.c_boxes[1]);
    if (c3_applies)
        Show_factor(dialog, flange.c_boxes[2], c3[span][c]);
    else
        Show_not_available(dialog, flange.c_boxes[2]);
    // The Mb,Rd of a check that could not be made is no figure: the main window's "n/v" in its place.
    const bool verified = !span_not_verifiable[span] && !flange.not_verifiable[span];
    dialog.set_text(flange.mb_rd_box, verified ? Format_number((*flange.mb_rd)[span][c], "0.0") : not_verifiable);
}

// Mb,Rd 0 in the flange's own governing combination: no combination compressed the flange, and the
// factors read there belong to no check.
void Show_unchecked_flange(Form& dialog, const Flange& flange, int span)
{
    const int c = flange.governing_combination[span];
    if ((*flange.mb_rd)[span][c] == 0)
        for (const char* box : flange.c_boxes)
            Show_not_available(dialog, box);
}

void Frame_not_ticked(Frame& frame, const Flange& top, const Flange& bottom, int span)
{
    const Span_restraints r(span);
    c_manual_on[span] = false;
    frame.say(&Frame_texts::scope);
    frame.offer_typing(true);
    if (r.both_restrained()) {
        frame.say(r.top_continuous && r.bot_continuous ? &Frame_texts::both_continuous : &Frame_texts::restrained);
        if (r.top_continuous)
            frame.say("Lbl_nobuck_top", &Frame_texts::top_note);
        if (r.bot_continuous)
            frame.say("Lbl_nobuck_bot", &Frame_texts::bottom_note);
        frame.offer_typing(false);
    }
    frame.enable_boxes(top, false);
    frame.enable_boxes(bottom, false);
    if (!span_loaded[span]) {
        frame.say(&Frame_texts::no_load);
        frame.offer_typing(false);
    }
}

void Frame_ticked(Frame& frame, const Flange& top, const Flange& bottom, int span)
{
    const Span_restraints r(span);
    c_manual_on[span] = true;
    if (span_loaded[span]) {
        frame.say(&Frame_texts::scope);
        frame.offer_typing(true);
        frame.enable_boxes(bottom, r.bot_free());
        if (!r.bot_free())
            c_typed_bot[span] = false;
        frame.enable_boxes(top, r.top_free());
    } else {
        frame.enable_boxes(top, false);
        frame.enable_boxes(bottom, false);
        c_typed_bot[span] = false;
        frame.say(&Frame_texts::no_load);
        frame.offer_typing(false);
    }
    // The load level stays as it is: a flange held at points is checked per segment with the load height.
    if (r.both_restrained()) {
        frame.say(&Frame_texts::restrained);
        frame.offer_typing(false);
    }
}
}

void Show_c_factor_frame(int span)
{
    Zolm_check(span >= 1 && span <= max_spans, "the buckling dialog's span is one of the beam");
    Frame frame;
    const Flange top = top_flange();
    const Flange bottom = bottom_flange();
    const int value = frame.box_value();
    if (value == 0)
        Frame_not_ticked(frame, top, bottom, span);
    else if (value == 1)
        Frame_ticked(frame, top, bottom, span);
    Show_c_factors(span);
}

void Show_c_factors(int span)
{
    Zolm_check(span >= 1 && span <= max_spans, "the buckling dialog's span is one of the beam");
    Form& dialog = Window(buckling_dialog_name);
    const Flange top = top_flange();
    const Flange bottom = bottom_flange();
    Show_flange_factors(dialog, top, span);
    Show_flange_factors(dialog, bottom, span);
    Show_unchecked_flange(dialog, top, span);
    Show_unchecked_flange(dialog, bottom, span);
}
