/*
 * Turns SVG files into symbol definitions and builds display objects from them on request. Loading
 * parses a file into a tree of NodeDef: groups with an id or a data-symbol or data-type attribute
 * become nodes, and the plain drawing around them is gathered into one SvgArt per node. Creating
 * walks that tree and makes new display objects, looking up other symbols by class name only then,
 * so files can be loaded in any order. Problems found while parsing are collected and reported,
 * but do not keep the symbol from being stored; only an empty class name, broken XML or a wrong
 * root element does.
 */
#include "platform/symbols/SymbolLibrary.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "platform/display/Log.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/symbols/SvgArt.h"

namespace platform::symbols {

using display::Matrix;

// What a text group asks of its field. The box is in the group's own coordinates, and its corner
// is added to the placement when the field is built.
struct TextSpec {
    display::Rect box;
    text::TextFormat format;
    bool multiline = false;
    bool html = false;
    bool input = false;
    int maxChars = 0;
    std::string text;
};

// One node of a parsed symbol. It is not changed once its symbol is stored, and every object built
// from it shares its art. Which fields count depends on the kind: an Instance is parsed no further
// than its placement and class name, a Text no further than its TextSpec.
struct NodeDef {
    enum class Kind { Clip, Button, Text, Instance };
    Kind kind = Kind::Clip;
    std::string name;
    // Relative to the nearest named group or root around it; unnamed wrappers in between are
    // already multiplied in.
    Matrix matrix;
    double alpha = 1;
    bool visible = true;
    std::shared_ptr<const SvgArt> art;
    std::vector<NodeDef> children;
    int frames = 1;
    std::vector<display::FrameLabel> labels;
    // Without a span the node is there for all frames of its parent. Frames count from 1 and both
    // ends belong to the span.
    bool hasSpan = false;
    int spanFirst = 1;
    int spanLast = 1;
    std::vector<display::TweenKey> tween;
    std::string symbol;  // Instance: the class to instantiate
    TextSpec text;
};

namespace {

// The most symbols that may be open inside one another while one is being created.
constexpr int kMaxNesting = 32;

// Elements that paint only when something refers to them. The parser leaves them out of the drawn
// content, and prologueOf gathers them for every fragment instead.
bool isResource(std::string_view n) {
    static const std::set<std::string_view> names{"linearGradient", "radialGradient", "pattern", "clipPath",
                                                  "mask",           "filter",         "marker",  "symbol"};
    return names.count(n) > 0;
}

bool isSkipped(std::string_view n) {
    return n == "defs" || n == "title" || n == "desc" || n == "metadata" || n == "style" || n == "script";
}

// Presentation attributes that the content of a group inherits from the groups around it.
bool isInherited(std::string_view n) {
    // transform, opacity and display are absent on purpose of this list's use: parseNamed turns
    // them into the node's matrix, alpha and visibility, and copying them into the art as well
    // would apply them twice.
    static const std::set<std::string_view> names{"fill",
                                                  "fill-opacity",
                                                  "fill-rule",
                                                  "stroke",
                                                  "stroke-width",
                                                  "stroke-opacity",
                                                  "stroke-linecap",
                                                  "stroke-linejoin",
                                                  "stroke-miterlimit",
                                                  "stroke-dasharray",
                                                  "stroke-dashoffset",
                                                  "color",
                                                  "font-family",
                                                  "font-size",
                                                  "font-weight",
                                                  "font-style",
                                                  "text-anchor",
                                                  "visibility",
                                                  "paint-order"};
    return names.count(n) > 0;
}

// A group with only data-symbol or data-type counts too; its name is then empty.
bool isNamedGroup(const pugi::xml_node& n) {
    return std::string_view(n.name()) == "g" &&
           (n.attribute("id") || n.attribute("data-symbol") || n.attribute("data-type"));
}

// Looks through nested groups only. A named group inside another kind of element is not found and
// stays part of the drawing.
bool holdsNamedGroup(const pugi::xml_node& n) {
    for (auto c : n.children()) {
        if (c.type() != pugi::node_element) continue;
        if (isNamedGroup(c) || (std::string_view(c.name()) == "g" && holdsNamedGroup(c))) return true;
    }
    return false;
}

std::string trim(std::string_view s) {
    auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    auto e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

// The whole text must be one finite number, so "12px" is refused, though `out` may then already
// hold 12: go by the return value. Empty text leaves `out` as it was.
bool parseNumber(std::string_view s, double& out) {
    std::string t = trim(s);
    if (t.empty()) return false;
    const char* first = t.data();
    // from_chars does not take a leading plus, which SVG allows.
    if (*first == '+') ++first;
    auto [p, ec] = std::from_chars(first, t.data() + t.size(), out);
    return ec == std::errc() && p == t.data() + t.size() && std::isfinite(out);
}

// Takes whole numbers only: "1.5" stops at the point and is refused, and so is "+3". As in
// parseNumber, a refused text may still have changed `out`.
bool parseInt(std::string_view s, int& out) {
    std::string t = trim(s);
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    return !t.empty() && ec == std::errc() && p == t.data() + t.size();
}

// Anything else is false, including "True" and the empty text of an absent attribute.
bool parseBool(std::string_view s) {
    std::string t = trim(s);
    return t == "true" || t == "1" || t == "yes";
}

// The numbers of an SVG list ("1,2 3" or "1 -2").
std::vector<double> numbers(std::string_view s, bool& ok) {
    // `ok` is only ever set to false here, so the caller must start it as true.
    std::vector<double> out;
    std::string cur;
    auto flush = [&] {
        // Empty pieces are passed over, so "1, 2" gives two numbers although the comma and the
        // space both end one.
        if (cur.empty()) return;
        double v;
        if (parseNumber(cur, v))
            out.push_back(v);
        else
            ok = false;
        cur.clear();
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            // A sign starts a new number unless it follows an exponent letter: "1-2" gives 1 and
            // -2, while "1e-5" stays whole.
            flush();
        } else if ((c == '-' || c == '+') && !cur.empty() && cur.back() != 'e' && cur.back() != 'E') {
            flush();
            cur += c;
        } else {
            cur += c;
        }
    }
    flush();
    return out;
}

// An SVG transform attribute as a matrix; false for text it cannot read.
bool parseTransform(std::string_view s, Matrix& out) {
    // Built up in a local, so a failure halfway leaves `out` untouched. Empty text gives the
    // identity and succeeds.
    Matrix m;
    std::size_t pos = 0;
    while (true) {
        while (pos < s.size() && (std::isspace(static_cast<unsigned char>(s[pos])) || s[pos] == ',')) ++pos;
        if (pos >= s.size()) break;
        auto open = s.find('(', pos);
        auto close = s.find(')', pos);
        if (open == std::string_view::npos || close == std::string_view::npos || close < open) return false;
        std::string fn = trim(s.substr(pos, open - pos));
        bool ok = true;
        auto v = numbers(s.substr(open + 1, close - open - 1), ok);
        if (!ok) return false;
        Matrix t;
        double deg = std::numbers::pi / 180.0;
        if (fn == "matrix" && v.size() == 6) {
            t = {v[0], v[1], v[2], v[3], v[4], v[5]};
        } else if (fn == "translate" && (v.size() == 1 || v.size() == 2)) {
            t = Matrix::translation(v[0], v.size() == 2 ? v[1] : 0);
        } else if (fn == "scale" && (v.size() == 1 || v.size() == 2)) {
            t = Matrix::scaling(v[0], v.size() == 2 ? v[1] : v[0]);
        } else if (fn == "rotate" && (v.size() == 1 || v.size() == 3)) {
            t = Matrix::rotationDegrees(v[0]);
            // The rightmost factor acts first: the centre is moved to the origin, the turn is
            // made, and the centre is moved back.
            if (v.size() == 3) t = Matrix::translation(v[1], v[2]) * t * Matrix::translation(-v[1], -v[2]);
        } else if (fn == "skewX" && v.size() == 1) {
            t = {1, 0, std::tan(v[0] * deg), 1, 0, 0};
        } else if (fn == "skewY" && v.size() == 1) {
            t = {1, std::tan(v[0] * deg), 0, 1, 0, 0};
        } else {
            return false;
        }
        // Multiplying on the right lets the last function in the text act first, as SVG asks. For
        // "translate(10,0) scale(2)" the point x = 1 becomes 2, then 12.
        m = m * t;
        pos = close + 1;
    }
    out = m;
    return true;
}

// Keeps empty pieces: "a;" gives "a" and "", and empty text gives one empty piece. Callers must
// cope with those.
std::vector<std::string> split(std::string_view s, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // The bound includes s.size() so that the empty piece after a closing separator is still
    // taken.
    while (start <= s.size()) {
        auto p = s.find(sep, start);
        if (p == std::string_view::npos) p = s.size();
        out.push_back(std::string(s.substr(start, p - start)));
        start = p + 1;
    }
    return out;
}

std::vector<std::string> words(std::string_view s) {
    std::vector<std::string> out;
    std::istringstream in{std::string(s)};
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// Goes down into child elements, so text split over several <tspan> elements comes out joined in
// document order.
std::string nodeText(const pugi::xml_node& n) {
    std::string out;
    for (auto c : n.children()) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
            out += c.value();
        else if (c.type() == pugi::node_element)
            out += nodeText(c);
    }
    return out;
}

// Everything one file's parse needs to share.
struct FileContext {
    std::string source;    // file or class name, for messages
    std::string prologue;  // "<svg ...><defs>...</defs>" of every fragment
    // Not owned; the vector must outlive the parse. In loadSvg both are locals of the same call.
    std::vector<std::string>* errors;
    void error(const std::string& what) const { errors->push_back(source + ": " + what); }
};

// Turns a group into a NodeDef by mutual recursion: parseNamed reads one named group's attributes
// and hands its content to collect, which calls parseNamed again for each named group it meets.
// The attribute handles passed down point into the source document, which must stay alive and
// unchanged until parsing ends.
class Parser {
  public:
    explicit Parser(FileContext& ctx) : ctx_(ctx) {}

