/*
 * Turns styled markup lines into Pango layouts and answers size, drawing, link and caret questions
 * from them. setLines joins neighbouring lines of equal alignment into blocks, each holding one
 * layout and its start in the joined plain text. place then wraps the blocks and stacks them down
 * the box; it runs after setLines and after setBox, so positions follow both. Results are in
 * pixels from the box's corner, while text positions are UTF-8 byte offsets into plainText().
 */
#include "platform/text/TextLayout.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>

#include "platform/services/Trace.h"

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig keeps its pattern caches for the life of the process and frees none of them at exit;
// those blocks are not ours to free, so the leak checker is told to pass over them.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif

namespace platform::text {
namespace {

// One context for every field: points are pixels (72 per inch) and metrics are unhinted, so a
// layout measures the same whatever scale it is later drawn at.
PangoContext* sharedContext() {
    static PangoContext* context = [] {
        // A font map of its own, apart from the default map that dropScaledFonts clears, so
        // clearing that one leaves the fonts of these layouts alone.
        PangoFontMap* map = pango_cairo_font_map_new();
        PangoContext* c = pango_font_map_create_context(map);
        g_object_unref(map);  // the context keeps it
        pango_cairo_context_set_resolution(c, 72);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(c, options);
        cairo_font_options_destroy(options);
        // Han characters take their Simplified Chinese forms.
        pango_context_set_language(c, pango_language_from_string("zh-cn"));
        // Glyphs keep fractional positions; rounding them to whole pixels would tie the measured
        // widths to one scale.
        pango_context_set_round_glyph_positions(c, FALSE);
        return c;
    }();
    return context;
}

}  // namespace

void dropScaledFonts() {
    PangoFontMap* map = pango_cairo_font_map_get_default();
    // The cache call exists only for Fontconfig-backed maps; with another backend nothing is
    // cleared.
    if (map && PANGO_IS_FC_FONT_MAP(map)) pango_fc_font_map_cache_clear(PANGO_FC_FONT_MAP(map));
}

namespace {

// Justify maps to left here, because Pango takes justification as a separate switch, which
// setLines sets.
PangoAlignment pangoAlign(TextAlign a) {
    switch (a) {
        case TextAlign::Center:
            return PANGO_ALIGN_CENTER;
        case TextAlign::Right:
            return PANGO_ALIGN_RIGHT;
        default:
            return PANGO_ALIGN_LEFT;
    }
}

// The share of the free width that goes to the left of an unwrapped block; justified text has
// nothing to stretch to there and counts as left.
double alignFactor(TextAlign a) {
    switch (a) {
        case TextAlign::Center:
            return 0.5;
        case TextAlign::Right:
            return 1;
        default:
            return 0;
    }
}

// The logical rectangle, in Pango units, spans full line heights instead of the ink, so blank
// lines take up room too.
PangoRectangle logicalExtents(PangoLayout* layout) {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return logical;
}

// Pango units to pixels: PANGO_SCALE is 1024, so 1536 gives 1.5.
double units(int v) {
    return static_cast<double>(v) / PANGO_SCALE;
}

}  // namespace

TextLayout::TextLayout() = default;

TextLayout::~TextLayout() {
    clear();
}

// A Block has no destructor, so the layout reference it holds must be released here before the
// list is emptied.
void TextLayout::clear() {
    for (Block& b : blocks_)
        if (b.layout) g_object_unref(b.layout);
    blocks_.clear();
}

void TextLayout::setLines(std::vector<MarkupLine> lines, const TextFormat& base) {
    clear();
    lines_ = std::move(lines);
    // An empty list becomes one empty line, so there is a block of the base font to measure and to
    // put the caret in.
    if (lines_.empty()) lines_.push_back(MarkupLine{"", "", base.align, {}});

    PangoFontDescription* font = pango_font_description_new();
    std::string family = base.font.empty() ? kDefaultFont : base.font;
    // The default face follows the requested one in the family list, so glyphs the latter lacks
    // come from it.
    if (family != kDefaultFont) family += std::string(",") + kDefaultFont;
    pango_font_description_set_family(font, family.c_str());
    pango_font_description_set_size(font, static_cast<int>(std::max(1.0, base.size) * PANGO_SCALE));

    std::size_t offset = 0;
    std::size_t i = 0;
    // Each pass takes one run of lines with equal alignment. Left "ab", left "cd" and centred "ef"
    // give a block at 0 of length 5 ("ab", break, "cd") and one at 6 of length 2.
    while (i < lines_.size()) {
        Block block;
        block.align = lines_[i].align;
        block.start = offset;
        std::string markup, plain;
        for (bool first = true; i < lines_.size() && lines_[i].align == block.align; ++i, first = false) {
            if (!first) {
                markup += '\n';
                plain += '\n';
            }
            // A link counts bytes from its own line, so it moves by what the block already holds.
            // This must come before the line's text is added: after "ab" and its break, a link at
            // 0 to 2 moves to 3 to 5.
            for (TextLink link : lines_[i].links) {
                link.begin += plain.size();
                link.end += plain.size();
                block.links.push_back(link);
            }
            markup += lines_[i].markup;
            plain += lines_[i].plain;
        }
        block.length = plain.size();
        block.layout = pango_layout_new(sharedContext());
        pango_layout_set_font_description(block.layout, font);
        pango_layout_set_alignment(block.layout, pangoAlign(block.align));
        pango_layout_set_justify(block.layout, block.align == TextAlign::Justify);
        PangoAttrList* attrs = nullptr;
        char* text = nullptr;
        GError* error = nullptr;
        // On success the attributes and text belong to this function; the layout keeps its own
        // copy or reference, so both are released right after use.
        if (pango_parse_markup(markup.c_str(), -1, 0, &attrs, &text, nullptr, &error)) {
            pango_layout_set_text(block.layout, text, -1);
            pango_layout_set_attributes(block.layout, attrs);
            pango_attr_list_unref(attrs);
            g_free(text);
        } else {
            services::trace(std::string("ERROR - text markup rejected: ") + (error ? error->message : "?"));
            if (error) g_error_free(error);
            // The unformatted text stands in for rejected markup. Lengths and links were counted
            // on the same plain bytes, so they still fit.
            pango_layout_set_text(block.layout, plain.c_str(), -1);
        }
        blocks_.push_back(std::move(block));
        offset = blocks_.back().start + blocks_.back().length + 1;  // the break between blocks
    }
    pango_font_description_free(font);
    // Fresh layouts have neither wrap width nor position yet.
    place();
}

// Keeps the layouts and their text; only wrap width and positions are worked out anew. Negative
// sizes count as 0.
void TextLayout::setBox(double width, double height, bool wordWrap) {
    width_ = std::max(0.0, width);
    height_ = std::max(0.0, height);
    wordWrap_ = wordWrap;
    place();
}

void TextLayout::place() {
    // A box of width 100 leaves 96 inside the gutters. The floor of 1 matters because Pango reads
    // a negative width as no limit at all.
    double inner = std::max(1.0, width_ - 2 * kGutter);
    double y = kGutter;
    for (Block& b : blocks_) {
        if (wordWrap_) {
            pango_layout_set_width(b.layout, static_cast<int>(inner * PANGO_SCALE));
            // Breaks between words, and inside a word only when it does not fit on a line by
            // itself.
            pango_layout_set_wrap(b.layout, PANGO_WRAP_WORD_CHAR);
        } else {
            // Takes away the limit an earlier wrapped placement may have left.
            pango_layout_set_width(b.layout, -1);
        }
        PangoRectangle logical = logicalExtents(b.layout);
        // Without wrapping Pango aligns within the block's own width; the block itself is then
        // placed within the box.
        b.x = kGutter;
        // With 96 inside and centred text 40 wide, the block moves 28 to the right. Text wider
        // than the box gives a negative shift, so a centred block overhangs both sides equally.
        // Wrapped blocks need no shift, as Pango aligns them within the set width.
        if (!wordWrap_) b.x += (inner - units(logical.width)) * alignFactor(b.align) - units(logical.x);
        b.y = y - units(logical.y);
        y += units(logical.height);
    }
}

// One newline between lines, within a block or between two, is what the block starts are counted
// on; indexAt and caretRect rely on this match.
std::string TextLayout::plainText() const {
    std::string out;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i) out += '\n';
        out += lines_[i].plain;
    }
    return out;
}

