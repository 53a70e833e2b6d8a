#pragma once

#include "runtime/movie/Definitions.h"

// Readers for the elements of a movie that refer to no other symbol.
namespace plumwick {

class MovieElement;

PictureDefinition readPicture(MovieElement& element);
TextDefinition readText(MovieElement& element);
BoxDefinition readBox(MovieElement& element);
SoundDefinition readSound(MovieElement& element);
Motion readMotion(MovieElement& element);

// Changes the properties that the element's attributes name.
void readPose(MovieElement& element, Pose& pose);
void readKey(MovieElement& element, std::vector<Track>& tracks);
std::vector<Placement::FrameRange> readFrameRanges(MovieElement& element);
// Nothing for an element that is no filter.
std::optional<Filter> readFilter(MovieElement& element);

// The label of a <frame>, and its script, which needs the clip's labels and children to be known.
void readLabel(MovieElement& element, ClipDefinition& clip);
void readScript(MovieElement& element, ClipDefinition& clip);

} // namespace plumwick
