/*
 * Keeps the colony's survivors in two lists, everyone who ever joined and those still living, and
 * creates, names, filters, injures and kills them. New survivors have their missing traits drawn,
 * then go through one builder that can put them on the roster in the shared game context. Death
 * moves a survivor out of the living list but leaves him in the full one, where names and looks
 * are still compared with his. Missions and items are found through the fort, so injury and death
 * must also undo those links. The group figures at the end add up skills for fights, building and
 * morale.
 */
#include "tolvane2/fort/PellinManager.h"

#include <algorithm>
#include <cmath>

#include "tolvane2/Text.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/fort/Equipment.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/GameState.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/map/MapSquareType.h"
#include "tolvane2/mission/MissionRecovery.h"
#include "tolvane2/mission/MissionTech.h"
#include "tolvane2/sponsors/SponsorManager.h"

namespace tolvane2::fort {

using game::Context;
using game::DifficultyManager;

namespace {

// The roster a new survivor is drawn unlike: the running game's, or the one a crew leaving for a
// new city comes from. After a plain return to the title the context still holds the last game's
// roster, which must not shape the next game's leader.
std::shared_ptr<PellinManager> runningRoster() {
    // Callers take null as nobody to compare with, and then draw names and looks from the full
    // tables.
    return Context::fort || Context::state().lastDeparture ? Context::pellinManager : nullptr;
}

}  // namespace

// Names are drawn uniformly, so the common ones repeated at the end come up twice as often.
// Removing a repeat changes the odds, not the set of possible names.
const std::vector<std::string> PellinManager::MALE_FIRST_NAMES{
    "James",     "John",    "Robert",      "Michael",   "William", "David",   "Richard", "Joseph",
    "Thomas",    "Charles", "Christopher", "Daniel",    "Matthew", "Anthony", "Mark",    "Donald",
    "Steven",    "Paul",    "Andrew",      "Joshua",    "Kenneth", "Kevin",   "Brian",   "George",
    "Timothy",   "Ronald",  "Edward",      "Jason",     "Jeffrey", "Ryan",    "Jacob",   "Gary",
    "Nicholas",  "Eric",    "Jonathan",    "Stephen",   "Larry",   "Justin",  "Scott",   "Brandon",
    "Benjamin",  "Samuel",  "Gregory",     "Alexander", "Frank",   "Patrick", "Raymond", "Jack",
    "Dennis",    "Jerry",   "Tyler",       "Aaron",     "Jose",    "Adam",    "Nathan",  "Henry",
    "Douglas",   "Zachary", "Peter",       "Kyle",      "Ethan",   "Walter",  "Noah",    "Jeremy",
    "Christian", "Keith",   "Roger",       "Terry",     "Gerald",  "Harold",  "Sean",    "Austin",
    "Carl",      "Arthur",  "Lawrence",    "Dylan",     "Jesse",   "Jordan",  "Bryan",   "Billy",
    "Joe",       "Bruce",   "Gabriel",     "Logan",     "Albert",  "Willie",  "Alan",    "Juan",
    "Wayne",     "Elijah",  "Randy",       "Roy",       "Vincent", "Ralph",   "Eugene",  "Russell",
    "Bobby",     "Mason",   "Philip",      "Louis",     "Harry",   "Howard",  "Fred",    "Earl",
    "Travis",    "Dale",    "Floyd",       "Glen",      "Gordon",  "Hank",    "Ivan",    "Jasper",
    "Leon",      "Lloyd",   "Marvin",      "Neil",      "Oscar",   "Otis",    "Percy",   "Quentin",
    "Rex",       "Rudy",    "Stanley",     "Ted",       "Ulysses", "Vernon",  "Wallace", "Wesley",
    "Xavier",    "Yusuf",   "Zeke",        "Abe",       "Barney",  "Cecil",   "Clyde",   "Dewey",
    "Elmer",     "Ernie",   "Felix",       "Gus",       "Homer",   "Irving",  "Jed",     "Lester",
    "Milo",      "Ned",     "Orville",     "Pete",      "Reggie",  "Sid",     "Toby",    "Vic",
    "Wilbur",    "Ambrose", "Buck",        "Cliff",     "Darryl",  "Emmett",  "Forrest", "Gideon",
    "Hugh",      "Jethro",  "Luther",      "Mickey",    "Nelson",  "Ozzie",   "Quincy",  "Rufus",
    "Silas",     "Virgil",  "Warren",      "Boyd",      "Curtis",  "Dwight",  "Everett", "Amos",
    "Chester",   "Morris",  "Seth",        "Billy Bob", "James",   "John",    "Robert",  "Michael",
    "William",   "David",   "Joe",         "Jack",      "Frank",   "Harry"};

// Weighted by repeats at the end, like the male list. Entries may hold a space, such as "Mary
// Ann", and still count as one part when names are compared.
const std::vector<std::string> PellinManager::FEMALE_FIRST_NAMES{
    "Mary",      "Patricia",  "Jennifer",  "Linda",    "Elizabeth",  "Barbara",   "Susan",    "Jessica",
    "Sarah",     "Karen",     "Nancy",     "Lisa",     "Betty",      "Margaret",  "Sandra",   "Ashley",
    "Kimberly",  "Emily",     "Donna",     "Michelle", "Dorothy",    "Carol",     "Amanda",   "Melissa",
    "Deborah",   "Stephanie", "Rebecca",   "Sharon",   "Laura",      "Cynthia",   "Kathleen", "Amy",
    "Shirley",   "Angela",    "Helen",     "Anna",     "Brenda",     "Pamela",    "Nicole",   "Emma",
    "Samantha",  "Katherine", "Christine", "Debra",    "Rachel",     "Catherine", "Carolyn",  "Janet",
    "Ruth",      "Maria",     "Heather",   "Diane",    "Virginia",   "Julie",     "Joyce",    "Victoria",
    "Olivia",    "Kelly",     "Christina", "Lauren",   "Joan",       "Evelyn",    "Judith",   "Megan",
    "Cheryl",    "Andrea",    "Hannah",    "Martha",   "Jacqueline", "Frances",   "Gloria",   "Ann",
    "Teresa",    "Kathryn",   "Sara",      "Janice",   "Jean",       "Alice",     "Madison",  "Doris",
    "Abigail",   "Julia",     "Judy",      "Grace",    "Denise",     "Amber",     "Marilyn",  "Beverly",
    "Danielle",  "Theresa",   "Sophia",    "Marie",    "Diana",      "Brittany",  "Natalie",  "Isabella",
    "Charlotte", "Rose",      "Alexis",    "Kayla",    "Agnes",      "Bernice",   "Clara",    "Daisy",
    "Edna",      "Fern",      "Gladys",    "Hazel",    "Ida",        "Irene",     "Josie",    "Lois",
    "Mabel",     "Nell",      "Opal",      "Peggy",    "Rita",       "Stella",    "Trudy",    "Vera",
    "Wanda",     "Zelda",     "Bonnie",    "Dolly",    "Ellie",      "Flo",       "Ginny",    "Hattie",
    "Lorna",     "Maxine",    "Noreen",    "Polly",    "Rhoda",      "Mary Ann",  "Anna Mae", "Sarah Jane",
    "Mary",      "Sarah",     "Emma",      "Anna",     "Grace",      "Rose",      "Alice",    "Ruth",
    "Helen"};

// Some entries, such as "James" or "Rose", are also first names. The clash test ignores which part
// a word sits in, so a James Hill counts as sharing a part with a Frank James.
const std::vector<std::string> PellinManager::LAST_NAMES{
    "Smith",    "Johnson",    "Williams", "Brown",    "Jones",    "Miller",    "Davis",    "Wilson",
    "Anderson", "Taylor",     "Thomas",   "Moore",    "Martin",   "Jackson",   "Thompson", "White",
    "Harris",   "Clark",      "Lewis",    "Robinson", "Walker",   "Young",     "Allen",    "King",
    "Wright",   "Scott",      "Hill",     "Green",    "Adams",    "Baker",     "Nelson",   "Carter",
    "Mitchell", "Roberts",    "Turner",   "Phillips", "Campbell", "Parker",    "Evans",    "Edwards",
    "Collins",  "Stewart",    "Morris",   "Murphy",   "Cook",     "Rogers",    "Morgan",   "Cooper",
    "Peterson", "Bailey",     "Reed",     "Kelly",    "Howard",   "Cox",       "Ward",     "Richardson",
    "Watson",   "Brooks",     "Wood",     "James",    "Bennett",  "Gray",      "Hughes",   "Price",
    "Sanders",  "Myers",      "Long",     "Ross",     "Foster",   "Powell",    "Jenkins",  "Perry",
    "Russell",  "Sullivan",   "Bell",     "Coleman",  "Butler",   "Henderson", "Barnes",   "Fisher",
    "Vasquez",  "Simmons",    "Graham",   "Marshall", "Owens",    "Harrison",  "Gibson",   "Wallace",
    "Hamilton", "Ellis",      "Hunt",     "Palmer",   "Black",    "Mason",     "Dixon",    "Hunter",
    "Boyd",     "Warren",     "Fox",      "Rose",     "Stone",    "Holmes",    "Porter",   "Wells",
    "Cole",     "Hawkins",    "Burke",    "Lane",     "Riley",    "Knight",    "Spencer",  "Gardner",
    "Pierce",   "Berry",      "Hudson",   "Carroll",  "Matthews", "Weaver",    "Duncan",   "Snyder",
    "Hart",     "Cunningham", "Bradley",  "Lynch",    "Andrews",  "Ruiz",      "Harper",   "Fowler",
    "Hicks",    "Hale",       "Holt",     "Fletcher", "Banks",    "Barker",    "Dawson",   "Fleming",
    "Gilbert",  "Hayes",      "Kennedy",  "Lambert",  "Malone",   "Norris",    "Oakley",   "Pratt",
    "Quinn",    "Rowe",       "Shaw",     "Tucker",   "Vaughn",   "Walsh",     "Yates",    "Abbott",
    "Booker",   "Crane",      "Dunn",     "Finch",    "Griggs",   "Hobbs",     "Kirby",    "Lowe",
    "McCoy",    "Nash",       "Osborne",  "Pike",     "Redd",     "Slade",     "Thorne",   "Underwood",
    "Voss",     "Wade",       "Crowley",  "Mercer",   "Sutton",   "Tate",      "Garrett",  "Bishop",
    "Chandler", "Drake",      "Emerson",  "Ferris",   "Godwin",   "Smith",     "Johnson",  "Williams",
    "Brown",    "Jones",      "Miller",   "Davis",    "Wilson",   "Taylor",    "Moore",    "Martin",
    "Jackson",  "White",      "Clark",    "Lewis",    "Walker",   "Young",     "King",     "Wright",
    "Scott",    "Hill",       "Green",    "Baker",    "Carter",   "Murphy",    "Cook",     "Kelly",
    "Gray",     "Stone"};

// Entries that start with "The " are treated differently in getRandomName, which tests for that
// exact prefix, capital and space included. A new entry of this sort has to keep that spelling.
const std::vector<std::string> PellinManager::NICK_NAMES{
    "Ace",       "Bones",    "Buzz",      "Chip",        "Dusty",     "Flash",     "Gizmo",      "Hoss",
    "Jinx",      "Lucky",    "Moose",     "Nitro",       "Pinky",     "Red",       "Rusty",      "Scooter",
    "Skip",      "Slim",     "Smokey",    "Sparky",      "Sunny",     "Tiny",      "Whiz",       "Ziggy",
    "Bubba",     "Biscuit",  "Boomer",    "Bugsy",       "Butterfly", "Cactus",    "Champ",      "Cricket",
    "Cupcake",   "Dingo",    "Domino",    "Duke",        "Dutch",     "Fuzzy",     "Gator",      "Goose",
    "Gravy",     "Happy",    "Hollywood", "Honey",       "Hopper",    "Jelly",     "Jumbo",      "Junior",
    "Kiddo",     "Lefty",    "Lobo",      "Mad Dog",     "Maverick",  "Mojo",      "Monkey",     "Mouse",
    "Muffin",    "Noodle",   "Peanut",    "Pepper",      "Pickles",   "Pockets",   "Popcorn",    "Preacher",
    "Pretzel",   "Punch",    "Rabbit",    "Radio",       "Rebel",     "Ricochet",  "Rocket",     "Rooster",
    "Salty",     "Sawbuck",  "Scrappy",   "Shadow",      "Shorty",    "Skeeter",   "Slick",      "Snake",
    "Socks",     "Spider",   "Spud",      "Squirrel",    "Stretch",   "Sugar",     "Taffy",      "Tex",
    "Thumbs",    "Tornado",  "Turbo",     "Twitch",      "Velvet",    "Waffles",   "Weasel",     "Wheels",
    "Whistler",  "Wombat",   "Yankee",    "Zippy",       "Crash",     "Dodger",    "Frosty",     "Giggles",
    "Hammy",     "Icy",      "Jazz",      "Kettle",      "Lucky Lou", "Marbles",   "Nugget",     "Ozark",
    "Pudding",   "Quill",    "The Kid",   "The Butcher", "The Mouth", "The Brain", "The Hermit", "The Ghost",
    "The Saint", "The Hobo", "The Judge", "The Rat"};

// A soldier who gets a nickname takes it from here one time in three and from the general list
// otherwise.
const std::vector<std::string> PellinManager::SOLDIER_NICK_NAMES{
    "Tank",     "Bullet",  "Trigger", "Sarge",    "Gunner",  "Hammer",      "Crusher", "Bulldog",
    "Ironside", "Havoc",   "Blaze",   "Rampage",  "Striker", "Viper",       "Brick",   "Cannon",
    "Diesel",   "Grit",    "Hatchet", "Knuckles", "Mauler",  "Outlaw",      "Ranger",  "Razor",
    "Rocky",    "Sarge",   "Sniper",  "Steel",    "Thunder", "Torpedo",     "Wolf",    "Wrecker",
    "Boom",     "Chopper", "Dozer",   "Flint",    "Grizzly", "The Machine", "Bazooka"};

const std::vector<std::string> PellinManager::SCIENTIST_NICK_NAMES{
    "Doc", "Brains", "Prof", "Egghead", "Specs", "Boffin", "Geek", "Wiz", "Brainiac", "Doc"};

const std::vector<std::string> PellinManager::EYELESS_NICK_NAMES{"One-Eye", "Patch",   "Cyclops", "Squint",
                                                                 "Winky",   "Deadeye", "Blinky",  "Peepers"};

const std::vector<std::string> PellinManager::MALE_LEADER_FIRST_NAMES{
    "Mayor", "Chief",  "Boss",      "Captain",  "Reverend",  "Governor", "Senator",
    "Judge", "Father", "Commander", "Chairman", "President", "Sheriff",  "Elder"};

const std::vector<std::string> PellinManager::FEMALE_LEADER_FIRST_NAMES{
    "Mayor",   "Chief", "Boss",   "Captain", "Reverend", "Governor",
    "Senator", "Judge", "Mother", "Madam",   "Sister"};

// These are used as titles, even the ones that read like names, such as "Butch" or "Spike", so a
// soldier who draws one is given a last name too.
const std::vector<std::string> PellinManager::MALE_SOLDIER_FIRST_NAMES{
    "Sergeant", "Corporal", "Private", "Major", "Colonel", "Lieutenant",
    "General",  "Butch",    "Rocky",   "Duke",  "Spike"};

const std::vector<std::string> PellinManager::FEMALE_SOLDIER_FIRST_NAMES{
    "Sergeant", "Corporal", "Private", "Major", "Colonel", "Lieutenant", "General"};

const std::vector<std::string> PellinManager::MALE_SCIENTIST_FIRST_NAMES{"Doctor", "Doctor", "Professor",
                                                                         "Dean"};

const std::vector<std::string> PellinManager::FEMALE_SCIENTIST_FIRST_NAMES{"Doctor", "Doctor", "Professor",
                                                                           "Nurse", "Dean"};

namespace {

// Takes pointers because an initializer list of vectors would copy every pool before joining it.
// Duplicates are kept, so "Doctor" appears in the result several times.
std::vector<std::string> joined(std::initializer_list<const std::vector<std::string>*> pools) {
    std::vector<std::string> out;
    for (const auto* pool : pools) out.insert(out.end(), pool->begin(), pool->end());
    return out;
}

}  // namespace

// Has to stay below the six pools it reads. Statics in one source file are built in the order they
// are defined, so further up it would read vectors that don't exist yet.
const std::vector<std::string> PellinManager::TITLE_NAMES =
    joined({&FEMALE_SCIENTIST_FIRST_NAMES, &MALE_SCIENTIST_FIRST_NAMES, &FEMALE_LEADER_FIRST_NAMES,
            &MALE_LEADER_FIRST_NAMES, &FEMALE_SOLDIER_FIRST_NAMES, &MALE_SOLDIER_FIRST_NAMES});

namespace {

// Enough for any real generator; only a pathological sequence of draws reaches it.
constexpr int MAX_NAME_DRAWS = 200;

// A part that is set but blank counts as missing, otherwise two survivors with blank parts would
// seem to share a name.
bool nonEmpty(const Pellin::Name& part) {
    return part && !part->empty();
}

// Compares each part with every drawn part whatever its position, so a last name can clash with
// someone's first name. The match is exact and includes case.
bool sharesAPart(const Pellin& pellin, const std::vector<std::string>& parts) {
    for (const auto* theirs : {&pellin.firstName, &pellin.nickName, &pellin.lastName}) {
        if (!nonEmpty(*theirs)) continue;
        if (std::find(parts.begin(), parts.end(), **theirs) != parts.end()) return true;
    }
    return false;
}

// Drops just the first match, so a value listed three times is still there twice and keeps some of
// its weight. A value that isn't in the list changes nothing.
void removeOneOccurrence(std::vector<std::string>& list, const std::string& value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

}  // namespace

// ---- The roster ----

void PellinManager::addPellin(const PellinPtr& pellin) {
    // Adding the same survivor again leaves both lists as they were. A dead one goes into the full
    // list only, which keeps the rule that livingPellins holds no dead.
    if (!pellin) return;
    if (!Utils::vectorContains(allPellins, pellin)) allPellins.push_back(pellin);
    if (!pellin->dead && !Utils::vectorContains(livingPellins, pellin)) livingPellins.push_back(pellin);
}

int PellinManager::numLivingPellins() const {
    return static_cast<int>(livingPellins.size());
}

// Can't go below zero, because idlePellins picks from the same living list. Anyone living who
// isn't idle counts as busy, whatever keeps him so.
int PellinManager::numBusyPellins() const {
    return numLivingPellins() - static_cast<int>(idlePellins().size());
}

PellinList PellinManager::idlePellins() const {
    PellinList out;
    for (const auto& p : livingPellins) {
        if (p->isIdle()) out.push_back(p);
    }
    return out;
}

// Reads allPellins, since killPellin takes the dead out of livingPellins.
PellinList PellinManager::deadPellins() const {
    PellinList out;
    for (const auto& p : allPellins) {
        if (p->dead) out.push_back(p);
    }
    return out;
}

PellinList PellinManager::activeGuardDutyPellins() const {
    PellinList out;
    for (const auto& p : livingPellins) {
        auto m = p->mission();
        if (m && m->isGuardPost()) out.push_back(p);
    }
    return out;
}

// Held at zero when the colony is overfull: 5 houses and 7 living give 0, not -2. With no fort
// running there are no houses and so no room.
int PellinManager::pellinSlotsAvail() const {
    auto fort = Context::fort;
    int houses = fort ? fort->numHouses() : 0;
    return std::max(0, houses - numLivingPellins());
}

// The dead are searched too, so a caller who needs the character alive has to check `dead` on the
// result. If several share the role, the one who joined the full list first is returned.
PellinPtr PellinManager::getNpc(const std::string& npcValue) const {
    for (const auto& p : allPellins) {
        if (p->npcValue == npcValue) return p;
    }
    return nullptr;
}

// Sort values are worked out once per survivor before sorting. Idleness and skill are computed by
// lookups, and doing those inside the comparison would repeat them many times over.
PellinList PellinManager::getPellinsByType() const {
    struct Key {
        PellinPtr pellin;
        bool dead;
        bool busy;
        std::size_t skillPosition;
        int skillValue;
        std::string foldedName;
        std::string name;
    };
    std::vector<Key> keys;
    keys.reserve(allPellins.size());
    const auto& order = Pellin::SKILLS_PLUS_NONE;
    for (const auto& p : allPellins) {
        // A skill's rank is its position in SKILLS_PLUS_NONE, so reordering that table reorders
        // this list. A skill missing from it would get the position past the end and sort last.
        std::string best = p->highestSkill();
        std::size_t position =
            static_cast<std::size_t>(std::find(order.begin(), order.end(), best) - order.begin());
        std::string name = p->pellinName();
        // Quote marks come before letters in ASCII, so a name starting with a quoted nickname
        // would otherwise sort ahead of all the plain ones.
        name.erase(std::remove(name.begin(), name.end(), '"'), name.end());
        keys.push_back({p, p->dead, !p->isIdle(), position, p->getSkillValue(best), lowerAscii(name), name});
    }
    // A fixed collation (case-folded, then exact, then survivor number) so the order never depends on the
    // process locale and the comparison stays a strict weak order.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        // The living come before the dead, the idle before the busy, then skill by table order and
        // the stronger first. Two idle builders with 40 and 25 are listed 40 first, and names
        // matter only when the values are equal.
        if (a.dead != b.dead) return !a.dead;
        if (a.busy != b.busy) return !a.busy;
        if (a.skillPosition != b.skillPosition) return a.skillPosition < b.skillPosition;
        if (a.skillValue != b.skillValue) return a.skillValue > b.skillValue;
        if (a.foldedName != b.foldedName) return a.foldedName < b.foldedName;
        if (a.name != b.name) return a.name < b.name;
        return a.pellin->pellinId < b.pellin->pellinId;
    });
    PellinList sorted;
    for (const auto& k : keys) sorted.push_back(k.pellin);
    return sorted;
}

