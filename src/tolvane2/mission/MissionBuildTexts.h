#pragma once
// The building report's texts. "{0}" is the name of the square's old type, "{1}" of its new one.
#include "tolvane2/mission/MissionTexts.h"

namespace tolvane2::mission::texts::build {

// By the new type.
extern const Lines MALL_DEFENSES;
extern const Lines ALLMART_DEFENSES;
extern const Lines FARM;
extern const Lines BURBS;
extern const Lines APARTMENT;
extern const Lines SCHOOL;
extern const Lines BAR;
extern const Lines HOSPITAL;
// A church where the fast-food restaurant stood.
extern const Lines CHURCH_FROM_FAST_FOOD;

// Every new type but the defences: the conversion told by a crew of several or by one builder, then
// the texts any new building gets.
extern const Line CONVERTED_TOGETHER;
extern const Line CONVERTED_ALONE;
extern const Lines ANY_NEW_BUILDING;

}  // namespace tolvane2::mission::texts::build
