#pragma once

#include "client/tools/CToolsClient.h"
#include "runtime/display/TextField.h"

namespace plumwick {

// Writes a dictionary text, or a finished one, in the font and the colour of the level screen.
inline void setLevelText(TextField& field, std::string_view key, const Replacements& pairs = {})
{
    CToolsClient::setText(field, key, pairs);
    field.setColour(Constants::TEXT_COLOUR);
}

} // namespace plumwick