    // Reads one group, or the <svg> root, into a node. A bad attribute is reported and its default
    // used, so one mistake does not cost the whole symbol. The checks at the end come last because
    // they need the finished children and the frame count.
    NodeDef parseNamed(const pugi::xml_node& g, const std::vector<pugi::xml_attribute>& inherited,
                       bool isRoot) {
        NodeDef d;
        d.name = g.attribute("id").value();
        std::string where = isRoot ? std::string("root") : "group '" + d.name + "'";
        // The root has no placement of its own; that comes from the group that instantiates the
        // symbol, or from the code that creates it.
        if (!isRoot) {
            if (auto t = g.attribute("transform"); t && !parseTransform(t.value(), d.matrix)) {
                ctx_.error(where + ": unreadable transform \"" + std::string(t.value()) + "\"");
                d.matrix = {};
            }
            if (auto o = g.attribute("opacity")) {
                double v;
                if (parseNumber(o.value(), v))
                    d.alpha = std::clamp(v, 0.0, 1.0);
                else
                    ctx_.error(where + ": unreadable opacity");
            }
            // Only a flag: the content is still parsed and its art built, so the object can be
            // made visible later.
            if (std::string_view(g.attribute("display").value()) == "none") d.visible = false;
            readTimelinePlacement(g, d, where);
        }
        std::string type = g.attribute("data-type").value();
        // Looked at before data-type, so it wins when both are given. Whatever the group contains
        // is ignored, since the look comes from the other symbol.
        if (auto sym = g.attribute("data-symbol")) {
            d.kind = NodeDef::Kind::Instance;
            d.symbol = trim(sym.value());
            if (d.symbol.empty()) ctx_.error(where + ": empty data-symbol");
            return d;
        }
        if (type == "text") {
            d.kind = NodeDef::Kind::Text;
            readText(g, d, where);
            return d;
        }
        if (type == "button") {
            d.kind = NodeDef::Kind::Button;
        } else if (!type.empty() && type != "clip") {
            ctx_.error(where + ": unknown data-type \"" + type + "\"");
        }
        // Parsed into a local, so an unreadable count leaves the default of 1 frame.
        if (auto f = g.attribute("data-frames")) {
            int n = 0;
            if (parseInt(f.value(), n) && n >= 1)
                d.frames = n;
            else
                ctx_.error(where + ": data-frames must be a whole number from 1");
        }
        // Must follow data-frames, because each label is checked against d.frames.
        if (auto l = g.attribute("data-labels")) readLabels(l.value(), d, where);

        // Attributes this group hands down to its content and to nested named groups.
        std::vector<pugi::xml_attribute> passOn = inherited;
        addInherited(g, passOn);

        // A scratch document for this group's own drawing. Its wrapper carries the inherited paint
        // attributes but not the group's transform, so the art is in local coordinates and the
        // node's matrix places it.
        pugi::xml_document content;
        pugi::xml_node wrapper = content.append_child("g");
        for (const auto& a : passOn) wrapper.append_attribute(a.name()) = a.value();
        // Starts from the identity because children are placed relative to this group. Named
        // groups keep their order among themselves, but all unnamed drawing goes into a single
        // art, whatever stood between.
        collect(g, Matrix{}, wrapper, passOn, d.children);
        // A group that holds only named groups gets no art at all.
        if (wrapper.first_child()) {
            std::ostringstream out;
            // The prologue leaves its <svg> element open; the closing tag is added below.
            out << ctx_.prologue;
            content.print(out, "", pugi::format_raw | pugi::format_no_declaration);
            out << "</svg>";
            std::string err;
            d.art = SvgArt::fromDocument(out.str(), &err);
            // No art with an empty message means content that paints nothing, which is no mistake.
            if (!d.art && !err.empty()) ctx_.error(where + ": " + err);
        }
        // These are reports only. A child with another name stays in the tree, and instantiate
        // gives it no place in the button.
        if (d.kind == NodeDef::Kind::Button) {
            for (const auto& c : d.children) {
                if (c.name != "up" && c.name != "over" && c.name != "down" && c.name != "hit")
                    ctx_.error(where + ": a button holds only up, over, down and hit, not '" + c.name + "'");
            }
            if (std::none_of(d.children.begin(), d.children.end(),
                             [](const NodeDef& c) { return c.name == "up"; }))
                ctx_.error(where + ": button without an up look");
        }
        // Checked here and not where the span is read, because the limit is the parent's frame
        // count. A child with span 1-5 in a group without data-frames is reported, as that group
        // has 1 frame.
        for (const auto& c : d.children) {
            if (c.hasSpan && (c.spanFirst < 1 || c.spanLast > d.frames || c.spanFirst > c.spanLast))
                ctx_.error(where + ": span of '" + c.name + "' lies outside frames 1-" +
                           std::to_string(d.frames));
            for (const auto& k : c.tween)
                if (k.frame < 1 || k.frame > d.frames)
                    ctx_.error(where + ": tween key of '" + c.name + "' at frame " + std::to_string(k.frame) +
                               " lies outside frames 1-" + std::to_string(d.frames));
        }
        return d;
    }

