// The switches of the development console that decide a play at its next lock test.
#pragma once

namespace plumwick {

class CLevelDescClient;

bool isOutcomeForced();
// Writes the outcome into the play record. A forced win comes before a forced loss.
void writeForcedOutcome(const CLevelDescClient& level);
void clearForcedOutcome();

} // namespace plumwick