std::string PellinManager::toString() const {
    return "PellinManager[living=" + toText(numLivingPellins()) + ", all=" + toText(allPellins.size()) + "]";
}

// ---- Creation ----

PellinPtr PellinManager::createAndAddPellin(const std::optional<std::string>& skillArg, int skillValueArg,
                                            const Pellin::Name& pellinName,
                                            const std::optional<std::string>& isMaleString, bool addToFort) {
    // A missing skill is drawn by the difficulty rules, while an explicit "none" is kept and later
    // splits the points over two drawn skills.
    std::string skill = skillArg ? *skillArg : DifficultyManager::pickFoundPellinSkill();
    // Only -1 asks for a draw, so a caller can pass 0 to get someone with no skill points.
    int skillValue = skillValueArg != -1 ? skillValueArg : DifficultyManager::pickFoundPellinSkillValue();
    bool isMale;
    // Just the exact texts "true" and "false" decide. Anything else, a missing value included, is
    // drawn, with a man two times in three.
    if (isMaleString == "true") {
        isMale = true;
    } else if (isMaleString == "false") {
        isMale = false;
    } else {
        isMale = Utils::getRandChance(2, 3);
    }
    std::string name = pellinName ? *pellinName : getRandomName(skill, isMale);
    // The outfit key is the job name in lower case, so renaming a job changes the outfit that new
    // survivors get.
    std::string outfit = lowerAscii(Pellin::getJobName(skill));
    std::string accessory = Utils::pickRandom(isMale ? Pellin::ACCESSORIES_MALE : Pellin::ACCESSORIES_FEMALE);

    const auto& faces = isMale ? Pellin::FACES_MALE : Pellin::FACES_FEMALE;
    const auto& hairs = isMale ? Pellin::HAIR_MALE : Pellin::HAIR_FEMALE;
    // Works on copies, because the shared tables must keep their full weights for the next
    // survivor.
    std::vector<std::string> freeFaces = faces;
    std::vector<std::string> freeHairs = hairs;
    // Nobody should look like someone already in the colony while a free look is left.
    if (auto roster = runningRoster()) {
        // Each survivor, dead ones included, uses up one entry of his face and one of his hair. A
        // hair listed three times and worn by one person stays in the draw with two entries.
        // Accessories are left out of this and may repeat freely.
        for (const auto& p : roster->allPellins) {
            removeOneOccurrence(freeFaces, p->face);
            removeOneOccurrence(freeHairs, p->hair);
        }
    }
    // Once every entry is used up the full table is drawn from again, since a big roster can
    // outnumber the looks and there must be something to pick from.
    std::string face = Utils::pickRandom(freeFaces.empty() ? faces : freeFaces);
    std::string hair = Utils::pickRandom(freeHairs.empty() ? hairs : freeHairs);

    return createAndAddPellinSet(skill, skillValue, name, isMale, face, hair, accessory, outfit, "",
                                 addToFort);
}