  private:
    // An inner value takes the place of an outer one of the same name. Both in the list would put
    // the attribute on the wrapper twice, which is not well-formed XML.
    static void addInherited(const pugi::xml_node& g, std::vector<pugi::xml_attribute>& list) {
        for (auto a : g.attributes()) {
            if (!isInherited(a.name())) continue;
            std::erase_if(
                list, [&](const pugi::xml_attribute& x) { return std::string_view(x.name()) == a.name(); });
            list.push_back(a);
        }
    }

    // Sorts the content of `node`: named groups go to `children`, the rest is copied under `out`.
    // `acc` is the product of the unnamed wrappers' transforms since the last named group. The
    // source is only read; copies go to the scratch document.
    void collect(const pugi::xml_node& node, const Matrix& acc, pugi::xml_node out,
                 const std::vector<pugi::xml_attribute>& inherited, std::vector<NodeDef>& children) {
        for (auto c : node.children()) {
            if (c.type() != pugi::node_element) continue;
            std::string_view n = c.name();
            if (isSkipped(n) || isResource(n)) continue;
            if (isNamedGroup(c)) {
                NodeDef child = parseNamed(c, inherited, false);
                // The wrappers' transforms would be lost otherwise, as the child leaves them
                // behind: translate(10,0) around a group at translate(5,0) places it at x = 15.
                child.matrix = acc * child.matrix;
                children.push_back(std::move(child));
            } else if (n == "g" && holdsNamedGroup(c)) {
                // An unnamed wrapper: its content stays here, its named groups become children.
                Matrix t;
                if (auto tr = c.attribute("transform"); tr && !parseTransform(tr.value(), t))
                    ctx_.error("unreadable transform \"" + std::string(tr.value()) + "\"");
                // The copy keeps the wrapper's own attributes, transform included, so drawing left
                // inside it stays where it was.
                pugi::xml_node copy = out.append_child("g");
                for (auto a : c.attributes()) copy.append_attribute(a.name()) = a.value();
                std::vector<pugi::xml_attribute> passOn = inherited;
                addInherited(c, passOn);
                collect(c, acc * t, copy, passOn, children);
                // A wrapper whose whole content became children is dropped, so that it does not
                // count as drawing in parseNamed.
                if (!copy.first_child()) out.remove_child(copy);
            } else {
                // Holds no named group that the parser looks for, so the whole subtree is drawing
                // and is copied as it stands.
                out.append_copy(c);
            }
        }
    }

