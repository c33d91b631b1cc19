#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"
#include "support/HeadlessStage.h"

using namespace platform::display;
using platform::text::escapeHtml;
using testing_support::HeadlessStage;

namespace {

std::shared_ptr<TextField> inputField(int maxChars = 0) {
    auto f = std::make_shared<TextField>();
    f->setType(TextField::Type::Input);
    f->setSize(300, 30);
    f->setMaxChars(maxChars);
    return f;
}

std::size_t characters(const std::string& s) {
    std::size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// Renders a field alone on a transparent bitmap.
std::shared_ptr<BitmapData> render(const TextField& field, int w, int h) {
    auto target = std::make_shared<BitmapData>(w, h, true, 0);
    platform::render::Renderer r;
    r.render(field, *target, {}, 0);
    return target;
}

bool samePixels(const BitmapData& a, const BitmapData& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.getPixel32(x, y) != b.getPixel32(x, y)) return false;
    return true;
}

TEST(TextField, DataTextShowsItsMarkupCharacters) {
    const std::string name = "<b>&Ann";
    TextField asData;
    asData.setText(name);
    EXPECT_EQ(asData.text(), name);
    EXPECT_EQ(asData.htmlText(), "&lt;b&gt;&amp;Ann");

    // Escaped into the game's HTML it draws exactly as the plain text; as raw markup it would not.
    TextField escaped;
    escaped.setHtmlText(escapeHtml(name));
    TextField markup;
    markup.setHtmlText("<b>&amp;Ann</b>");
    EXPECT_EQ(escaped.text(), name);
    auto a = render(asData, 100, 30), b = render(escaped, 100, 30), c = render(markup, 100, 30);
    EXPECT_TRUE(samePixels(*a, *b));
    EXPECT_FALSE(samePixels(*a, *c));
    EXPECT_GT(asData.textWidth(), markup.textWidth());  // "<b>" itself takes room
}

TEST(TextField, TwentyFiveCharacterLimitHoldsTwentyFiveChineseCharacters) {
    auto f = inputField(25);
    int changes = 0;
    f->addEventListener(Event::CHANGE, [&](Event&) { ++changes; });
    std::string thirty;
    for (int i = 0; i < 30; ++i) thirty += "龙";
    f->playerInsert(thirty);
    EXPECT_EQ(characters(f->text()), 25u);
    EXPECT_EQ(f->text().size(), 75u);  // three bytes each, none cut in half
    EXPECT_EQ(changes, 1);
    f->playerInsert("a");
    EXPECT_EQ(characters(f->text()), 25u);
    EXPECT_EQ(changes, 1);  // nothing went in: no change
    // Code may set more than the player could type.
    f->setText(thirty);
    EXPECT_EQ(characters(f->text()), 30u);
}

TEST(TextField, RestrictLimitsWhatThePlayerTypes) {
    struct Case {
        const char* restrict;
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        // The survivor card's name field: letters, blank, hyphen, apostrophe, full stop, double quote.
        {"a-zA-Z \\-'.\"", "Zoë O'Neil-李 \"Jr.\"", "Zo O'Neil- \"Jr.\""},
        {"0-9", "a1b2", "12"},
        {"^0-9", "a1b2", "ab"},
        {"a-z^x", "xyz", "yz"},
        {"\\^\\\\", "^\\a", "^\\"},
        {"", "abc", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.restrict);
        auto f = inputField();
        f->setRestrict(std::string(c.restrict));
        f->playerInsert(c.typed);
        EXPECT_EQ(f->text(), c.kept);
    }
    // Names set by the game show whatever they hold.
    auto f = inputField();
    f->setRestrict(std::string("a-z"));
    f->setText("李 #1");
    EXPECT_EQ(f->text(), "李 #1");
}

TEST(TextField, ChangeEventsOnlyForThePlayersEdits) {
    auto f = inputField();
    std::vector<std::string> seen;
    f->addEventListener(Event::CHANGE, [&](Event&) { seen.push_back(f->text()); });
    auto key = [&](unsigned code) {
        KeyboardEvent e(KeyboardEvent::KEY_DOWN);
        e.keyCode = code;
        return f->playerKey(e);
    };
    f->setText("code");          // code: no event
    f->setHtmlText("<b>x</b>");  // code: no event
    f->setText("");
    f->playerInsert("ab");     // ab
    key(Keyboard::LEFT);       // caret moves: no event
    f->playerInsert("中");     // a中b
    key(Keyboard::BACKSPACE);  // ab
    key(Keyboard::HOME);
    key(Keyboard::DELETE_KEY);  // b
    key(Keyboard::END);
    key(Keyboard::DELETE_KEY);   // nothing after the caret: no event
    f->playerInsert("\n");       // single line: the break is dropped, no event
    f->setComposition("zhong");  // the IME composing: shown, not yet text
    EXPECT_EQ(f->text(), "b");
    f->playerInsert("中");  // committed
    EXPECT_EQ(seen, (std::vector<std::string>{"ab", "a中b", "ab", "b", "b中"}));

    // A dynamic field takes no typing at all.
    TextField shown;
    int changes = 0;
    shown.addEventListener(Event::CHANGE, [&](Event&) { ++changes; });
    shown.playerInsert("x");
    EXPECT_EQ(shown.text(), "");
    EXPECT_EQ(changes, 0);
}

TEST(TextField, MultilineInputTakesEnterAndMovesByLine) {
    auto f = inputField();
    f->setMultiline(true);
    f->setSize(300, 100);
    f->playerInsert("一二三");
    KeyboardEvent enter(KeyboardEvent::KEY_DOWN);
    enter.keyCode = Keyboard::ENTER;
    EXPECT_TRUE(f->playerKey(enter));
    f->playerInsert("四");
    EXPECT_EQ(f->text(), "一二三\n四");
    EXPECT_EQ(f->numLines(), 2);
    KeyboardEvent up(KeyboardEvent::KEY_DOWN);
    up.keyCode = Keyboard::UP;
    f->playerKey(up);  // from after 四 to after 一 on the line above
    EXPECT_EQ(f->caretIndex(), 1u);
}

TEST(TextField, ChineseGlyphsDrawInsideTheFieldsBoxOnly) {
    HeadlessStage s;
    auto f = std::make_shared<TextField>();
    TextFormat white;
    white.size = 20;
    white.color = 0xFFFFFF;
    f->setDefaultTextFormat(white);
    f->setPosition(100, 50);
    f->setSize(160, 32);
    f->setText("僵尸围城 Zombies 幸存者 survivors");  // far wider than the box
    s.stage().addChild(f);
    s.pumpFrames(1);
    const BitmapData& frame = s.frame();
    int inside = 0, outside = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (frame.getPixel32(x, y) == 0xFF000000u) continue;
            bool in = x >= 100 && x < 260 && y >= 50 && y < 82;
            (in ? inside : outside)++;
        }
    }
    EXPECT_GT(inside, 300);
    EXPECT_EQ(outside, 0);
}

