/*
 * Hands out the one shared record of the play through `single`.
 */
#include "client/data/CScoreClient.h"

#include "runtime/core/Singles.h"

namespace plumwick {

CScoreClient& CScoreClient::getInstance()
{
    return single<CScoreClient>();
}

} // namespace plumwick
