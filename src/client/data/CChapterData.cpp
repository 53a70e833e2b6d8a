/*
 * Turns a chapter element into a record, converts between chapter numbers and ids, and picks out
 * the barrier, the task and the badge condition. The lookups return pointers into the chapter's
 * own vectors, so a result is usable only while the chapter lives and those vectors stay
 * unchanged.
 */
#include "client/data/CChapterData.h"

#include "client/config/Constants.h"
#include "shareddata/values/Numbers.h"
#include "shareddata/values/XmlValues.h"

namespace plumwick {

namespace {

constexpr std::string_view ID_PREFIX = "chap";

} // namespace

CChapterData CChapterData::parseXml(XmlNode element)
{
    CChapterData chapter;
    chapter.idStory = intAttribute(element, "id_story");
    chapter.id = textAttribute(element, "id");
    chapter.levelsDesc = readChildren(element.child("levels"), "level", CLevelDescClient::parseXml);
    chapter.iconMapChapter = textAttribute(element, "icon");
    chapter.desc = textAttribute(element, "desc");
    chapter.posX = intAttribute(element, "x");
    chapter.posY = intAttribute(element, "y");
    // The suffix is added once, here, so "MAP_BG_1" in the map file is held as "MAP_BG_1_OPTIM".
    chapter.mapGraph = textAttribute(element, "mapGraph").append(OPTIM);
    chapter.sound = textAttribute(element, "sound");
    chapter.urlBg = textAttribute(element, "url");

    // The level icon and the chip position come from this nested element, apart from the chapter's
    // own icon, x and y.
    const XmlNode chip = element.child("chipLock");
    chapter.iconMapLevel = textAttribute(chip, "icon");
    chapter.posChipX = intAttribute(chip, "x");
    chapter.posChipY = intAttribute(chip, "y");

    chapter.unlocks = readChildren(element.child("unlocks"), "unlock", CGameResource::parseXml);
    chapter.costs = readChildren(element.child("costs"), "cost", CGameResource::parseXml);
    chapter.conditions = readChildren(element.child("conditions"), "condition", CCondition::parseXml);
    chapter.barriers = readChildren(element.child("barriers"), "barrier", CBarrierDesc::parseXml);
    chapter.tasks = readChildren(element.child("tasks"), "task", CTaskData::fromXml);
    return chapter;
}

std::string CChapterData::idOf(int number)
{
    return std::string(ID_PREFIX) + std::to_string(number);
}

// Uses the same prefix that idOf writes, which keeps the two conversions in step.
std::optional<int> CChapterData::numberOf(std::string_view chapterId)
{
    return numberAfter(ID_PREFIX, chapterId);
}

const CBarrierDesc* CChapterData::firstBarrier() const
{
    return barriers.empty() ? nullptr : &barriers.front();
}

const CTaskData* CChapterData::firstTask() const
{
    return tasks.empty() ? nullptr : &tasks.front();
}

const CCondition* CChapterData::badgeCondition() const
{
    // A chapter without a barrier and a barrier without a badge condition both end in null, so
    // callers need one test.
    const CBarrierDesc* barrier = firstBarrier();
    return barrier != nullptr ? barrier->getConditionByType(Constants::TYPE_BADGE) : nullptr;
}

} // namespace plumwick