PellinPtr PellinManager::createAndAddPellinSet(const std::string& skill, int skillValue,
                                               const Pellin::Name& pellinName, bool isMale,
                                               const std::string& face, const std::string& hair,
                                               const std::string& accessory, const std::string& outfit,
                                               const std::string& npcValue, bool addToFort) {
    auto pellin =
        std::make_shared<Pellin>(pellinName, isMale, 0, 0, "", false, face, hair, accessory, outfit);
    pellin->npcValue = npcValue;
    if (skill == Pellin::SKILL_NONE) {
        // Two draws, which may hit the same skill.
        pellin->adjustSkill(Utils::pickRandom(Pellin::SKILLS), static_cast<int>(std::ceil(skillValue / 2.0)));
        pellin->adjustSkill(Utils::pickRandom(Pellin::SKILLS),
                            static_cast<int>(std::floor(skillValue / 2.0)));
    } else {
        pellin->adjustSkill(skill, skillValue);
    }
    // Without this flag, or with no roster in the context, the survivor is still built and
    // returned, and the caller has to add him wherever he belongs.
    if (addToFort) {
        if (auto roster = Context::pellinManager) roster->addPellin(pellin);
    }
    return pellin;
}

std::string PellinManager::getRandomName(const std::string& skill, bool isMale) {
    bool soldier = skill == Pellin::SKILL_SOLDIERING;
    bool scientist = skill == Pellin::SKILL_SCIENCE;
    bool leader = skill == Pellin::SKILL_LEADING;
    // These odds count only when the draw below isn't `plain`. Soldiers get nicknames most often
    // and first names least often, while leaders and scientists nearly always keep both first and
    // last name.
    double nickChance = soldier ? 1.0 / 3 : (scientist || leader) ? 1.0 / 7 : 1.0 / 5;
    double firstChance = soldier ? 3.0 / 5 : (scientist || leader) ? 9.0 / 10 : 4.0 / 5;
    double lastChance = soldier ? 4.0 / 5 : (scientist || leader) ? 9.0 / 10 : 4.0 / 5;

    // Stays null for the other skills, whose first names then come straight from the ordinary
    // lists.
    const std::vector<std::string>* titles = nullptr;
    if (leader) titles = isMale ? &MALE_LEADER_FIRST_NAMES : &FEMALE_LEADER_FIRST_NAMES;
    if (soldier) titles = isMale ? &MALE_SOLDIER_FIRST_NAMES : &FEMALE_SOLDIER_FIRST_NAMES;
    if (scientist) titles = isMale ? &MALE_SCIENTIST_FIRST_NAMES : &FEMALE_SCIENTIST_FIRST_NAMES;

    // Counts draws refused for sharing a part with someone on the roster, starting at 1. It is
    // separate from `draws`, which limits the loop as a whole.
    int attempt = 1;
    std::string full;
    for (int draws = 0; draws < MAX_NAME_DRAWS; ++draws) {
        bool hasNick = Utils::getRandChance(nickChance, 1);
        bool hasFirst = Utils::getRandChance(firstChance, 1);
        bool hasLast = Utils::getRandChance(lastChance, 1);
        // A plain name has a first and a last part and no nickname. Women get two chances at it:
        // 4/5, then the common roll on the remaining fifth. That makes 0.8 + 0.2 x 3/4 = 95% for
        // most women and 90% for female soldiers, against 75% and 50% for men.
        bool plain = !isMale && Utils::getRandChance(4, 5);
        if (!plain) plain = soldier ? Utils::getRandChance(1, 2) : Utils::getRandChance(3, 4);
        if (plain) {
            hasNick = false;
            hasFirst = true;
            hasLast = true;
        }

        Pellin::Name nick, first, last;
        if (hasNick) {
            // `soldier` and `scientist` can't both be true, so each has one chance in three of a
            // nickname from its own list and otherwise falls through to the general one.
            if (soldier && Utils::getRandChance(1, 3)) {
                nick = Utils::pickRandom(SOLDIER_NICK_NAMES);
            } else if (scientist && Utils::getRandChance(1, 3)) {
                nick = Utils::pickRandom(SCIENTIST_NICK_NAMES);
            } else {
                nick = Utils::pickRandom(NICK_NAMES);
            }
        }
        if (hasFirst) {
            // Plain names come through here too, so a leader, soldier or scientist may carry a
            // title without having a nickname.
            if (titles && Utils::getRandChance(1, 3)) {
                first = Utils::pickRandom(*titles);
                // A title alone is no name.
                hasLast = true;
            } else {
                first = Utils::pickRandom(isMale ? MALE_FIRST_NAMES : FEMALE_FIRST_NAMES);
            }
        }
        if (hasLast) last = Utils::pickRandom(LAST_NAMES);
        // All three rolls can fail together. The draw is thrown away but still counts towards
        // MAX_NAME_DRAWS, so the loop is sure to end.
        if (!nick && !first && !last) {
            attempt = 1;
            continue;
        }
        // Moves a lone name to the side of the nickname where it reads well. "Ace" with only the
        // first name Hank makes Hank the last name, and "The Rat" with only the last name Smith
        // makes Smith the first. A title can't be moved to the end here, because drawing one
        // forces a last name.
        if (nick && nick->find("The ") == std::string::npos && first && !last) {
            last = first;
            first.reset();
        } else if (nick && nick->rfind("The ", 0) == 0 && !first && last) {
            first = last;
            last.reset();
        }
        full = Pellin::makePellinName(first, nick, last);
        // A name of 25 characters passes and one of 26 is drawn again. Code points are counted
        // rather than bytes, so accented letters don't make a name seem longer.
        if (codePointCount(full) > 25) {
            attempt = 1;
            continue;
        }
        auto roster = runningRoster();
        // Up to four clashing names in a row are refused, and the fifth is accepted as it is.
        // Without that limit a large roster, whose dead count as well, could use up all the draws.
        // A blank or overlong draw sets the count back to 1. Titles are parts too, so one Mayor
        // makes another less likely.
        if (attempt < 5 && roster) {
            std::vector<std::string> parts;
            for (const auto* part : {&first, &nick, &last}) {
                if (nonEmpty(*part)) parts.push_back(**part);
            }
            bool shared = std::any_of(roster->allPellins.begin(), roster->allPellins.end(),
                                      [&parts](const PellinPtr& p) { return sharesAPart(*p, parts); });
            if (shared) {
                ++attempt;
                continue;
            }
        }
        return full;
    }
    // The last name drawn may be too long or shared with someone, but the caller still gets a
    // usable text. "Survivor" is returned only if no draw produced any name.
    Utils::logError("Couldn't draw a name for a pellin, using the last one drawn", full);
    return full.empty() ? "Survivor" : full;
}

