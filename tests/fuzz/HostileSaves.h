#pragma once
// The worst saved games we can make by hand out of a good one, each well under the inflate cap:
// lists far longer than any game's, every list at its cap with a repair in every entry, and texts
// of half a megabyte. The fuzz harnesses start from them and the load benchmark measures them.
#include <pugixml.hpp>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "tolvane2/game/SaveFormat.h"
#include "tolvane2/map/Map.h"

namespace hostile {

struct Save {
    const char* name;
    // Turns a good saved game into the hostile one.
    std::function<void(pugi::xml_node data)> damage;
};

inline void addEmpty(pugi::xml_node list, const char* element, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) list.append_child(element);
}

inline void addText(pugi::xml_node parent, const char* name, const std::string& value) {
    parent.append_child(name).text().set(value.c_str());
}

inline void setText(pugi::xml_node parent, const char* name, const std::string& value) {
    pugi::xml_node node = parent.child(name);
    if (!node) node = parent.append_child(name);
    node.text().set(value.c_str());
}

inline std::size_t countOf(pugi::xml_node list, const char* element) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& child : list.children(element)) ++n;
    return n;
}

// Every list as long as the reader allows, and every entry one the reader must repair or leave out.
inline void everyListAtItsCap(pugi::xml_node data) {
    using tolvane2::game::SaveFormat;
    pugi::xml_node fort = data.child("fort");
    const std::string mapsize = fort.child_value("mapsize");
    pugi::xml_node squares = data.child("squares");
    for (std::size_t i = countOf(squares, "square"); i < SaveFormat::maxSquares(mapsize); ++i) {
        pugi::xml_node s = squares.append_child("square");
        addText(s, "x", std::to_string(1000 + i));
        addText(s, "y", "1");
        addText(s, "type", "GfxNoSuchSquare");
        addText(s, "threat", "-1");
    }
    pugi::xml_node missions = data.child("missions");
    for (std::size_t i = countOf(missions, "mission"); i < SaveFormat::MAX_MISSIONS; ++i) {
        addText(missions.append_child("mission"), "squareId", std::to_string(900000 + i));
    }
    pugi::xml_node pellins = data.child("pellins");
    for (std::size_t i = countOf(pellins, "pellin"); i < SaveFormat::MAX_PELLINS; ++i) {
        pugi::xml_node p = pellins.append_child("pellin");
        addText(p, "pellinId", "1");
        addText(p, "missionId", std::to_string(700000 + i));
        addText(p.append_child("stats"), "Leading", "-5");
    }
    pugi::xml_node items = fort.child("equipment");
    for (std::size_t i = countOf(items, "equipment"); i < SaveFormat::MAX_ITEMS; ++i) {
        pugi::xml_node item = items.append_child("equipment");
        addText(item, "type", "laser" + std::to_string(i % 7));
        addText(item, "pellinId", std::to_string(800000 + i));
    }
    pugi::xml_node plots = fort.child("plotList");
    for (std::size_t i = countOf(plots, "plot"); i < SaveFormat::MAX_LISTED; ++i) {
        pugi::xml_node plot = plots.append_child("plot");
        addText(plot, "type", "key" + std::to_string(i));
        addText(plot, "day", "0");
    }
    pugi::xml_node techs = fort.child("techList");
    for (std::size_t i = countOf(techs, "tech"); i < SaveFormat::MAX_LISTED; ++i) {
        addText(techs.append_child("tech"), "type", "Alchemy");
    }
    setText(fort, "tutorialList", std::string(SaveFormat::MAX_LISTED - 1, ','));
    const auto side = static_cast<std::size_t>(tolvane2::map::Map::cellsPerSide(mapsize));
    setText(fort, "fortifiedOrder", std::string(side * side - 1, ','));
}

// Half a megabyte where a name belongs: the city, an item kind, a square's symbol, a mission's kind.
inline void longTexts(pugi::xml_node data) {
    const std::string huge(1 << 19, 'x');
    setText(data.child("fort"), "cityName", huge);
    setText(data.child("fort").child("equipment").append_child("equipment"), "type", huge);
    setText(data.child("squares").first_child(), "type", huge);
    setText(data.child("missions").append_child("mission"), "type", huge);
}

inline std::vector<Save> saves() {
    using tolvane2::game::SaveFormat;
    return {
        {"squares_400k", [](pugi::xml_node d) { addEmpty(d.child("squares"), "square", 400000); }},
        {"items_300k",
         [](pugi::xml_node d) { addEmpty(d.child("fort").child("equipment"), "equipment", 300000); }},
        {"survivors_over_cap",
         [](pugi::xml_node d) { addEmpty(d.child("pellins"), "pellin", SaveFormat::MAX_PELLINS + 1); }},
        {"items_over_cap",
         [](pugi::xml_node d) {
             addEmpty(d.child("fort").child("equipment"), "equipment", SaveFormat::MAX_ITEMS + 1);
         }},
        {"survivors_at_cap",
         [](pugi::xml_node d) {
             pugi::xml_node pellins = d.child("pellins");
             addEmpty(pellins, "pellin", SaveFormat::MAX_PELLINS - countOf(pellins, "pellin"));
         }},
        {"every_list_at_its_cap", everyListAtItsCap},
        {"long_texts", longTexts},
    };
}

}  // namespace hostile
