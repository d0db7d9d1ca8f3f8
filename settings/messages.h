#pragma once

#include <QString>

namespace orvanta {

// Modal messages: the windows show a message box, tests record the text.
class Messages {
public:
    virtual ~Messages() = default;
    virtual void show(const QString& text) = 0;
};

}  // namespace orvanta
