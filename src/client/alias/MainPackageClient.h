#pragma once

#include "client/config/Settings.h"
#include "framework/alias/MainPackage.h"

namespace plumwick {

// PENDING
// The game's aliases, on top of the framework's.
class MainPackageClient : public MainPackage {
public:
    MainPackageClient() { set<Settings>("Settings"); }
};

} // namespace plumwick
