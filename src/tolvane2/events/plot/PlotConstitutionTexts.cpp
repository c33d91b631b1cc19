/*
 * Holds the report lines of the constitution story. Neighbouring string literals inside a row join
 * into one text, and markers such as [CityName] and {0} have to survive rewording, since values
 * are put in there.
 */
#include "tolvane2/events/plot/PlotConstitutionTexts.h"

namespace tolvane2::events::plot::constitution_texts {

const Lines HALFWAY{
    {"[CityName]现在已经有{0}个街区了! 我们一块一块地把街道从僵尸手里夺了回来, "
     "如今这座城市的一半都属于我们了."},
};

const Lines ALMOST_DONE{
    {"僵尸被清理的速度比谁想的都快. 只要再拿下几个街区, 我们就能在老市政厅举行一场正式的典礼了."},
};

const Lines CITY_HALL_QUESTION{
    {"我们已经在城里收复了{0}个街区. 现在我们需要一座房子来安置我们的新政府. 我们现在就去办这件事吗?"},
};

const Lines CITY_HALL_FOUND{
    {"我们找到了老市政厅! 只要把它守住, 它就会成为新政府的中心. "
     "最后一步就是赶到那里, 起草一部新的宪法."},
};

const Lines CITY_HALL_KNOWN{
    {"市政厅将成为我们新政府的中心. 最后一步就是赶到那里, 起草一部新的宪法."},
};

const Lines CITY_HALL_STILL_LOST{
    {"市政厅将成为我们新政府的中心, 不过我们得先找到它, 再把它收复. "
     "最后一步就是赶到那里, 起草一部新的宪法."},
};

}  // namespace tolvane2::events::plot::constitution_texts
