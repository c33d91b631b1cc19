/*
 * Checks how SVG documents become display objects: loadSvg or loadFolder registers a document
 * under a name, create builds a tree from it, and the tests read that tree through its properties,
 * its rendered pixels or hit tests. Loading has to come before create, which gives null and logs
 * an error for an unknown name. Tests using the inline fixture share one library that lives for
 * the whole run, while those that load other input build their own. Logged errors arrive through a
 * sink set by a scoped collector, so bad input can be judged by its message as well as by return
 * values.
 */
#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/Log.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/render/HitTest.h"
#include "platform/render/Renderer.h"
#include "platform/symbols/SymbolLibrary.h"

using namespace platform::display;
using platform::symbols::SymbolLibrary;

namespace {

// Collects the errors logged while it lives.
struct Errors {
    // Filled by the sink in order of arrival; tests clear it between steps so that an old message
    // cannot satisfy a later check.
    std::vector<std::string> list;
    Errors() {
        // The sink holds this object's address, so an Errors must stay where it was built: a copy
        // would not receive messages, and its destructor would still remove the sink.
        setErrorSink([this](const std::string& m) { list.push_back(m); });
    }
    // Resets the sink to null instead of restoring an earlier one, so two collectors must not
    // overlap.
    ~Errors() { setErrorSink(nullptr); }
    bool mention(const std::string& s) const {
        for (const auto& e : list)
            if (e.find(s) != std::string::npos) return true;
        return false;
    }
};

// Gives null both for a null pointer and for an object that is not a container, which is why
// callers assert the result before using it.
std::shared_ptr<DisplayObjectContainer> asContainer(const std::shared_ptr<DisplayObject>& o) {
    return std::dynamic_pointer_cast<DisplayObjectContainer>(o);
}

// The svg delimiter is required: the markup contains a closing parenthesis followed by a quote, as
// in translate(50,0), which would end a plain raw string early.
const char* kFixture = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" fill="#00ff00">
  <defs><linearGradient id="shade"><stop offset="0" stop-color="#ff0000"/><stop offset="1" stop-color="#ff0000"/></linearGradient></defs>
  <rect x="0" y="0" width="10" height="10"/>
  <g transform="translate(50,0)">
    <rect x="0" y="0" width="5" height="5" fill="#0000ff"/>
    <g id="wrapped" transform="translate(0,20)" opacity="0.5"><rect width="4" height="4" fill="url(#shade)"/></g>
  </g>
  <g id="hidden" display="none"><rect width="3" height="3"/></g>
  <g id="nested" data-symbol="Part" transform="translate(30,30)"/>
  <g id="clip" data-frames="10" data-labels="a:1 b:5">
    <g id="early" data-span="1-4"><rect width="2" height="2"/></g>
    <g id="slide" data-tween="1: x=0 alpha=0; 5: x=40 alpha=1"><rect width="2" height="2"/></g>
  </g>
  <g id="btn" data-type="button">
    <g id="up"><rect width="8" height="8"/></g>
    <g id="hit"><rect width="9" height="9"/></g>
  </g>
  <g id="field" data-type="text" data-size="14" data-color="#112233" data-maxchars="25" data-input="true">
    <rect x="5" y="6" width="70" height="20"/><text>名字 &amp; name</text>
  </g>
</svg>)svg";

const char* kPart =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg"><g id="inner"><circle r="3"/></g></svg>)svg";

// Loads both symbols on the first call only, whichever test makes it. The checks inside are
// EXPECT, not ASSERT, because a fatal assertion needs a function returning void and this lambda
// returns bool.
SymbolLibrary& fixtureLibrary() {
    static SymbolLibrary lib;
    static bool loaded = [] {
        EXPECT_TRUE(lib.loadSvg("Part", kPart));
        EXPECT_TRUE(lib.loadSvg("Fixture", kFixture));
        return true;
    }();
    (void)loaded;
    return lib;
}

}  // namespace

TEST(Symbols, EveryAssetFileLoadsAndDraws) {
    // Declared before the library and so destroyed after it, which keeps the sink in place for the
    // library's whole life.
    Errors errors;
    SymbolLibrary lib;
    int loaded = lib.loadFolder(SymbolLibrary::defaultFolder());
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(lib.loadErrors().empty()) << lib.loadErrors().front();
    EXPECT_EQ(loaded, static_cast<int>(lib.names().size()));
    EXPECT_TRUE(lib.has("GfxDemo"));
    BitmapData target(64, 64);
    for (const auto& name : lib.names()) {
        auto obj = lib.create(name);
        ASSERT_TRUE(obj) << name;
        EXPECT_EQ(obj->symbolClass(), name);
        // No pixels are compared here; drawing counts as successful if it completes and the error
        // list is still empty after the loop.
        platform::render::Renderer().render(*obj, target);
    }
    EXPECT_TRUE(errors.list.empty()) << errors.list.front();
}