TEST(TextField, ClickOnALinkSendsItsEvent) {
    HeadlessStage s;
    auto f = std::make_shared<TextField>();
    f->setSize(400, 40);
    f->setPosition(50, 50);
    f->setHtmlText("住房不够。<a href=\"event:pellins\"><u>查看幸存者</u></a>");
    s.stage().addChild(f);
    std::vector<std::string> links;
    f->addEventListener<TextEvent>(TextEvent::LINK, [&](TextEvent& e) { links.push_back(e.text); });
    std::string plain = f->text();
    std::size_t at = plain.find("查看");
    f->setCaretIndex(characters(plain.substr(0, at)) + 1);  // inside the link
    Rect caret = f->caretBounds();
    double y = 50 + caret.y + caret.height / 2;
    s.click(50 + caret.x + 4, y);
    s.click(50 + 10, y);  // the words before the link
    EXPECT_EQ(links, (std::vector<std::string>{"pellins"}));
    s.mouseMove(50 + caret.x + 4, y);
    EXPECT_EQ(s.stage().cursor(), platform::stage::Cursor::Hand);
}

TEST(TextField, AutoSizeFitsTheBoxToTheText) {
    TextField left;
    left.setAutoSize(TextField::AutoSize::Left);
    left.setPosition(100, 0);
    left.setText("中文");
    EXPECT_NEAR(left.boxWidth(), left.textWidth() + 4, 1e-9);
    EXPECT_NEAR(left.boxHeight(), left.textHeight() + 4, 1e-9);
    EXPECT_EQ(left.x(), 100);

    TextField centre;
    centre.setSize(200, 20);
    centre.setPosition(100, 0);
    centre.setAutoSize(TextField::AutoSize::Center);
    centre.setText("中");
    EXPECT_NEAR(centre.x() + centre.boxWidth() / 2, 200, 1e-9);  // the middle stays put

    TextField wrapped;
    wrapped.setSize(60, 20);
    wrapped.setWordWrap(true);
    wrapped.setAutoSize(TextField::AutoSize::Left);
    wrapped.setText("一二三四五六七八九十");
    EXPECT_EQ(wrapped.boxWidth(), 60);
    EXPECT_GT(wrapped.numLines(), 1);
    EXPECT_NEAR(wrapped.boxHeight(), wrapped.textHeight() + 4, 1e-9);
}

}  // namespace
