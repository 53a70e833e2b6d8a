/*
 * Writes a count into its field, with the font size and the vertical placing chosen by whether it
 * is below ten.
 */
#include "client/display/level/TileCounter.h"

#include "client/config/Constants.h"
#include "framework/text/CTextFormatManager.h"
#include "runtime/display/TextField.h"

namespace plumwick {
namespace {

constexpr double SIZE_ONE_DIGIT = 50;
constexpr double SIZE_TWO_DIGITS = 36;

} // namespace

void TileCounter::show(int count) const
{
    const bool oneDigit = count < 10;
    m_field->setText(std::to_string(count));
    // Centring may have moved the field for an earlier number, so going from 10 to 9 needs this
    // reset.
    m_field->setY(m_digitY);
    CTextFormatManager::applyFontToTextField(*m_field, Constants::FONT_1,
                                             oneDigit ? SIZE_ONE_DIGIT : SIZE_TWO_DIGITS);
    if (!oneDigit) {
        CTextFormatManager::centerTextVertically(*m_field);
    }
}

} // namespace plumwick
