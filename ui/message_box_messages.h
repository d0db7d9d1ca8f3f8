#pragma once

#include "settings/messages.h"

namespace orvanta {

// The program's modal messages: an OK box over the active window.
class MessageBoxMessages : public Messages {
public:
    void show(const QString& text) override;
};

}  // namespace orvanta
