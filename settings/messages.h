#pragma once

#include <QString>

namespace orvanta {

// Modal messages: the windows show a message box, tests record the text.
class Messages {
public:
    virtual ~Messages() = default;
    virtual void show(const QString& text) = 0;
    // A failure the windows report with their full text (`windowText`) and
    // the command line by its plain cause alone, after the program's name.
    virtual void showFailure(const QString& windowText, const QString& /*cause*/) {
        show(windowText);
    }
};

}  // namespace orvanta
