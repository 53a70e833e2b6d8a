#include "client/display/popup/Prices.h"

#include "client/controller/CCtrlMyData.h"
#include "client/tools/CToolsClient.h"
#include "framework/text/CTextFormatManager.h"
#include "runtime/display/Clip.h"

namespace plumwick {

int shownPrice(const ResourceList& costs)
{
    return costs.empty() ? 0 : costs.front().wholeQuantity();
}

void fillCashCounter(Clip& counter)
{
    const int cash = CCtrlMyData::getInstance().hardCurrency();
    CToolsClient::setText(counter.text("txt"),
                          CTextFormatManager::intFormatter(cash, CCtrlMyData::NUMBER_FORMAT));
    counter.child("bt_add").setVisible(false);
}

} // namespace plumwick