    // Reads when the node is shown and how it moves. Only the form is judged here; parseNamed of
    // the parent compares the frames with its own count.
    void readTimelinePlacement(const pugi::xml_node& g, NodeDef& d, const std::string& where) {
        if (auto s = g.attribute("data-span")) {
            auto parts = split(trim(s.value()), '-');
            int a = 0, b = 0;
            // A single number is a span of one frame: "3" means 3-3, and "3-7" has both ends. "-3"
            // splits into an empty piece and "3", and is refused.
            bool ok = (parts.size() == 1 && parseInt(parts[0], a) && (b = a, true)) ||
                      (parts.size() == 2 && parseInt(parts[0], a) && parseInt(parts[1], b));
            if (ok && a >= 1 && b >= a) {
                d.hasSpan = true;
                d.spanFirst = a;
                d.spanLast = b;
            } else {
                ctx_.error(where + ": unreadable data-span \"" + std::string(s.value()) + "\"");
            }
        }
        if (auto t = g.attribute("data-tween")) {
            // Keys are parted by semicolons, as in "1:x=0 alpha=1; 10:x=50". Empty pieces are
            // passed over, so a closing semicolon does no harm. Keys are kept in the order
            // written.
            for (const auto& keyText : split(t.value(), ';')) {
                if (trim(keyText).empty()) continue;
                auto colon = keyText.find(':');
                display::TweenKey key;
                if (colon == std::string::npos || !parseInt(keyText.substr(0, colon), key.frame)) {
                    ctx_.error(where + ": unreadable tween key \"" + trim(keyText) + "\"");
                    // Without a frame the whole key is useless and is dropped, whereas a bad value
                    // below loses only itself and the key is kept.
                    continue;
                }
                // Pairs are split at white space, so none may stand around the equals sign: "x =
                // 5" becomes three words, each reported.
                for (const auto& pair : words(keyText.substr(colon + 1))) {
                    auto eq = pair.find('=');
                    double v = 0;
                    if (eq == std::string::npos || !parseNumber(pair.substr(eq + 1), v)) {
                        ctx_.error(where + ": unreadable tween value \"" + pair + "\"");
                        continue;
                    }
                    std::string prop = pair.substr(0, eq);
                    if (prop == "x")
                        key.x = v;
                    else if (prop == "y")
                        key.y = v;
                    else if (prop == "scaleX")
                        key.scaleX = v;
                    else if (prop == "scaleY")
                        key.scaleY = v;
                    else if (prop == "scale")
                        key.scaleX = key.scaleY = v;
                    else if (prop == "rotation")
                        key.rotation = v;
                    else if (prop == "alpha")
                        key.alpha = v;
                    else
                        ctx_.error(where + ": unknown tween property \"" + prop + "\"");
                }
                d.tween.push_back(key);
            }
        }
    }

