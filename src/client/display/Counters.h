#pragma once

namespace plumwick {

class Clip;
struct CChapterData;

// The two counters that stand above the map and again in popups. Each is a clip with a field "txt".

// The player's PlumCash, its thousands grouped.
void writeCash(Clip& counter);
// The badges won in a chapter, as in "12/45", and in "txt2" the chapter's title.
void writeChapterBadges(Clip& counter, const CChapterData& chapter);

} // namespace plumwick
