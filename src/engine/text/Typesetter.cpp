/*
 * Lays text out with Pango, paints it with Cairo and holds the state that both steps share.
 * Measuring answers from a cache or, on a miss, lays the text out at smaller and smaller sizes
 * until it fits. Painting takes the font size and origin from that measurement, lays the text out
 * again and draws the requested window of it. The fonts are loaded ahead on another thread or else
 * built at first use. The shared state has no lock, so calls that use it must not overlap.
 */
#include "engine/text/Typesetter.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <array>
#include <cmath>
#include <future>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace engine {

namespace {

// Tried after the style's own font. Regional Han forms are left to the text language.
constexpr const char* kFallbackFonts = ",Liberation Sans,Loma";
// The same in every script, so that a translation fits where the English does.
constexpr float kLineHeight = 1.18f;
constexpr float kSmallestFontSize = 8, kLargestFontSize = 512, kShrinkStep = 0.94f;
constexpr size_t kMostRemembered = 8192;

// Makes a C release function part of the deleter's type, so an owning pointer carries no function
// pointer of its own.
template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};
// The default suits GObjects such as layouts and contexts; other types have to name their own
// release function.
template <class T, auto Release = g_object_unref>
using Owned = std::unique_ptr<T, Releaser<Release>>;

// Pango counts in 1024ths, so 1536 units are 1.5 points.
float points(int pangoUnits) {
    return static_cast<float>(pangoUnits) / PANGO_SCALE;
}

