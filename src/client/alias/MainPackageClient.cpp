/*
 * Fills the alias table from the constructor, so that a lookup by name finds the game's classes,
 * as `Settings::current` does with "Settings". Aliases can differ from class names: `CRandom` is
 * "tools.Random" and `CDebug` is "Debug".
 */
#include "client/alias/MainPackageClient.h"

#include "client/config/Settings.h"
#include "client/console/Console.h"
#include "framework/debug/CDebug.h"
#include "framework/events/CEventManager.h"
#include "framework/text/CDictionaryManager.h"
#include "framework/text/CTextFormatManager.h"
#include "framework/tools/CRandom.h"
#include "framework/webservice/CJScriptCOM.h"

namespace plumwick {

MainPackageClient::MainPackageClient()
{
    set<CRandom>("tools.Random");
    set<CDebug>("Debug");
    set<Console>("Console");
    set<Settings>("Settings");
    set<CJScriptCOM>("JScriptCOM");
    set<CEventManager>("CEventManager");
    set<CTextFormatManager>("CTextFormatManager");
    set<CDictionaryManager>("CDictionaryManager");
}

} // namespace plumwick
