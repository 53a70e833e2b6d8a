#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/ClassWide.h"
#include "runtime/io/JsonFwd.h"

#include <string_view>

namespace plumwick {

// The web page around the application, in an edition that has one. On a device there is none.
class HostPage {
public:
    // Nothing without a page. Whoever sets it keeps the page alive.
    static inline ClassWide<HostPage*> current;

    virtual ~HostPage() = default;

    // Calls a function of the page by name, with a JSON array of arguments.
    virtual void call(std::string_view function, const Json& arguments) = 0;
    // Lets the page call the application with one message.
    virtual void addCallback(std::string_view name, Callback<const Json&> callback) = 0;

    // `call` on the current page, if there is one.
    static void callIfPresent(std::string_view function, const Json& arguments);
};

} // namespace plumwick
