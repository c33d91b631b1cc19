/*
 * Turns a seeded generator into one user input at a time and sends it to the headless window.
 * `step` rolls for the kind of input, takes its points, text or size from the helpers, sends it,
 * has `did` count and label it, and ends by running a frame. The helpers draw from the same
 * generator, so the number and order of draws are part of what a seed means: one draw more or less
 * changes what follows it. `width_` and `height_` must follow each resize, because `pointAnywhere`
 * takes its range from them.
 */
#include "Monkey.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "platform/display/Event.h"
#include "platform/text/Utf8.h"

namespace monkey {

namespace {

namespace Keyboard = platform::display::Keyboard;

// The keys the game reads, and a few it does not.
const std::vector<unsigned> GAME_KEYS{
    Keyboard::BACKSPACE,
    Keyboard::TAB,
    Keyboard::ENTER,
    Keyboard::SHIFT,
    Keyboard::CONTROL,
    Keyboard::ALTERNATE,
    Keyboard::ESCAPE,
    Keyboard::SPACE,
    Keyboard::PAGE_UP,
    Keyboard::PAGE_DOWN,
    Keyboard::END,
    Keyboard::HOME,
    Keyboard::LEFT,
    Keyboard::UP,
    Keyboard::RIGHT,
    Keyboard::DOWN,
    Keyboard::DELETE_KEY,
    Keyboard::F1,
    Keyboard::F1 + 1,
    Keyboard::F1 + 4,
    Keyboard::F11,
    Keyboard::F11 + 1,
    'A',
    'D',
    'S',
    'W',
    'Z',
    '0',
    '9',
    187,
    189,
};

// SDL key symbols for `windowKey`, while `GAME_KEYS` holds the codes passed to `key`. The index is
// drawn modulo the table's size, so adding or removing an entry changes what an old seed plays.
const std::vector<int> WINDOW_KEYS{
    SDLK_RETURN,  SDLK_KP_ENTER, SDLK_ESCAPE, SDLK_TAB,     SDLK_BACKSPACE, SDLK_DELETE,   SDLK_LEFT,
    SDLK_RIGHT,   SDLK_UP,       SDLK_DOWN,   SDLK_HOME,    SDLK_END,       SDLK_PAGEUP,   SDLK_PAGEDOWN,
    SDLK_F1,      SDLK_F2,       SDLK_F5,     SDLK_F10,     SDLK_F11,       SDLK_F12,      SDLK_F24,
    SDLK_SPACE,   SDLK_a,        SDLK_z,      SDLK_0,       SDLK_9,         SDLK_KP_0,     SDLK_KP_9,
    SDLK_KP_PLUS, SDLK_KP_MINUS, SDLK_LSHIFT, SDLK_RCTRL,   SDLK_LALT,      SDLK_CAPSLOCK, SDLK_PAUSE,
    SDLK_MINUS,   SDLK_EQUALS,   SDLK_SLASH,  SDLK_UNKNOWN,
};

// Sets of modifier bits, each used whole; the last holds shift and control together.
const std::vector<unsigned> WINDOW_MODIFIERS{KMOD_NONE,  KMOD_LSHIFT, KMOD_RSHIFT, KMOD_LCTRL,
                                             KMOD_RCTRL, KMOD_LALT,   KMOD_CAPS,   KMOD_LSHIFT | KMOD_LCTRL};

// Texts a player or a broken input method might send: Chinese of the game's own kind, Latin,
// control characters, characters beyond the basic plane, and bytes that are no UTF-8.
const std::vector<std::string> SAMPLES{
    "林",
    "余烬港",
    "维多利亚",
    "铁锤",
    "\"",
    "'",
    "\\",
    "%s%d%n",
    "[name]",
    "<b>x</b>",
    "&amp;",
    "\t",
    "\n",
    "\r\n",
    "\b",
    "\x7f",
    "\x1b",
    std::string(1, '\0'),
    "\xc2\xa0",              // no-break space
    "\xe2\x80\xae",          // right-to-left override
    "\xcc\x81",              // a lone combining accent
    "\xf0\x9f\xa7\x9f",      // a character beyond the basic plane
    "\xef\xbf\xbd",          // the replacement character
    "\xff",                  // never valid
    "\xc0\xaf",              // an overlong slash
    "\xed\xa0\x80",          // a surrogate
    "\xf4\x90\x80\x80",      // past the last code point
    "\xe6\x9e",              // a Chinese character cut short
    "\x80\x80\x80",          // continuation bytes alone
    "\xf8\x88\x80\x80\x80",  // a five-byte form
};

}  // namespace

// The stage's real size replaces the defaults in the header. It is held to at least 1 by 1. The
// window is kept by reference and must outlive the monkey.
Monkey::Monkey(testing_support::HeadlessStage& window, std::uint32_t seed) : window_(window), gen_(seed) {
    width_ = std::max(1, static_cast<int>(window_.stage().stageWidth()));
    height_ = std::max(1, static_cast<int>(window_.stage().stageHeight()));
}

// This may exceed the number of steps, since a step that first shrinks a large window counts that
// resize as well as its own input.
int Monkey::inputCount() const {
    return std::accumulate(inputs_.begin(), inputs_.end(), 0,
                           [](int n, const auto& kv) { return n + kv.second; });
}

// A kind seen for the first time starts at zero in the map, so it needs no entry beforehand. An
// empty detail leaves no trailing space in the label.
std::string Monkey::did(const std::string& kind, const std::string& detail) {
    ++inputs_[kind];
    return kind + (detail.empty() ? "" : " " + detail);
}

void Monkey::pointIn(const platform::display::Rect& aim, int& x, int& y) {
    // The fraction runs from 0 to 1 with both ends included, so the far edge can be hit too. With
    // x 100, width 200 and a draw of 2500, lx is 150.
    const double lx = aim.x + aim.width * (below(10001) / 10000.0);
    const double ly = aim.y + aim.height * (below(10001) / 10000.0);
    const auto w = window_.stage().layout().layoutToWindow({lx, ly});
    // Rounding down keeps points left of or above the window outside it: -0.5 becomes -1, where a
    // bare cast would give 0.
    x = static_cast<int>(std::floor(w.x));
    y = static_cast<int>(std::floor(w.y));
}

void Monkey::pointAnywhere(int& x, int& y) {
    // Already window pixels, so no conversion from the layout. A width of 800 gives -20 to 820.
    x = below(width_ + 41) - 20;
    y = below(height_ + 41) - 20;
}

std::string Monkey::text() {
    std::string out;
    // Usually 1 to 4 pieces, but one text in twenty may have up to 60. Each piece picks its own
    // sort, so valid and broken bytes can meet in one string.
    const int pieces = 1 + below(oneIn(20) ? 60 : 4);
    for (int i = 0; i < pieces; ++i) {
        switch (below(5)) {
            case 0:
                out += SAMPLES[static_cast<std::size_t>(below(static_cast<int>(SAMPLES.size())))];
                break;
            case 1:  // Latin letters, digits and signs
                // The count is drawn once, when the loop starts; the characters run from 32 to
                // 126.
                for (int n = 1 + below(6); n > 0; --n) out += static_cast<char>(32 + below(95));
                break;
            case 2:  // Chinese from the common block
                for (int n = 1 + below(4); n > 0; --n)
                    platform::text::appendUtf8(out, static_cast<char32_t>(0x4E00 + below(0x9FFF - 0x4E00)));
                break;
            case 3:  // any code point, surrogates and all, written as UTF-8 would write it
            {
                const std::uint32_t cp = static_cast<std::uint32_t>(below(0x110000));
                // Surrogates are encoded by hand in the three-byte form, whose first byte is 0xED
                // for this whole range. 0xD800 gives ED A0 80, the same bytes as the surrogate in
                // `SAMPLES`.
                if (cp >= 0xD800 && cp < 0xE000) {
                    out += static_cast<char>(0xED);
                    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                    out += static_cast<char>(0x80 | (cp & 0x3F));
                } else {
                    platform::text::appendUtf8(out, static_cast<char32_t>(cp));
                }
                break;
            }
            default:  // any bytes
                for (int n = 1 + below(4); n > 0; --n) out += static_cast<char>(below(256));
                break;
        }
    }
    return out;
}

void Monkey::windowSize(int& w, int& h) {
    // Each case is one chance in twenty, which leaves thirteen in twenty for the ordinary sizes at
    // the end. No branch gives a side below 1.
    switch (below(20)) {
        case 0:  // the largest the game is asked to bear
            w = 4096;
            h = 2160;
            break;
        case 1:  // large
            w = 1600 + below(4096 - 1600 + 1);
            h = 1000 + below(2160 - 1000 + 1);
            break;
        case 2:
        case 3:  // tiny
            w = 1 + below(40);
            h = 1 + below(40);
            break;
        case 4:  // a strip, long either way
            if (oneIn(2)) {
                w = 1 + below(4096);
                h = 1 + below(30);
            } else {
                w = 1 + below(30);
                h = 1 + below(2160);
            }
            break;
        case 5:
        case 6: {
            static const int common[][2] = {{800, 600}, {1024, 768}, {1280, 720}, {1920, 1080}, {640, 480}};
            // The bound must match the number of rows in `common`.
            const auto& c = common[below(5)];
            w = c[0];
            h = c[1];
            break;
        }
        default:
            w = 100 + below(1500);
            h = 80 + below(1100);
            break;
    }
}

std::string Monkey::step(const platform::display::Rect& aim) {
    std::string what;
    int x = 0, y = 0;
    // One roll is tested against rising bounds, so the gap between two bounds is that input's
    // share in percent: 28 for an aimed click, 6 for a click anywhere, and so on up to 100.
    const int roll = below(100);
    // The countdown runs at the start of a step, before any point is chosen, so `pointAnywhere`
    // already uses the smaller size. A count of 1 shrinks the window at the very next step.
    if (largeFor_ > 0 && --largeFor_ == 0) {
        // A very large window costs much drawing under the sanitizers: it stays for a few inputs only.
        width_ = 800 + below(400);
        height_ = 600 + below(300);
        window_.resize(width_, height_);
        what = did("resize", std::to_string(width_) + "x" + std::to_string(height_)) + ", ";
    }
    // Captures x and y by reference and reads them when called, so the point must be set first.
    auto at = [&] { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; };
    if (roll < 28) {
        pointIn(aim, x, y);
        // A click is a drag that ends where it began, with no moves between.
        window_.windowDrag(x, y, x, y, 0);
        what += did("click", at());
    } else if (roll < 34) {
        pointAnywhere(x, y);
        window_.windowDrag(x, y, x, y, 0);
        what += did("click anywhere", at());
    } else if (roll < 42) {
        if (oneIn(4))
            pointAnywhere(x, y);
        else
            pointIn(aim, x, y);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        // SDL copies the event into its queue, so the local may go out of scope afterwards.
        SDL_PushEvent(&e);
        window_.advance(0);
        what += did("move", at());
    } else if (roll < 46) {
        // A press or a release alone: the other half happened outside the window.
        pointIn(aim, x, y);
        SDL_Event e{};
        // A single draw sets the type, the state and the label, which therefore agree.
        const bool down = oneIn(2);
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
        window_.advance(0);
        what += did(down ? "press" : "release", at());
    } else if (roll < 52) {
        pointIn(aim, x, y);
        int x1 = 0, y1 = 0;
        if (oneIn(3))
            pointAnywhere(x1, y1);
        else
            pointIn(aim, x1, y1);
        // From 0 to 7, so some drags are asked for with no moves at all.
        const int moves = below(8);
        window_.windowDrag(x, y, x1, y1, moves);
        what += did("drag", at() + " to (" + std::to_string(x1) + "," + std::to_string(y1) + ")");
    } else if (roll < 56) {
        const int notches = below(11) - 5;
        window_.wheel(notches == 0 ? 1 : notches);
        what += did("wheel", std::to_string(notches));
    } else if (roll < 70) {
        unsigned code = 0, ch = 0;
        // One key in four is any code up to 69999, listed or not, and half of those carry any code
        // point as their character, surrogates included.
        if (oneIn(4)) {
            code = static_cast<unsigned>(below(70000));
            ch = oneIn(2) ? static_cast<unsigned>(below(0x110000)) : 0;
        } else {
            code = GAME_KEYS[static_cast<std::size_t>(below(static_cast<int>(GAME_KEYS.size())))];
            // Only codes 32 to 126 can serve as their own character, as 65 does for 'A'; 187 and
            // 189 go with 0. Outside that range `oneIn` is not called, so no draw is spent.
            ch = code >= 32 && code < 127 && oneIn(2) ? code : 0;
        }
        const bool shift = oneIn(4), ctrl = oneIn(6);
        window_.key(code, ch, shift, ctrl);
        what += did("key", std::to_string(code) + "/" + std::to_string(ch) + (shift ? " shift" : "") +
                               (ctrl ? " ctrl" : ""));
    } else if (roll < 77) {
        // One in four takes all 32 bits of the generator, so the symbol can be negative or match
        // no key.
        const int sym =
            oneIn(4) ? static_cast<int>(gen_())
                     : WINDOW_KEYS[static_cast<std::size_t>(below(static_cast<int>(WINDOW_KEYS.size())))];
        // Drawn apart from the key, so a shift key may arrive without the shift modifier.
        const unsigned mods =
            WINDOW_MODIFIERS[static_cast<std::size_t>(below(static_cast<int>(WINDOW_MODIFIERS.size())))];
        window_.windowKey(sym, mods);
        what += did("window key", std::to_string(sym) + " mods " + std::to_string(mods));
    } else if (roll < 85) {
        const std::string t = text();
        window_.type(t);
        // The label gives the length only, which keeps control characters and broken bytes out of
        // the failure message.
        what += did("type", std::to_string(t.size()) + " bytes");
    } else if (roll < 90) {
        const std::string t = text();
        window_.windowText(t);
        what += did("window text", std::to_string(t.size()) + " bytes");
    } else if (roll < 91) {
        const std::string t = text();
        window_.windowComposing(t);
        what += did("composing", std::to_string(t.size()) + " bytes");
    } else if (roll < 94) {
        // Writes straight into the members, so later points anywhere are drawn for the new size.
        windowSize(width_, height_);
        window_.resize(width_, height_);
        // The limit is 2,400,000 pixels: 1920 by 1080 stays under it, 4096 by 2160 goes over and
        // is replaced 1 to 4 steps later.
        if (width_ * height_ > 2000 * 1200) largeFor_ = 1 + below(4);
        what += did("resize", std::to_string(width_) + "x" + std::to_string(height_));
    } else {
        const int n = 1 + below(oneIn(5) ? 40 : 4);
        // The last of the n frames is the one run below for each kind of input, so a wait of 1
        // pumps none here.
        window_.pumpFrames(n - 1);
        what += did("wait", std::to_string(n) + " frames");
    }
    // Lets the game act on the input before the caller checks it.
    window_.pumpFrames(1);
    return what;
}

}  // namespace monkey