// Gives "A", "A and B" or "A, B, and C", and an empty text for an empty list. Entries must not be
// null, as each is asked for its name unchecked.
std::string PellinManager::listPellinNames(const PellinList& pellins) {
    std::string out;
    std::size_t n = pellins.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (n == 2 && i == 1) out += " and ";
        if (n > 2 && i == n - 1) out += "and ";
        out += pellins[i]->pellinName();
        if (n > 2 && i < n - 1) out += ", ";
    }
    return out;
}

// ---- Skill filters ----

PellinList PellinManager::getLivingPellinsWithSkill(const std::optional<std::string>& skill,
                                                    const PellinList& pellins, int level) {
    PellinList out;
    for (const auto& p : pellins) {
        if (!p || p->dead) continue;
        // With no skill given this picks the unskilled, those whose best level is 0, and `level`
        // is ignored. With a skill, `level` is the lowest that still counts.
        bool matches = skill ? p->getSkillLevel(*skill) >= level : p->highestLevel() == 0;
        if (matches) out.push_back(p);
    }
    return out;
}

namespace {

// Hands out a copy, so a caller can go on looping over it while someone dies and leaves the real
// list. With no roster it is empty, and the filters below then return nobody.
PellinList rosterLiving() {
    auto roster = Context::pellinManager;
    return roster ? roster->livingPellins : PellinList{};
}

PellinList rosterIdle() {
    auto roster = Context::pellinManager;
    return roster ? roster->idlePellins() : PellinList{};
}

}  // namespace

