#pragma once

#include "runtime/io/Xml.h"

#include <optional>
#include <string>

namespace plumwick {

// One tip of the level's loading screen.
struct CTipsData {
    static constexpr int NO_LIMIT = -1;

    static CTipsData parseXml(XmlNode element);

    bool suits(int story) const { return story >= storyMin && (storyMax == NO_LIMIT || story <= storyMax); }
    // The frame that `img` names, if it names one.
    std::optional<int> pictureFrame() const;

    // The dictionary keys and font sizes of the heading and of the sentence.
    std::string text1;
    int sizeText1 = 30;
    std::string text2;
    int sizeText2 = 22;
    // Such as "frame_8".
    std::string img;
    int storyMin = 1;
    int storyMax = NO_LIMIT;
};

} // namespace plumwick