TEST(Symbols, DemoHasItsNamedParts) {
    auto demo = SymbolLibrary::shared().createAs<MovieClip>("GfxDemo");
    ASSERT_TRUE(demo);
    auto button = demo->getChildAs<SimpleButton>("demoButton");
    ASSERT_TRUE(button);
    for (const auto& look : {button->upState(), button->overState(), button->downState()}) {
        auto clip = asContainer(look);
        ASSERT_TRUE(clip);
        EXPECT_TRUE(clip->getChildAs<TextField>("label"));
    }
    // Here the over look is an object of its own, unlike the fixture's button, whose missing over
    // look falls back to the up look.
    EXPECT_NE(button->upState(), button->overState());
    ASSERT_TRUE(button->hitTestState());
    auto text = demo->getChildAs<TextField>("demoText");
    ASSERT_TRUE(text);
    // The search compares bytes, so the text must be encoded the same way as this literal.
    EXPECT_NE(text->text().find("黄昏"), std::string::npos);
    EXPECT_NE(text->text().find("Dusk"), std::string::npos);
    EXPECT_FALSE(demo->getChildByName("blurShape")->contentBounds().isEmpty());
    auto spinner = demo->getChildAs<MovieClip>("spinner");
    ASSERT_TRUE(spinner);
    EXPECT_EQ(spinner->totalFrames(), 12);
    // Frames count from 1, so 7 is the first frame of the second half of 12.
    EXPECT_EQ(spinner->frameOfLabel("half"), 7);
}

TEST(Symbols, GroupsBecomeNamedChildrenWithTheirPlacement) {
    auto root = asContainer(fixtureLibrary().create("Fixture"));
    ASSERT_TRUE(root);
    // Unnamed content is the root's own drawing: the green square and the blue one in the wrapper.
    EXPECT_EQ(root->contentBounds(), (Rect{0, 0, 55, 10}));
    auto wrapped = root->getChildByName("wrapped");
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(wrapped->x(), 50);  // the unnamed wrapper's transform carries over
    EXPECT_EQ(wrapped->y(), 20);
    EXPECT_EQ(wrapped->alpha(), 0.5);
    // A group with display none still becomes a child that can be found by name; only its visible
    // flag is off.
    EXPECT_FALSE(root->getChildByName("hidden")->visible());
    auto nested = asContainer(root->getChildByName("nested"));
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->symbolClass(), "Part");
    EXPECT_EQ(nested->x(), 30);
    EXPECT_TRUE(nested->getChildByName("inner"));
    EXPECT_EQ(root->getChildByName("no such part"), nullptr);

    // Inherited fill and gradients from the file's definitions reach every group's drawing.
    BitmapData target(100, 100);
    // The opaque white background matters for the half-transparent pixel checked below.
    platform::render::Renderer().render(*root, target, Matrix{}, 0xFFFFFFFF);
    EXPECT_EQ(target.getPixel32(5, 5), 0xFF00FF00u);
    EXPECT_EQ(target.getPixel32(52, 2), 0xFF0000FFu);
    std::uint32_t shaded = target.getPixel32(51, 21);  // red at half alpha over white
    EXPECT_EQ(shaded >> 16 & 0xFF, 0xFFu);
    // Green is 0 in the red fill and 255 in the background, so half alpha gives 127.5; the
    // tolerance of 2 absorbs rounding. Both gradient stops are the same red, so the position
    // sampled does not matter.
    EXPECT_NEAR(double(shaded >> 8 & 0xFF), 128, 2);
}

TEST(Symbols, TimelinesButtonsAndTextFieldsFromAttributes) {
    auto root = asContainer(fixtureLibrary().create("Fixture"));
    auto clip = root->getChildAs<MovieClip>("clip");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->totalFrames(), 10);
    EXPECT_EQ(clip->frameOfLabel("b"), 5);
    EXPECT_TRUE(clip->getChildByName("early"));
    auto slide = clip->getChildByName("slide");
    clip->gotoAndStop(3);
    // Frame 3 lies halfway between the keys at 1 and 5: (3 - 1) / (5 - 1) = 0.5, so x is 20 of 40
    // and alpha 0.5. The pointer was fetched before the jump, so the clip must move the same child
    // and not replace it.
    EXPECT_DOUBLE_EQ(slide->x(), 20);
    EXPECT_DOUBLE_EQ(slide->alpha(), 0.5);
    clip->gotoAndStop("b");
    // Label b is frame 5, one past the child's span of 1-4, so it is no longer in the clip.
    EXPECT_EQ(clip->getChildByName("early"), nullptr);

    auto button = root->getChildAs<SimpleButton>("btn");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->overState(), button->upState());  // no over look: the up look serves
    EXPECT_EQ(button->downState(), button->upState());
    EXPECT_TRUE(button->hitTestState());

    auto field = root->getChildAs<TextField>("field");
    ASSERT_TRUE(field);
    // The group has no transform; position and box size both come from its rect.
    EXPECT_EQ(field->x(), 5);
    EXPECT_EQ(field->y(), 6);
    EXPECT_EQ(field->boxWidth(), 70);
    EXPECT_EQ(field->boxHeight(), 20);
    EXPECT_EQ(field->text(), "名字 & name");
    EXPECT_EQ(field->maxChars(), 25);
    EXPECT_EQ(field->type(), TextField::Type::Input);
    EXPECT_EQ(field->defaultTextFormat().size, 14);
    EXPECT_EQ(field->defaultTextFormat().color, 0x112233u);
}