// This and the filters after it read the roster in the game context, not the lists of the object
// they are called on. Someone good at two skills appears in both groups.
PellinList PellinManager::leaders() {
    return getLivingPellinsWithSkill(Pellin::SKILL_LEADING, rosterLiving());
}
PellinList PellinManager::soldiers() {
    return getLivingPellinsWithSkill(Pellin::SKILL_SOLDIERING, rosterLiving());
}
PellinList PellinManager::scavengers() {
    return getLivingPellinsWithSkill(Pellin::SKILL_SCAVENGING, rosterLiving());
}
PellinList PellinManager::builders() {
    return getLivingPellinsWithSkill(Pellin::SKILL_BUILDING, rosterLiving());
}
PellinList PellinManager::scientists() {
    return getLivingPellinsWithSkill(Pellin::SKILL_SCIENCE, rosterLiving());
}
// The idle versions filter by idleness first and then by skill, so they return a subset of the
// matching full group.
PellinList PellinManager::idleLeaders() {
    return getLivingPellinsWithSkill(Pellin::SKILL_LEADING, rosterIdle());
}
PellinList PellinManager::idleSoldiers() {
    return getLivingPellinsWithSkill(Pellin::SKILL_SOLDIERING, rosterIdle());
}
PellinList PellinManager::idleScientists() {
    return getLivingPellinsWithSkill(Pellin::SKILL_SCIENCE, rosterIdle());
}

