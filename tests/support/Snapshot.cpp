/*
 * Reads the global game state into one text, then compares two such texts line by line. Nothing is
 * handed in: the save document, report pages, map and generator are read from where the running
 * game keeps them, so a snapshot belongs to the moment of the call.
 */
#include "support/Snapshot.h"

#include <sstream>

#include "tolvane2/Utils.h"
#include "tolvane2/events/DayReport.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/SaveFormat.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquare.h"

namespace testing_support {

std::string snapshot() {
    using tolvane2::game::Context;
    std::ostringstream out;
    // Dated at the epoch: the date of writing is the only thing two equal games may differ in.
    const auto doc = tolvane2::game::SaveFormat::write(0, 0);
    if (doc) {
        doc->save(out, "  ");
    } else {
        // A failed save still leaves a line, so a game that can be written differs from one that
        // cannot.
        out << "(the game cannot be written)\n";
    }
    for (const auto& page : tolvane2::events::DayReport::results()) {
        out << "page " << page->title() << " | " << page->text().value_or("") << "\n";
    }
    // The order of each square's neighbours, which the zombies walk by; no save holds it.
    if (Context::map) {
        for (const auto& s : Context::map->allSquares) {
            out << "square " << s->squareId << " near";
            for (const auto& n : s->adjacentSquares()) out << " " << n->squareId;
            out << "\n";
        }
    }
    // Equal games that have drawn a different number of times would part later, so the position
    // counts as well as the seed.
    out << "generator " << tolvane2::Utils::randomSeed() << " at " << tolvane2::Utils::randomPointer()
        << "\n";
    return out.str();
}

std::string firstDifference(const std::string& a, const std::string& b, const std::string& nameA,
                            const std::string& nameB) {
    std::istringstream ia(a), ib(b);
    std::string la, lb, before;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(ia, la));
        const bool moreB = static_cast<bool>(std::getline(ib, lb));
        if (!moreA && !moreB) return "";
        if (la != lb || moreA != moreB) {
            return "line " + std::to_string(line) + " (after: " + before + ")\n  " + nameA + ": " +
                   (moreA ? la : "(end)") + "\n  " + nameB + ": " + (moreB ? lb : "(end)");
        }
        before = la;
    }
}

}  // namespace testing_support
