/*
 * Lengthens the reload time that the base constructor has read.
 */
#include "client/data/CEnergyData.h"

#include "shareddata/values/Numbers.h"

namespace plumwick {

CEnergyData::CEnergyData(XmlNode element) : CCurrencyData(element)
{
    // Adding in double keeps a huge file value from overflowing int. 60000 becomes 65000.
    timeReload = cutToInt(static_cast<double>(timeReload) + TIME_SECURE_SERVER);
}

} // namespace plumwick