// ---- Injury, death and group strength ----

void PellinManager::killPellin(const PellinPtr& pellin, const std::string& howDied, bool killNpc) {
    if (!pellin) {
        Utils::logError("Tried to remove null Pellin.");
        return;
    }
    // A second death would report and count the same loss twice.
    if (pellin->dead) {
        Utils::logError("Tried to kill a dead pellin.", pellin->toString(), howDied);
        return;
    }
    // Protected story characters die only when the caller says so with `killNpc`. The refusal
    // comes before anything is changed, so he stays alive and on his mission.
    if (pellin->isUnhurtable() && !killNpc) {
        Utils::logError("Tried to kill an npc at the wrong time.", pellin->toString(), howDied);
        return;
    }
    pellin->howDied = howDied;
    Utils::log("DEATH: removing pellin: ", pellin->toString(), howDied);
    // A missing cause is logged but doesn't stop the death. The text is filled in because an empty
    // howDied means that there is none.
    if (pellin->howDied.empty()) {
        Utils::logError("how did this pellin die?", pellin->toString());
        pellin->howDied = "Unknown causes";
    }
    // He is marked dead and taken off the living list before leaveMission runs, so whatever that
    // looks up no longer counts him among the living. He stays in allPellins, which deadPellins
    // and getNpc rely on.
    pellin->dead = true;
    livingPellins.erase(std::remove(livingPellins.begin(), livingPellins.end(), pellin), livingPellins.end());
    sponsors::SponsorManager::recordKilledPellin();
    pellin->leaveMission();
    // The item records its holder and the survivor stores no item, so clearing the holder is what
    // frees it for someone else.
    if (auto item = pellin->equipment()) item->pellin = nullptr;
}

