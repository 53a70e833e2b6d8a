#pragma once

#include "runtime/io/JsonFwd.h"

namespace plumwick {

class Stage;

// Everything that shows on the stage, as the driver's `tree` reports it (docs/driver.md).
Json describeStage(Stage& stage);

} // namespace plumwick