// The widest block, without the gutters; textHeight leaves them out as well.
double TextLayout::textWidth() const {
    double w = 0;
    for (const Block& b : blocks_) w = std::max(w, units(logicalExtents(b.layout).width));
    return w;
}

double TextLayout::textHeight() const {
    double h = 0;
    for (const Block& b : blocks_) h += units(logicalExtents(b.layout).height);
    return h;
}

// Counts lines after wrapping, so one hard line may count several times.
int TextLayout::numLines() const {
    int n = 0;
    for (const Block& b : blocks_) n += pango_layout_get_line_count(b.layout);
    return n;
}

// The save and restore keep the clip from reaching what the caller draws next.
void TextLayout::draw(cairo_t* cr) const {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, width_, height_);
    cairo_clip(cr);
    for (const Block& b : blocks_) {
        cairo_move_to(cr, b.x, b.y);
        pango_cairo_show_layout(cr, b.layout);
    }
    cairo_restore(cr);
}

std::optional<std::string> TextLayout::linkAt(double x, double y) const {
    for (const Block& b : blocks_) {
        if (b.links.empty()) continue;
        int index = 0, trailing = 0;
        bool inside = pango_layout_xy_to_index(b.layout, static_cast<int>((x - b.x) * PANGO_SCALE),
                                               static_cast<int>((y - b.y) * PANGO_SCALE), &index, &trailing);
        if (!inside) continue;
        // xy_to_index clamps to the nearest line; make sure the point is on that line's box.
        PangoRectangle logical = logicalExtents(b.layout);
        double top = b.y + units(logical.y);
        if (y < top || y >= top + units(logical.height)) continue;
        // The index is the first byte of the character under the point, and a link's end is
        // exclusive: 3 to 5 takes bytes 3 and 4.
        for (const TextLink& link : b.links)
            if (static_cast<std::size_t>(index) >= link.begin && static_cast<std::size_t>(index) < link.end)
                return link.event;
    }
    return std::nullopt;
}

