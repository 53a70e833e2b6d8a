/*
 * Ties each of the framework's alias names to a class. A derived package's constructor runs after
 * this one, so a row that it sets under the same name replaces the row from here.
 */
#include "framework/alias/MainPackage.h"

#include "framework/alias/DrelSettings.h"
#include "framework/debug/DebugConsole.h"
#include "framework/display/gui/CGUIManager.h"
#include "framework/events/CEventManager.h"
#include "framework/resources/CResourceManager.h"
#include "framework/text/CDictionaryManager.h"
#include "framework/webservice/CJScriptCOM.h"
#include "framework/webservice/CWebServiceClient.h"

namespace plumwick {

MainPackage::MainPackage()
{
    set<DrelSettings>("Settings");
    set<DebugConsole>("Console");
    set<CJScriptCOM>("JScriptCOM");
    // The extra type picks the constructor that takes a string.
    set<CWebServiceClient, std::string>("WebServiceClient");
    set<CResourceManager>("ResourceManager");
    set<CGUIManager>("GUIManager");
    set<CDictionaryManager>("DictionaryManager");
    set<CEventManager>("EventManager");
}

} // namespace plumwick
