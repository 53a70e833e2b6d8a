#pragma once

#include "framework/alias/IAlias.h"

namespace plumwick {

// The framework's own aliases. An application derives its package from this one, and replaces rows such as
// "Settings" and "Console" by its own classes.
class MainPackage : public IAlias {
public:
    MainPackage();
};

} // namespace plumwick