// Returns true only when a recovery mission has been started. False covers a refused target, a
// failed roll, no fort and no free square alike, and leaves him unhurt by this method with the
// next step up to the caller.
bool PellinManager::maybeInjurePellin(const PellinPtr& pellin, double danger,
                                      const std::shared_ptr<events::Result>& result, bool definitelyInjure) {
    if (!pellin) {
        Utils::logError("pellin is null in PellinManager.maybeInjurePellin");
        return false;
    }
    // Even `definitelyInjure` doesn't get past this check. Someone already injured is refused, so
    // he can't be given a second recovery.
    if (pellin->dead || pellin->isInjured() || pellin->isUnhurtable()) {
        Utils::logError("Mentioned pellin can't be injured", pellin->toString());
        return false;
    }
    // This is the chance of getting off with an injury, so more danger lowers it: danger 100 adds
    // nothing, danger 40 adds (100 - 40) / 3 = 20. A chanceOfInjury of 30 adds another 10. With a
    // dog or `definitelyInjure` the roll is skipped and he goes straight on to the injury.
    double chance = DifficultyManager::injuryChanceBase() + (100 - std::clamp(danger, 0.0, 100.0)) / 3 +
                    pellin->chanceOfInjury() / 3.0;
    chance = std::clamp(chance, 0.0, 100.0);
    // A dog drags its master out of trouble every time.
    if (!definitelyInjure && !pellin->hasDog() && !Utils::getRandChance(chance, 100)) return false;

    auto fort = Context::fort;
    if (!fort) return false;
    SquareList candidates;
    // Keeps the first appearance of each square, since a square may turn up in more than one of
    // the lists gathered below.
    auto gather = [&candidates](const SquareList& squares) {
        for (const auto& s : squares) {
            if (s && std::find(candidates.begin(), candidates.end(), s) == candidates.end())
                candidates.push_back(s);
        }
    };
    // The order of these three calls is the order of preference, because the first candidate left
    // is the one used: hospitals, then houses, then any fortified square.
    gather(fort->squaresOfType({map::MapSquareType::hospital}));
    gather(fort->squaresWithProperty("houses"));
    gather(fort->fortifiedSquares);
    // A square that already has a mission can't take the recovery. His own current mission is
    // still running at this point, so its square is ruled out as well.
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [](const SquarePtr& s) { return s->mission() != nullptr; }),
                     candidates.end());
    if (candidates.empty()) {
        Utils::log("Couldn't find a square to start an injury mission on, havta kill him");
        return false;
    }
    // Done only after a square has been found, so a failed search leaves him at his work. It must
    // also come before he joins the recovery, or he would be on two missions at once.
    pellin->leaveMission(true);
    auto recovery = std::make_shared<mission::MissionRecovery>(candidates.front());
    // The mission gets its patient and its place in the fort's list before it starts, so anything
    // start() looks up through the fort can find both.
    recovery->addPellin(pellin);
    fort->missions.push_back(recovery);
    recovery->start();
    // The result is optional. Without one he is injured just the same, but no event result
    // mentions it.
    if (result) {
        result->injuryMission = recovery;
        result->addInjuredPellin(pellin);
    }
    return true;
}

