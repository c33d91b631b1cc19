#pragma once
// The recruiting report's texts. Lines marked "recruit" are filled for the first newcomer, the others
// for the survivor the page is about.
#include "tolvane2/mission/MissionTexts.h"

namespace tolvane2::mission::texts::recruit {

// The lone recruiter was killed.
extern const Lines PARTY_LOST;
// "{0}" the builder's name.
extern const Lines BUILDER;
extern const Lines KILLED_SEVERAL_JOINED;
extern const Lines KILLED_ONE_JOINED;
extern const Lines KILLED_NONE_JOINED;
// Two or more joined: "{0}" how many as a word, "{1}" the living survivors, "{2}" and "{3}" the first
// two newcomers' casual names.
extern const Lines SEVERAL_JOINED;
// The same, "recruit" lines.
extern const Lines SEVERAL_JOINED_RECRUIT;
// One joined, two or more still hiding ("recruit"): "{0}" how many still hide, "{1}" the living
// survivors.
extern const Lines ONE_JOINED_FRIENDS_LEFT;
// One joined ("recruit"): "{0}" the living survivors; the first table only while morale is low.
extern const Lines ONE_JOINED_LOW_MORALE;
extern const Lines ONE_JOINED;
// Nobody joined for want of housing: "{0}" how many still hide, as a word; the first table only for
// two or more.
extern const Lines NO_ROOM_SEVERAL;
extern const Lines NO_ROOM;
// Nobody joined: the first table only while the chance was low.
extern const Lines REFUSED_LOW_CHANCE;
extern const Lines REFUSED;

}  // namespace tolvane2::mission::texts::recruit
