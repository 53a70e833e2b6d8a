#pragma once

namespace plumwick {

// A display object with something to release when `CTools::removeChildren` takes it away.
class Disposable {
public:
    virtual ~Disposable() = default;

    virtual void dispose() = 0;
};

} // namespace plumwick