    void readLabels(std::string_view text, NodeDef& d, const std::string& where) {
        for (const auto& w : words(text)) {
            // The last colon counts, so a label may hold colons itself: "a:b:3" is the label "a:b"
            // at frame 3. A label without a name or outside the frames is reported and left out.
            auto colon = w.rfind(':');
            int frame = 0;
            if (colon == std::string::npos || colon == 0 || !parseInt(w.substr(colon + 1), frame) ||
                frame < 1 || frame > d.frames) {
                ctx_.error(where + ": unreadable label \"" + w + "\" (frames 1-" + std::to_string(d.frames) +
                           ")");
                continue;
            }
            d.labels.push_back({w.substr(0, colon), frame});
        }
    }

    // Only a <rect> and a <text> directly inside the group are read. They describe the field and
    // are not drawn as art.
    void readText(const pugi::xml_node& g, NodeDef& d, const std::string& where) {
        TextSpec& t = d.text;
        pugi::xml_node rect = g.child("rect");
        if (!rect) {
            ctx_.error(where + ": a text group needs a <rect> for its box");
        } else {
            double x = 0, y = 0, w = 0, h = 0;
            parseNumber(rect.attribute("x").value(), x);
            parseNumber(rect.attribute("y").value(), y);
            if (!parseNumber(rect.attribute("width").value(), w) ||
                !parseNumber(rect.attribute("height").value(), h) || w <= 0 || h <= 0)
                ctx_.error(where + ": the text box needs a positive width and height");
            // Kept to at least 1 by 1 even after a reported bad size, so the field never gets a
            // zero or negative box.
            t.box = {x, y, std::max(w, 1.0), std::max(h, 1.0)};
        }
        if (auto a = g.attribute("data-size")) {
            double v;
            if (parseNumber(a.value(), v) && v > 0)
                t.format.size = v;
            else
                ctx_.error(where + ": unreadable data-size");
        }
        if (auto a = g.attribute("data-color")) {
            std::string v = trim(a.value());
            unsigned rgb = 0;
            // Exactly six hex digits must follow the '#': "#ff8000" gives 0xff8000, while
            // "#12345g" stops one short of the end and is refused. Any other shape is made to look
            // like a failed conversion, so one test covers both.
            auto [p, ec] = v.size() == 7 && v[0] == '#'
                               ? std::from_chars(v.data() + 1, v.data() + 7, rgb, 16)
                               : std::from_chars_result{v.data(), std::errc::invalid_argument};
            if (ec == std::errc() && p == v.data() + 7)
                t.format.color = rgb;
            else
                ctx_.error(where + ": data-color must read #rrggbb");
        }
        if (auto a = g.attribute("data-align")) {
            std::string v = trim(a.value());
            if (v == "left")
                t.format.align = text::TextAlign::Left;
            else if (v == "center")
                t.format.align = text::TextAlign::Center;
            else if (v == "right")
                t.format.align = text::TextAlign::Right;
            else if (v == "justify")
                t.format.align = text::TextAlign::Justify;
            else
                ctx_.error(where + ": unknown data-align \"" + v + "\"");
        }
        if (auto a = g.attribute("data-font")) t.format.font = trim(a.value());
        t.format.bold = parseBool(g.attribute("data-bold").value());
        t.format.italic = parseBool(g.attribute("data-italic").value());
        t.multiline = parseBool(g.attribute("data-multiline").value());
        t.html = parseBool(g.attribute("data-html").value());
        t.input = parseBool(g.attribute("data-input").value());
        if (auto a = g.attribute("data-maxchars")) {
            if (!parseInt(a.value(), t.maxChars) || t.maxChars < 0) {
                ctx_.error(where + ": unreadable data-maxchars");
                // Set back because parseInt may have written part of a refused text, such as the
                // 12 of "12a".
                t.maxChars = 0;
            }
        }
        if (auto txt = g.child("text")) t.text = trim(nodeText(txt));
    }

