#pragma once

#include "client/tools/CToolsClient.h"
#include "runtime/display/TextField.h"

namespace plumwick {

// Writes a dictionary text, or a finished one, in the font and the colour of the level screen.
inline void setLevelText(TextField& field, std::string_view key)
{
    constexpr Colour INK{0xA52600};

    CToolsClient::setText(field, key);
    field.setColour(INK);
}

} // namespace plumwick