PellinPtr PellinManager::pickPellinToHurt(const PellinList& pellins) {
    PellinList hurtable;
    for (const auto& p : pellins) {
        if (p && !p->isUnhurtable() && !p->dead && !p->isInjured()) hurtable.push_back(p);
    }
    // Both checks must come before the leader is removed. If he is the only one who can be hurt he
    // is returned, and removing him first would leave an empty list to draw from.
    if (hurtable.empty()) return nullptr;
    if (hurtable.size() == 1) return hurtable.front();
    // The player's leader is spared whenever someone else can be picked.
    hurtable.erase(std::remove_if(hurtable.begin(), hurtable.end(),
                                  [](const PellinPtr& p) { return p->npcValue == Pellin::NPC_MAIN_LEADER; }),
                   hurtable.end());
    std::function<double(const PellinPtr&)> weight = [](const PellinPtr& p) { return p->weightOfDying(); };
    return Utils::weightedRandom(hurtable, weight);
}

// Only chooses; hurting those returned is up to the caller. The main leader can be picked once
// nobody else is left: from him and two others, a request for three takes the others first and him
// last.
PellinList PellinManager::pickPellinsToHurt(int numToKill, const PellinList& pellins) {
    PellinList remaining = pellins;
    PellinList picked;
    for (int i = 0; i < numToKill; ++i) {
        auto p = pickPellinToHurt(remaining);
        if (!p) continue;
        // Removes every entry of the one picked, so someone listed twice in the input can't be
        // chosen twice.
        remaining.erase(std::remove(remaining.begin(), remaining.end(), p), remaining.end());
        picked.push_back(p);
    }
    // Fewer than asked for is a normal outcome, so callers must go by the size of the returned
    // list and not by the number they passed.
    if (static_cast<int>(picked.size()) < numToKill) {
        Utils::log("Can't hurt as many pellins as we wanted to", numToKill, picked, pellins);
    }
    return picked;
}

PellinPtr PellinManager::findSeniorPellin(const PellinList& pellins, bool includeHurt,
                                          const PellinPtr& excludePellin) {
    PellinPtr best;
    // Starts below zero so that someone with no skill at all can still be chosen. The result is
    // null only when every entry is skipped.
    int bar = -1;
    for (const auto& p : pellins) {
        if (!p || p == excludePellin) continue;
        if (!includeHurt && (p->dead || p->isInjured())) continue;
        // Protected characters score 0 and lose to anyone scoring 1 or more. Halving drops the
        // remainder, so totals of 40 and 41 both score 20, and on a tie the one earlier in the
        // list wins.
        int seniority = p->isUnhurtable() ? 0 : p->totalSkill() / 2;
        if (seniority > bar) {
            bar = seniority;
            best = p;
        }
    }
    return best;
}

int PellinManager::getKillPower(const PellinList& pellins) {
    double total = 0;
    for (const auto& p : pellins) {
        // Everyone adds 2 even without skill, plus two thirds of his reduced soldiering. Fractions
        // are kept until the end: three people with power 10 give 3 x 8.67 = 26, where rounding
        // each one down would give 24.
        if (p) total += 2 + 2.0 * p->getDiminishingSkillPower(Pellin::SKILL_SOLDIERING) / 3;
    }
    auto fort = Context::fort;
    // The technology raises the group's total before it is rounded down, so 44 becomes 55.
    if (fort && fort->hasTech(mission::MissionTech::TECH_ZOMBIE_VITALS)) total *= 1.25;
    return static_cast<int>(std::floor(total));
}

int PellinManager::getDefenseValue(const PellinList& pellins, bool includeScavenging) {
    double total = 0;
    for (const auto& p : pellins) {
        if (!p) continue;
        double s = p->getSkillValue(Pellin::SKILL_SOLDIERING);
        // Half the scavenging is added before the reduction, not after: 20 soldiering and 15
        // scavenging give 27.5, cut to 27. The sum can reach 150, as each skill is held to 100
        // only on its own.
        if (includeScavenging) s = std::floor(s + p->getSkillValue(Pellin::SKILL_SCAVENGING) / 2.0);
        total += 5 + 2.0 * Pellin::getDiminishingPower(s) / 3;
    }
    return static_cast<int>(std::floor(total));
}

int PellinManager::getBuildDaysMinus(const PellinList& pellins) {
    int building = 0;
    for (const auto& p : pellins) {
        if (p) building += p->getSkillValue(Pellin::SKILL_BUILDING);
    }
    // Tested from the top down, so the first limit reached decides. Builders with 40 and 35 add up
    // to 75 and save 3 days, and beyond 110 more skill saves nothing further.
    if (building >= 110) return 4;
    if (building >= 70) return 3;
    if (building >= 30) return 2;
    if (building >= 10) return 1;
    return 0;
}

// Adds levels rather than skill values, for the living only, and gives 0 when there is no roster.
int PellinManager::totalLevels(const std::string& skill) {
    int total = 0;
    for (const auto& p : rosterLiving()) total += p->getSkillLevel(skill);
    return total;
}

int PellinManager::adjustForMorale(double value) {
    auto fort = Context::fort;
    // With no fort, morale counts as a neutral 50 and the value is only cut to a whole number.
    int morale = fort ? fort->morale() : 50;
    // Exactly 30 and exactly 70 change nothing. A value of 10 becomes 6 at morale 20 and 13 at
    // morale 80. The cast cuts towards zero, so -10 at morale 20 becomes -6 and not -7.
    if (morale < 30) value = value * 2 / 3;
    if (morale > 70) value = value * 4 / 3;
    return static_cast<int>(value);
}

}  // namespace tolvane2::fort