std::size_t TextLayout::indexAt(double x, double y) const {
    if (blocks_.empty()) return 0;
    const Block* chosen = &blocks_.front();
    for (const Block& b : blocks_) {
        PangoRectangle logical = logicalExtents(b.layout);
        // The last block whose top is at or above the point wins, so points above the text go to
        // the first block and points below it to the last.
        if (y >= b.y + units(logical.y)) chosen = &b;
    }
    int index = 0, trailing = 0;
    pango_layout_xy_to_index(chosen->layout, static_cast<int>((x - chosen->x) * PANGO_SCALE),
                             static_cast<int>((y - chosen->y) * PANGO_SCALE), &index, &trailing);
    const char* text = pango_layout_get_text(chosen->layout);
    // trailing counts characters, not bytes. On the far half of a three-byte character at index 6
    // it is 1, and the result is 9.
    const char* at = g_utf8_offset_to_pointer(text + index, trailing);
    return chosen->start + std::min<std::size_t>(static_cast<std::size_t>(at - text), chosen->length);
}

TextRect TextLayout::caretRect(std::size_t offset) const {
    if (blocks_.empty()) return {kGutter, kGutter, 1, 12};
    const Block* chosen = &blocks_.back();
    for (const Block& b : blocks_) {
        // The end of a block still belongs to it: with a block at 0 of length 5, offset 5 stays
        // there and 6 opens the next. Offsets past the text fall to the last block.
        if (offset <= b.start + b.length) {
            chosen = &b;
            break;
        }
    }
    // The inner minimum keeps the unsigned subtraction from wrapping below zero; the outer one
    // stops at the block's end.
    int local = static_cast<int>(std::min(offset - std::min(offset, chosen->start), chosen->length));
    PangoRectangle strong;
    pango_layout_get_cursor_pos(chosen->layout, local, &strong, nullptr);
    return {chosen->x + units(strong.x), chosen->y + units(strong.y), 1, units(strong.height)};
}

}  // namespace platform::text
