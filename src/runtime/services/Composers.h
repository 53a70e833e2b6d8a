#pragma once

#include "runtime/core/Callback.h"

#include <memory>
#include <string>

namespace plumwick {

class Picture;

// The device's own screens for writing a tweet, a mail or a text message.
class Composers {
public:
    enum class Channel { TWITTER, MAIL, TEXT_MESSAGE };
    // Only a mail is ever saved or fails.
    enum class Result { SENT, SAVED, CANCELLED, FAILED };

    // Plain text. Subject and recipients are a mail's.
    struct Draft {
        std::string subject;
        std::string recipients;
        std::string text;
        std::shared_ptr<const Picture> picture;
    };

    virtual ~Composers() = default;

    virtual std::string version() const = 0;
    virtual bool isAvailable(Channel channel) const = 0;
    virtual void compose(Channel channel, const Draft& draft, Callback<Result> done) = 0;
};

} // namespace plumwick