TEST(Symbols, InstancesShareTheirRasters) {
    auto& lib = fixtureLibrary();
    auto stage = std::make_shared<DisplayObjectContainer>();
    stage->addChild(lib.create("Part"));
    auto second = lib.create("Part");
    second->setX(40);
    stage->addChild(second);
    BitmapData target(20, 20);
    platform::render::Renderer r;
    r.render(*stage, target);
    // Added after the first pass and drawn by the same renderer, so a count of zero means this new
    // instance needed no raster of its own.
    stage->addChild(lib.create("Part"));
    r.render(*stage, target);
    EXPECT_EQ(r.lastStats().rasterised, 0);  // drawn before at this scale, by another instance
}

TEST(Symbols, HitsFollowTheDrawnPixelsOfTheArt) {
    SymbolLibrary lib;
    ASSERT_TRUE(lib.loadSvg("Diamond", R"svg(<svg xmlns="http://www.w3.org/2000/svg">
        <polygon points="0,-66 121,0 0,66 -121,0" fill="#445566"/></svg>)svg"));
    auto root = std::make_shared<DisplayObjectContainer>();
    // Keeps the root from being reported as the target, so a hit names one of the diamonds and a
    // miss comes back null.
    root->setMouseEnabled(false);
    auto lower = lib.create("Diamond"), upper = lib.create("Diamond");
    lower->setName("lower");
    upper->setName("upper");
    lower->setPosition(200, 200);
    upper->setPosition(321, 266);
    root->addChild(lower);
    root->addChild(upper);
    auto name = [&](double x, double y) {
        auto hit = platform::render::hitTest(*root, x, y);
        return hit ? hit->name() : std::string("<none>");
    };
    EXPECT_EQ(name(265, 236), "upper");  // both drawn here: the top one
    // From the upper centre this is (-91, -66), level with its top tip but far to the side; from
    // the lower centre it is (30, 0), well within the half-width of 121.
    EXPECT_EQ(name(230, 200), "lower");  // the top one's box, but its transparent corner
    // Above the upper diamond, which starts at y 200, and 50 above the lower one's right tip at
    // (321, 200).
    EXPECT_EQ(name(321, 150), "<none>");
}

TEST(Symbols, BadInputIsLoggedNeverFatal) {
    Errors errors;
    SymbolLibrary lib;
    // A false result from loadSvg does not mean the name is absent: a document that cannot be
    // parsed or has another root stays undefined, while one with faulty parts is reported and
    // still registered.
    struct Case {
        const char* name;
        const char* svg;
        bool defined;
        const char* message;
    } cases[] = {
        {"Broken", "<svg><g id=\"a\"></svg>", false, "XML error"},
        {"NotSvg", "<html/>", false, "not <svg>"},
        {"Empty", "", false, "XML error"},
        {"BadAttrs",
         R"svg(<svg><g id="c" data-frames="zero" transform="spin(3)"><g id="d" data-span="9-2"/></g></svg>)svg",
         true, "data-frames"},
        {"BadButton", R"svg(<svg><g id="b" data-type="button"><g id="over"/><g id="extra"/></g></svg>)svg",
         true, "without an up look"},
        {"BadText", R"svg(<svg><g id="t" data-type="text" data-color="red"/></svg>)svg", true,
         "needs a <rect>"},
        {"Loop", R"svg(<svg><g id="self" data-symbol="Loop"/></svg>)svg", true, ""},
    };
    for (const auto& c : cases) {
        errors.list.clear();
        bool ok = lib.loadSvg(c.name, c.svg);
        EXPECT_EQ(lib.has(c.name), c.defined) << c.name;
        // Cases without a message check only whether the name is defined.
        if (*c.message) {
            EXPECT_FALSE(ok) << c.name;
            EXPECT_TRUE(errors.mention(c.message)) << c.name;
        }
    }
    errors.list.clear();
    EXPECT_EQ(lib.create("NoSuchSymbol"), nullptr);
    EXPECT_TRUE(errors.mention("Unknown symbol class: NoSuchSymbol"));
    auto loop = asContainer(lib.create("Loop"));  // the inner instance is refused, the outer stands
    ASSERT_TRUE(loop);
    EXPECT_EQ(loop->numChildren(), 0u);
    EXPECT_TRUE(errors.mention("contains itself"));
    // Bad attributes cost the load its success result, yet the symbol can still be created.
    EXPECT_TRUE(lib.create("BadAttrs"));
    EXPECT_EQ(lib.loadFolder("/nonexistent/folder"), 0);
}