class Fonts {
public:
    Fonts() : map_(pango_cairo_font_map_new()), context_(pango_font_map_create_context(map_.get())) {
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context_.get(), options.get());
        // Lets glyphs sit at fractions of a point. Rounded positions would show as uneven gaps
        // once the layout is scaled up for painting.
        pango_context_set_round_glyph_positions(context_.get(), false);
        setLanguage("en");
        // Pango lays out lazily; asking for the line count forces the work, so its cost falls on
        // the loading thread and not on the first text.
        pango_layout_get_line_count(layOut("A", {}, TextStyle().size).get()); // loads the font list and the main face
    }

    void setLanguage(const std::string& tag) {
        pango_context_set_language(context_.get(), pango_language_from_string(tag.c_str()));
        // Korean puts spaces between words and breaks lines only there, never between the syllables of one.
        keepsWordsWhole_ = tag == "ko";
    }

    Owned<PangoLayout> layOut(const std::string& text, const TextStyle& style, float fontSize) const {
        Owned<PangoLayout> layout(pango_layout_new(context_.get()));
        const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        pango_font_description_set_family(font.get(), (style.font + kFallbackFonts).c_str());
        // An absolute size leaves the screen's resolution out of it: one layout unit is one point
        // of the engine.
        pango_font_description_set_absolute_size(font.get(), fontSize * PANGO_SCALE);
        pango_font_description_set_style(font.get(), style.isItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        pango_font_description_set_weight(font.get(), style.isBold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_layout_set_font_description(layout.get(), font.get());

        // Pango needs valid UTF-8. A replacement may be longer than the bytes it stands in for, so
        // the offsets of the attributes below are taken from this copy, not from `text`.
        const Owned<char, g_free> valid(g_utf8_make_valid(text.c_str(), -1));
        const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        pango_attr_list_insert(attributes.get(),
                               pango_attr_line_height_new_absolute(pango_units_from_double(fontSize * kLineHeight)));
        if (keepsWordsWhole_)
            keepWordsWhole(valid.get(), attributes.get());
        pango_layout_set_attributes(layout.get(), attributes.get());

        // In the order of HAlign, whose value is the index.
        constexpr std::array kAlignments{PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
        pango_layout_set_alignment(layout.get(), kAlignments[static_cast<size_t>(style.hAlign)]);
        if (style.area.width > 0) {
            // The outline takes its width from both sides. The minimum keeps a thick outline from
            // making the width negative, as Pango reads -1 as no wrapping.
            const float width = std::max(1.0f, style.area.width - 2 * style.outlineWidth);
            pango_layout_set_width(layout.get(), pango_units_from_double(width));
            pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        }
        pango_layout_set_text(layout.get(), valid.get(), -1);
        return layout;
    }

private:
    // Forbids breaks inside each run of characters between spaces. A word wider than its area then makes the text
    // shrink instead of splitting.
    static void keepWordsWhole(std::string_view text, PangoAttrList* attributes) {
        const auto isSpace = [](char c) { return c == ' ' || c == '\n' || c == '\t'; };
        // Offsets are in bytes with the end excluded: "ab cd" gives 0 to 2 and 3 to 5. Bytes of a
        // longer UTF-8 character never equal an ASCII space, so a run cannot end inside one.
        for (size_t start = 0; start < text.size();) {
            if (isSpace(text[start])) {
                ++start;
                continue;
            }
            size_t end = start;
            while (end < text.size() && !isSpace(text[end]))
                ++end;
            PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
            whole->start_index = static_cast<guint>(start);
            whole->end_index = static_cast<guint>(end);
            // The list takes ownership of the attribute, so it is not released here.
            pango_attr_list_insert(attributes, whole);
            start = end;
        }
    }

    bool keepsWordsWhole_ = false;
    // Must stay above `context_`: members are built in this order, and the context is created from
    // the map.
    Owned<PangoFontMap> map_;
    Owned<PangoContext> context_;
};

// The future is valid only from prepareFonts() until fonts() collects its result. The language is
// kept beside the fonts, so it can be chosen before they exist.
struct State {
    std::future<Fonts> loading;
    std::optional<Fonts> fonts;
    std::string language = "en";
    std::unordered_map<std::string, typesetter::Setting> settings;
};

State& state() {
    static State shared;
    return shared;
}

Fonts& fonts() {
    State& s = state();
    if (!s.fonts)
        s.fonts = s.loading.valid() ? s.loading.get() : Fonts();
    s.fonts->setLanguage(s.language);
    return *s.fonts;
}

// Finds the largest tried size at which the text fits its area and places the lines there. From 30
// the sizes go 28.2, 26.5 and so on. The loop stops at the first size of 8 or less even if the
// text still does not fit, so a style that starts that small is never shrunk.
typesetter::Setting set(const std::string& text, const TextStyle& style) {
    const float outline = style.outlineWidth;
    float fontSize = std::clamp(style.size, 1.0f, kLargestFontSize);
    PangoRectangle ink, lines;
    for (;; fontSize *= kShrinkStep) {
        pango_layout_get_extents(fonts().layOut(text, style, fontSize).get(), &ink, &lines);
        const bool isTooTall = style.area.height > 0 && points(lines.height) > style.area.height;
        // The half point absorbs rounding: an area 200 wide with an outline of 2 accepts lines up
        // to 196.5.
        const bool isTooWide = style.area.width > 0 && points(lines.width) > style.area.width - 2 * outline + 0.5f;
        if ((!isTooTall && !isTooWide) || fontSize <= kSmallestFontSize)
            break;
    }
    const float height = points(lines.height) + 2 * outline;
    // A given side of the area is kept as it is; a free one grows to whole points around the text
    // and its outline.
    const Size size{style.area.width > 0 ? style.area.width : std::ceil(points(lines.width) + 2 * outline),
                    style.area.height > 0 ? style.area.height : std::ceil(height)};
    constexpr std::array kShareAbove{0.0f, 0.5f, 1.0f};
    // Hands the spare height to the space above: 60 points of text in an area of 100 start at 0,
    // 20 or 40 for top, center and bottom.
    const Vec2 origin{outline, outline + (size.height - height) * kShareAbove[static_cast<size_t>(style.vAlign)]};
    return {size,
            fontSize,
            origin,
            {origin.x + points(ink.x) - outline, origin.y + points(ink.y) - outline, points(ink.width) + 2 * outline,
             points(ink.height) + 2 * outline}};
}

void useColor(cairo_t* pen, Color color) {
    cairo_set_source_rgba(pen, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
}

} // namespace

void prepareFonts() {
    // Does nothing when the fonts exist or are already loading, so repeated calls are harmless.
    if (State& s = state(); !s.fonts && !s.loading.valid())
        s.loading = std::async(std::launch::async, [] { return Fonts(); });
}

void setTextLanguage(const std::string& tag) {
    // Measurements made under the old language may have other glyph forms and line breaks, so they
    // are dropped.
    if (std::exchange(state().language, tag) != tag)
        state().settings.clear();
}

typesetter::Setting typesetter::measure(const std::string& text, const TextStyle& style) {
    // Empty text gets its area as size and no ink, so a layout never tries to paint it.
    if (text.empty())
        return {style.area};
    auto& settings = state().settings;
    // Holds every input that affects the layout; a new style field that does must be added. Colors
    // are left out because they change no measurement. The text comes last, as it can contain any
    // separator.
    std::string key = fmt::format("{} {} {} {:d}{:d}{}{} {} {}\n{}", style.font, style.size, style.outlineWidth,
                                  style.isItalic, style.isBold, static_cast<int>(style.hAlign),
                                  static_cast<int>(style.vAlign), style.area.width, style.area.height, text);
    if (const auto found = settings.find(key); found != settings.end())
        return found->second;
    if (settings.size() >= kMostRemembered)
        settings.clear();
    return settings[std::move(key)] = set(text, style);
}

Pixels typesetter::paint(const std::string& text, const TextStyle& style, float pixelsPerPoint, PixelRect window) {
    const Setting setting = measure(text, style);
    const Owned<PangoLayout> layout = fonts().layOut(text, style, setting.fontSize);
    Pixels pixels(window.width, window.height);
    // Cairo draws straight into the bytes of `pixels`, which is declared first and so outlives the
    // surface.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        pixels.bytes.data(), CAIRO_FORMAT_ARGB32, pixels.width, pixels.height, pixels.width * Pixels::kChannels));
    const Owned<cairo_t, cairo_destroy> pen(cairo_create(surface.get()));

    // A baseline between two rows of pixels would blur every letter.
    const float baseline = points(pango_layout_get_baseline(layout.get())) * pixelsPerPoint;
    const Vec2 origin = setting.origin * pixelsPerPoint;
    // Moves the first baseline to a whole row. With an origin of 1.5 and a baseline of 21.9, the
    // sum of 23.4 becomes 23, so the text starts at 1.1. The shift is in pixels and must therefore
    // come before the scale.
    cairo_translate(pen.get(), origin.x - window.x, std::round(origin.y + baseline) - baseline - window.y);
    cairo_scale(pen.get(), pixelsPerPoint, pixelsPerPoint);
    // The stroke is centered on the contour, hence the doubled width: an outline of 2 is stroked 4
    // wide, and the letters painted afterwards cover the inner half.
    if (style.outlineWidth > 0 && style.outlineColor.a > 0) {
        pango_cairo_layout_path(pen.get(), layout.get());
        useColor(pen.get(), style.outlineColor);
        cairo_set_line_width(pen.get(), 2 * style.outlineWidth);
        // Round joins reach no further than the outline width, which is all that the ink bounds
        // allow for; pointed ones could stick out.
        cairo_set_line_join(pen.get(), CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(pen.get());
    }
    useColor(pen.get(), style.color);
    pango_cairo_show_layout(pen.get(), layout.get());
    // Pending drawing has to reach the bytes before they are changed directly.
    cairo_surface_flush(surface.get());

    // Cairo stores blue first.
    for (size_t i = 0; i < pixels.bytes.size(); i += Pixels::kChannels)
        std::swap(pixels.bytes[i], pixels.bytes[i + 2]);
    // The colors are still multiplied by alpha, as Cairo's format stores them.
    return pixels;
}

} // namespace engine
