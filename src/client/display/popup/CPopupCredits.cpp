/*
 * Builds the credits popup from two dictionary texts, then rewrites the line breaks of the credits
 * once their text and font are in the field.
 */
#include "client/display/popup/CPopupCredits.h"

#include "client/event/EventClient.h"
#include "client/tools/CToolsClient.h"
#include "framework/text/CTextFormatManager.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

namespace plumwick {
namespace {

constexpr int ACTIVATION_FRAME = 25;
constexpr int TEXT_SIZE = 18;
constexpr double TEXT_HEIGHT = 600;
constexpr double TEXT_LIFT = 20;

// Searches from the start again after each replacement, so a match that a replacement has just
// created is found too. The replacement must not contain the pattern, or the loop would never end.
void replaceWhileFound(std::string& text, std::string_view pattern, std::string_view replacement)
{
    for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern)) {
        text.replace(at, pattern.size(), replacement);
    }
}

} // namespace

CPopupCredits::CPopupCredits() : CPopupView(EventClient::POPUP_CREDITS_FINISHED) {}

void CPopupCredits::init()
{
    createClip("POPUP_CREDITS", ACTIVATION_FRAME);
    addCloseButton(Closing::BY_OWNER);
    TextField& title = clip().text("credits_graph.txt_1");
    CToolsClient::setText(title, "CREDIT_TITLE");
    title.setColour(Constants::TEXT_COLOUR);

    TextField& credits = clip().text("credits_graph.credits_cont");
    CToolsClient::setText(credits, "CREDITS");
    CTextFormatManager::applyFontToTextField(credits, Constants::FONT_1, TEXT_SIZE);
    credits.setFilters({});
    credits.setHeight(TEXT_HEIGHT);
    credits.setY(credits.y() - TEXT_LIFT);
    credits.setText(tidyLineBreaks(credits.text()));
}

std::string CPopupCredits::tidyLineBreaks(std::string text)
{
    // The tab holds the place of a blank line while the second pass shrinks the other runs to one
    // break. So "a", two breaks, "b", four breaks, "c" ends as "a", one break, "b", two breaks,
    // "c".
    replaceWhileFound(text, "\n\n\n\n", "\t");
    replaceWhileFound(text, "\n\n", "\n");
    replaceWhileFound(text, "\t", "\n\n");
    return text;
}

} // namespace plumwick
