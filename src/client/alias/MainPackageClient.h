#pragma once

#include "framework/alias/MainPackage.h"

namespace plumwick {

// The game's aliases, on top of the framework's.
class MainPackageClient : public MainPackage {
public:
    MainPackageClient();
};

} // namespace plumwick
