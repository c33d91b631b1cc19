/*
 * Checks how Config reads the loading information: matching the page's domain against portal
 * lists, looking up page parameters, and coping with missing or unreadable information. The
 * fixture swaps the process-wide LoaderInfo, the test then asks Config, and a TraceCapture shows
 * what was logged on the way. Expected portal answers depend on the edition the test program was
 * built as, so the same tests can run for several editions. The last test pins constants and links
 * and needs no page.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/LoaderInfo.h"
#include "platform/services/Trace.h"
#include "tolvane2/Config.h"

using platform::services::LoaderInfo;
using platform::services::TraceCapture;
using tolvane2::Config;

namespace {

// A portal's own edition is that portal wherever it is hosted.
bool builtFor(const std::string& kind) {
    // Used as the expected value on a page that is not the portal's own: a plain false would fail
    // in that portal's edition.
    return Config::BUILD == kind;
}

// Installs loading information for one test and puts the default back after.
class ConfigPage : public ::testing::Test {
  protected:
    // Both settings outlive a test, and some tests leave a null or unreadable state behind. This
    // also runs after a failed ASSERT, so the next test starts from the local file address.
    void TearDown() override {
        LoaderInfo::setUnreadable(std::nullopt);
        auto local = std::make_shared<LoaderInfo>();
        local->url = LoaderInfo::localFileUrl();
        LoaderInfo::setCurrent(local);
    }
    void page(const std::string& url, std::map<std::string, std::string> parameters = {}) {
        // A new object each time, so no parameter of an earlier page lingers.
        auto info = std::make_shared<LoaderInfo>();
        info->url = url;
        info->parameters = std::move(parameters);
        LoaderInfo::setCurrent(info);
    }
};

TEST_F(ConfigPage, DomainSuffixesMatchAtTheEndOfTheFirstOccurrence) {
    struct Case {
        const char* url;
        std::vector<std::string> suffixes;
        bool expected;
        bool error;
    };
    // One matching suffix in the list is enough. In a.example.org.example.org the text example.org
    // is first found at index 2 and ends at 13 of 25 characters, so it fails although the domain
    // ends with it; the whole domain as a suffix is found at 0 and reaches the end. The path is
    // not searched: tolvane2 ends the file address and still does not match.
    const Case cases[] = {
        {"https://games.example.org/play/game", {"example.org"}, true, false},
        // No dot boundary: a bare tail of the domain matches too.
        {"https://games.example.org/play/game", {"ample.org"}, true, false},
        // Only the first occurrence counts.
        {"https://a.example.org.example.org/x", {"example.org"}, false, false},
        {"https://a.example.org.example.org/x", {"other.net", "a.example.org.example.org"}, true, false},
        {"https://games.example.org", {"example.org"}, true, false},
        {"https://example.org.evil/x", {"example.org"}, false, false},
        {"app:/name", {"example.org"}, false, true},
        {"file:///home/player/tolvane2", {"example.org", "tolvane2"}, false, false},
    };
    for (const auto& c : cases) {
        page(c.url);
        // Made anew for each case, so the error expected for app:/name does not count against the
        // file address after it.
        TraceCapture trace;
        EXPECT_EQ(Config::validateDomains(c.suffixes), c.expected) << c.url;
        EXPECT_EQ(trace.contains("ERROR - Current domain is null - are we in mobile mode?"), c.error)
            << c.url;
        // Wider than the check above: a case that expects no error may not log a different one
        // either.
        EXPECT_EQ(trace.contains("ERROR"), c.error) << trace.text();
    }
}

TEST_F(ConfigPage, PortalTests) {
    page("https://www.morventplay.example/g/tolvane2");
    EXPECT_TRUE(Config::isMorvent());
    EXPECT_EQ(Config::isFaldris(), builtFor("faldris"));
    EXPECT_EQ(Config::isZantro(), builtFor("zantro"));
    EXPECT_TRUE(Config::isPortal("faldris", Config::BUILD_FALDRIS, Config::FALDRIS_DOMAINS));
    // Worked out anew at every use.
    page("https://cdn.zantro.example/x");
    EXPECT_TRUE(Config::isZantro());
    EXPECT_EQ(Config::isMorvent(), builtFor("morvent"));
    // The sizes are pinned, so adding or dropping a domain must be matched here.
    EXPECT_EQ(Config::FALDRIS_DOMAINS.size(), 2u);
    EXPECT_EQ(Config::MORVENT_DOMAINS.size(), 3u);
    EXPECT_EQ(Config::ZANTRO_DOMAINS.size(), 1u);
}

TEST_F(ConfigPage, TheLocalFileAddressIsNoPortalAndLogsNothing) {
    TraceCapture trace;
    auto info = Config::loaderInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->url.rfind("file:///", 0), 0u) << info->url;
    // Equal counts make the default information look like a finished load.
    EXPECT_EQ(info->bytesLoaded, info->bytesTotal);
    EXPECT_EQ(Config::isFaldris(), builtFor("faldris"));
    EXPECT_EQ(Config::isMorvent(), builtFor("morvent"));
    EXPECT_EQ(Config::isZantro(), builtFor("zantro"));
    // Unlike app:/name, a local file has no domain without that being an error, so the portal
    // checks stay silent.
    EXPECT_EQ(trace.text(), "");
}

TEST_F(ConfigPage, PageParameters) {
    page("https://host/path/game", {{"scaleOverride", "showAll"}, {"zantro_api_path", ""}});
    EXPECT_EQ(Config::getFlashParam("scaleOverride"), std::optional<std::string>("showAll"));
    // A parameter that is present but empty reads the same as a missing one.
    EXPECT_EQ(Config::getFlashParam("zantro_api_path"), std::nullopt);
    EXPECT_EQ(Config::getFlashParam("missing"), std::nullopt);

    // No information at all is logged but is not an error, in contrast to information that cannot
    // be read.
    LoaderInfo::setCurrent(nullptr);
    TraceCapture trace;
    EXPECT_EQ(Config::getFlashParam("scaleOverride"), std::nullopt);
    EXPECT_TRUE(trace.contains("loaderInfo still null!"));
    EXPECT_FALSE(trace.contains("ERROR"));
}

TEST_F(ConfigPage, UnreadableLoadingInformationGivesAnEmptyOne) {
    LoaderInfo::setUnreadable("no loader");
    TraceCapture trace;
    auto info = Config::loaderInfo();
    // Callers get an object even after the failure, so they can read its address and parameters
    // without a null check. The reason given above ends up in the error line.
    ASSERT_TRUE(info);
    EXPECT_EQ(info->url, "");
    EXPECT_TRUE(info->parameters.empty());
    EXPECT_TRUE(trace.contains("ERROR - Couldn't get loader info no loader")) << trace.text();
    EXPECT_EQ(Config::getFlashParam("scaleOverride"), std::nullopt);
    EXPECT_EQ(Config::isFaldris(), builtFor("faldris"));
}

TEST(Config, ConstantsAndLinks) {
    EXPECT_EQ(Config::VERSION, "1.03");
    EXPECT_TRUE(tolvane2::detail::isKnownBuildKind(Config::BUILD)) << Config::BUILD;
    // CTest says which edition each test program was linked as.
    if (const char* edition = std::getenv("TOLVANE2_TEST_EDITION")) {
        EXPECT_EQ(Config::BUILD, edition);
    }
    EXPECT_EQ(Config::GUI_SIZE.width, 800);
    EXPECT_EQ(Config::GUI_SIZE.height, 600);
    EXPECT_EQ(Config::isMobileBuild(), Config::BUILD == "mobile");
    EXPECT_EQ(Config::showHarnvell(), Config::BUILD != "mobile" && Config::BUILD != "qev");
    EXPECT_FALSE(Config::isMediaLight());
    const std::string links[] = {Config::HARNVELL_LINK_PRELOAD, Config::HARNVELL_LINK_MAINMENU,
                                 Config::HARNVELL_LINK_SCOREMENU, Config::HARNVELL_LINK_FLYER,
                                 Config::HARNVELL_LINK_SQUAREMENU};
    // The sid is the place in the list counted from 1, so the order of the array matters: the main
    // menu link comes second and must carry sid=2.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(links[i], std::string(Config::HARNVELL_PAGE) + "?cp=" + Config::HARNVELL_AFFILIATE_CODE +
                                "&sid=" + std::to_string(i + 1));
    }
    EXPECT_EQ(Config::FALDRIS_LINK_MORE_GAMES.rfind("https://", 0), 0u);
    EXPECT_FALSE(Config::tolvaneBase);
    // A null base is accepted and leaves the field unset.
    Config::init(nullptr);
    EXPECT_FALSE(Config::tolvaneBase);
}

}  // namespace