    FileContext& ctx_;
};

// Builds the opening that makes each fragment a complete document of its own. It is made once per
// file and deliberately left without </svg>, which parseNamed adds after the content.
std::string prologueOf(const pugi::xml_node& root, const pugi::xml_document& doc) {
    std::ostringstream out;
    double s = SvgArt::kCanvas;
    out << "<svg";
    bool hasSvgNs = false;
    for (auto a : root.attributes()) {
        std::string_view n = a.name();
        if (n == "xmlns") hasSvgNs = true;
        // Prefixes such as xmlns:xlink must be declared again, or a fragment that uses them could
        // not be read on its own.
        if (n.starts_with("xmlns")) {
            out << ' ' << n << "=\"";
            // Printing the value through a text node turns characters such as '&' back into
            // entities, which the parser had resolved.
            pugi::xml_document tmp;
            tmp.append_child(pugi::node_pcdata).set_value(a.value());
            tmp.print(out, "", pugi::format_raw | pugi::format_no_declaration);
            out << '"';
        }
    }
    // Without the SVG namespace librsvg would not take the elements for SVG.
    if (!hasSvgNs) out << " xmlns=\"http://www.w3.org/2000/svg\"";
    // Size and viewBox agree, "-8192 -8192 16384 16384" on a side of 16384, so one user unit stays
    // one unit and the origin stays in the middle.
    out << " width=\"" << 2 * s << "\" height=\"" << 2 * s << "\" viewBox=\"" << -s << ' ' << -s << ' '
        << 2 * s << ' ' << 2 * s << "\">";
    // Every definition and style of the file, wherever it stands, serves every fragment.
    pugi::xml_document defs;
    pugi::xml_node d = defs.append_child("defs");
    pugi::xml_document styles;
    struct Walker : pugi::xml_tree_walker {
        pugi::xml_node defs;
        pugi::xml_document* styles;
        bool for_each(pugi::xml_node& n) override {
            if (n.type() != pugi::node_element) return true;
            std::string_view name = n.name();
            pugi::xml_node parent = n.parent();
            bool insideDefs = false;
            // Looks at all ancestors, not just the parent. Direct children of <defs> are copied
            // whole, so copying something deeper again would repeat its id.
            for (auto p = parent; p; p = p.parent())
                if (std::string_view(p.name()) == "defs") insideDefs = true;
            if (std::string_view(parent.name()) == "defs") {
                defs.append_copy(n);
            } else if (isResource(name) && !insideDefs) {
                defs.append_copy(n);
            } else if (name == "style" && !insideDefs) {
                styles->append_copy(n);
            }
            return true;
        }
    } walker;
    walker.defs = d;
    walker.styles = &styles;
    // traverse is not a const method, but this walker only reads the nodes it visits and writes to
    // the two scratch documents.
    const_cast<pugi::xml_document&>(doc).traverse(walker);
    defs.print(out, "", pugi::format_raw | pugi::format_no_declaration);
    styles.print(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

}  // namespace

SymbolLibrary::SymbolLibrary() = default;
SymbolLibrary::~SymbolLibrary() = default;

// Loads the default folder on first use, once. The object is never destroyed, so it can still be
// used while other statics are torn down at exit.
SymbolLibrary& SymbolLibrary::shared() {
    static SymbolLibrary* lib = [] {
        auto* l = new SymbolLibrary();
        l->loadFolder(defaultFolder());
        return l;
    }();
    return *lib;
}

std::string SymbolLibrary::defaultFolder() {
    return std::string(TOLVANE2_ASSET_DIR) + "/symbols";
}

// Keeps the message as well as logging it. Creating is const and logs directly, so its failures
// are not kept in errors_.
void SymbolLibrary::error(const std::string& message) {
    errors_.push_back(message);
    display::logError(message);
}

// Returns how many files loaded without any problem. A file with reported mistakes is not counted,
// though its symbol may well be usable.
int SymbolLibrary::loadFolder(const std::string& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // The comparison is exact, so a file ending in ".SVG" is passed over.
        if (it->path().extension() == ".svg") files.push_back(it->path());
    }
    // Also reached when reading breaks off midway; then nothing is loaded, not even the files
    // already listed.
    if (ec) {
        error("symbols: cannot read the folder " + folder + ": " + ec.message());
        return 0;
    }
    // Directory order is unspecified; sorting makes the loading and the messages come in the same
    // order each time.
    std::sort(files.begin(), files.end());
    int loaded = 0;
    for (const auto& f : files)
        if (loadFile(f.string())) ++loaded;
    return loaded;
}

bool SymbolLibrary::loadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error("symbols: cannot open " + path);
        return false;
    }
    std::ostringstream buf;
    buf << in.rdbuf();
    // The class name is the file name without its last extension: "a.b.svg" gives "a.b".
    std::string className = std::filesystem::path(path).stem().string();
    return loadSvg(className, buf.str(), path);
}

