/*
 * Holds the wording of the embrace story, one table for each page or question. PlotEmbrace passes
 * most tables to addLines, while a question is read through front() and wording(), so a second
 * entry in a question's table would go unseen unless its caller loops over the rest, as the
 * party's does. Marks such as [Name] and [他的] stand for the page's survivor, who differs from
 * table to table. Neighbouring string literals join into one wording; a comma between them would
 * split it into two values.
 */
#include "tolvane2/events/plot/PlotEmbraceTexts.h"

namespace tolvane2::events::plot::embrace_texts {

// ---- The book and the founding ----

const Lines BOOK_DEBATE{
    {"大家为了一本书吵翻了天. 书的作者把僵尸病吹成了上天的恩赐, 说得好像被咬一口是什么福气. "
     "不少人读完气得直发抖. 我们要禁了这本书吗?"},
};

// [Name] is the scientist here, the only survivor this page has.
const Lines BOOK_BANNED_SCIENTIST{
    {"[Name]居然离开了[他的]实验室, 专程跑来为禁书叫好. [他]说感谢大家拒绝了这种毫无根据的胡说八道, "
     "然后又钻回实验室去了."},
};

// This page has no survivor, so the text must do without [Name].
const Lines BOOK_BANNED{
    {"书被禁了. 那本书的书迷们很不高兴. 我猜他们会偷偷抄上几份, 私下里传来传去."},
};

const Lines BOOK_ALLOWED{
    {"书没有被禁. 书迷们排着队等着轮到自己读, 还有人一笔一画地把整本书抄了下来."},
};

const Lines FOUNDING_REQUEST{
    {"我们自己的作家[Name]又写完了一本书, 讲的是这座城市是怎么毁掉的. 现在[他]想成立一个教派, "
     "在教堂里宣讲书里的想法. 我们要让[他]这么做吗?"},
};

const Lines FOUNDED{
    {"大家同意了[Name]成立[他的]天选者教会. [他]在教堂里宣讲: 僵尸病不只是一种病, "
     "它也许是人类未来的钥匙."},
};

const Lines FOUNDING_REFUSED{
    {"[Name]很不高兴, 因为[他]不能在教堂里聚众了. 不过[他]答应不再散播这些愚蠢的想法."},
};

// ---- The church's growth ----

const Lines SERMON{
    {"[Name]今天在布道时说, 僵尸, 也就是[他]口中的天选者, 才是人类真正的进化. "
     "和他们相比, 我们这些活人不过是注定要灭绝的恐龙."},
};

const Lines BIG_GRAVEYARD{
    {"[FormalName]和[他的]追随者们兴奋极了: [CityName]现在占下了那片古怪的大墓地."},
};

const Lines VOLUNTEER_LEADERS{
    {"[CityName]的好几位领袖开始把自己的空闲时间献给[Name]的教会了."},
};

const Lines GRAVEYARD_CHURCH{
    {"[Name]和[他的]教会在老墓地里盖起了一座教堂. 全城为死者放了一天假, "
     "不管是埋在地下的, 还是在外面走来走去的."},
};

const Lines PARTY_REQUEST{
    {"[Name]的教会想办一场墨西哥亡灵节派对, 需要一些食物. 我们要为这个派对花掉30份食物吗?"},
};

const Lines PARTY_REQUEST_AGAIN{
    {"教会又来要30份食物了, 说是要为死者办一场仪式, 尤其是那些在墙外游荡, 一心想杀掉活人的死者. "
     "我们要给他们30份食物吗?"},
    {"[Name]的教会还是想办[他的]亡灵节派对, 虽然我一直跟他们说日子根本不对. "
     "我们要给他们30份食物吗?"},
};

const Lines PARTY_THROWN{
    {"这些食物没有被吃掉, 而是摆上了城墙上的一座祭坛, 献给那些仍在外面行走的亲人. "
     "大家都盼着有一天能和他们重逢."},
};

const Lines PARTY_REFUSED{
    {"我告诉[Name], 我们的食物不够办派对. [他]说[他]以后还会再来, 到时候大家的想法也许就不一样了."},
};

const Lines PREACHER{
    {"[Name]在[他的]日常布道里加进了大量僵尸传说, 好让天选者教会兴旺起来."},
};

// ---- Dissent and overthrow ----

const Lines DISSENT{
    {"还有几个人不肯加入教会, 今天他们在教堂门口闹了起来, 公开表示反对. 我们要惩罚他们吗?"},
};

// The names come from the deaths on the page, so this table suits only a page that has at least
// one.
const Lines DISSENTERS_KILLED{
    {"[killedPellinNames]带着武器, 拼死反抗, 我们只好杀了他们. 反对教会的最后一股力量就这样没了."},
};

const Lines DISSENTERS_GAVE_IN{
    {"我们去抓人的时候, 反对者们已经放下了武器. 反对教会的最后一股力量就这样没了."},
};

const Lines DISSENT_TOLERATED{
    {"[Name]教导我们, 耐心会把一切带向它的终点. 所以我们决定先等等, 看看会发生什么."},
};

const Lines OVERTHROW{
    {"反对者们对[Name]积怨极深, 他们认定这座教会的存在只是为了举行自杀仪式. 他们还找到了一个盟友: {0}. "
     "他们说, 他们和这座教会之间只能有一方活下来. 我们要推翻教会吗?"},
};

const Lines OVERTHROWN{
    {"[Name]和两个追随者给自己注射了感染的血液, 自杀了. 我们找到他们的时候, 他们已经变成了僵尸, "
     "而且看起来很享受. 这座教会没有未来了."},
};

const Lines OVERTHROW_REFUSED{
    {"自杀仪式? 笑话. [Name]的智慧和天选者的祝福与我们同在. 那些反对者已经离开了要塞."},
};

// ---- Celebrations ----

const Lines FIRST_CELEBRATION{
    {"全城花了一整天赞美那些成为天选者的兄弟们: 大家在教堂里吟唱, 在城墙上跳舞."},
    {"大家一整天都在干活, 没去参加仪式, 也没去听[Name]的布道. 这一天过得又开心又充实."},
};

// [Name] is the survivor who walks out; in the next table it is the writer.
const Lines CELEBRATION_DEATH{
    {"在今天的聚会上, [Name]欣喜若狂地走出了城墙. 我都等不及要成为天选者了!"},
    {"[Name]穿过大门, 加入了天选者. 现在我们也一起赞美[他]."},
    {"[Name]离开要塞, 去加入天选者了. 大家都放下手里的活, 为[他]庆祝了一整天."},
};

const Lines CELEBRATION{
    {"大家一整天都在干活, 没去参加仪式, 也没去听[Name]的布道. 这一天过得又开心又充实."},
    {"全城又花了一整天, 纪念那些成为天选者的兄弟姐妹. 他们很快就会来拥抱活着的人."},
    {"大家都为很快就能加入天选者而激动不已. 既然如此, 为什么还要干活, 不去庆祝呢?"},
    {"天选者的节日到了. 我们一整天都在听[Name]布道."},
};

}  // namespace tolvane2::events::plot::embrace_texts