// The three early returns leave the stored symbols as they were. After them the symbol is stored
// in any case, and false only says that something was reported.
bool SymbolLibrary::loadSvg(const std::string& className, std::string_view svgText,
                            const std::string& sourceName) {
    std::string source = sourceName.empty() ? className : sourceName;
    if (className.empty()) {
        error("symbols: " + source + ": empty class name");
        return false;
    }
    pugi::xml_document doc;
    pugi::xml_parse_result res = doc.load_buffer(svgText.data(), svgText.size(), pugi::parse_default);
    if (!res) {
        error("symbols: " + source + ": XML error at byte " + std::to_string(res.offset) + ": " +
              res.description());
        return false;
    }
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "svg") {
        error("symbols: " + source + ": the root element is <" + std::string(root.name()) + ">, not <svg>");
        return false;
    }
    std::vector<std::string> problems;
    FileContext ctx{source, prologueOf(root, doc), &problems};
    Parser parser(ctx);
    auto def = std::make_shared<NodeDef>(parser.parseNamed(root, {}, true));
    // The root's id is no instance name; the group that places the symbol gives that.
    def->name.clear();
    // A second symbol of the same name wins, but counts as a problem, so this load returns false.
    if (symbols_.count(className))
        problems.push_back(source + ": replaces the symbol " + className + " loaded before");
    symbols_[className] = std::move(def);
    for (const auto& p : problems) error("symbols: " + p);
    return problems.empty();
}

bool SymbolLibrary::has(std::string_view className) const {
    return symbols_.find(className) != symbols_.end();
}

std::vector<std::string> SymbolLibrary::names() const {
    std::vector<std::string> out;
    for (const auto& [name, def] : symbols_) out.push_back(name);
    return out;
}

// Makes a new set of objects on each call, with an empty stack; only the art is shared between
// them. Gives null for an unknown class.
std::shared_ptr<display::DisplayObject> SymbolLibrary::create(std::string_view className) const {
    std::vector<std::string> stack;
    return createNested(className, stack);
}

// The stack holds the classes being built from the outermost in. If A contains B and B contains A,
// the inner A is found there and refused, where it would otherwise recurse without end. The same
// message also covers nesting deeper than kMaxNesting.
std::shared_ptr<display::DisplayObject> SymbolLibrary::createNested(std::string_view className,
                                                                    std::vector<std::string>& stack) const {
    auto it = symbols_.find(className);
    if (it == symbols_.end()) {
        display::logError("Unknown symbol class: " + std::string(className));
        return nullptr;
    }
    if (std::find(stack.begin(), stack.end(), className) != stack.end() || stack.size() >= kMaxNesting) {
        display::logError("Symbol " + std::string(className) + " contains itself");
        return nullptr;
    }
    stack.emplace_back(className);
    auto obj = instantiate(*it->second, stack);
    // Taken off again so that the same class can appear more than once side by side.
    stack.pop_back();
    // Set after building, so when a symbol's root is itself an instance of another, the outer
    // class name is the one that stays.
    if (obj) obj->setSymbolClass(std::string(className));
    return obj;
}

// Builds one node and what is below it, then applies its placement. Null comes only from an
// Instance whose symbol could not be made.
std::shared_ptr<display::DisplayObject> SymbolLibrary::instantiate(const NodeDef& d,
                                                                   std::vector<std::string>& stack) const {
    std::shared_ptr<display::DisplayObject> obj;
    switch (d.kind) {
        case NodeDef::Kind::Instance:
            // The object comes back with the name of its symbol's root, which is empty; the common
            // end of this method then gives it this group's name and placement.
            obj = createNested(d.symbol, stack);
            if (!obj) return nullptr;
            break;
        case NodeDef::Kind::Text: {
            auto tf = std::make_shared<display::TextField>();
            tf->setDefaultTextFormat(d.text.format);
            tf->setMultiline(d.text.multiline);
            tf->setWordWrap(d.text.multiline);
            if (d.text.input) tf->setType(display::TextField::Type::Input);
            tf->setMaxChars(d.text.maxChars);
            tf->setSize(d.text.box.width, d.text.box.height);
            if (d.text.html)
                tf->setHtmlText(d.text.text);
            else
                tf->setText(d.text.text);
            obj = tf;
            break;
        }
        case NodeDef::Kind::Button: {
            auto button = std::make_shared<display::SimpleButton>();
            std::shared_ptr<display::DisplayObject> up, over, down, hit;
            for (const auto& c : d.children) {
                auto look = instantiate(c, stack);
                if (c.name == "up")
                    up = look;
                else if (c.name == "over")
                    over = look;
                else if (c.name == "down")
                    down = look;
                else if (c.name == "hit")
                    hit = look;
            }
            if (!over) over = up;
            if (!down) down = over;
            button->setUpState(up);
            button->setOverState(over);
            button->setDownState(down);
            button->setHitTestState(hit);
            obj = button;
            break;
        }
        case NodeDef::Kind::Clip: {
            auto clip = std::make_shared<display::MovieClip>();
            clip->setTotalFrames(d.frames);
            for (const auto& l : d.labels) clip->addLabel(l.name, l.frame);
            if (d.art) clip->setArt(d.art);
            // One child with a span or tween puts all of them on the timeline. In a clip of 10
            // frames, a child without a span then stands at 1-10 beside one at 3-7.
            bool timeline = std::any_of(d.children.begin(), d.children.end(),
                                        [](const NodeDef& c) { return c.hasSpan || !c.tween.empty(); });
            for (const auto& c : d.children) {
                auto child = instantiate(c, stack);
                // A child that could not be made is left out and the rest of the clip is still
                // built; createNested has logged why.
                if (!child) continue;
                if (timeline)
                    clip->addTimelineChild(child, c.hasSpan ? c.spanFirst : 1,
                                           c.hasSpan ? c.spanLast : d.frames, c.tween);
                else
                    clip->addChild(child);
            }
            obj = clip;
            break;
        }
    }
    // Placement comes from the group; a text field also moves to its box's corner.
    Matrix m = d.matrix;
    // The corner is in the group's coordinates, so it goes on the right and the group's matrix
    // acts on it: a group at translate(100,50) scale(2) with a box at (10,5) puts the field at
    // (120,60).
    if (d.kind == NodeDef::Kind::Text) m = m * Matrix::translation(d.text.box.x, d.text.box.y);
    // Identity, full alpha and visible are not written, so the object keeps what it was made with.
    if (!(m == Matrix{})) obj->setMatrix(m);
    obj->setName(d.name);
    if (d.alpha != 1) obj->setAlpha(d.alpha);
    if (!d.visible) obj->setVisible(false);
    return obj;
}

}  // namespace platform::symbols
